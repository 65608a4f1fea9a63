// The game: built once by the boot callback, it runs the start-up in order, owns every
// subsystem and the shared context, and moves between the screens on their custom events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"

namespace zembrio::screens {
class TitleScreen;
class MainMenu;
class HqScreen;
}  // namespace zembrio::screens

namespace zembrio::core {

class SaveFiles;

class Game {
 public:
  // Runs the start-up; on a fault that stops the game, app.failStart() is called with it.
  static std::shared_ptr<Game> boot(engine::App& app);
  explicit Game(engine::App& app);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameContext& context() { return *ctx_; }
  // Empty when the start-up went through.
  const std::string& startError() const { return startError_; }

  // Persistence.
  void saveGame();
  void saveLevelRecords();

  // Every live timer (or transition) of `timers` (`transitions`) and of every vehicle.
  void cancelAllTimers();
  void cancelAllTransitions();

  // Screen flow. The listeners of the screens' events change screens between frames, so a
  // screen is never destroyed inside its own dispatch.
  void showTitleScreen();
  void titleScreenExited();
  bool goToTitleScreen();
  bool openMainMenu(bool returnToLevelSet = false);
  void closeMainMenu();
  bool openHqScreen(bool showReward);
  void closeHqScreen();
  void enterHqListener(bool showReward);
  void mainMenuFadeCompleteListener(bool showReward);
  bool exitHqListener();
  void restoreDefaultBackground();
  // `levelSelectedListener`, and how scripts start a level: the menu goes, the level starts.
  bool levelSelected(int levelNumber);

  // Application events and the back key.
  bool onSystemEvent(const std::string& type);
  bool onKeyEvent(const engine::KeyEvent& event);
  // Reports the completed-level count to the leaderboard; false when nothing was sent.
  bool submitHighScore(int value);

  // Platform calls a phone makes and a desktop has no use for (status bar, system bars,
  // audio mixing mode): recorded so tests can see them.
  const std::vector<std::string>& platformCalls() const { return platformCalls_; }
  void platformCall(std::string call) { platformCalls_.push_back(std::move(call)); }

  screens::TitleScreen* titleScreen() const { return titleScreen_.get(); }
  screens::MainMenu* mainMenu() const { return mainMenu_.get(); }
  screens::HqScreen* hqScreen() const { return hqScreen_.get(); }

 private:
  bool start();
  bool fail(std::string message);
  void installListeners();
  // The back key released: the first thing that applies acts.
  void backKeyReleased();
  void refreshDailyQuotas();
  // Where the game network signs the player in, once the game has one.
  void startGameNetwork();
  // Stops listening to a screen, takes it apart and lets the object go after this frame.
  template <class Screen, class Teardown>
  void closeScreen(std::unique_ptr<Screen>& screen, std::vector<engine::ListenerId>& listeners, Teardown teardown);
  void closeTitleScreen();

  std::unique_ptr<GameContext> ctx_;
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<SaveFiles> saveFiles_;
  std::unique_ptr<LevelData> levelData_;
  std::unique_ptr<board::SpriteSheets> sheets_;
  std::unique_ptr<GameScreen> screen_;
  std::unique_ptr<board::Level> level_;
  std::unique_ptr<play::Play> play_;
  std::unique_ptr<services::Services> services_;
  std::unique_ptr<screens::TitleScreen> titleScreen_;
  std::unique_ptr<screens::MainMenu> mainMenu_;
  std::unique_ptr<screens::HqScreen> hqScreen_;
  std::vector<engine::ListenerId> stageListeners_;
  std::vector<engine::ListenerId> titleListeners_, menuListeners_, hqListeners_;
  std::vector<std::shared_ptr<void>> retired_;
  engine::TaskHandle audioResumerTimer_;
  std::vector<std::string> platformCalls_;
  std::string startError_;
};

}  // namespace zembrio::core
