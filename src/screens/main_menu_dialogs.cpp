// The menu's two dialogs: rate-and-follow behind the thumb button, and the notice that par
// mode has opened.
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "engine/alert.h"
#include "engine/transition.h"
#include "screens/main_menu.h"
#include "services/service_ids.h"

namespace zembrio::screens {

using engine::easing::linear;
using engine::easing::outQuad;

namespace {
// Indexed by action number: 0 rates, 1 opens Facebook, 2 opens Twitter. The buttons, labels and
// names in createThumbButtonDialog must keep this order, because thumbActionTouched gets nothing
// but the index.
constexpr std::array<const char*, 3> kActionTweens = {"rateButtonScaler2", "facebookButtonScaler2",
                                                      "twitterbuttonScaler2"};
}

// The button and the dialog are attached to the stage's root group, and removeThumbButtonDialog
// takes both away again. The dialog is built complete but hidden, so opening it later only has to
// show it.
void MainMenu::createThumbButtonDialog() {
  engine::Group& root = ctx_.stage().rootGroup();
  thumbButton_ = ctx_.sheets->newSprite(root, "settingButtonSequenceData", "thumbactive");
  thumbButton_->name = "thumbButton";
  thumbButton_->xScale = thumbButton_->yScale = ctx_.gui.scaler;
  thumbButton_->setReferencePoint(engine::ReferencePoint::topRight);
  thumbButton_->x = W() - S(12);
  thumbButton_->y = thumbRestY_ = S(12);
  // Until level 1 is done the button exists but stays hidden; showThumbButtonFaded can reveal it
  // later.
  thumbButton_->isVisible = levelDone(1);
  thumbButton_->addTouchListener([this](const engine::TouchEvent& e) { return thumbButtonTouched(e); });

  thumbDialog_ = root.newGroup("thumbButtonDialog");
  thumbDialog_->isVisible = false;
  veil_ = thumbDialog_->newRect(W() / 2, H() / 2, W(), H());
  veil_->name = "thumbDialogVeil";
  veil_->setFillColor(0.78f, 0.84f, 0.9f);
  veil_->alpha = 0;
  // The veil is still fully transparent when the dialog appears, yet it has to catch touches from
  // that moment on. Its listener answers true to every touch to keep taps from the map behind, and
  // the panel's listener does the same.
  veil_->isHitTestable = true;
  veil_->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto panel = thumbDialog_->newImageRect(ctx_.sheets->imageFile("creditsBg"), S(640), S(782));
  panel->x = W() / 2;
  panel->y = H() / 2;
  panel->addTouchListener([](const engine::TouchEvent&) { return true; });
  const float top = H() / 2 - S(391);
  auto logo = thumbDialog_->newImageRect(ctx_.sheets->imageFile("logo"), S(256), S(160));
  logo->x = W() / 2;
  logo->y = top + S(120);
  auto close = ctx_.sheets->newSprite(*thumbDialog_, "bigCityNavigationSequenceData", "color9close");
  close->name = "thumbDialogCloseButton";
  close->xScale = close->yScale = ctx_.gui.scaler;
  close->x = W() / 2 + S(300);
  close->y = top + S(20);
  // Shares the thumb button's handler, which closes the dialog whenever it is visible.
  close->addTouchListener([this](const engine::TouchEvent& e) { return thumbButtonTouched(e); });

  const std::string& font = ctx_.gui.textFont();
  const std::array<std::pair<const char*, const char*>, 3> buttons = {
      {{"creditsButtonSequenceData", "ratestar"},
       {"nextButtonSequenceData", "facebookactive"},
       {"nextButtonSequenceData", "twitteractive"}}};
  const std::array<std::string, 3> labels = {" " + ctx_.text("rateButton2"), " Facebook", " Twitter"};
  const std::array<const char*, 3> names = {"rateButton", "facebookButton", "twitterButton"};
  // The three rows step down by 130 from this start, which puts them at -110, 20 and 150 from the
  // middle of the screen.
  float y = H() / 2 - S(110);
  for (int i = 0; i < 3; ++i) {
    auto b = ctx_.sheets->newSprite(*thumbDialog_, buttons[i].first, buttons[i].second);
    b->name = names[i];
    b->xScale = b->yScale = ctx_.gui.scaler;
    b->x = W() / 2 - S(150);
    b->y = y;
    b->addTouchListener([this, i](const engine::TouchEvent& e) { return thumbActionTouched(i, e); });
    // The resting place and scale are stored so that a press can return to them even when it
    // interrupts an earlier press.
    actions_[i] = {b, y, ctx_.gui.scaler};
    // The second term is half the text box's width of 340, so a box centred here begins 60 to the
    // right of the button's centre.
    const float labelX = b->x + S(60) + S(170);
    auto shadow = newText(*thumbDialog_, labels[i], labelX + S(4), y + S(4), font, S(32), S(340),
                          engine::TextStyle::Align::left);
    shadow->fill = {0, 0, 0, 0.3f};
    auto label =
        newText(*thumbDialog_, labels[i], labelX, y, font, S(32), S(340), engine::TextStyle::Align::left);
    label->name = std::string(names[i]) + "Text";
    label->fill = {0.22f, 0.27f, 0.36f, 1};  // dark on the cream panel
    y += S(130);
  }
  auto recommend = newText(*thumbDialog_, ctx_.text("recommend"), W() / 2, H() / 2 + S(330), font, S(16),
                           S(512), engine::TextStyle::Align::center);
  recommend->name = "recommendText";
  recommend->fill = {0, 0, 0, 1};
  recommend->alpha = 0.3f;
}

// The animations are cancelled before the nodes go, because the press tween's callback uses the
// veil and the dialog. Clearing the handles afterwards lets showThumbButtonFaded and
// closeThumbButtonDialog see that nothing is left to act on.
void MainMenu::removeThumbButtonDialog() {
  thumbAnim_.cancel();
  veilAnim_.cancel();
  engine::cancelAlert(rateAlert_);
  thumbButton_->removeSelf();
  thumbDialog_->removeSelf();
  thumbButton_ = {};
  thumbDialog_ = {};
  veil_ = {};
  for (auto& a : actions_) a = {};
}

// Serves both the thumb button and the dialog's close button, and returns true in every phase.
bool MainMenu::thumbButtonTouched(const engine::TouchEvent& e) {
  if (torn_ || e.phase != engine::TouchPhase::ended) return true;
  core::MenuState& menu = ctx_.data.menu;
  // Must come before the menuUIActive test. An open dialog has that flag switched off, so with the
  // order reversed the dialog could not be closed here.
  if (thumbDialog_->isVisible) {
    closeThumbDialogNow(true);
    return true;
  }
  if (!menu.menuUIActive || menu.scrollActive || menu.enteringHq || menu.exitingHq || menumode_ != 0)
    return true;
  // The map's controls are blocked from the press on, not just from the moment the dialog appears.
  // closeThumbDialogNow switches them on again.
  menu.menuUIActive = false;
  thumbAnim_.cancel();
  thumbButton_->setSequence("thumbdown");
  thumbButton_->y = thumbRestY_ + S(8);
  playSound("switchsound");
  // The dialog opens when the button has sprung back, 150 after the tap. The veil then needs
  // another 150 to reach its alpha of 0.6.
  thumbAnim_ = engine::to(ctx_.scheduler(), thumbButton_, {.y = thumbRestY_}, 150, 0, outQuad, [this] {
    veil_->alpha = 0;
    veilAnim_ = engine::to(ctx_.scheduler(), veil_, {.alpha = 0.6f}, 150, 0, linear);
    thumbDialog_->isVisible = true;
    thumbDialog_->toFront();
  });
  return true;
}

// Puts everything back to the closed state at once. Cancelling the button's tween could leave it
// partway, so its resting height is set by hand. Callers pass false when the tap has already made
// its sound.
void MainMenu::closeThumbDialogNow(bool sound) {
  if (sound) playSound("switchsound");
  veilAnim_.cancel();
  thumbAnim_.cancel();
  thumbButton_->y = thumbRestY_;
  thumbDialog_->isVisible = false;
  veil_->alpha = 0;
  thumbButton_->setSequence("thumbactive");
  ctx_.data.menu.menuUIActive = true;
}

// True while a level is starting, the par notice is up, or the thumb button is still springing
// back before its dialog opens. The dialog handle is read only while that tween is active, and
// removeThumbButtonDialog cancels the tween before it clears the handle. An open thumb dialog does
// not count here; closeThumbButtonDialog deals with it.
bool MainMenu::backKeyTaken() const {
  return !torn_ &&
         (levelStarting_ || parDialog_.alive() || (thumbAnim_.active() && !thumbDialog_->isVisible));
}

// Can be called in any state of the dialog: when it is closed or already removed nothing happens,
// and the answer is true either way.
bool MainMenu::closeThumbButtonDialog() {
  if (!torn_ && thumbDialog_ && thumbDialog_->isVisible) closeThumbDialogNow(true);
  return true;
}

// The button jumps down and shrinks to 0.8 of its size, and the action itself runs when the 400
// long return has finished.
bool MainMenu::thumbActionTouched(int action, const engine::TouchEvent& e) {
  if (torn_ || e.phase != engine::TouchPhase::ended || !thumbDialog_->isVisible) return true;
  ActionButton& a = actions_[action];
  playSound("switchsound");
  // The running tween also carries the action, so a second tap on the same button replaces it
  // instead of adding another one beside it.
  transitions_.cancel(kActionTweens[action]);
  a.button->y = a.restY + S(12);
  a.button->xScale = a.button->yScale = 0.8f * a.restScale;
  transitions_.store(
      kActionTweens[action],
      engine::to(ctx_.scheduler(), a.button, {.y = a.restY, .xScale = a.restScale, .yScale = a.restScale},
                 400, 0, outQuad, [this, action] {
                   // The question counts as asked, and is saved, before the prompt appears, so
                   // declining it leaves the same mark as accepting.
                   if (action == 0) {
                     ctx_.data.progress.ratingAsked = true;
                     if (ctx_.game) ctx_.game->saveGame();
                   }
                   // Closes the dialog and frees the map's controls before a page or the prompt
                   // opens. The tap has played the sound already.
                   closeThumbDialogNow(false);
                   engine::App& app = ctx_.app;
                   if (action == 0) {
                     // The store's rate prompt, as a desktop stand-in.
                     const std::string url = services::storePageUrl(app);
                     // The alert's callback holds the app and a copy of the address but not the
                     // menu, so it does not depend on the menu's members.
                     rateAlert_ = engine::showAlert(
                         ctx_.stage(), {.title = ctx_.text("rateButton"),
                                        .message = ctx_.text("ratingQuestion"),
                                        .buttons = {ctx_.text("rateButton"), ctx_.text("noThanks")},
                                        .onComplete =
                                            [&app, url](int index) {
                                              if (index == 1) app.urlOpener().open(url);
                                            },
                                        .font = ctx_.gui.textFont()});
                   } else {
                     app.urlOpener().open(action == 1 ? services::facebookPageUrl(app)
                                                      : services::twitterPageUrl(app));
                   }
                 }));
  return true;
}

// The button becomes visible straight away but with alpha 0, waits 300 and then fades in over 250.
// Without a button there is nothing to do.
void MainMenu::showThumbButtonFaded() {
  if (!thumbButton_) return;
  thumbButton_->alpha = 0;
  thumbButton_->isVisible = true;
  transitions_.store("thumbFadeIn",
                     engine::to(ctx_.scheduler(), thumbButton_, {.alpha = 1}, 250, 300, outQuad));
}

// Any earlier notice is removed first, so two never lie on top of each other. The full-screen
// backdrop answers true to every touch, which keeps the map out of reach until OK is tapped.
bool MainMenu::showParCountUnlockDialog() {
  if (torn_) return true;
  removeParCountDialog();
  engine::Group& root = ctx_.stage().rootGroup();
  parDialog_ = root.newGroup("stepCounterUnlockDialog");
  auto backdrop = parDialog_->newRect(W() / 2, H() / 2, W(), H());
  backdrop->setFillColor(0, 0, 0);
  backdrop->alpha = 0.5f;
  backdrop->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto panel = parDialog_->newImageRect(ctx_.sheets->imageFile("expertModeWindow"), S(512), S(512));
  panel->name = "stepCounterUnlockDialogRect";
  panel->x = W() / 2;
  panel->y = H() / 2;
  parOkButton_ = parDialog_->newImageRect(ctx_.sheets->imageFile("iapOkButton"), S(150), S(150));
  parOkButton_->name = "parCountOkButton";
  parOkButton_->x = W() / 2;
  parOkButton_->y = H() / 2 + S(140);
  // The OK picture is created at its scaled size, so its resting scale is 1, unlike the sprites
  // above, which rest at gui.scaler.
  parOkScale_ = 1;
  parOkButton_->addTouchListener([this](const engine::TouchEvent& e) { return parCountUnlockOkTouched(e); });
  const std::string& font = ctx_.gui.textFont();
  const float okX = parOkButton_->x - S(4), okY = parOkButton_->y - S(8);
  auto okShadow = newText(*parDialog_, ctx_.text("ok"), okX + S(4), okY + S(4), font, S(20), S(160),
                          engine::TextStyle::Align::center);
  okShadow->fill = {0.3f, 0.18f, 0.08f, 1};
  newText(*parDialog_, ctx_.text("ok"), okX, okY, font, S(20), S(160), engine::TextStyle::Align::center);
  const float msgY = H() / 2 - S(176);
  const float size = S(ctx_.gui.fonts.showHintFontSize);
  auto msgShadow = newText(*parDialog_, ctx_.text("parCountUnlock"), W() / 2 + S(4), msgY + S(4), font, size,
                           S(512), engine::TextStyle::Align::center);
  msgShadow->fill = {0, 0, 0, 0.5f};
  auto msg = newText(*parDialog_, ctx_.text("parCountUnlock"), W() / 2, msgY, font, size, S(512),
                     engine::TextStyle::Align::center);
  msg->name = "parCountUnlockText";
  return true;
}

// The notice stays up while the button grows back from 0.9 to its full size, and is removed when
// that tween ends after 250.
bool MainMenu::parCountUnlockOkTouched(const engine::TouchEvent& e) {
  if (e.phase != engine::TouchPhase::ended) return true;
  playSound("switchsound");
  parOkButton_->xScale = parOkButton_->yScale = 0.9f * parOkScale_;
  engine::to(ctx_.scheduler(), parOkButton_, {.xScale = parOkScale_, .yScale = parOkScale_}, 250, 0, linear,
             [this] { removeParCountDialog(); });
  return true;
}

// The OK button is a child of the dialog and goes with it, so only its handle needs clearing.
void MainMenu::removeParCountDialog() {
  parDialog_->removeSelf();
  parDialog_ = {};
  parOkButton_ = {};
}

// The settings fan folds away before a set opens, as a tap on the cog folds it.
void MainMenu::closeSettingsFan() {
  core::GameScreen& screen = *ctx_.screen;
  // The open test keeps the imitated tap below from reaching a fan that is already folded.
  if (!screen.exitIcon || !screen.cogButton || !screen.settingsFanOpen()) return;
  engine::TouchEvent ended;
  ended.phase = engine::TouchPhase::ended;
  screen.cogButtonTouched(ended);
}

}  // namespace zembrio::screens
