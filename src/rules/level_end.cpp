/*
 * Books a won level into the player's progress and tells the caller what to show for it. The order
 * matters: the record is updated before par is judged, and the level is marked complete before its
 * set and chapter are scanned.
 */
#include "rules/level_end.h"

namespace zembrio::rules {
namespace {

// A record of 0 means no win yet, so it must not pass as below par.
bool atPar(const LevelProgress& progress, int level) {
  const int record = progress.levelRecord[level];
  return record != 0 && record <= levelPar(level);
}

template <typename Test>
bool everyLevelOfSets(int firstSet, int sets, Test test) {
  for (int level = (firstSet - 1) * kLevelsPerSet + 1; level <= (firstSet - 1 + sets) * kLevelsPerSet;
       ++level) {
    if (!test(level)) return false;
  }
  return true;
}

}  // namespace

WinOutcome recordWin(LevelProgress& progress, int level, int stepCount, bool parMode,
                     bool parAchievementReported) {
  WinOutcome out;
  if (!isLevel(level)) return out;
  int& record = progress.levelRecord[level];
  // Only a better result replaces the record: after 12 steps, a win in 15 changes nothing and one
  // in 9 stores 9.
  if (record == 0 || record > stepCount) {
    out.recordChanged = record != stepCount;
    record = stepCount;
  }
  out.parIcon = atPar(progress, level);
  // Money and the completed count grow only on the first win, so replaying a level earns nothing
  // more.
  if (!progress.levelsCompleted[level]) {
    out.firstTimeComplete = true;
    out.oldMoney = progress.money;
    progress.money += levelValue(level);
    ++progress.numberOfLevelsCompleted;
  }
  progress.levelsCompleted[level] = true;

  // The set and chapter are those of the level just won, whatever the menu shows.
  const int set = setOfLevel(level);
  const int chapter = chapterOfSet(set);
  const int firstSetOfChapter = (chapter - 1) * kSetsPerChapter + 1;
  auto completed = [&](int l) { return progress.levelsCompleted[l]; };
  out.firstTimeSetComplete = out.firstTimeComplete && everyLevelOfSets(set, 1, completed);
  if (out.firstTimeSetComplete && everyLevelOfSets(firstSetOfChapter, kSetsPerChapter, completed)) {
    out.chapterAchievement = chapter;
  }
  if (parMode && out.parIcon && !parAchievementReported &&
      everyLevelOfSets(firstSetOfChapter, kSetsPerChapter, [&](int l) { return atPar(progress, l); })) {
    // The offset keeps par achievements apart from plain ones: chapter 3 gives 13 here and 3
    // above.
    out.chapterParAchievement = chapter + 10;
  }
  // Judged by this win's steps, whereas parIcon goes by the best record and stays after a worse
  // win.
  out.flagPole = parMode && stepCount <= levelPar(level);
  return out;
}

}  // namespace zembrio::rules
