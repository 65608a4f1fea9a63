// The credits window the statue opens: a frame with the logo, version, copyright, arrows and
// close button over three pages (rate and more games; the credits picture and the social
// buttons; the thanks list).
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "services/service_ids.h"

namespace zembrio::screens {

using engine::easing::linear;
using engine::easing::outQuad;

namespace {

// Dark ink: the pages are cream.
constexpr engine::Color kInk = {0.22f, 0.27f, 0.36f, 1};

// Tween names by button number, in the same order as pressButtons_ and the cases of
// runButtonAction. Each button has its own name, so a press cancels the spring-back of that button
// and leaves the others running.
constexpr std::array<const char*, 6> kPressTweens = {"rateButtonScaler", "mokkaloButtonScaler",
                                                     "tumblixButtonScaler", "zeluButtonScaler",
                                                     "facebookButtonScaler", "twitterbuttonScaler"};

// A label with its black shadow copy beneath it; both are added to `parent`.
engine::Handle<engine::Text> shadowedText(engine::Group& parent, const std::string& text, float x, float y,
                                          const engine::TextStyle& style, float shadowOffset, float shadowAlpha,
                                          const std::string& name) {
  // The copy is created before the label because later children draw over earlier ones.
  auto shadow = parent.newText(text, x + shadowOffset, y + shadowOffset, style);
  shadow->fill = {0, 0, 0, shadowAlpha};
  shadow->name = name + "Shadow";
  auto label = parent.newText(text, x, y, style);
  label->name = name;
  label->fill = kInk;
  return label;
}

}  // namespace

// Builds the whole window once and hidden; opening and closing it only switches visibility. The
// three pages are groups on the root, not children of creditsGroup, so hiding the frame does not
// hide them: whatever shows, raises or removes the window has to handle both.
void HqScreen::createCreditsWindow() {
  engine::Group& root = ctx_.stage().rootGroup();
  const float cx = W() / 2, cy = H() / 2 - S(60);
  creditsGroup = root.newGroup("creditsGroup");
  creditsGroup->isVisible = false;
  for (int p = 1; p <= 3; ++p) {
    // Pages are numbered from 1, so slot 0 of the array stays an empty handle.
    creditsPages_[p] = root.newGroup("creditsPage" + std::to_string(p) + "Group");
    creditsPages_[p]->isVisible = false;
  }
  engine::Group& frame = *creditsGroup;
  creditsBg_ = frame.newImageRect(ctx_.sheets->imageFile("creditsBg"), S(640), S(782));
  creditsBg_->name = "creditsBg";
  creditsBg_->x = cx;
  creditsBg_->y = cy;
  auto logo = frame.newImageRect(ctx_.sheets->imageFile("logo"), S(256), S(160));
  logo->name = "creditsGameLogo";
  logo->x = cx;
  logo->y = cy - S(320);
  const std::string& font = ctx_.gui.font;
  const std::string& captionFont = ctx_.gui.textFont();
  auto version = frame.newText(ctx_.data.constants.version, cx + S(190), cy - S(320), {.font = font, .size = S(16)});
  version->name = "creditsVersionText";
  version->alpha = 0.2f;
  auto copyright = frame.newText(services::kCopyrightNotice, cx, cy + S(330), {.font = font, .size = S(24)});
  copyright->name = "creditsCopyrightText";
  copyright->fill = kInk;
  copyright->alpha = 0.4f;

  // The offsets are in design units from the window's centre, which itself sits S(60) above the
  // middle of the screen.
  auto navButton = [&](const char* seq, const char* name, float dx, float dy) {
    auto b = ctx_.sheets->newSprite(frame, "bigCityNavigationSequenceData", seq);
    b->name = name;
    b->xScale = b->yScale = ctx_.gui.scaler;
    b->x = cx + S(dx);
    b->y = cy + S(dy);
    return b;
  };
  leftButton_ = navButton("color9left", "creditsLeftButton", -200, 380);
  leftButton_->isVisible = false;
  rightButton_ = navButton("color9right", "creditsRightButton", 200, 380);
  closeButton_ = navButton("color9close", "creditsCloseButton", 302, -328);
  closeButton_->addTouchListener([this](const engine::TouchEvent& e) { return closeCreditsButtonTouched(e); });
  leftButton_->addTouchListener([this](const engine::TouchEvent& e) { return creditsArrowTouched(1, e); });
  rightButton_->addTouchListener([this](const engine::TouchEvent& e) { return creditsArrowTouched(2, e); });

  auto pressButton = [&](int index, engine::Group& page, const char* table, const char* seq, const char* name,
                         float dx, float dy) {
    auto b = ctx_.sheets->newSprite(page, table, seq);
    b->name = name;
    b->xScale = b->yScale = ctx_.gui.scaler;
    b->x = cx + S(dx);
    b->y = cy + S(dy);
    b->addTouchListener([this, index](const engine::TouchEvent& e) { return pressButtonTouched(index, e); });
    // Keeps the resting height and scale. pressButtonTouched animates back to these rather than to
    // the current values, so a press during a running spring-back cannot leave the button lower or
    // smaller.
    pressButtons_[index] = {b, b->y, ctx_.gui.scaler};
  };
  engine::Group& page1 = *creditsPages_[1];
  const engine::TextStyle caption{.font = captionFont, .size = S(32), .width = S(512),
                                  .align = engine::TextStyle::Align::center};
  shadowedText(page1, ctx_.text("rateButton"), cx, cy - S(126), caption, S(4), 0.3f, "rateAppText");
  pressButton(0, page1, "creditsButtonSequenceData", "ratestar", "creditsRateButton", 0, -38);
  shadowedText(page1, ctx_.text("moreGames"), cx, cy + S(94), caption, S(4), 0.3f, "moreGamesText");
  // The first argument is the button number that runButtonAction switches on, not the place in the
  // row: 3, 1, 2 stand from left to right.
  pressButton(3, page1, "creditsButtonSequenceData", "zelu", "zeluButton", -120, 182);
  pressButton(1, page1, "creditsButtonSequenceData", "mokkalo", "mokkaloButton", 0, 182);
  pressButton(2, page1, "creditsButtonSequenceData", "tumblix", "tumblixButton", 120, 182);

  engine::Group& page2 = *creditsPages_[2];
  auto picture = page2.newImageRect(ctx_.sheets->imageFile("creditsText"), S(512), S(512));
  picture->name = "creditsText";
  picture->x = cx;
  picture->y = cy - S(8);
  pressButton(4, page2, "nextButtonSequenceData", "facebookactive", "facebookbutton", -70, 240);
  pressButton(5, page2, "nextButtonSequenceData", "twitteractive", "twitterbutton", 70, 240);

  engine::Group& page3 = *creditsPages_[3];
  auto heart = page3.newImageRect(ctx_.sheets->imageFile("heartIcon"), S(64), S(64));
  heart->name = "heartIcon";
  heart->x = cx;
  heart->y = cy - S(190);
  shadowedText(page3, ctx_.text("friendList"), cx, cy + S(70),
               {.font = font, .size = S(18), .width = S(550), .align = engine::TextStyle::Align::center}, S(2),
               0.4f, "greetingsText");
}

// Opens on page 1 whatever was shown before, with the left arrow hidden to match. Does nothing
// after teardown, when the handles used here are empty.
void HqScreen::openCreditsWindow() {
  if (torn_) return;
  // The frame is raised first and the pages after it; the other way round the cream background
  // would cover them.
  creditsGroup->toFront();
  for (int p = 1; p <= 3; ++p) creditsPages_[p]->toFront();
  // Leaving page 1 by an arrow fades it to alpha 0, so its opacity has to be restored before it is
  // shown again.
  creditsPages_[1]->alpha = 1;
  creditsPages_[1]->isVisible = true;
  creditsPages_[2]->isVisible = creditsPages_[3]->isVisible = false;
  creditsGroup->isVisible = true;
  leftButton_->isVisible = false;
  rightButton_->isVisible = true;
  if (MainMenu* m = ctx_.game ? ctx_.game->mainMenu() : nullptr) m->menuPageNavigatorGroup()->isVisible = false;
}

// True after teardown and while the enteringHq or exitingHq flag is set. The touch handlers still
// return true then, but do nothing else.
bool HqScreen::creditsControlsBlocked() const {
  return torn_ || ctx_.data.menu.enteringHq || ctx_.data.menu.exitingHq;
}

// Closes on the end of the touch and undoes what openCreditsWindow did: frame and pages are hidden
// and the menu's page navigator comes back, if there is a menu.
bool HqScreen::closeCreditsButtonTouched(const engine::TouchEvent& e) {
  if (e.phase != engine::TouchPhase::ended || creditsControlsBlocked()) return true;
  creditsGroup->isVisible = false;
  for (int p = 1; p <= 3; ++p) creditsPages_[p]->isVisible = false;
  if (MainMenu* m = ctx_.game ? ctx_.game->mainMenu() : nullptr) m->menuPageNavigatorGroup()->isVisible = true;
  playSound("switchsound");
  // An exit that came due while the window was open is sent now. The flag is cleared before the
  // dispatch, so a listener that leads back here cannot send the event twice. Keep the dispatch
  // last: the listener may take this screen down.
  if (pendingExit_) {
    pendingExit_ = false;
    group_->dispatchEvent("exitHq");
  }
  return true;
}

// Feeds a made-up "ended" touch to the button's handler, so the sound, the navigator and a waiting
// exit are handled in one place. It also obeys creditsControlsBlocked: during a swipe the window
// stays open.
void HqScreen::closeCreditsWindow() {
  if (!creditsOpen()) return;
  engine::TouchEvent e;
  e.phase = engine::TouchPhase::ended;
  closeCreditsButtonTouched(e);
}

bool HqScreen::creditsArrowTouched(int id, const engine::TouchEvent& e) {
  if (e.phase != engine::TouchPhase::ended || creditsControlsBlocked()) return true;
  const int from = ctx_.data.menu.hqCreditsPageNumber;
  // Id 1 is the left arrow and 2 the right. From page 3 the right arrow gives 4, which the range
  // check ignores.
  const int to = from + (id == 2 ? 1 : -1);
  if (to < 1 || to > 3) return true;
  showCreditsPage(to);
  return true;
}

// Fades the old page out over 100 ms, then the new one in over the next 100 ms. `to` must be 1 to
// 3 and differ from the current page.
void HqScreen::showCreditsPage(int to) {
  const int from = ctx_.data.menu.hqCreditsPageNumber;
  // A quick second tap can arrive in mid-fade. All three tweens are stopped and both opacities set
  // afresh, so that no older fade works against the new one.
  for (const char* t : {"page1trans", "page2trans", "page3trans"}) ctx_.transitions.cancel(t);
  auto incoming = creditsPages_[to], outgoing = creditsPages_[from];
  incoming->isVisible = outgoing->isVisible = true;
  incoming->alpha = 0;
  outgoing->alpha = 1;
  // The page numbers add up to 6, so this is the page not involved: going from 1 to 2 hides 6 - 1
  // - 2 = 3. With equal pages it would pick a wrong index, such as 4 for 1 and 1.
  creditsPages_[6 - from - to]->isVisible = false;
  storeTween("page" + std::to_string(from) + "trans", outgoing, {.alpha = 0}, 100, 0, linear);
  storeTween("page" + std::to_string(to) + "trans", incoming, {.alpha = 1}, 100, 100, linear);
  leftButton_->isVisible = to > 1;
  rightButton_->isVisible = to < 3;
  playSound("switchsound");
  ctx_.data.menu.hqCreditsPageNumber = to;
}

// The button jumps 12 units down and to 80% of its size, then springs back over 400 ms. Its action
// is the tween's completion callback, so it runs after the spring-back and not at the touch.
bool HqScreen::pressButtonTouched(int button, const engine::TouchEvent& e) {
  if (e.phase != engine::TouchPhase::ended || creditsControlsBlocked()) return true;
  PressButton& b = pressButtons_[button];
  playSound("switchsound");
  b.sprite->y = b.originalY + S(12);
  b.sprite->xScale = b.sprite->yScale = 0.8f * b.originalScale;
  ctx_.transitions.cancel(kPressTweens[button]);
  storeTween(kPressTweens[button], b.sprite, {.y = b.originalY, .xScale = b.originalScale, .yScale = b.originalScale},
             400, 0, outQuad, [this, button] { runButtonAction(button); });
  return true;
}

void HqScreen::runButtonAction(int button) {
  engine::App& app = ctx_.app;
  switch (button) {
    case 0:
      // Set before saving so that the save includes it. runDrop reads the same flag and then no
      // longer asks for a rating.
      ctx_.data.progress.ratingAsked = true;
      if (ctx_.game) ctx_.game->saveGame();
      openRateThisApp(ctx_);
      break;
    case 1:
      app.urlOpener().open(services::promotedGameUrl(app, "mokkalo"));
      break;
    case 2:
      app.urlOpener().open(services::promotedGameUrl(app, "tumblix"));
      break;
    case 3:
      app.urlOpener().open(services::promotedGameUrl(app, "zelu"));
      break;
    case 4:
      app.urlOpener().open(services::facebookPageUrl(app));
      break;
    default:
      app.urlOpener().open(services::twitterPageUrl(app));
      break;
  }
}

// Emptying the handles makes creditsOpen() report false and lets a second call find nothing to
// remove. The sprites belong to the removed groups, so for them dropping the handle is enough.
void HqScreen::removeCreditsWindow() {
  if (creditsGroup) creditsGroup->removeSelf();
  creditsGroup = {};
  for (auto& p : creditsPages_) {
    if (p) p->removeSelf();
    p = {};
  }
  creditsBg_ = {};
  closeButton_ = leftButton_ = rightButton_ = {};
  for (auto& b : pressButtons_) b = {};
}

}  // namespace zembrio::screens
