// Every level the game ships must be winnable by its own hint at exactly its par, through
// the game's own loading, drawing and run.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levelgen/shipped.h"
#include "rules/level_tables.h"

namespace zembrio::levelgen {
namespace {

const Shipped& shipped() {
  static const Shipped s = loadShipped(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  return s;
}

TEST(ShippedLevels, FilesReadAndBoardsBuild) {
  for (const std::string& fault : shipped().faults) ADD_FAILURE() << fault;
  // Every level of the game is shipped, each once.
  std::set<int> levels;
  for (const ShippedLevel& l : shipped().levels)
    EXPECT_TRUE(levels.insert(l.level).second) << "level " << l.level << " twice";
  for (int level = 1; level <= rules::kLevelCount; ++level) {
    EXPECT_TRUE(levels.count(level)) << "level " << level << " is not shipped";
  }
}

TEST(ShippedLevels, EveryShippedLevelHasAHint) {
  for (const ShippedLevel& l : shipped().levels) {
    EXPECT_TRUE(l.hint.has_value()) << "level " << l.level << " is shipped without a hint";
  }
}

TEST(ShippedLevels, BoardsKeepTheDataRules) {
  for (const ShippedLevel& l : shipped().levels) {
    for (const std::string& fault : dataFaults(l.board)) ADD_FAILURE() << "level " << l.level << ": " << fault;
  }
}

TEST(ShippedLevels, EveryHintWinsAtExactlyPar) {
  for (const ShippedLevel& l : shipped().levels) {
    if (!l.hint) continue;
    for (const std::string& fault : hintFaults(l.board, *l.hint, rules::levelPar(l.level))) {
      ADD_FAILURE() << "level " << l.level << ": " << fault;
    }
  }
}

TEST(ShippedLevels, TheTutorialLevelsHaveWhatTheirLessonsShow) {
  std::set<int> seen;
  for (const ShippedLevel& l : shipped().levels) {
    seen.insert(l.level);
    if (l.level == 1) {
      // The hand slides ten tiles to the right along vehicle 1's way.
      ASSERT_EQ(l.board.vehicles.size(), 1u);
      ASSERT_TRUE(l.hint);
      const rules::Cell start = l.board.vehicles[0].start;
      std::vector<int> straight;
      for (int i = 1; i <= 10; ++i) straight.push_back(start + i);
      EXPECT_EQ(l.hint->linesCar[0], straight);
    }
    if (l.level == 51) {
      // The hand presses the centre cell: a free crossing where a drop point may go.
      EXPECT_EQ(l.board.maxPlayerDropPoints, 1);
      EXPECT_TRUE(rules::isDropPointMarker(l.board, 61));
    }
  }
  EXPECT_TRUE(seen.count(1)) << "level 1 is not shipped";
}

}  // namespace
}  // namespace zembrio::levelgen
