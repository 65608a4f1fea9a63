// Every level, played as a player would: its hint drawn by finger, play pressed, the run
// watched to its end. A won result with the par's steps, the record and the coins booked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "board/level.h"
#include "player.h"
#include "rules/board.h"
#include "rules/level_tables.h"

namespace zembrio::testing {
namespace {

void playThrough(Player& p, int level) {
  SCOPED_TRACE("level " + std::to_string(level));
  core::Progress& progress = p.ctx().data.progress;
  const int moneyBefore = progress.money;
  const bool firstTime = !progress.levelsCompleted[level];
  ASSERT_TRUE(p.startLevel(level));
  ASSERT_TRUE(p.ctx().data.current.uiactive);
  ASSERT_TRUE(p.drawHint(level));
  EXPECT_EQ(rules::stepCount(p.state().board), rules::levelPar(level));
  ASSERT_TRUE(p.playFast());
  EXPECT_EQ(p.state().run.levelComplete, rules::RunOutcome::Won);
  EXPECT_EQ(p.ctx().data.current.levelComplete, std::optional<bool>(true));
  EXPECT_EQ(progress.levelRecord[level], rules::levelPar(level));
  EXPECT_TRUE(progress.levelsCompleted[level]);
  EXPECT_EQ(progress.money, moneyBefore + (firstTime ? rules::levelValue(level) : 0));
  // Booked when judged: the save and the records are on disk before the result box shows.
  EXPECT_TRUE(std::filesystem::exists(p.dataDir() / "logistics.dat"));
  std::ifstream records(p.dataDir() / "records.dat");
  ASSERT_TRUE(records.good());
  const auto saved = nlohmann::json::parse(records, nullptr, false);
  ASSERT_TRUE(saved.is_array() && saved.size() == static_cast<std::size_t>(rules::kLevelCount));
  EXPECT_EQ(saved[level - 1], rules::levelPar(level));
}

TEST(Playthrough, EveryLevelIsWonByItsHintAtPar) {
  Player p;
  ASSERT_EQ(p.driver().startError(), "");
  for (int level = 1; level <= rules::kLevelCount; ++level) {
    playThrough(p, level);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(p.ctx().data.progress.numberOfLevelsCompleted, rules::kLevelCount);
}

TEST(Playthrough, PhoneAndFullHdScreensPlayTheSame) {
  for (const char* device : {"iphone5", "fullhd-phone"}) {
    SCOPED_TRACE(device);
    Player p(device);
    ASSERT_EQ(p.driver().startError(), "");
    for (int level : {1, 37, 123, 280, 281, 350, 400}) playThrough(p, level);
  }
}

}  // namespace
}  // namespace zembrio::testing
