// The game network: the sign-in at application start (Game Center on Apple builds, a silent
// Google Play Games sign-in elsewhere), the 20 chapter achievements (1-10 a chapter complete,
// 11-20 a chapter complete at par), the Apple leaderboard of completed levels, the game-network
// button on the coin card, and the restore of an empty save's chapters from the account's
// achievements. The service itself is the engine's (engine/game_network.h); its answers come
// through the listeners below, always on a later tick.
#pragma once

#include <array>
#include <vector>

#include "core/context.h"
#include "engine/game_network.h"

namespace zembrio::services {

inline constexpr int kChapterCount = 10;
inline constexpr int kLevelsPerChapter = 40;
// Coins paid for each chapter a restore gives back, by chapter (index 0 unused).
inline constexpr std::array<int, kChapterCount + 1> kRestoreCoins = {0,   31,  16, 34,  35, 44,
                                                                     140, 150, 46, 104, 200};

class GameNetwork {
 public:
  static constexpr engine::Millis kButtonDip = 8;
  static constexpr engine::Millis kAppleButtonTime = 400;
  static constexpr engine::Millis kGoogleButtonTime = 1800;

  explicit GameNetwork(core::GameContext& ctx) : ctx_(ctx) {}
  GameNetwork(const GameNetwork&) = delete;
  GameNetwork& operator=(const GameNetwork&) = delete;

  // The application start's sign-in. The core calls it at the start event: at once on Apple
  // builds (unless the player cancelled a sign-in), 200 ms later on the Google build outside
  // the simulator. Resuming does not sign in again.
  void signIn();
  // Whether this build has a game network at all: Apple builds, and Google builds outside the
  // simulator.
  bool serviceExists() const;

  bool unlockGameCenterAchievement(int index, int percent);
  bool unlockGooglePlayAchievement(int index, int percent);
  bool submitHighScore(int score);

  void gameCenterInitListener(const engine::NetworkAnswer& answer);
  void gameCenterRequestListener(const engine::NetworkAnswer& answer);
  void googlePlayGamesListener(const engine::NetworkAnswer& answer);

  // The achievement tests of a won level: `firstCompletion` of the level, `setCompleted` when
  // that first completion completed its set. Called after the level is booked and saved.
  void levelWon(int level, bool firstCompletion, bool setCompleted);
  // For every chapter in order: achievement k when all its levels are completed, achievement
  // k + 10 when all are at par in par mode, each unless already known completed.
  void chapterTest();
  // Chapters whose achievement is completed (Apple: as the last answer said; Google: the chapters
  // `completed` lists) count as completed, unlocked and paid. Only while no level is completed,
  // only when signed in, and at most once per run. True when anything was restored.
  bool restoreProgressFromAchievements(const std::array<bool, kChapterCount + 1>& completed);
  bool restoreProgressFromAchievements();

  // The coin card's game-network button; the card calls attach once it has built it.
  void attachTrophyButton();
  bool trophyButtonTouched(const engine::TouchEvent& event);
  bool trophyButtonBusy() const { return trophyBusy_; }
  // A page jump or the headquarters' truck ends the Google button's busy state at once.
  void endTrophyBusy();
  bool achievementsReceived() const { return gcAchievementsReceived_; }

 private:
  engine::GameNetwork& service() const { return ctx_.app.gameNetwork(); }
  const std::vector<std::string>& achievementIds() const;
  std::array<bool, core::kAchievementCount + 1>& completedFlags();
  bool unlock(int index, int percent);
  void markCompleted(const engine::NetworkAnswer& answer, std::array<bool, kChapterCount + 1>* chapters);
  void setTrophySequence(const char* sequence);
  bool chapterComplete(int chapter) const;
  bool chapterAtPar(int chapter) const;

  core::GameContext& ctx_;
  bool gcAchievementsReceived_ = false;
  bool trophyBusy_ = false;
  engine::Handle<engine::Sprite> trophy_;
  engine::TaskHandle trophyTween_;
};

}  // namespace zembrio::services
