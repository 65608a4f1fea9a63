#pragma once
// What a won run changes in the player's progress: the record, the first completion
// and its coins, the completion of a set and of a chapter, and what par mode shows.
// A failed run changes nothing.

#include <array>

#include "rules/level_tables.h"

namespace zembrio::rules {

inline constexpr int kLevelsPerSet = 10;
inline constexpr int kSetsPerChapter = 4;

constexpr int setOfLevel(int level) { return (level + kLevelsPerSet - 1) / kLevelsPerSet; }
constexpr int chapterOfSet(int set) { return (set + kSetsPerChapter - 1) / kSetsPerChapter; }

// The saved progress by level number (index 0 unused).
struct LevelProgress {
  std::array<int, kLevelCount + 1> levelRecord{};  // fewest steps of a win; 0 = none yet
  std::array<bool, kLevelCount + 1> levelsCompleted{};
  int money = 0;
  int numberOfLevelsCompleted = 0;
};

struct WinOutcome {
  bool recordChanged = false;  // the records file is to be written
  bool parIcon = false;        // the record is at or under par
  bool firstTimeComplete = false;
  int oldMoney = 0;  // money before this win's coins, for counting them up
  bool firstTimeSetComplete = false;
  int chapterAchievement = 0;     // chapter c (1-10) to report complete, or 0
  int chapterParAchievement = 0;  // c + 10 to report complete at par, or 0
  bool flagPole = false;          // this run's own steps at or under par in par mode
};

// Books a won run of `level` with `stepCount` steps. `parMode`: par mode is available
// and switched on; `parAchievementReported`: the game network already holds chapter
// c + 10. A level outside 1..400 changes nothing.
WinOutcome recordWin(LevelProgress& progress, int level, int stepCount, bool parMode,
                     bool parAchievementReported);

}  // namespace zembrio::rules
