// Start, suspend and resume: the daily quotas, the pause of the sound, the save.
#include <gtest/gtest.h>

#include "core/daily_quota.h"
#include "game_run.h"

namespace zembrio {
namespace {

using testing::GameRun;

// 2027-01-05 12:00 UTC.
constexpr std::int64_t kFifthOfJanuary = 1799150400;

// Leaves both quotas spent on the day before the fixed calendar's date. The day and the full date
// are set together so that they agree.
void usedOnTheFourth(core::Progress& p) {
  p.videoHintsLeftToday = 0;
  p.bonusCoinsLeftToday = 0;
  p.lastVideoHintUsedDay = p.lastBonusCoinUsedDay = "04";
  p.lastVideoHintUsedDate = p.lastBonusCoinUsedDate = "2027-01-04";
}

TEST(AppEvents, StartAndResumeRefreshTheDailyQuotas) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  engine::App& app = run.driver->app();
  // The fixed calendar makes the 5th "today", whatever day the test runs on.
  app.setCalendar(engine::fixedCalendar(kFifthOfJanuary));
  core::Progress& p = run.data().progress;

  usedOnTheFourth(p);
  // The game has already started, so the event is sent once more by hand, now that the calendar
  // and the spent quotas are in place.
  app.stage().systemEvent(engine::kApplicationStart);
  EXPECT_EQ(p.videoHintsLeftToday, core::kVideoHintsPerDay);
  EXPECT_EQ(p.bonusCoinsLeftToday, core::kBonusCoinsPerDay);

  usedOnTheFourth(p);
  app.suspend();
  app.resume();
  EXPECT_EQ(p.videoHintsLeftToday, core::kVideoHintsPerDay);

  // Used today: nothing comes back.
  p.videoHintsLeftToday = 0;
  // The last use now falls on the calendar's own day, so the resume must leave the quota at 0.
  p.lastVideoHintUsedDay = "05";
  p.lastVideoHintUsedDate = "2027-01-05";
  app.suspend();
  app.resume();
  EXPECT_EQ(p.videoHintsLeftToday, 0);
}

TEST(AppEvents, SuspendSavesOnEveryStore) {
  for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
    GameRun run({.store = store});
    ASSERT_TRUE(run.started()) << run.driver->startError();
    // The amount changes after the start, so the file can hold 321 only if the suspend wrote it.
    run.data().progress.money = 321;
    run.driver->app().suspend();
    const nlohmann::json save = run.saveFile();
    // Reading a value from JSON that is not an object throws, so the test stops here first. A
    // missing "money" gives -1 and fails the next check.
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("money", -1), 321);
  }
}

TEST(AppEvents, AppleDevicesKeepNoDailyQuota) {
  GameRun run({.store = engine::Store::Apple});
  ASSERT_TRUE(run.started()) << run.driver->startError();
  engine::App& app = run.driver->app();
  app.setCalendar(engine::fixedCalendar(kFifthOfJanuary));
  core::Progress& p = run.data().progress;
  usedOnTheFourth(p);
  // The same start and resume that refill the quotas on Google must leave them spent here.
  app.stage().systemEvent(engine::kApplicationStart);
  app.suspend();
  app.resume();
  EXPECT_EQ(p.videoHintsLeftToday, 0);
}

TEST(AppEvents, ResumeSetsTheSystemBarsOnAndroidOnly) {
  for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
    GameRun run({.store = store});
    ASSERT_TRUE(run.started()) << run.driver->startError();
    // Only the calls added after this point count, so those made during the start do not matter.
    const std::size_t before = run.game().platformCalls().size();
    run.driver->app().suspend();
    run.driver->app().resume();
    const std::size_t added = run.game().platformCalls().size() - before;
    EXPECT_EQ(added, store == engine::Store::Google ? 1u : 0u);
  }
}

TEST(AppEvents, OnlyASignedInAppleDeviceReportsToTheLeaderboard) {
  {
    // The block ends this run before the next one starts.
    GameRun run({.store = engine::Store::Apple});
    ASSERT_TRUE(run.started()) << run.driver->startError();
    run.data().online.gameCenterExists = true;
    run.data().online.loggedIntoGC = false;
    EXPECT_FALSE(run.game().submitHighScore(12));
    run.data().online.loggedIntoGC = true;
    EXPECT_TRUE(run.game().submitHighScore(12));
  }
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.data().online.gameCenterExists = true;
  run.data().online.loggedIntoGC = true;
  // The same two flags that let the Apple run report are not enough on the default store.
  EXPECT_FALSE(run.game().submitHighScore(12));
}

}  // namespace
}  // namespace zembrio
