// The game screen's objects that live for the whole run: the background, the level-title
// banner, the board's layer groups and row groups, the run controls, the help button, the
// settings fan, the selection circle and tile selector, and the step display (`hud`).
// Everything is made hidden (the background aside); the screens and the level show it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::core {

// The level-title banner's parts.
struct LevelStartTitle {
  engine::Handle<engine::Sprite> box;
  engine::Handle<engine::Text> titleText, titleTextShadow;
  engine::Handle<engine::Image> check;
  engine::Handle<engine::Image> coinboard;
  engine::Handle<engine::Text> coinboardText, coinboardTextShadow;
  engine::Handle<engine::Image> failX, failXShadow;
  float failXOriginalY = 0, failXShadowOriginalY = 0;
};

// The step display and the flag pole.
struct Hud {
  engine::Handle<engine::Group> stepCounterGroup;
  engine::Handle<engine::Sprite> stepCounterIcon, parIcon, ownRecordIcon;
  engine::Handle<engine::Text> stepCounter, stepCounterShadow, parCount, parCountShadow, personalBest,
      personalBestShadow;
  engine::Handle<engine::Sprite> flagPole;
  float flagPoleOriginalScale = 1;
  engine::TaskHandle flagPoleAnim;
};

// A control button with the places the game moves it between.
struct Control {
  engine::Handle<engine::Sprite> sprite;
  float originalX = 0, originalY = 0, visibleX = 0, visibleY = 0, originalScale = 1;
  bool active = false;
  bool enabled = true;
  engine::Sprite* operator->() const { return sprite.operator->(); }
  explicit operator bool() const { return sprite.alive(); }
};

class GameScreen {
 public:
  explicit GameScreen(GameContext& ctx) : ctx_(ctx) {}
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // `createGameScreen` up to the first screen (the Game shows that, then asks for the step
  // display): masks, background, banner, layers, run controls, settings fan, selection.
  void create();
  // `createStepCounter`, made last so the display lies above everything before it.
  void createStepCounter();
  // `resetShareButtons`: the result box's share menu back to closed.
  void resetShareButtons();
  // Step counter text: " " and the count.
  void setStepCount(int steps);

  // The selection circle's fades (`selectionCircle.fadeIn` / `fadeOut`).
  void fadeInSelectionCircle();
  void fadeOutSelectionCircle();
  // `hud.flagPole.resultAnim()` and `hud.flagPole.showHq()`.
  void flagPoleResultAnim();
  void flagPoleShowHq();

  // The settings fan's touch handlers; the back key and the menu call the first two with an
  // event of phase "ended".
  bool cogButtonTouched(const engine::TouchEvent& event);
  bool exitIconTouched(const engine::TouchEvent& event);
  bool parCountButtonTouched(const engine::TouchEvent& event);
  bool musicButtonTouched(const engine::TouchEvent& event);
  bool sfxButtonTouched(const engine::TouchEvent& event);
  // The exit icon stands at the cog's x.
  bool settingsFanOpen() const;

  std::map<std::string, std::string> houseMasks;  // colour -> mask file (`housemaskred`, ...)
  engine::Handle<engine::Group> backgroundGroup;
  engine::Handle<engine::Image> background01;
  std::string currentBg;
  engine::Handle<engine::Group> levelStartTitleGroup;
  float levelStartTitleGroupOriginalY = 0;
  LevelStartTitle levelStartTitle;
  engine::Handle<engine::Group> tileGroup, buttonBaseTextureGroup, dropPointGroup, decorationGroup,
      arrowGroup, buttonTextureGroup;
  std::array<engine::Handle<engine::Group>, 12> rowGroups;  // rows 1-11; [0] unused
  Control playButton, stopButton, ffButton, retryButton, helpButton;
  Control cogButton, exitIcon, sfxButton, musicButton, parCountButton;
  float hiddenSettingButtonX = 0, visibleSettingButtonX = 0;
  engine::Handle<engine::Circle> selectionCircle;
  engine::TaskHandle selectionCircleAnim;
  engine::Handle<engine::Image> tileSelector;
  engine::Handle<engine::Group> topFaderGroup;
  Hud hud;

 private:
  void createLevelStartTitle(engine::Group& root);
  void createControls(engine::Group& root);
  void createSettingsFan(engine::Group& root);
  Control newControl(engine::Group& root, const char* name, const std::string& table,
                     const std::string& sequence, float x, float y);
  void slideFan(float x);
  void popToggle(Control& button, const char* scalerName);
  // A volume toggle flipped, its look ("musicon", "sfxoff", ...) and its pop; the new volume.
  int flipVolume(Control& button, const std::string& name, const char* scalerName);

  GameContext& ctx_;
};

}  // namespace zembrio::core
