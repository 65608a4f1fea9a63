/*
 * Builds and tears down the menu's frame and picks how it opens. The constructor resets the shared
 * menu state, builds the scenery, map, set view, truck and dialogs, places truck and map groups,
 * then opens a set, plays the completion sequence or shows the plain map. State that must outlive
 * one menu, such as page, set and last truck position, lives in ctx.data.menu. Delayed steps go
 * through later(), so that removeMenuAssets can cancel them before the nodes they touch are
 * removed.
 */
#include "screens/main_menu.h"

#include <cmath>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/set_tables.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "services/services.h"

namespace zembrio::screens {

// Sets count from 1 and the table from 0, so set 1 reads entry 0. A number outside 1 to kSetCount
// costs 0 instead of reading past the table.
int MainMenu::levelSetCost(int set) {
  return set >= 1 && set <= core::kSetCount ? core::kLevelSetCosts[set - 1] : 0;
}

MainMenu::MainMenu(core::GameContext& ctx, bool returnToLevelSet) : ctx_(ctx) {
  core::GameData& data = ctx.data;
  core::MenuState& menu = data.menu;

  // 1. State.
  data.view = "mainmenu";
  group_ = ctx.stage().rootGroup().newGroup("mainMenu");
  menu.scrollActive = false;
  menu.menuUIActive = true;
  menu.enteringHq = false;
  menu.openingLevelSet = menu.closingLevelSet = false;
  menumode_ = 0;
  data.current.started = false;
  menu.activeLevelNumber = 0;
  completed_ = data.progress.levelsCompleted;
  // A page out of range falls back to 1 and a set out of range to 0, which stands for no set
  // chosen. Later code indexes cities_ with this set number.
  if (menu.menuPage < 1 || menu.menuPage > core::kMenuPages) menu.menuPage = 1;
  if (menu.setNumber < 0 || menu.setNumber > core::kSetCount) menu.setNumber = 0;

  // 2-3.
  createSkyAndOcean();
  ctx.services->createLicenseGroup();
  ctx.services->coinCard().licenseGroup->toFront();
  ctx.screen->cogButton->toFront();

  // 4-10.
  createMenuGroups();
  createIslandTerrain();
  // True when a level was played and the menu is not returning to a set view. The current city
  // then starts unlit, because setCompleteSequence lights it later.
  const bool afterFirstCompletion = !returnToLevelSet && data.current.level != 0;
  createMenuCities(afterFirstCompletion);
  createIslandNavigator(afterFirstCompletion);
  createLevelSetView();
  createMenuTruck();
  plantMenuTrees();
  createThumbButtonDialog();

  // 11. The drift of sky, sea and clouds.
  frameTask_ = ctx.scheduler().onFrame([this](engine::Millis, engine::Millis) { menuFrameUpdate(); });

  // 12. The developer reset.
  if (ctx.flags.debugMode) {
    resetButton_ = ctx.stage().rootGroup().newImageRect(ctx.sheets->imageFile("resetbutton"), S(100), S(38));
    resetButton_->name = "resetButton";
    resetButton_->setReferencePoint(engine::ReferencePoint::topLeft);
    resetButton_->x = resetButton_->y = 0;
    resetButton_->alpha = 0.2f;
    resetButton_->addTouchListener([this](const engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::ended) group_->dispatchEvent("reset");
      return true;
    });
  }

  // 13-15.
  attachSwipe();
  ctx.screen->cogButton->isVisible = true;
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(menu.menuPage);

  // 16-18.
  placeAtStartPage();
  // Needs the placement above: the truck and map groups must already stand at the start page. With
  // current.level 0 and no set to return to, neither branch runs and the plain map stays.
  if (returnToLevelSet && menu.setNumber >= 1) {
    openLevelSet(menu.setNumber, true);
  } else if (!returnToLevelSet && data.current.level != 0) {
    setCompleteSequence();
  }
  // The card shows at home; a set view opened at once keeps it faded out behind the panel.
  if (openSetNumber_ == 0) {
    ctx.services->showLicenseGroup("showfull");
  } else {
    ctx.services->coinCard().licenseGroup->isVisible = true;
  }

  // 19. Effects that devices other than Apple's load with the first menu.
  if (!ctx.flags.isApple && !ctx.sounds->effect("smallsuccesssound")) ctx.sounds->loadMenuSounds();

  // 20.
  if (hover(menu.menuPage)) {
    floatMenuTruck();
    setCrownHover();
  }

  // 21. Par mode opens once, at the first map after the 200th completed level.
  core::Progress& progress = data.progress;
  if (!progress.parCountAlreadyShown && progress.numberOfLevelsCompleted > 199) {
    showParCountUnlockDialog();
    // The flags are set before saveGame so that the save holds them; otherwise the notice would
    // return with the next menu.
    progress.parCountAlreadyShown = true;
    progress.parCountAvailable = true;
    ctx.screen->parCountButton->isVisible = true;
    if (ctx.game) ctx.game->saveGame();
  }
}

MainMenu::~MainMenu() {
  removeNavigator();
  removeMenuAssets();
  group_->removeSelf();
}

// Without a stored x, pages lie one screen width apart; pages from 8 on are shifted one width
// further left. With W = 100 and no stored values, page 7 gives -600 and page 8 gives -700 - 100 =
// -800.
float MainMenu::pageX(int page) const {
  const auto& xs = ctx_.data.menu.menuPageX;
  const float x = page >= 1 && page <= static_cast<int>(xs.size()) ? xs[page - 1] : -(page - 1) * W();
  return hover(page) ? x - W() : x;
}

// The range test comes first, so level 0 or one past the last yields false without touching the
// array.
bool MainMenu::levelDone(int level) const {
  return level >= 1 && level <= core::kLevelCount && completed_[level];
}

void MainMenu::playSound(const char* key) { ctx_.sounds->playSound(key); }

// Keeps a handle to each timer, since the callbacks capture the menu and must not run after
// teardown. Finished handles are dropped on each call, so the list does not grow with the menu's
// age.
engine::TaskHandle MainMenu::later(engine::Millis delay, std::function<void()> fn) {
  auto h = engine::timerFor(group_, delay, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); });
  std::erase_if(ownTimers_, [](const engine::TaskHandle& t) { return !t.active(); });
  ownTimers_.push_back(h);
  return h;
}

// The timer is held twice: by name in the shared registry and in ownTimers_ for teardown.
void MainMenu::storeTimer(const std::string& name, engine::Millis delay, std::function<void()> fn) {
  ctx_.timers.store(name, later(delay, std::move(fn)));
}

engine::Handle<engine::Text> MainMenu::newText(engine::Group& parent, const std::string& text, float x,
                                               float y, const std::string& font, float size, float boxWidth,
                                               engine::TextStyle::Align align) {
  engine::TextStyle style{.font = font, .size = size, .width = boxWidth, .align = align};
  auto t = parent.newText(text, x, y, style);
  t->x = x;
  t->y = y;
  return t;
}

// These groups hang from the root group, not from group_, so removing group_ alone would leave
// them on the stage.
void MainMenu::createMenuGroups() {
  engine::Group& root = ctx_.stage().rootGroup();
  auto make = [&](const char* name) { return root.newGroup(name); };
  menuCities_ = make("menuCities");
  menuCitySigns_ = make("menuCitySigns");
  menuChapterTexts_ = make("menuChapterTexts");
  levelTitleGroup_ = make("levelTitleGroup");
  levelsGroup_ = make("levelsGroup");
  navigatorGroup_ = make("menuPageNavigatorGroup");
}

// Needs the cities, truck and navigator to exist. A chosen set wins and also decides the page;
// otherwise the truck returns to its remembered x, and with neither it stays where it was created.
void MainMenu::placeAtStartPage() {
  core::MenuState& menu = ctx_.data.menu;
  if (menu.setNumber >= 1) {
    const float x = cities_[menu.setNumber].image->x;
    for (auto& n : {engine::Handle<engine::Node>(truck_), engine::Handle<engine::Node>(truckShadow_),
                    engine::Handle<engine::Node>(hoverShadow_)})
      n->x = x;
    crown_->x = x + S(20);
    menu.menuCarPreviousX = x;
    menu.hasMenuCarPreviousX = true;
    menu.menuPage = core::islandOfSet(menu.setNumber);
  } else if (menu.hasMenuCarPreviousX) {
    truck_->x = truckShadow_->x = hoverShadow_->x = menu.menuCarPreviousX;
    truck_->setSequence("redright");
    truckShadow_->setSequence("rightcargo0");
    hoverShadow_->setSequence("rightcargo0");
    crown_->x = truck_->x + S(20);
  }
  // Placed again because a chosen set may have changed menuPage since the constructor set these
  // positions.
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(menu.menuPage);
  placeSelector(menu.menuPage, "islandSelector");
  // The facing is read back from the end of the sequence name, so "redright" counts as right;
  // faceTruck then applies the look that suits the page.
  const bool right = truck_->sequence().ends_with("right");
  faceTruck(right, menu.menuPage);
  showShadowsFor(menu.menuPage);
}

// Blocks the map's input, then runs on fixed times: the set view closes at 500 ms, the city lights
// at 800, the truck leaves at 1500 and enterHq fires at 1800. The drive takes 200 ms, so it ends
// 100 ms before the event.
void MainMenu::setCompleteSequence() {
  core::MenuState& menu = ctx_.data.menu;
  menu.scrollActive = true;
  menu.menuUIActive = false;
  later(500, [this] { closeLevelSetView(true); });
  later(800, [this] {
    const int set = ctx_.data.menu.setNumber;
    if (set < 1 || set > core::kSetCount || !cities_[set].image) return;
    playSound("smallsuccesssound");
    cities_[set].image->setSequence(cities_[set].color + "on");
  });
  later(1500, [this] {
    core::MenuState& m = ctx_.data.menu;
    // Saved before the drive starts, so a later menu without a chosen set can put the truck back
    // here.
    m.menuCarPreviousX = truck_->x;
    m.hasMenuCarPreviousX = true;
    truck_->setSequence("redleft");
    truckShadow_->setSequence("leftcargo0");
    hoverShadow_->setSequence("leftcargo0");
    // Negating the group's x gives the map position of the screen's left edge; the truck stops 0.3
    // of its length beyond it. With pageX -2000 and length 100, the target is 2000 - 30 = 1970.
    const float target = -pageX(m.menuPage) - 0.3f * truckLength();
    moveTruckTo(target, 200, engine::easing::outQuad, "cartrans");
    transitions_.store("cartrans3", engine::to(ctx_.scheduler(), crown_, {.x = target - S(20)}, 200, 0,
                                               engine::easing::outQuad));
  });
  later(1800, [this] { group_->dispatchEvent("enterHq", true); });
}

void MainMenu::removeNavigator() {
  selector_->removeSelf();
  navigatorGroup_->removeSelf();
  selector_ = {};
  navigatorGroup_ = {};
  homeStar_ = {};
  for (auto& s : stars_) s = {};
}

// The torn_ guard lets this run early and again from the destructor. Tweens, timers and the frame
// task stop first, because they work on the nodes removed below. The navigator and group_ are left
// to removeNavigator and the destructor.
void MainMenu::removeMenuAssets() {
  if (torn_) return;
  torn_ = true;
  core::GameContext& ctx = ctx_;
  cancelMenuTransitions();
  stopMenuTruckFloat();
  iconScaler_.cancel();
  frameTask_.cancel();
  for (auto& t : ownTimers_) t.cancel();
  ownTimers_.clear();
  for (const char* name : {"smallDelayINBlackRectRemoval", "delayedScrollEnabler", "starAnimation"})
    ctx.timers.cancel(name);
  detachSwipe();
  removeThumbButtonDialog();
  removeParCountDialog();
  resetButton_->removeSelf();
  // A way to the headquarters cut short must not leave its cover or its flag behind.
  grayRect_->removeSelf();
  ctx.data.menu.enteringHq = false;
  sky_->removeSelf();
  ocean_->removeSelf();
  for (Cloud& c : clouds_) c.image->removeSelf();
  clouds_.clear();
  truck_->removeSelf();
  truckShadow_->removeSelf();
  hoverShadow_->removeSelf();
  crown_->removeSelf();
  for (auto* g : {&menuCitySigns_, &menuChapterTexts_, &levelsGroup_, &levelTitleGroup_, &menuCities_})
    (*g)->removeSelf();
  for (MenuCity& c : cities_) c = MenuCity{};
  for (BigCity& b : bigCities_) b = BigCity{};
}

}  // namespace zembrio::screens
