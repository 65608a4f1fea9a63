// The main menu: the world map of ten island pages with four cities each, the island
// navigator, the menu truck and its way to the headquarters, the level-set view with a
// city's ten level windows, and the menu's two dialogs. Built whole by the constructor at
// `ctx.data.menu.menuPage`, torn down by removeMenuAssets (or the destructor).
//
// The menu talks to the screen flow by custom events on group():
//   "levelSelected"        data int: the level 1-400
//   "enterHq"              data bool: showReward
//   "mainMenuFadeComplete" data bool: showReward, as fadeMenuToHq received it
//   "exitHq", "saveGame", "reset" (debug builds)
//
// One class, split over files by concern: main_menu.cpp (the frame: build order, entry,
// teardown), main_menu_truck.cpp, main_menu_pages.cpp, main_menu_terrain.cpp,
// main_menu_cities.cpp, main_menu_set_view.cpp, main_menu_dialogs.cpp.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/context.h"
#include "engine/display.h"
#include "engine/handle_registry.h"

namespace zembrio::screens {

// One city of the map: a level set.
struct MenuCity {
  int id = 0;  // the set number
  std::string color;
  engine::Handle<engine::Sprite> image;
  engine::Handle<engine::Sprite> citySign;
  std::array<engine::Handle<engine::Sprite>, 11> lights;  // 1-10
  engine::Handle<engine::Text> titleText, titleTextShadow;
  engine::Handle<engine::Sprite> coin;
  engine::Handle<engine::Text> costText, costTextShadow;
  engine::Handle<engine::Image> lock, flag;
  float lockScale = 1, coinScale = 1;
  bool isPerfect = false;
};

// The panel of one set in the level-set view.
struct BigCity {
  int id = 0;
  engine::Handle<engine::Sprite> panel;
  engine::Handle<engine::Text> titleText, titleTextShadow, progressText, progressTextShadow;
};

// The texts of one level window.
struct LevelWindowTexts {
  engine::Handle<engine::Text> nametext, nametextshadow, valuetext, valuetextshadow;
};

class MainMenu {
 public:
  MainMenu(core::GameContext& ctx, bool returnToLevelSet);
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  // The menu object: the source of the custom events.
  engine::Handle<engine::Group> group() const { return group_; }

  // Methods the screen flow, the back key and the settings fan call.
  void removeNavigator();
  void removeMenuAssets();
  void fadeMenuToHq(bool showReward);
  void eliminateGrayRect();
  void unhideMenu();
  bool updateStatus(int firstPage, int lastPage, const core::PerLevel<bool>& completedFlags);
  bool refreshCitySelection();
  void closeLevelSelection();
  bool closeThumbButtonDialog();
  bool showParCountUnlockDialog();
  // The back key is taken and does nothing while a chosen level is starting, while the
  // par-mode notice shows and while the rate-and-follow dialog is opening (once it shows, the
  // key closes it through closeThumbButtonDialog).
  bool backKeyTaken() const;

  // What other parts of the game read.
  engine::Handle<engine::Sprite> mainMenuCar() const { return truck_; }
  float mainMenuCarOriginalX() const { return truckOriginalX_; }
  engine::Handle<engine::Group> menuPageNavigatorGroup() const { return navigatorGroup_; }
  engine::Handle<engine::Rect> mainMenuGrayRect() const { return grayRect_; }
  engine::Handle<engine::Sprite> thumbButton() const { return thumbButton_; }
  engine::Handle<engine::Group> thumbButtonDialog() const { return thumbDialog_; }
  engine::Handle<engine::Group> stepCounterUnlockDialog() const { return parDialog_; }
  engine::Handle<engine::Group> levelTitleGroup() const { return levelTitleGroup_; }
  const MenuCity& city(int set) const { return cities_[set]; }
  int openSetNumber() const { return openSetNumber_; }
  int menumode() const { return menumode_; }
  bool torn() const { return torn_; }

  // The headquarters drags the sky and the clouds with its swipe.
  float skyTextureOffset() const { return skyOffset_; }
  void setSkyTextureOffset(float offset);
  struct CloudSprite {
    engine::Handle<engine::Image> image;
    float velocity = 0;
  };
  std::vector<CloudSprite> cloudSprites() const;

  // The set prices, by set (index 0 unused).
  static int levelSetCost(int set);

 private:
  // ---- frame (main_menu.cpp)
  void createMenuGroups();
  void placeAtStartPage();
  void setCompleteSequence();
  void cancelMenuTransitions() { transitions_.cancelAll(); }
  void storeTimer(const std::string& name, engine::Millis delay, std::function<void()> fn);
  engine::TaskHandle later(engine::Millis delay, std::function<void()> fn);
  float W() const { return ctx_.W(); }
  float H() const { return ctx_.H(); }
  float S(float v) const { return ctx_.S(v); }
  bool hover(int page) const { return page >= 8; }
  // x of the map groups when `page` is shown.
  float pageX(int page) const;
  bool levelDone(int level) const;
  void playSound(const char* key);
  engine::Handle<engine::Text> newText(engine::Group& parent, const std::string& text, float x, float y,
                                       const std::string& font, float size, float boxWidth,
                                       engine::TextStyle::Align align);

  // ---- truck (main_menu_truck.cpp)
  void createMenuTruck();
  void floatMenuTruck();
  void stopMenuTruckFloat();
  void setCrownHover();
  void setCrownGround();
  bool homeIslandTouched(const engine::TouchEvent& e);
  void driveToHq();
  void driveMenuTruckIn();
  // Shows the truck facing right or left with the look of `page` (red truck or hoverboard).
  void faceTruck(bool right, int page);
  void showShadowsFor(int page);
  void moveTruckTo(float x, engine::Millis time, engine::Easing easing, const std::string& prefix);
  float truckLength() const;
  float parkingSpot(int page) const;
  float rightHandSpot(int page) const;

  // ---- pages (main_menu_pages.cpp)
  bool menuBackgroundTouched(const engine::TouchEvent& e);
  bool sameGesture(const engine::TouchEvent& e) const;
  bool islandIconTouched(int page, const engine::TouchEvent& e);
  void scrollToPage(int k, bool tilt, float truckTarget, float crownTarget);
  void menuScrollFinished();
  void finishRunningScroll();
  void wrapSkyAndOceanOffsets();
  void updateIslandIcon(int page, bool animate);
  void createIslandNavigator(bool animateCurrentPage);
  void hideMapUi();
  void attachSwipe();
  void detachSwipe();
  void placeSelector(int page, const std::string& sequence);
  void tweenOffset(bool sky, float target, engine::Millis time, bool wrapAfter);

  // ---- terrain (main_menu_terrain.cpp)
  void createSkyAndOcean();
  void spawnCloud(float shift);
  void createIslandTerrain();
  void plantMenuTrees();
  void menuFrameUpdate();
  void applyOffsets();

  // ---- cities (main_menu_cities.cpp)
  void createMenuCities(bool holdCurrentSetUnlit);
  bool cityTouched(int set, const engine::TouchEvent& e);
  void showLockLook(MenuCity& c, bool locked);
  void unlockSet(MenuCity& c);
  void refuseUnlock(MenuCity& c);
  bool setComplete(int set) const;
  bool setPerfect(int set) const;

  // ---- level-set view (main_menu_set_view.cpp)
  void createLevelSetView();
  void fillLevelSetView(int set);
  bool openLevelSet(int set, bool atOnce);
  void showLevelSetView(bool atOnce);
  void closeLevelSetView(bool keepMenuInactive);
  bool levelWindowTouched(int window, const engine::TouchEvent& e);
  bool stepLevelSet(int delta, const engine::TouchEvent& e);
  bool levelSetCloseTouched(const engine::TouchEvent& e);
  std::string levelName(int level) const;

  // ---- dialogs (main_menu_dialogs.cpp)
  void createThumbButtonDialog();
  void removeThumbButtonDialog();
  bool thumbButtonTouched(const engine::TouchEvent& e);
  bool thumbActionTouched(int action, const engine::TouchEvent& e);
  void closeThumbDialogNow(bool sound);
  void showThumbButtonFaded();
  bool parCountUnlockOkTouched(const engine::TouchEvent& e);
  void removeParCountDialog();
  void closeSettingsFan();

  core::GameContext& ctx_;
  bool torn_ = false;
  engine::Handle<engine::Group> group_;
  engine::HandleRegistry transitions_;  // `menuTransitions`
  engine::TaskHandle frameTask_;
  std::vector<engine::TaskHandle> ownTimers_;
  core::PerLevel<bool> completed_{};
  int openSetNumber_ = 0;
  int menumode_ = 0;
  int frameCounter_ = 0;

  // Scenery.
  // The sky and sea strips: a row of tiles each, shifted by the strip's texture offset.
  engine::Handle<engine::Group> sky_, ocean_;
  float skyOffset_ = 0, oceanOffset_ = 0;
  float skyStart_ = 0, oceanStart_ = 0;
  struct Cloud {
    engine::Handle<engine::Image> image;
    float velocity = 0;
    float swipeBeginX = 0;
    bool hasSwipeBegin = false;
  };
  std::vector<Cloud> clouds_;

  // Map groups and the set view's groups.
  engine::Handle<engine::Group> menuCities_, menuCitySigns_, menuChapterTexts_, levelTitleGroup_,
      levelsGroup_;
  int terrainEnd_ = 0;  // index in menuCities_ after the ground tiles (the back trees go there)

  // Navigator.
  engine::Handle<engine::Group> navigatorGroup_;
  engine::Handle<engine::Sprite> selector_, homeStar_;
  std::array<engine::Handle<engine::Sprite>, 11> stars_;
  std::array<bool, 11> islandUnlocked_{};
  float iconScale_ = 1;
  engine::TaskHandle iconScaler_;

  // Swipe.
  engine::ListenerId swipeListener_ = 0;
  bool swipeAttached_ = false;
  float lastFingerX_ = 0;
  bool gestureBegan_ = false;
  engine::Point gestureStart_;
  // Where the running page scroll ends, so a new touch can finish it at once.
  struct ScrollTarget {
    bool active = false;
    float truck = 0, crown = 0, sky = 0, ocean = 0;
  } scrollTarget_;
  std::map<std::string, bool> hiddenForHq_;

  // Truck.
  engine::Handle<engine::Sprite> truck_, truckShadow_, hoverShadow_;
  engine::Handle<engine::Image> crown_;
  float truckOriginalX_ = 0, truckBaseY_ = 0, crownBaseY_ = 0, crownHoverY_ = 0;
  engine::TaskHandle truckFloater_, crownFloater_;
  engine::Handle<engine::Rect> grayRect_;

  // Cities.
  std::array<MenuCity, core::kSetCount + 1> cities_;

  // Level-set view.
  std::array<BigCity, core::kSetCount + 1> bigCities_;
  std::array<engine::Handle<engine::Sprite>, 11> bigWindows_;
  std::array<LevelWindowTexts, 11> levelList_;
  engine::Handle<engine::Sprite> leftButton_, rightButton_, closeButton_;
  float windowScale_ = 1;
  bool levelStarting_ = false;

  // Dialogs.
  engine::Handle<engine::Sprite> thumbButton_;
  float thumbRestY_ = 0;
  engine::TaskHandle thumbAnim_, veilAnim_;
  engine::Handle<engine::Group> thumbDialog_;
  engine::Handle<engine::Rect> veil_;
  engine::Handle<engine::Group> rateAlert_;
  struct ActionButton {
    engine::Handle<engine::Sprite> button;
    float restY = 0, restScale = 1;
  };
  std::array<ActionButton, 3> actions_;
  engine::Handle<engine::Group> parDialog_;
  engine::Handle<engine::Image> parOkButton_;
  float parOkScale_ = 1;
  engine::Handle<engine::Image> resetButton_;
};

}  // namespace zembrio::screens
