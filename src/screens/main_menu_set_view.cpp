// The level-set view: a city's panel with its ten level windows, the arrows to the
// neighbouring sets and the close button. A window's tap starts its level.
#include <array>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/set_tables.h"
#include "engine/transition.h"
#include "rules/level_tables.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::screens {

using engine::easing::outQuad;

namespace {
const engine::Color kGold{1.0f, 0.82f, 0.2f, 1};
}

// The set number counts from 1 while the name table counts from 0, hence the minus one. The
// leading space is part of the text that goes onto the windows.
std::string MainMenu::levelName(int level) const {
  const int set = core::setOfLevel(level);
  return " " + std::string(core::kLevelSetNames[set - 1]) + "-" + std::to_string(core::placeInSet(level));
}

// Builds the view once: a separate panel for each set, laid side by side in levelTitleGroup_, but
// a single group of ten windows in levelsGroup_ that fillLevelSetView() rewrites for whichever set
// is open. It needs the fonts, texts and progress in ctx_ to be loaded, since it reads them here.
void MainMenu::createLevelSetView() {
  const core::FontSizes& sizes = ctx_.gui.fonts;
  const std::string& textFont = ctx_.gui.textFont();
  const bool secondFont = !ctx_.gui.font2.empty();
  const std::vector<std::string>& names = ctx_.texts.setNames(ctx_.language);
  // Both groups wait hidden one screen height above their place; showLevelSetView() brings them
  // down to y 0.
  for (auto& g : {levelTitleGroup_, levelsGroup_}) {
    g->y = -H();
    g->isVisible = false;
  }
  for (int s = 1; s <= core::kSetCount; ++s) {
    BigCity& b = bigCities_[s];
    b.id = s;
    const std::string color(core::kLevelColors[s - 1]);
    b.panel = ctx_.sheets->newSprite(*levelTitleGroup_, "bigCitySequenceData", color);
    b.panel->name = "bigCity" + std::to_string(s);
    b.panel->xScale = b.panel->yScale = ctx_.gui.scaler;
    // Each panel stands one screen width after the one before. Set 3 lies at 2.5 widths plus S(4),
    // and openLevelSet() moves the group by minus two widths, which puts that panel in the middle
    // of the screen.
    b.panel->x = W() / 2 + W() * static_cast<float>(s - 1) + S(4);
    b.panel->y = H() / 2 - S(60);
    int done = 0;
    // Set 3 covers levels 21 to 30. The count is taken while the view is being built;
    // fillLevelSetView() does not write the progress texts.
    for (int level = 10 * (s - 1) + 1; level <= 10 * s; ++level) done += levelDone(level) ? 1 : 0;
    // The second font sits lower on the sign by six units so that it lines up with the panel art.
    const float textY = b.panel->y - S(344) + (secondFont ? S(6) : 0);
    const float size = S(sizes.bigCitySignFontSize);
    // A language with fewer names than there are sets gives a title of a single space instead of
    // reading past the end of the list.
    const std::string title = " " + (s <= static_cast<int>(names.size()) ? names[s - 1] : std::string());
    const std::string progress = std::to_string(done) + " / 10 ";
    const float nameX = b.panel->x - S(64), countX = b.panel->x + S(82);
    // The shadow is created before the text it belongs to, so it is drawn underneath; it has the
    // same string and size, moved four units right and down. The progress count and the window
    // texts use the same order.
    b.titleTextShadow = newText(*levelTitleGroup_, title, nameX + S(4), textY + S(4), textFont, size, S(284),
                                engine::TextStyle::Align::left);
    b.titleTextShadow->fill = {0, 0, 0, 1};
    b.titleText = newText(*levelTitleGroup_, title, nameX, textY, textFont, size, S(284),
                          engine::TextStyle::Align::left);
    b.titleText->name = "bigCityTitle" + std::to_string(s);
    b.progressTextShadow = newText(*levelTitleGroup_, progress, countX + S(4), textY + S(4), textFont, size,
                                   S(216), engine::TextStyle::Align::right);
    b.progressTextShadow->fill = {0, 0, 0, 1};
    b.progressText = newText(*levelTitleGroup_, progress, countX, textY, textFont, size, S(216),
                             engine::TextStyle::Align::right);
    b.progressText->name = "bigCityProgress" + std::to_string(s);
  }

  const float y0 = H() / 2 - S(108);
  // Kept as the resting scale of a window: levelWindowTouched() shrinks the tapped one from it and
  // springs back to it.
  windowScale_ = ctx_.gui.scaler;
  // Windows are numbered from 1, as are the entries of bigWindows_ and levelList_, so that the
  // number can go straight into the level formula.
  for (int i = 1; i <= 10; ++i) {
    static constexpr std::array<float, 3> kColumns = {-186, 0, 186};
    static constexpr std::array<float, 3> kRows = {-150, 0, 150};
    auto w = ctx_.sheets->newSprite(*levelsGroup_, "bigWindowsSequenceData", "color1");
    w->name = "levelWindow" + std::to_string(i);
    w->xScale = w->yScale = windowScale_;
    // The first nine windows form a 3 by 3 grid. Window 6 has column (6 - 1) % 3 = 2 and row (6 -
    // 1) / 3 = 1, so it stands at 186 and 0. Window 10 is handled apart because its row would be
    // 3, past the end of kRows; it is centred below the grid.
    w->x = W() / 2 + S(i == 10 ? 0 : kColumns[(i - 1) % 3]);
    w->y = y0 + S(i == 10 ? 300 : kRows[(i - 1) / 3]);
    // The listener knows the window's place and not its level, because the same window serves
    // every set; the level is worked out from openSetNumber_ at the moment of the tap.
    w->addTouchListener([this, i](const engine::TouchEvent& e) { return levelWindowTouched(i, e); });
    bigWindows_[i] = w;
    LevelWindowTexts& t = levelList_[i];
    const float nameX = w->x - S(2), nameY = w->y - S(30) + (secondFont ? S(4) : 0);
    // The window texts stay empty until fillLevelSetView() writes the names and values of the
    // chosen set.
    t.nametextshadow =
        newText(*levelsGroup_, "", nameX, nameY + S(4), textFont, S(32), 0, engine::TextStyle::Align::center);
    t.nametextshadow->fill = {0, 0, 0, 0.5f};
    t.nametext =
        newText(*levelsGroup_, "", nameX, nameY, textFont, S(32), 0, engine::TextStyle::Align::center);
    const float valueX = nameX - S(48), valueY = nameY + S(52);
    t.valuetextshadow = newText(*levelsGroup_, "", valueX, valueY + S(4), ctx_.gui.font, S(24), S(128),
                                engine::TextStyle::Align::right);
    t.valuetextshadow->fill = {0, 0, 0, 0.5f};
    t.valuetext = newText(*levelsGroup_, "", valueX, valueY, ctx_.gui.font, S(24), S(128),
                          engine::TextStyle::Align::right);
    t.valuetext->fill = kGold;
  }
  // The starting sequence is the same for the three buttons and is only a placeholder:
  // fillLevelSetView() gives each its own art in the colour of the set, the close button included.
  auto button = [&](const char* name, float x, float y) {
    return ctx_.sheets->newSprite(*levelsGroup_, "bigCityNavigationSequenceData", "color1left", name, x, y,
                                  ctx_.gui.scaler);
  };
  leftButton_ = button("bigCityLeftButton", W() / 2 - S(200), H() / 2 + S(320));
  rightButton_ = button("bigCityRightButton", W() / 2 + S(200), H() / 2 + S(320));
  closeButton_ = button("bigCityCloseButton", W() / 2 + S(302), H() / 2 - S(388));
  leftButton_->addTouchListener([this](const engine::TouchEvent& e) { return stepLevelSet(-1, e); });
  rightButton_->addTouchListener([this](const engine::TouchEvent& e) { return stepLevelSet(1, e); });
  closeButton_->addTouchListener([this](const engine::TouchEvent& e) { return levelSetCloseTouched(e); });
}

// Rewrites the ten shared windows and the buttons for set s, and leaves the groups' position and
// visibility to the callers. A set number outside 1 to kSetCount changes nothing. Because the
// windows are reused, both branches below must set every text property that the other one changes.
void MainMenu::fillLevelSetView(int s) {
  if (s < 1 || s > core::kSetCount) return;
  const core::Progress& progress = ctx_.data.progress;
  const std::string color(core::kLevelColors[s - 1]);
  for (int i = 1; i <= 10; ++i) {
    // Window 7 of set 4 is level 10 * 3 + 7 = 37.
    const int level = 10 * (s - 1) + i;
    LevelWindowTexts& t = levelList_[i];
    const std::string name = levelName(level);
    t.nametext->setText(name);
    t.nametextshadow->setText(name);
    const std::string value = std::to_string(rules::levelValue(level)) + " x";
    t.valuetext->setText(value);
    t.valuetextshadow->setText(value);
    auto& w = bigWindows_[i];
    w->isVisible = true;
    if (levelDone(level)) {
      const int record = progress.levelRecord[level];
      // The flag needs par mode and a record from 1 up to par. With a par of 12, a record of 12
      // earns it and 13 does not; a record of 0 gives no flag, although it is below par.
      const bool flag = progress.parMode() && record > 0 && record <= rules::levelPar(level);
      // A finished level uses the colour name followed by "on" or "onflag", an open one the bare
      // colour name, so the sprite sheet must have the three variants for each colour.
      w->setSequence(color + (flag ? "onflag" : "on"));
      w->alpha = 1;
      // On a finished window the name turns to a faint dark tone and needs no shadow, and the
      // value disappears.
      t.nametext->fill = {0, 0, 0, 0.4f};
      t.nametextshadow->isVisible = false;
      t.valuetext->isVisible = t.valuetextshadow->isVisible = false;
    } else {
      // Undoes the finished look, which the window may still have from a set shown earlier.
      w->setSequence(color);
      t.nametext->fill = {1, 1, 1, 1};
      t.nametextshadow->isVisible = true;
      t.valuetext->isVisible = t.valuetextshadow->isVisible = true;
    }
  }
  // A locked neighbour blocks the way to the sets behind it.
  leftButton_->isVisible = s > 1 && !progress.levelSetLocked[s - 1];
  // The range test comes first, so the lock of set s + 1 is looked up only when such a set exists.
  // stepLevelSet() repeats both tests, and the two must agree or an arrow would show and do
  // nothing.
  rightButton_->isVisible = s < core::kSetCount && !progress.levelSetLocked[s + 1];
  leftButton_->setSequence(color + "left");
  rightButton_->setSequence(color + "right");
  closeButton_->setSequence(color + "close");
}

// Starts the opening of set s and returns false, with nothing changed, when an opening is already
// under way or the number is out of range. Otherwise it drives the truck to the city, fills the
// windows and hands over to showLevelSetView(), either directly or 180 ms later. True means that
// the opening has begun, not that the view is in place.
bool MainMenu::openLevelSet(int s, bool atOnce) {
  core::MenuState& menu = ctx_.data.menu;
  if (menu.openingLevelSet || s < 1 || s > core::kSetCount) return false;
  menu.openingLevelSet = true;
  // Input stays off until showLevelSetView() has finished; it also clears openingLevelSet, without
  // which every later opening would be refused.
  menu.menuUIActive = false;
  openSetNumber_ = s;
  menu.setNumber = s;
  menumode_ = 1;
  core::GameScreen& screen = *ctx_.screen;
  for (auto* c : {&screen.exitIcon, &screen.musicButton, &screen.sfxButton, &screen.parCountButton})
    c->sprite->isVisible = false;
  thumbButton_->isVisible = false;
  thumbDialog_->isVisible = false;
  // The map groups are put at the exact offset of the current page, whatever x they had before.
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(menu.menuPage);
  // Brings the panel of set s to the middle of the screen; see the panel positions in
  // createLevelSetView().
  levelTitleGroup_->x = -W() * static_cast<float>(s - 1);

  const float cityX = cities_[s].image->x;
  const int page = menu.menuPage;
  // A truck already at the city keeps its place and the direction it faces.
  if (truck_->x != cityX) {
    const bool right = truck_->x < cityX;
    faceTruck(right, page);
    // The drive takes 150 ms and the delayed view starts after 180, so in that case the truck has
    // arrived before the panels come down.
    moveTruckTo(cityX, 150, engine::easing::inOutQuad, "cartrans");
    // The crown moves with the truck but under its own key, the "3" that goes with the "", "2" and
    // "2b" used by moveTruckTo(). It ends 20 units ahead of the truck's centre, on the side it is
    // facing.
    transitions_.store("cartrans3",
                       engine::to(ctx_.scheduler(), crown_, {.x = cityX + (right ? S(20) : -S(20))}, 150, 0,
                                  engine::easing::inOutQuad));
  }
  // Filled before the groups become visible, so the previous set's windows do not show.
  fillLevelSetView(s);
  if (atOnce) {
    showLevelSetView(true);
  } else {
    playSound("viuhsound");
    later(180, [this] { showLevelSetView(false); });
  }
  return true;
}

// Second half of openLevelSet(). Both paths must end by turning menuUIActive on and
// openingLevelSet off: the direct one does so before it returns, the animated one when the windows
// have slid in.
void MainMenu::showLevelSetView(bool atOnce) {
  core::MenuState& menu = ctx_.data.menu;
  core::GameScreen& screen = *ctx_.screen;
  levelTitleGroup_->isVisible = levelsGroup_->isVisible = true;
  for (auto* c : {&screen.exitIcon, &screen.musicButton, &screen.sfxButton, &screen.parCountButton})
    c->sprite->x = screen.hiddenSettingButtonX;
  thumbButton_->isVisible = false;
  thumbDialog_->isVisible = false;
  cancelMenuTransitions();
  if (atOnce) {
    // Without animation the map parts are simply made transparent. closeLevelSetView() fades the
    // same five groups back to full alpha, so a group added here has to be added there as well.
    for (auto n :
         {engine::Handle<engine::Node>(navigatorGroup_), engine::Handle<engine::Node>(menuChapterTexts_),
          engine::Handle<engine::Node>(menuCities_), engine::Handle<engine::Node>(menuCitySigns_),
          engine::Handle<engine::Node>(ctx_.services->coinCard().licenseGroup)})
      n->alpha = 0;
    screen.cogButton->isVisible = false;
    levelTitleGroup_->y = levelsGroup_->y = 0;
    menu.menuUIActive = true;
    menu.openingLevelSet = false;
    return;
  }
  menuChapterTexts_->isVisible = false;
  hideMapUi();
  engine::Scheduler& s = ctx_.scheduler();
  transitions_.store("levelTitleSlide", engine::to(s, levelTitleGroup_, {.y = 0}, 450, 0, outQuad));
  // The two slides have the same length, so the callback of this one can stand for both: after 450
  // ms the view accepts taps.
  transitions_.store("levelsSlide", engine::to(s, levelsGroup_, {.y = 0}, 450, 0, outQuad, [this] {
                       ctx_.data.menu.menuUIActive = true;
                       ctx_.data.menu.openingLevelSet = false;
                     }));
}

// Starts the level behind a window. Only the end of a touch counts, and only with the menu active
// and a set open; other touches are answered with true and have no effect. The start is a chain of
// transitions: the window springs back for 50 ms, the view waits 80 and rises for 120, and about
// 250 ms after the tap "levelSelected" goes out.
bool MainMenu::levelWindowTouched(int window, const engine::TouchEvent& e) {
  core::GameData& data = ctx_.data;
  core::MenuState& menu = data.menu;
  if (e.phase != engine::TouchPhase::ended || !menu.menuUIActive || openSetNumber_ < 1) return true;
  // Window 10 of set 4 gives level 10 * 3 + 10 = 40.
  const int level = 10 * (openSetNumber_ - 1) + window;
  // Holds the place within the set, 1 to 10; the full level number travels with the event.
  menu.activeLevelNumber = window;
  // A second tap during the animation finds the menu inactive and is ignored.
  menu.menuUIActive = false;
  // Keeps closeLevelSelection() from closing the view while the level is starting.
  levelStarting_ = true;
  // City and page are written before saveGame() so that they are part of this save.
  data.progress.latestCity = menu.setNumber;
  data.progress.latestPage = menu.menuPage;
  if (ctx_.game) ctx_.game->saveGame();
  playSound("switchsound");
  engine::Scheduler& s = ctx_.scheduler();
  auto& w = bigWindows_[window];
  w->xScale = w->yScale = 0.8f * windowScale_;
  for (auto n : {engine::Handle<engine::Node>(sky_), engine::Handle<engine::Node>(ocean_)})
    engine::to(s, n, {.alpha = 0}, 30);
  for (Cloud& c : clouds_) engine::to(s, c.image, {.alpha = 0}, 30);
  transitions_.store(
      "windowPress",
      engine::to(s, w, {.xScale = windowScale_, .yScale = windowScale_}, 50, 0, outQuad, [this, level] {
        engine::Scheduler& sch = ctx_.scheduler();
        const float top = -(H() + S(200));
        transitions_.store("levelsRise", engine::to(sch, levelsGroup_, {.y = top}, 120, 80));
        transitions_.store("levelTitleRise", engine::to(sch, levelTitleGroup_, {.y = top}, 120, 80,
                                                        engine::easing::linear, [this, level] {
                                                          ctx_.screen->cogButton->alpha = 1;
                                                          // The flow may remove the menu in here:
                                                          // nothing of it is touched afterwards.
                                                          engine::Handle<engine::Group> g = group_;
                                                          // Must stay the last statement that touches the
                                                          // menu; the cog's alpha is restored before it for
                                                          // that reason.
                                                          g->dispatchEvent("levelSelected", level);
                                                        }));
      }));
  return true;
}

// Moves to the neighbouring set, delta being -1 or 1. The change is immediate, without a
// transition, so the menu stays active and the arrows can be tapped in quick succession.
bool MainMenu::stepLevelSet(int delta, const engine::TouchEvent& e) {
  core::MenuState& menu = ctx_.data.menu;
  if (e.phase != engine::TouchPhase::ended || !menu.menuUIActive) return true;
  // The range is tested before next is used as an index into the locks.
  const int next = openSetNumber_ + delta;
  if (openSetNumber_ < 1 || next < 1 || next > core::kSetCount || ctx_.data.progress.levelSetLocked[next])
    return true;
  // Both numbers must change together: the window taps work out their level from openSetNumber_,
  // while menu.setNumber is what gets stored as the latest city.
  openSetNumber_ = next;
  menu.setNumber = next;
  fillLevelSetView(next);
  playSound("switchsound");
  // Going from set 2 to set 3 takes the group from minus one width to minus two, the same place
  // openLevelSet(3) would give it.
  levelTitleGroup_->x -= static_cast<float>(delta) * W();
  return true;
}

bool MainMenu::levelSetCloseTouched(const engine::TouchEvent& e) {
  const core::MenuState& menu = ctx_.data.menu;
  if (e.phase != engine::TouchPhase::ended || !menu.menuUIActive || menu.openingLevelSet) return true;
  playSound("switchsound");
  closeLevelSetView(false);
  return true;
}

// Closes the view without a touch. As it does not look at menuUIActive, it has its own list of
// states in which closing would clash with another animation. The group handle is tested before
// its visibility is read.
void MainMenu::closeLevelSelection() {
  const core::MenuState& menu = ctx_.data.menu;
  if (torn_ || levelStarting_ || menu.openingLevelSet || menu.closingLevelSet || !levelTitleGroup_ ||
      !levelTitleGroup_->isVisible)
    return;
  closeLevelSetView(false);
}

// Slides the view up and fades the map back in. With keepMenuInactive the map returns but input
// stays off, and the caller has to turn it on.
void MainMenu::closeLevelSetView(bool keepMenuInactive) {
  core::MenuState& menu = ctx_.data.menu;
  menu.menuUIActive = false;
  menu.closingLevelSet = true;
  cancelMenuTransitions();
  // Made visible before the fades start, since raising the alpha of a hidden group would show
  // nothing.
  navigatorGroup_->isVisible = true;
  menuChapterTexts_->isVisible = true;
  if (levelDone(1)) showThumbButtonFaded();
  engine::Scheduler& s = ctx_.scheduler();
  transitions_.store("levelsAway", engine::to(s, levelsGroup_, {.y = -1.5f * H()}, 250, 100, outQuad));
  transitions_.store("levelTitleAway", engine::to(s, levelTitleGroup_, {.y = -H()}, 300, 100, outQuad));
  transitions_.store("navigatorBack", engine::to(s, navigatorGroup_, {.alpha = 1}, 470, 100, outQuad));
  transitions_.store("cardBack",
                     engine::to(s, ctx_.services->coinCard().licenseGroup, {.alpha = 1}, 150, 0, outQuad));
  transitions_.store("cogBack", engine::to(s, ctx_.screen->cogButton.sprite, {.alpha = 1}, 150, 0, outQuad));
  transitions_.store("signsBack", engine::to(s, menuCitySigns_, {.alpha = 1}, 360, 100, outQuad));
  transitions_.store("citiesBack", engine::to(s, menuCities_, {.alpha = 1}, 360, 100, outQuad));
  // This fade carries the final clean-up. It ends after 100 + 430 = 530 ms, when the windows (350
  // ms) and the panels (400 ms) are already off the screen, so hiding them is not noticed.
  transitions_.store(
      "chapterBack",
      engine::to(s, menuChapterTexts_, {.alpha = 1}, 430, 100, outQuad, [this, keepMenuInactive] {
        core::MenuState& m = ctx_.data.menu;
        m.menuUIActive = !keepMenuInactive;
        levelTitleGroup_->isVisible = levelsGroup_->isVisible = false;
        ctx_.screen->cogButton->isVisible = true;
        ctx_.screen->exitIcon->isVisible = true;
        m.closingLevelSet = false;
        menumode_ = 0;
      }));
  // Cleared at once and not in the callback, so that no window or arrow counts as belonging to an
  // open set during the animation.
  openSetNumber_ = 0;
}

}  // namespace zembrio::screens
