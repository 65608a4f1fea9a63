// The headquarters island, shown on top of the main menu (which stays alive beneath it with
// its map hidden; the HQ moves the menu's sky and clouds during its swipe). It dispatches
// "exitHq" on group() when the player swipes back to the map or the reward truck has driven
// off; its teardown sends nothing.
//
// The building grows one stage per completed set: every part of stages 1 to 24 is built
// once, hidden, and a stage only shows, hides and re-sequences them (hqLookOf gives the look
// of a stage as data). On a reward visit the helicopter drops the newest part (or lands, at
// 24); stages 25 to 40 add landmarks that pop in; at 40 fireworks run.
//
// One class, split over files by concern: hq_screen.cpp (build order, island, statue, red
// truck, swipe, rating prompt, teardown), hq_screen_growth.cpp (the building and the drop),
// hq_screen_late.cpp (landmarks), hq_screen_credits.cpp (the credits window); the fireworks
// effect is hq_fireworks.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "engine/display.h"
#include "engine/transition.h"

namespace zembrio::screens {

class HqFireworks;

// What the building shows at one stage, or just before a drop (the parts of stages 1 to 24).
struct HqLook {
  std::array<std::string, 5> floors{};  // sequence of floors 1-5; empty = hidden
  std::string shadow;                   // building shadow sequence; empty = hidden
  // Silos in the order red, green, blue, yellow, white; empty = hidden.
  std::array<std::string, 5> silos{};
  // Trucks 1-5 (yellow, green, red, blue, white) and whether each shows its shadow.
  std::array<bool, 5> trucks{};
  std::array<bool, 5> truckShadows{};
  bool billboard = false;
  std::string roof;  // empty = hidden
  bool bank = false;
  bool landingPad = false;
  bool helicopterParked = false;
};

// The part a reward visit drops at a stage.
struct HqItem {
  enum class Kind { none, floor, silo, crate, whiteCrate, truck, billboard, roof, bank, helicopter };
  Kind kind = Kind::none;
  int index = 0;            // floor 1-5, silo/crate colour 0-4 (red, green, blue, yellow, white), truck 1-5
  std::string look;         // its sequence while it hangs ("" for pictures)
  float xOffset = 0, yOffset = 0;  // hanging offsets, design units
};

HqLook hqLookOf(int stage);
HqItem hqItemOf(int stage);
// The building as it stands while the item of `stage` hangs under the helicopter.
HqLook hqLookBeforeDrop(int stage);

class HqScreen {
 public:
  HqScreen(core::GameContext& ctx, bool showReward);
  ~HqScreen();
  HqScreen(const HqScreen&) = delete;
  HqScreen& operator=(const HqScreen&) = delete;

  // The screen object: the source of "exitHq".
  engine::Handle<engine::Group> group() const { return group_; }

  // Shows the stage for the completed sets and, with `animate`, the newly earned item.
  // `testValue` is the developer stepping: the stage is then hqAnimationTestValue / 10.
  void updateHq(std::optional<int> testValue, bool animate);
  // Stops the fireworks, removes every headquarters and credits object and the group; sends
  // nothing. Safe to call twice.
  bool removeMenuAssets();
  // Closes the credits window as its close button does.
  void closeCreditsWindow();
  bool creditsOpen() const { return creditsGroup && creditsGroup->isVisible; }
  // The par toggle changed: the flag pole follows par mode.
  void updateFlagPole();

  // The stage that the last updateHq showed.
  int stage() const { return stage_; }
  bool fireworksRunning() const;
  int fireworksParticleCount() const;
  bool torn() const { return torn_; }

  engine::Handle<engine::Group> creditsGroup;  // the credits window, open while visible

 private:
  // ---- frame (hq_screen.cpp)
  float W() const { return ctx_.W(); }
  float H() const { return ctx_.H(); }
  float S(float v) const { return ctx_.S(v); }
  void playSound(const char* key);
  void storeTimer(const std::string& name, engine::Millis delay, std::function<void()> fn);
  void storeTween(const std::string& name, const engine::Handle<engine::Node>& target, const engine::Props& p,
                  engine::Millis time, engine::Millis delay, engine::Easing easing,
                  std::function<void()> done = {});
  void createHqIsland();
  void createCompanyLogo();
  void createStatue();
  void pulseStatue();
  bool statueTouched(const engine::TouchEvent& e);
  void openCreditsWindow();
  void driveHqTruckIn();
  void faceRedTruck(bool right);
  bool hqBackgroundTouched(const engine::TouchEvent& e);
  void hqScrollBackComplete();
  void askForRating();
  static void openRateThisApp(core::GameContext& ctx);
  void startFireworks();
  bool allSetsPerfect() const;
  int countCompleteSets() const;

  // ---- growth (hq_screen_growth.cpp)
  void createHqBuilding();
  void parkHqTrucks();
  void applyLook(const HqLook& look);
  void setHqShadows(const HqLook& look);
  void setHqCargoColor(int colour);
  void enableHqCargoMask();
  engine::Handle<engine::Node> itemNode(const HqItem& item) const;
  void parkHelicopter();
  void runDrop(int n, const HqItem& item);
  void runLanding();
  void finishRunningDrop();

  // ---- late stages (hq_screen_late.cpp)
  void updateLandmark(int which, int n);
  void updatePondCar(int n);

  // ---- credits (hq_screen_credits.cpp)
  void createCreditsWindow();
  bool creditsControlsBlocked() const;
  bool closeCreditsButtonTouched(const engine::TouchEvent& e);
  bool creditsArrowTouched(int id, const engine::TouchEvent& e);
  bool pressButtonTouched(int button, const engine::TouchEvent& e);
  void runButtonAction(int button);
  void showCreditsPage(int page);
  void removeCreditsWindow();

  core::GameContext& ctx_;
  bool showReward_ = false;
  bool torn_ = false;
  bool pendingExit_ = false;
  int helicopterChannel_ = 0;  // the effect channel the rotor sound plays on, 0 none  // the reward truck left while the credits were open
  int stage_ = 0;
  engine::Handle<engine::Group> group_;

  // Island and statue.
  engine::Handle<engine::Group> hqIslandGroup_;
  engine::Handle<engine::Image> hqIsland_, companyLogo_, vlStatue_;
  engine::ListenerId swipeListener_ = 0;
  float lastX_ = 0, beginSkyOffset_ = 0;
  std::vector<float> cloudStartX_;
  std::vector<engine::TaskHandle> cloudMovers_;

  // Building.
  engine::Handle<engine::Group> hqBuildingGroup_, hqCargoDropGroup_;
  std::array<engine::Handle<engine::Sprite>, 5> floors_, silos_, cars_, carShadows_;
  std::array<float, 5> parkedX_{};
  engine::Handle<engine::Sprite> buildingShadow_, roof_, helicopter_, landingPad_, landingPadShadow_, cargo_,
      whiteCargo_;
  engine::Handle<engine::Image> bank_, crown_;
  HqItem dropItem_;
  float dropTargetY_ = 0;
  int dropStage_ = 0;  // the stage whose drop or landing runs, 0 none
  std::string maskFile_;
  engine::Point maskAt_;

  // Late stages: castle, clock tower, pond, garden; the hoverboard and its shadow.
  std::array<engine::Handle<engine::Sprite>, 4> landmarks_;
  engine::Handle<engine::Sprite> pondCar_, pondCarShadow_;

  // Credits.
  std::array<engine::Handle<engine::Group>, 4> creditsPages_;  // 1-3
  engine::Handle<engine::Image> creditsBg_;
  engine::Handle<engine::Sprite> closeButton_, leftButton_, rightButton_;
  struct PressButton {
    engine::Handle<engine::Sprite> sprite;
    float originalY = 0, originalScale = 1;
  };
  std::array<PressButton, 6> pressButtons_;  // rate, mokkalo, tumblix, zelu, facebook, twitter
  engine::Handle<engine::Group> ratingAlert_;

  std::unique_ptr<HqFireworks> fireworks_;
};

}  // namespace zembrio::screens
