// Booking a won run: records, coins, set and chapter completion, par.

#include "rules/level_end.h"

#include <gtest/gtest.h>

using namespace zembrio::rules;

namespace {

// Every level of chapter 1 (levels 1-40) won except `missing`, each record `overPar`
// steps above its par.
LevelProgress chapterOneWonBut(int missing, int overPar = 0) {
  LevelProgress p;
  for (int level = 1; level <= 40; ++level) {
    if (level == missing) continue;
    p.levelsCompleted[level] = true;
    p.levelRecord[level] = levelPar(level) + overPar;
    ++p.numberOfLevelsCompleted;
  }
  return p;
}

}  // namespace

TEST(LevelEnd, RecordsAndFirstCompletion) {
  LevelProgress p;
  const int par = levelPar(5);
  WinOutcome first = recordWin(p, 5, par + 3, false, false);
  EXPECT_TRUE(first.recordChanged);
  EXPECT_TRUE(first.firstTimeComplete);
  EXPECT_FALSE(first.parIcon);
  EXPECT_EQ(p.money, levelValue(5));
  EXPECT_EQ(p.numberOfLevelsCompleted, 1);

  // A tie writes nothing and a replay pays nothing.
  const WinOutcome tie = recordWin(p, 5, par + 3, false, false);
  EXPECT_FALSE(tie.recordChanged);
  EXPECT_FALSE(tie.firstTimeComplete);
  EXPECT_EQ(p.money, levelValue(5));

  // A worse run keeps the record; a better one takes it.
  EXPECT_FALSE(recordWin(p, 5, par + 9, false, false).recordChanged);
  EXPECT_EQ(p.levelRecord[5], par + 3);
  const WinOutcome better = recordWin(p, 5, par, false, false);
  EXPECT_TRUE(better.recordChanged);
  EXPECT_TRUE(better.parIcon);
  EXPECT_EQ(p.levelRecord[5], par);

  EXPECT_FALSE(recordWin(p, 401, 3, false, false).recordChanged);
}

TEST(LevelEnd, SetAndChapterGoByTheLevelWon) {
  struct Case {
    const char* name;
    int missing;  // the one level of chapter 1 not yet won, won now
    bool setComplete;
    int chapter;
  };
  const Case cases[] = {
      {"the last level of the chapter", 40, true, 1},
      {"the first level of a set, the rest of the chapter done", 11, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelProgress p = chapterOneWonBut(c.missing);
    const WinOutcome won = recordWin(p, c.missing, levelPar(c.missing), false, false);
    EXPECT_EQ(won.firstTimeSetComplete, c.setComplete);
    EXPECT_EQ(won.chapterAchievement, c.chapter);
  }
  // A set completed while another set of its chapter is still open: no chapter.
  LevelProgress p = chapterOneWonBut(40);
  p.levelsCompleted[21] = false;
  const WinOutcome partial = recordWin(p, 40, levelPar(40), false, false);
  EXPECT_TRUE(partial.firstTimeSetComplete);
  EXPECT_EQ(partial.chapterAchievement, 0);
  // Winning a completed level again never completes its set anew.
  EXPECT_FALSE(recordWin(p, 40, levelPar(40), false, false).firstTimeSetComplete);
}

TEST(LevelEnd, ParModeAsksTheRecordForTheChapterAndThisRunForTheFlag) {
  // Every record of the chapter at par; this run of level 7 is above par but its record
  // stays at par, so the chapter at par is reached while the flag stays down.
  LevelProgress p = chapterOneWonBut(0);
  const WinOutcome above = recordWin(p, 7, levelPar(7) + 2, true, false);
  EXPECT_EQ(above.chapterParAchievement, 11);
  EXPECT_FALSE(above.flagPole);
  EXPECT_EQ(recordWin(p, 7, levelPar(7), true, true).chapterParAchievement, 0);  // already reported
  EXPECT_TRUE(recordWin(p, 7, levelPar(7), true, false).flagPole);
  EXPECT_EQ(recordWin(p, 7, levelPar(7), false, false).chapterParAchievement, 0);  // par mode off

  LevelProgress over = chapterOneWonBut(0, 1);
  EXPECT_EQ(recordWin(over, 7, levelPar(7), true, false).chapterParAchievement, 0);
}
