// The game's state for the whole run: constants, per-set tables, the player's progress and
// settings, the menu's position, the level being played and the screen flow. One record,
// grouped by concern; screens read and write the fields they own. What a retry or a hint
// replay restores is not here: that is the rules' LevelState (see board/level_session.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "rules/level_tables.h"

namespace zembrio::core {

inline constexpr int kLevelCount = rules::kLevelCount;  // 400
inline constexpr int kSetCount = 40;
inline constexpr int kMenuPages = 10;
inline constexpr int kAchievementCount = 20;

// Indexed by level (1..400) or set (1..40); index 0 is unused so the numbers read as the game counts.
template <class T>
using PerLevel = std::array<T, kLevelCount + 1>;
template <class T>
using PerSet = std::array<T, kSetCount + 1>;

struct GameConstants {
  std::string version = "v1.4.6";
  int gridwidth = 11;
  int gridheight = 11;
  int totalMenuPages = kMenuPages;
  int totalNumberOfLevels = kLevelCount;
  int freeHints = 3;  // 5 on Apple devices
  int hintSuggestFrequency = 60000;
  int slowVelocity = 200;
  int fastVelocity = 80;
  int superSlowDropVelocity = 640;
  bool copterEnabled = true;
};

// The player's progress, settings and economy: what the save file and the record file keep.
struct Progress {
  PerLevel<bool> levelsCompleted{};
  PerLevel<int> levelRecord{};  // fewest steps of a win, 0 = none
  PerLevel<bool> hintPurchased{};
  PerSet<bool> levelSetLocked{};  // true = locked; set 1 is never locked
  int money = 0;
  int numberOfLevelsCompleted = 0;  // always the count of true levelsCompleted entries
  int hintsLeft = 3;
  bool parCountAvailable = false;
  bool parCountEnabled = false;
  bool parCountAlreadyShown = false;
  bool ratingAsked = false;
  int musicVolume = 1;  // 1 on, 0 off
  int sfxVolume = 1;
  int latestCity = 0;
  int latestPage = 1;
  // Daily video quotas: the two-digit day of the month of the last use ("" none) and the full
  // local date ("YYYY-MM-DD", "" none) so that a month later is not taken for the same day.
  int videoHintsLeftToday = 2;
  int bonusCoinsLeftToday = 5;
  std::string lastVideoHintUsedDay;
  std::string lastBonusCoinUsedDay;
  std::string lastVideoHintUsedDate;
  std::string lastBonusCoinUsedDate;
  bool facebookEnabled = false;
  std::array<std::string, 10> leaderboardFacebookNames{};
  // Kept only to be written back; numbers as the file had them (ids may not fit an int).
  std::array<double, 10> leaderboardFacebookScores{};
  std::array<double, 10> leaderboardFacebookIds{};

  bool parMode() const { return parCountAvailable && parCountEnabled; }
};

// Where the menu stands and what it is doing.
struct MenuState {
  int menuPage = 1;
  std::vector<float> menuPageX;  // x of each page's map offset, page p at index p - 1
  int setNumber = 0;             // open set 1-40, 0 none
  int activeLevelNumber = 0;     // level 1-10 within the set, 0 none
  float menuCarPreviousX = 0;
  bool hasMenuCarPreviousX = false;
  bool scrollActive = false;
  bool menuUIActive = false;
  bool enteringHq = false;
  bool exitingHq = false;
  bool openingLevelSet = false;
  bool closingLevelSet = false;
  bool trophyButtonTapActive = false;
  bool playButtonTouched = false;
  int originalLevelsComplete = 0;
  int starId = 0;
  int hqCreditsPageNumber = 1;
  bool hqAnimationBusy = false;
  int hqAnimationTestValue = 0;
  // The look each island icon showed last (index = page), kept across rebuilt menus.
  std::array<std::string, kMenuPages + 1> previousIslandStates{};
};

// The level being played and the flags of its run and result.
struct LevelFlags {
  int level = 1;  // 1-400; 0 outside a level
  bool started = false;
  bool uiactive = false;
  std::optional<bool> levelComplete;  // unset while undecided, false failed, true won
  bool resultShowing = false;
  bool exitingGame = false;
  int carVelocity = 200;
  bool velocityChanged = false;
  bool drawingHint = false;
  bool firstTimeComplete = false;
  bool firstTimeSetComplete = false;
  bool postponedFirstTimeSetComplete = false;
  bool nextLevelTouched = false;
  bool retryLevelTouched = false;
  bool photoSaved = false;
  std::string latestCarColor;  // "red", ... of the vehicle of the last delivery
  engine::TaskHandle hintSuggestionTimer;
};

// Rewarded video and game network state of this run.
struct OnlineState {
  bool adsInitStarted = false;
  bool adWatchedForCurrentLevel = false;
  bool videoAdShowing = false;
  bool gameCenterExists = false;
  bool loggedIntoGC = false;
  bool gameCenterCanceled = false;
  std::string playerID;
  std::array<bool, kAchievementCount + 1> gcAchievementsCompleted{};
  std::array<bool, kAchievementCount + 1> gpAchievementsCompleted{};
  bool progressRestored = false;
};

struct GameData {
  GameConstants constants;
  Progress progress;
  MenuState menu;
  LevelFlags current;
  OnlineState online;
  std::string view = "none";  // "none", "title", "mainmenu", "hqscreen", "game"
  long long randomSeedTime = 0;
  bool androidMDevice = false;
};

// The defaults of a start with no save file: the hint stock of the platform, set 1 open and
// every other set locked.
inline void applyStartDefaults(GameData& data, bool isApple) {
  data.constants.freeHints = isApple ? 5 : 3;
  data.progress.hintsLeft = data.constants.freeHints;
  data.progress.levelSetLocked[1] = false;
  for (int set = 2; set <= kSetCount; ++set) data.progress.levelSetLocked[set] = true;
}

}  // namespace zembrio::core
