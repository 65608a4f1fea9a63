// The menu truck (the hoverboard on the hover islands), its shadows and crown, and the
// menu's side of the way to the headquarters and back.
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "screens/main_menu.h"

namespace zembrio::screens {

using engine::easing::inOutQuad;
using engine::easing::outQuad;

// The unscaled sprite width times the car scale, so it can be used only once truck_ exists.
float MainMenu::truckLength() const { return truck_->width * ctx_.gui.carScale; }
// Gives the spot in the map group's coordinates, 0.3 truck lengths in from the left edge of the
// screen. With a length of 200 and a page offset of -1000 it is 60 + 1000 = 1060, which the moved
// group shows at 60.
float MainMenu::parkingSpot(int page) const { return 0.3f * truckLength() - pageX(page); }
float MainMenu::rightHandSpot(int page) const { return W() - 0.3f * truckLength() - pageX(page); }

// Creates the shadows before the truck so that it is drawn over them, and the crown last. Truck
// and shadows share one x and one y; later moves have to keep the x values equal.
void MainMenu::createMenuTruck() {
  const float carScale = ctx_.gui.carScale;
  truckBaseY_ = H() / 2 - S(12);
  truckShadow_ = ctx_.sheets->newSprite(*menuCities_, "truckShadowSequenceData", "rightcargo0");
  truckShadow_->name = "mainMenuCarShadow";
  hoverShadow_ = ctx_.sheets->newSprite(*menuCities_, "hoverboardShadowSequenceData", "rightcargo0");
  hoverShadow_->name = "mainMenuHoverboardShadow";
  hoverShadow_->isVisible = false;
  truck_ = ctx_.sheets->newSprite(*menuCities_, "truckSequenceData", "redright");
  truck_->name = "mainMenuCar";
  for (auto& s : {truck_, truckShadow_, hoverShadow_}) {
    s->xScale = s->yScale = carScale;
    s->y = truckBaseY_;
  }
  // Comes after the sprites are made, because parkingSpot() reads the truck's width.
  truckOriginalX_ = parkingSpot(1);
  truck_->x = truckShadow_->x = hoverShadow_->x = truckOriginalX_;
  if (!ctx_.flags.isApple) {
    crown_ = menuCities_->newImageRect(ctx_.sheets->imageFile("carCrown"), S(26), S(36));
    crown_->name = "mainMenuCarCrown";
    crownBaseY_ = truckBaseY_ - S(47);
    // Over the hoverboard the crown sits 18 units lower than over the truck: with the truck's base
    // at 488 and S(v) equal to v, it is at 459 instead of 441.
    crownHoverY_ = crownBaseY_ + S(18);
    crown_->x = truck_->x + S(20);
    crown_->y = crownBaseY_;
  }
}

// The page picks the vehicle, red truck or pink hoverboard, and the flag its direction. Both
// shadows are turned, the hidden one too, so showShadowsFor() only has to swap their visibility.
void MainMenu::faceTruck(bool right, int page) {
  truck_->setSequence(std::string(hover(page) ? "pink" : "red") + (right ? "right" : "left"));
  truckShadow_->setSequence(right ? "rightcargo0" : "leftcargo0");
  hoverShadow_->setSequence(right ? "rightcargo0" : "leftcargo0");
}

void MainMenu::showShadowsFor(int page) {
  truckShadow_->isVisible = !hover(page);
  hoverShadow_->isVisible = hover(page);
}

// Moves the truck and both shadows with identical timing, each under its own key. The crown is not
// included: callers move it themselves and store it under the prefix plus "3".
void MainMenu::moveTruckTo(float x, engine::Millis time, engine::Easing easing, const std::string& prefix) {
  engine::Scheduler& s = ctx_.scheduler();
  transitions_.store(prefix, engine::to(s, truck_, {.x = x}, time, 0, easing));
  transitions_.store(prefix + "2", engine::to(s, truckShadow_, {.x = x}, time, 0, easing));
  transitions_.store(prefix + "2b", engine::to(s, hoverShadow_, {.x = x}, time, 0, easing));
}

// One leg of the endless bobbing. A truck exactly at its base height rises by five or six units;
// from any other height it goes back down. The end of the truck's transition calls this method
// again, so one rise and fall takes about 4.6 seconds including the pauses.
void MainMenu::floatMenuTruck() {
  truckFloater_.cancel();
  crownFloater_.cancel();
  if (!truck_) return;
  engine::Scheduler& s = ctx_.scheduler();
  // These are the targets of the downward leg; the rise takes the same distance off both, so the
  // crown keeps its place on the truck.
  float truckY = truckBaseY_, crownY = crownHoverY_;
  if (truck_->y == truckBaseY_) {
    const float d = S(static_cast<float>(ctx_.randomInt(5, 6)));
    truckY -= d;
    crownY -= d;
  }
  truckFloater_ = engine::to(s, truck_, {.y = truckY}, 2000, 300, inOutQuad, [this] { floatMenuTruck(); });
  // Has no callback of its own, since the truck's transition restarts both.
  crownFloater_ = engine::to(s, crown_, {.y = crownY}, 2000, 300, inOutQuad);
}

// Cancelling alone would leave the truck at some height in between, so both are put back to their
// ground positions.
void MainMenu::stopMenuTruckFloat() {
  truckFloater_.cancel();
  crownFloater_.cancel();
  truck_->y = truckBaseY_;
  crown_->y = crownBaseY_;
}

void MainMenu::setCrownHover() { crown_->y = crownHoverY_; }
void MainMenu::setCrownGround() { crown_->y = crownBaseY_; }

// A tap on the home island counts only if starId is still 0 when the touch ends. The start of the
// touch clears it, so a value set in between turns the tap into something else and no drive
// begins.
bool MainMenu::homeIslandTouched(const engine::TouchEvent& e) {
  core::MenuState& menu = ctx_.data.menu;
  if (!menu.menuUIActive || menu.enteringHq || menu.exitingHq) return true;
  if (ctx_.data.view == "hqscreen") return false;
  switch (e.phase) {
    case engine::TouchPhase::began:
      menu.starId = 0;
      return true;
    case engine::TouchPhase::moved:
      return false;
    case engine::TouchPhase::ended:
      if (menu.starId != 0) return false;
      menu.menuCarPreviousX = truck_->x;
      menu.hasMenuCarPreviousX = true;
      menu.menuUIActive = false;
      // The bobbing stops first, so the truck leaves from ground height.
      stopMenuTruckFloat();
      driveToHq();
      return true;
    default:
      return true;
  }
}

// Sends the truck off to the left and announces it with "enterHq". It does nothing if the
// headquarters screen already exists or a drive is under way; enteringHq stays set until
// eliminateGrayRect() clears it.
void MainMenu::driveToHq() {
  core::GameData& data = ctx_.data;
  core::MenuState& menu = data.menu;
  if ((ctx_.game && ctx_.game->hqScreen()) || menu.enteringHq) return;
  menu.enteringHq = true;
  playSound("viuhsound");
  data.progress.latestCity = menu.setNumber;
  data.progress.latestPage = menu.menuPage;
  for (const char* n : {"carHqtrans", "carHqtrans2", "carHqtrans2b", "carHqtrans3"}) transitions_.cancel(n);
  // The truck will come back to the parking spot of this page, not to the place it left from;
  // driveMenuTruckIn() reads the value as its target.
  menu.menuCarPreviousX = parkingSpot(menu.menuPage);
  menu.hasMenuCarPreviousX = true;
  // Set directly and not through faceTruck(), which would choose the pink hoverboard on a hover
  // page.
  truck_->setSequence("redleft");
  truckShadow_->setSequence("leftcargo0");
  hoverShadow_->setSequence("leftcargo0");
  moveTruckTo(-W(), 150, inOutQuad, "carHqtrans");
  crown_->x = truck_->x - S(20);
  transitions_.store("carHqtrans3", engine::to(ctx_.scheduler(), crown_, {.x = -W()}, 150, 0, inOutQuad));
  group_->dispatchEvent("enterHq", false);
}

// Covers the menu with a gray rectangle and hides the map behind it. The groups are switched off
// 20 ms after the 300 ms fade, when the rectangle is opaque, and only then does
// "mainMenuFadeComplete" tell that the menu is out of sight.
void MainMenu::fadeMenuToHq(bool showReward) {
  if (torn_) return;
  detachSwipe();
  placeSelector(0, "islandSelectorHome");
  // A rectangle still present from an earlier fade is used again and not stacked.
  if (!grayRect_) {
    grayRect_ = ctx_.screen->topFaderGroup->newRect(W() / 2, H() / 2, W(), H());
    grayRect_->name = "mainMenuGrayRect";
    grayRect_->setFillColor(180 / 255.0f, 180 / 255.0f, 180 / 255.0f);
    grayRect_->alpha = 0;
  }
  ctx_.screen->topFaderGroup->toFront();
  transitions_.store("blackRectFader3",
                     engine::to(ctx_.scheduler(), grayRect_, {.alpha = 1}, 300, 0, engine::easing::linear,
                                [this, showReward] {
                                  storeTimer("smallDelayINBlackRectRemoval", 20, [this, showReward] {
                                    for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_,
                                                    levelTitleGroup_, levelsGroup_}) {
                                      // The state is stored by group name, so the five groups need
                                      // different names. unhideMenu() uses it to tell an open set
                                      // view from a closed one.
                                      hiddenForHq_[g->name] = g->isVisible;
                                      g->isVisible = false;
                                    }
                                    group_->dispatchEvent("mainMenuFadeComplete", showReward);
                                  });
                                }));
}

// Needs the rectangle from fadeMenuToHq() to exist. The handle is emptied after the removal so
// that the next fade makes a new one, and the menu takes input again.
void MainMenu::eliminateGrayRect() {
  grayRect_->removeSelf();
  grayRect_ = {};
  ctx_.data.menu.menuUIActive = true;
  ctx_.data.menu.enteringHq = false;
}

// Brings the map back after the headquarters: first the groups and buttons, then the truck's place
// and direction, and last driveMenuTruckIn(), which depends on both.
void MainMenu::unhideMenu() {
  if (torn_) return;
  core::GameData& data = ctx_.data;
  core::MenuState& menu = data.menu;
  // Swiping returns 200 ms later, and only if the screen still has its background group by then.
  storeTimer("delayedScrollEnabler", 200, [this] {
    if (ctx_.screen->backgroundGroup) attachSwipe();
  });
  data.view = "mainmenu";
  // The set view's groups come back as they were: a closed view stays closed.
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_, levelTitleGroup_, levelsGroup_}) {
    auto it = hiddenForHq_.find(g->name);
    // A group without a stored state is shown.
    g->isVisible = it == hiddenForHq_.end() ? true : it->second;
  }
  hiddenForHq_.clear();
  navigatorGroup_->isVisible = true;
  menu.menuUIActive = true;
  resetButton_->isVisible = true;
  const int page = menu.menuPage;
  truck_->x = truckShadow_->x = hoverShadow_->x = menu.menuCarPreviousX;
  faceTruck(true, page);
  crown_->x = truck_->x + S(20);
  placeSelector(page, "islandSelector");
  refreshCitySelection();
  driveMenuTruckIn();
  thumbButton_->isVisible = levelDone(1);
}

// Lets the truck drive in from one screen width left of menuCarPreviousX, which must hold the
// target by now.
void MainMenu::driveMenuTruckIn() {
  core::MenuState& menu = ctx_.data.menu;
  const float target = menu.menuCarPreviousX;
  const int page = menu.menuPage;
  // Sky and sea jump to a fixed offset from their start, so they look the same at each return.
  skyOffset_ = skyStart_ + 0.3f;
  oceanOffset_ = oceanStart_ + 0.3f;
  applyOffsets();
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(page);
  truck_->x = truckShadow_->x = hoverShadow_->x = target - W();
  showShadowsFor(page);
  // Hover pages start the bobbing, the others put truck and crown on the ground.
  if (hover(page)) {
    floatMenuTruck();
  } else {
    stopMenuTruckFloat();
  }
  engine::Scheduler& s = ctx_.scheduler();
  // On arrival the headquarters counts as left; until then homeIslandTouched() ignores taps
  // because exitingHq is set.
  transitions_.store("cartrans", engine::to(s, truck_, {.x = target}, 300, 0, outQuad, [this] {
                       ctx_.data.menu.exitingHq = false;
                       ctx_.data.menu.scrollActive = false;
                     }));
  transitions_.store("cartrans2", engine::to(s, truckShadow_, {.x = target}, 300, 0, outQuad));
  transitions_.store("cartrans2b", engine::to(s, hoverShadow_, {.x = target}, 300, 0, outQuad));
  crown_->isVisible = true;
  crown_->x = truck_->x + S(20);
  transitions_.store("cartrans3", engine::to(s, crown_, {.x = target + S(20)}, 300, 0, outQuad));
  // Clouds rush left by 1000 steps of their normal drift within half a second, which is 12 to 120
  // scaled units depending on their speed.
  for (Cloud& c : clouds_) engine::to(s, c.image, {.x = c.image->x - 1000 * c.velocity}, 500, 0, outQuad);
}

}  // namespace zembrio::screens
