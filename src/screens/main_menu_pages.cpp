// The island pages: the swipe on the map's background, the page scrolls and jumps, the snap
// back of a short swipe, the island navigator and the hiding of the map's controls.
#include <cmath>
#include <memory>

#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "core/set_tables.h"
#include "engine/transition.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::screens {

using engine::easing::inQuad;
using engine::easing::outQuad;

// The flag keeps the listener from being added twice, which would apply every finger movement to
// the sky and ocean two times. A missing background group leaves it unset, so a later call can try
// again.
void MainMenu::attachSwipe() {
  if (swipeAttached_ || torn_ || !ctx_.screen->backgroundGroup) return;
  swipeListener_ = ctx_.screen->backgroundGroup->addTouchListener(
      [this](const engine::TouchEvent& e) { return menuBackgroundTouched(e); });
  swipeAttached_ = true;
}

void MainMenu::detachSwipe() {
  if (!swipeAttached_) return;
  ctx_.screen->backgroundGroup->removeEventListener(swipeListener_);
  swipeAttached_ = false;
}

// Offsets count tiles, and only their fraction matters for the picture. An offset of 1.25 puts the
// first tile's left edge a quarter tile outside the strip, exactly as 0.25 does.
void MainMenu::applyOffsets() {
  // A larger offset shows the texture moved further left; one tile is 256 units.
  const float tile = S(256);
  for (auto [strip, offset] : {std::pair{sky_.get(), skyOffset_}, std::pair{ocean_.get(), oceanOffset_}}) {
    if (!strip) continue;
    // The strips are see-through towards their lower edge, so tiles may neither overlap (a
    // darker line) nor leave a gap: neighbours share one edge, on a whole unit.
    const float left = -(offset - std::floor(offset)) * tile;
    float edge = std::round(left);
    for (int k = 0; k < strip->numChildren(); ++k) {
      // Each edge is rounded from the strip's start and not from the previous edge, so rounding
      // errors do not add up. With a start of -64.4 and tiles of 100.5 the edges are -64, 36 and
      // 137, giving widths of 100 and 101.
      const float next = std::round(left + static_cast<float>(k + 1) * tile);
      auto t = strip->child(k);
      t->width = next - edge;
      // A tile is placed by its centre, hence the half width.
      t->x = edge + t->width / 2;
      edge = next;
    }
  }
}

// Sky and ocean each have one named tween, so a new movement replaces the running one. Half of the
// eased way from 0.2 to 0.5 gives 0.35.
void MainMenu::tweenOffset(bool sky, float target, engine::Millis time, bool wrapAfter) {
  const char* name = sky ? "skyTween" : "oceanTween";
  transitions_.cancel(name);
  float* offset = sky ? &skyOffset_ : &oceanOffset_;
  // Shared between the begin and apply callbacks, which both outlive this call. The start is read
  // when the tween begins and not when it is created.
  auto start = std::make_shared<float>(0);
  engine::TweenSpec spec;
  spec.time = time;
  spec.easing = outQuad;
  spec.begin = [offset, start] {
    *start = *offset;
    return true;
  };
  spec.apply = [this, offset, start, target](double eased) {
    if (torn_) return false;
    *offset = *start + (target - *start) * static_cast<float>(eased);
    applyOffsets();
    return true;
  };
  if (wrapAfter) spec.onComplete = [this] { wrapSkyAndOceanOffsets(); };
  transitions_.store(name, ctx_.scheduler().tween(std::move(spec)));
}

// Brings both offsets back to the range from 0 up to 1, so 1.3 becomes 0.3 and -0.3 becomes 0.7,
// which look the same on screen. Both tweens are stopped first, because their start and target
// belong to the old numbers and would undo the wrap.
void MainMenu::wrapSkyAndOceanOffsets() {
  transitions_.cancel("skyTween");
  transitions_.cancel("oceanTween");
  skyOffset_ -= std::floor(skyOffset_);
  oceanOffset_ -= std::floor(oceanOffset_);
  applyOffsets();
}

// A touch that begins while a scroll or snap back still runs first finishes it where it
// would have ended, so a quick second swipe or a tap on a city is never lost.
void MainMenu::finishRunningScroll() {
  core::MenuState& menu = ctx_.data.menu;
  // With no scroll under way there is nothing to finish, and the map stays exactly where it is.
  if (!menu.scrollActive) return;
  cancelMenuTransitions();
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(menu.menuPage);
  menuChapterTexts_->rotation = 0;
  // An active target means a page scroll was running, so truck, crown and strips jump to its
  // recorded end. Otherwise it was a snap back, which ends at the offsets saved when the swipe
  // began.
  if (scrollTarget_.active) {
    truck_->x = truckShadow_->x = hoverShadow_->x = scrollTarget_.truck;
    crown_->x = scrollTarget_.crown;
    skyOffset_ = scrollTarget_.sky;
    oceanOffset_ = scrollTarget_.ocean;
    wrapSkyAndOceanOffsets();
  } else {
    skyOffset_ = skyStart_;
    oceanOffset_ = oceanStart_;
    applyOffsets();
  }
  scrollTarget_.active = false;
  // Called by hand, since the tween that would have called it has been cancelled above.
  menuScrollFinished();
}

// A touch whose beginning another object took (the home icon, a button) never moves the map.
bool MainMenu::sameGesture(const engine::TouchEvent& e) const {
  // A finger's start point stays the same in all its events, so comparing it exactly tells whether
  // this is the gesture whose beginning was seen here. Once the release clears gestureBegan_,
  // nothing matches until the next beginning.
  return gestureBegan_ && e.xStart == gestureStart_.x && e.yStart == gestureStart_.y;
}

// The beginning stores the starting positions, each move drags the map, and the release picks
// between the headquarters, a neighbouring page and a snap back. A cancelled touch is treated as a
// release, so the map does not stay stuck between pages.
bool MainMenu::menuBackgroundTouched(const engine::TouchEvent& e) {
  core::MenuState& menu = ctx_.data.menu;
  if (torn_) return false;
  if (!menu.menuUIActive || menu.enteringHq || menu.exitingHq) return true;
  if (menumode_ == 1) return false;
  if (thumbDialog_ && thumbDialog_->isVisible) return true;
  const float dx = e.x - e.xStart;
  const int page = menu.menuPage;
  switch (e.phase) {
    case engine::TouchPhase::began:
      finishRunningScroll();
      if (menu.enteringHq) return true;  // finishing may have started nothing, but stay safe
      lastFingerX_ = e.x;
      // Has to come after finishRunningScroll, which may still need the previous start values. The
      // snap back and scrollToPage both count from the ones saved here.
      skyStart_ = skyOffset_;
      oceanStart_ = oceanOffset_;
      for (Cloud& c : clouds_) {
        c.swipeBeginX = c.image->x;
        // Marks the clouds that have a saved position. A cloud without the mark is left alone
        // during the drag and the snap back.
        c.hasSwipeBegin = true;
      }
      menu.trophyButtonTapActive = false;
      gestureBegan_ = true;
      gestureStart_ = {e.xStart, e.yStart};
      return false;
    case engine::TouchPhase::moved: {
      if (!sameGesture(e)) return false;
      // From here on the touch counts as a swipe and cityTouched ignores its release, even if the
      // finger returns to where it started.
      if (std::abs(dx) > 10) menu.scrollActive = true;
      for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(page) + dx;
      for (Cloud& c : clouds_)
        if (c.hasSwipeBegin) c.image->x = c.swipeBeginX + 3 * c.velocity * dx;
      faceTruck(dx <= 0, page);
      crown_->x = truck_->x + (dx > 0 ? -S(20) : S(20));
      // The strips follow the step since the last event, measured in tiles. A finger going one
      // tile to the left adds 0.3 to the sky and 0.4 to the ocean, so the ocean moves faster and
      // the view gains depth.
      const float moved = (e.x - lastFingerX_) / S(256);
      skyOffset_ -= 0.3f * moved;
      oceanOffset_ -= 0.4f * moved;
      applyOffsets();
      lastFingerX_ = e.x;
      return false;
    }
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
      break;
  }
  if (!sameGesture(e)) return false;
  gestureBegan_ = false;
  // A page turns after a fifth of the screen's width, but page 1 needs three tenths to the right
  // to drive to the headquarters. On a screen 1000 wide, 250 to the right on page 1 just snaps
  // back.
  const float t = 0.2f * W();
  if (dx > 1.5f * t && page == 1) {
    driveToHq();
    return true;
  }
  int newPage = page;
  if (dx < -t && page < core::kMenuPages) {
    newPage = page + 1;
  } else if (dx > t && page > 1) {
    newPage = page - 1;
  }
  // Stored before any scrolling starts, because scrollToPage reads its destination from here. The
  // local page keeps the old number for the comparisons below.
  menu.menuPage = newPage;
  placeSelector(newPage, "islandSelector");
  // Set until the scroll or snap back finishes.
  menu.scrollActive = true;
  if (menu.openingLevelSet) return true;
  cancelMenuTransitions();
  // Going back, the truck stops at the page's right-hand spot, and going forward at its parking
  // spot. The crown's target lies 20 further in the direction of travel, as it does during the
  // drag.
  if (newPage == page - 1) {
    const float target = rightHandSpot(newPage);
    faceTruck(false, newPage);
    showShadowsFor(newPage);
    scrollToPage(-1, true, target, target - S(20));
  } else if (newPage == page + 1) {
    const float target = parkingSpot(newPage);
    faceTruck(true, newPage);
    showShadowsFor(newPage);
    if (hover(newPage)) setCrownHover();
    scrollToPage(1, true, target, target + S(20));
  } else {
    engine::Scheduler& s = ctx_.scheduler();
    // Tells finishRunningScroll that this is a snap back, to be ended at the saved start offsets
    // and not at a page target.
    scrollTarget_.active = false;
    transitions_.store("signsTrans", engine::to(s, menuCitySigns_, {.x = pageX(page)}, 400, 0, outQuad));
    // The cities' tween reports the end, since it is among the longest in this branch at 400.
    transitions_.store("citiesTrans", engine::to(s, menuCities_, {.x = pageX(page)}, 400, 0, outQuad,
                                                 [this] { menuScrollFinished(); }));
    transitions_.store("chapterTrans", engine::to(s, menuChapterTexts_, {.x = pageX(page)}, 250, 0, outQuad));
    tweenOffset(false, oceanStart_, 400, false);
    tweenOffset(true, skyStart_, 400, false);
    for (Cloud& c : clouds_)
      if (c.hasSwipeBegin) engine::to(s, c.image, {.x = c.swipeBeginX}, 400, 0, outQuad);
  }
  return false;
}

// Expects menu.menuPage to hold the destination already. k is the signed number of pages and
// affects the strips, clouds and tilt: with k = -2 a sky starting at 0.5 heads for -0.1, which the
// wrap turns into 0.9.
void MainMenu::scrollToPage(int k, bool tilt, float truckTarget, float crownTarget) {
  engine::Scheduler& s = ctx_.scheduler();
  const int page = ctx_.data.menu.menuPage;
  playSound("viuhsound");
  // Records where everything will end, so that a touch during the scroll can jump there.
  scrollTarget_ = {true, truckTarget, crownTarget, skyStart_ + 0.3f * k, oceanStart_ + 0.4f * k};
  tweenOffset(false, oceanStart_ + 0.4f * k, 500, false);
  // Only one of the two equally long tweens asks for the wrap, because wrapping handles both
  // strips.
  tweenOffset(true, skyStart_ + 0.3f * k, 500, true);
  moveTruckTo(truckTarget, 200, outQuad, "cartrans");
  transitions_.store("cartrans3", engine::to(s, crown_, {.x = crownTarget}, 200, 0, outQuad));
  const float x = pageX(page);
  transitions_.store("signsTrans", engine::to(s, menuCitySigns_, {.x = x}, 360, 0, outQuad));
  transitions_.store("citiesTrans",
                     engine::to(s, menuCities_, {.x = x}, 360, 0, outQuad, [this] { menuScrollFinished(); }));
  transitions_.store("chapterTrans", engine::to(s, menuChapterTexts_, {.x = x}, 250, 0, outQuad));
  if (tilt) {
    // On ordinary pages the title leans according to the direction of travel, on hover pages by
    // the same amount either way. It leans for 100, and straightening starts at 200.
    const float r = hover(page) ? -0.4f : (k > 0 ? 0.3f : -0.3f);
    transitions_.store("chapterTilt", engine::to(s, menuChapterTexts_, {.rotation = r}, 100, 0, outQuad));
    transitions_.store("chapterUntilt", engine::to(s, menuChapterTexts_, {.rotation = 0}, 150, 200, inQuad));
  }
  // Clouds drift against the page direction according to their own speed: a velocity of 0.05 gives
  // 50 units to the left for one page forward.
  for (Cloud& c : clouds_)
    engine::to(s, c.image, {.x = c.image->x - 1000 * c.velocity * static_cast<float>(k)}, 500, 0, outQuad);
  if (hover(page)) {
    floatMenuTruck();
  } else {
    setCrownGround();
    stopMenuTruckFloat();
  }
}

// The common end of scrolls, jumps and snap backs, which makes the map react to taps again. While
// the headquarters is being left the flags stay untouched, and while it is being entered the
// controls stay as they are.
void MainMenu::menuScrollFinished() {
  core::MenuState& menu = ctx_.data.menu;
  scrollTarget_.active = false;
  if (menu.exitingHq) return;
  menu.scrollActive = false;
  if (!menu.enteringHq) menu.menuUIActive = true;
  menumode_ = 0;
}

bool MainMenu::islandIconTouched(int page, const engine::TouchEvent& e) {
  core::GameData& data = ctx_.data;
  core::MenuState& menu = data.menu;
  if (!menu.menuUIActive || menu.enteringHq || menu.exitingHq) return true;
  if (e.phase == engine::TouchPhase::began) {
    // Remembers the icon under the finger. The release must come on the same icon, so sliding from
    // one to another selects nothing.
    menu.starId = page;
    return false;
  }
  if (e.phase == engine::TouchPhase::moved) return false;
  if (e.phase != engine::TouchPhase::ended) return true;
  const bool fromHq = data.view == "hqscreen";
  // Tapping the current page's icon does nothing on the map, but from the headquarters it is a
  // valid way back to that page.
  if (page == menu.menuPage && !fromHq) return false;
  if (page != menu.starId) return false;
  menu.starId = -1;
  const int t = page, c = menu.menuPage;
  if (fromHq) group_->dispatchEvent("exitHq");
  // Listeners run inside the dispatch above and may have torn the menu down, so the flag is
  // checked before the truck or icons are touched.
  if (torn_) return true;
  menu.scrollActive = true;
  // Coming from the headquarters counts as moving right whatever the page numbers say.
  const bool right = t > c || fromHq;
  faceTruck(right, t);
  showShadowsFor(t);
  const float target = right ? parkingSpot(t) : rightHandSpot(t);
  const float crownTarget = target + (right ? S(20) : -S(20));
  menu.menuPage = t;
  placeSelector(t, "islandSelector");
  if (fromHq) {
    playSound("viuhsound");
    // From the headquarters the map does not scroll. The stopping place is stored and the truck
    // drives in.
    menu.menuCarPreviousX = target;
    menu.hasMenuCarPreviousX = true;
    driveMenuTruckIn();
    return true;
  }
  // A jump from page 2 to page 5 passes k = 3, which moves the sky by 0.9 and the ocean by 1.2
  // tiles. The title does not tilt on jumps.
  scrollToPage(t - c, false, target, crownTarget);
  if (!ctx_.flags.isApple) {
    ctx_.services->gameNetwork().endTrophyBusy();
    menu.trophyButtonTapActive = false;
  }
  return true;
}

// Works out an island's icon from its forty levels and four sets, so page 3 looks at levels 81 to
// 120 and sets 9 to 12. It returns early while the navigator's icons do not exist.
void MainMenu::updateIslandIcon(int page, bool animate) {
  if (page < 1 || page > core::kMenuPages || !stars_[page]) return;
  const core::Progress& progress = ctx_.data.progress;
  int done = 0;
  for (int level = 40 * page - 39; level <= 40 * page; ++level) done += levelDone(level) ? 1 : 0;
  bool unlocked = false;
  for (int set = 4 * page - 3; set <= 4 * page; ++set) unlocked = unlocked || !progress.levelSetLocked[set];
  std::string look;
  // All forty levels outrank the lock test. Below that, one unlocked set is enough to leave the
  // inactive look, and the tiers change at 10, 20 and 30 levels: 19 is still bronze and 20 is
  // silver.
  if (done == 40) {
    look = "islandDiamond";
  } else if (unlocked) {
    look = done < 10   ? "islandActive"
           : done < 20 ? "islandBronze"
           : done < 30 ? "islandSilver"
                       : "islandGold";
  } else {
    look = "islandInactive";
  }
  // Set here but not cleared, so that unlockSet does not treat another set on this island as its
  // first.
  if (unlocked) islandUnlocked_[page] = true;
  if (hover(page)) look += "Futu";
  stars_[page]->setSequence(look);
  ctx_.data.menu.previousIslandStates[page] = look;
  if (animate) {
    const float s = iconScale_;
    // The selector swells together with the icon, so the animated call needs the navigator to be
    // finished. createIslandNavigator makes it from a timer for that reason.
    for (auto n : {engine::Handle<engine::Node>(selector_), engine::Handle<engine::Node>(stars_[page])}) {
      n->xScale = n->yScale = 1.5f * s;
      transitions_.append(engine::to(ctx_.scheduler(), n, {.xScale = s, .yScale = s}, 500, 0, outQuad));
    }
  }
}

void MainMenu::createIslandNavigator(bool animateCurrentPage) {
  if (selector_) return;
  core::MenuState& menu = ctx_.data.menu;
  iconScale_ = ctx_.gui.scaler;
  const float y = 0.81f * H();
  // The island of the current set takes priority, and the menu's page is used when no set is
  // chosen.
  const int shownPage = menu.setNumber >= 1 ? core::islandOfSet(menu.setNumber) : menu.menuPage;
  for (int i = 1; i <= core::kMenuPages; ++i) {
    auto icon = ctx_.sheets->newSprite(*navigatorGroup_, "islandIconsSequenceData",
                                       hover(i) ? "islandInactiveFutu" : "islandInactive");
    icon->name = "islandIcon" + std::to_string(i);
    icon->xScale = icon->yScale = iconScale_;
    // Icons stand 64 apart around the fifth, so the first is 256 left of the middle. Those of
    // hover pages are moved a further 24 to the right.
    icon->x = W() / 2 + static_cast<float>(i - 5) * S(64) + (hover(i) ? S(24) : 0);
    icon->y = y;
    icon->addTouchListener([this, i](const engine::TouchEvent& e) { return islandIconTouched(i, e); });
    stars_[i] = icon;
  }
  homeStar_ = ctx_.sheets->newSprite(*navigatorGroup_, "islandIconsSequenceData", "islandHome");
  homeStar_->name = "homeStar";
  homeStar_->xScale = homeStar_->yScale = iconScale_;
  homeStar_->x = stars_[1]->x - S(80);
  homeStar_->y = y;
  homeStar_->addTouchListener([this](const engine::TouchEvent& e) { return homeIslandTouched(e); });
  for (int i = 1; i <= core::kMenuPages; ++i) {
    const std::string& before = menu.previousIslandStates[i];
    // The shown island first appears with its remembered look and changes to the present one after
    // 1000, so that progress is seen happening. With no remembered look it is up to date at once.
    if (animateCurrentPage && i == shownPage && !before.empty()) {
      stars_[i]->setSequence(before);
      // Takes the unlocked state from the old look, because updateIslandIcon has not run yet and
      // unlockSet could be called during the wait.
      if (hover(i) ? before != "islandInactiveFutu" : before != "islandInactive") islandUnlocked_[i] = true;
      storeTimer("starAnimation", 1000, [this, i] { updateIslandIcon(i, true); });
    } else {
      updateIslandIcon(i, false);
    }
  }
  selector_ = ctx_.sheets->newSprite(*navigatorGroup_, "islandIconsSequenceData", "islandSelector");
  selector_->name = "menuPageNavigator";
  selector_->xScale = selector_->yScale = iconScale_;
  selector_->alpha = 0.8f;
  selector_->x = stars_[1]->x;
  selector_->y = y;
}

void MainMenu::placeSelector(int page, const std::string& sequence) {
  // Page 0 is the home icon, and a number outside the pages falls back to it too.
  auto icon = page == 0 ? homeStar_ : (page >= 1 && page <= core::kMenuPages ? stars_[page] : homeStar_);
  selector_->x = icon->x;
  selector_->y = icon->y;
  selector_->setSequence(sequence);
}

// Small buttons, titles and the thumb dialog vanish at once, while the cities, signs, coin card,
// cog and navigator fade over 150. The faded ones end with alpha 0 but keep isVisible, so showing
// them again means restoring their alpha.
void MainMenu::hideMapUi() {
  core::GameScreen& screen = *ctx_.screen;
  for (auto* c : {&screen.musicButton, &screen.sfxButton, &screen.exitIcon, &screen.parCountButton})
    c->sprite->isVisible = false;
  menuChapterTexts_->isVisible = false;
  thumbButton_->isVisible = false;
  thumbDialog_->isVisible = false;
  engine::Scheduler& s = ctx_.scheduler();
  auto fade = [&](const char* name, engine::Handle<engine::Node> n) {
    transitions_.store(name, engine::to(s, n, {.alpha = 0}, 150, 0, outQuad));
  };
  fade("citiesFade", menuCities_);
  fade("signsFade", menuCitySigns_);
  fade("cardFade", ctx_.services->coinCard().licenseGroup);
  fade("cogFade", screen.cogButton.sprite);
  fade("navigatorFade", navigatorGroup_);
}

}  // namespace zembrio::screens
