// The tools' view of an assets folder: levels found by number, faults reported with the file.

#include "level_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "rules/hint_record_format.h"
#include "rules/level_format.h"

namespace zembrio::tools {
namespace {

namespace fs = std::filesystem;
using rules::Cell;

// Creates the parent folder because some level files lie in subfolders. The stream is a temporary,
// so the file is flushed and closed before the function returns and a store can read it at once.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// One truck in row 2 that drives four cells right to its house, with the crate on the way.
rules::ShortLevelRecord oneTruck() {
  // The board is 11 cells wide, so cells 12 to 16 are the first five of row 2. The truck starts on
  // 12, meets the crate on 14 and ends at the drop point on 16, which takes 4 steps; the solver
  // test relies on that count. The red tile is cell 5, directly above cell 16 (16 - 11).
  rules::ShortLevelRecord r;
  r.tiles.assign(121, rules::ShortTile{"g", "", "", "", "", ""});
  for (int c = 12; c <= 16; ++c) r.tiles[c - 1] = rules::ShortTile{"r", "h", "", "", "", ""};
  // Must follow the loop, which gives both ends the same "h" as the cells between.
  r.tiles[12 - 1].d = "r";
  r.tiles[16 - 1].d = "l";
  r.tiles[5 - 1] = rules::ShortTile{"red", "", "", "", "", ""};
  r.cars[12] = rules::ShortVehicle{"red", "right", "", "", ""};
  r.cargo[14] = "red";
  r.dropPoints[16] = "red";
  return r;
}

// Gives each test its own assets folder, holding only levelnumbers.json; a test adds the other
// files it needs. The process id and test name in the path keep parallel runs apart.
class LevelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() /
        ("level_store_test_" + std::to_string(::getpid()) + "_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(root_);
    fs::create_directories(root_);
    rules::LevelNumbers numbers{};
    // Fills in a number for each level first, then the given numbers overwrite theirs. Level 281
    // has index 280 and so keeps 1280, which is why the tests expect level1280.dat.
    for (int i = 0; i < rules::kLevelCount; ++i) numbers[i] = 1000 + i;
    for (const auto& [level, number] : rules::givenLevelNumbers()) numbers[level - 1] = number;
    numbers_ = numbers;
    writeFile(root_ / "levelnumbers.json", rules::writeLevelNumbers(numbers));
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  rules::LevelNumbers numbers_{};
};

// A store opens with the level numbers alone; missing level data is reported only when a level is
// loaded. Level 5 comes from the packed file and level 281 from a file of its own, while 401 is
// past the last level. Without levelnumbers.json, open itself fails.
TEST_F(LevelStoreTest, MissingFilesAreReportedByName) {
  const auto store = LevelStore::open(root_);
  ASSERT_TRUE(store) << store.error;
  const auto packed = store.value->load(5);
  ASSERT_FALSE(packed);
  EXPECT_NE(packed.error.find("leveldata4.dat: no such file"), std::string::npos) << packed.error;
  const auto hover = store.value->load(281);
  ASSERT_FALSE(hover);
  EXPECT_NE(hover.error.find("hoverboard/level1280.dat: no such file"), std::string::npos) << hover.error;
  EXPECT_FALSE(store.value->exists(281));
  EXPECT_FALSE(store.value->load(401));

  fs::remove(root_ / "levelnumbers.json");
  const auto none = LevelStore::open(root_);
  ASSERT_FALSE(none);
  EXPECT_NE(none.error.find("levelnumbers.json: no such file"), std::string::npos);
}

TEST_F(LevelStoreTest, LoadsBoardsAndHintsFromBothForms) {
  std::vector<rules::ShortLevelRecord> packed(rules::kPackedLevelCount, oneTruck());
  writeFile(root_ / "leveldata4.dat", rules::writeLevelData(packed));
  std::vector<std::optional<rules::HintRecord>> hints(rules::kPackedLevelCount);
  rules::HintRecord hint;
  hint.hintCarId[0] = 12;
  hint.linesCar[0] = {13, 14, 15, 16};
  hints[0] = hint;
  writeFile(root_ / "vihjedata3.dat", rules::writeHintData(hints));
  // The path comes from levelFiles with the same numbers that SetUp wrote, so the file lies where
  // the store will look.
  writeFile(rules::levelFiles(root_, 281, numbers_).levelFile,
            rules::writeLongLevelRecord(rules::toLongForm(oneTruck())));
  // Valid JSON but not a valid record: opening the store still works, and only loading level 282
  // fails.
  writeFile(rules::levelFiles(root_, 282, numbers_).levelFile, "{\"tiles\": 3}");

  const auto store = LevelStore::open(root_);
  ASSERT_TRUE(store) << store.error;
  const auto first = store.value->load(1);
  ASSERT_TRUE(first) << first.error;
  EXPECT_EQ(first.value->board.vehicleCount(), 1);
  ASSERT_TRUE(first.value->hint.has_value());
  const auto routes = hintRoutes(*first.value);
  ASSERT_TRUE(routes.has_value());
  EXPECT_EQ((*routes)[0], (std::vector<Cell>{13, 14, 15, 16}));
  rules::SolverOptions options;
  // The hint's route goes to the solver as a known solution. The result must still be Optimal with
  // 4 steps, the length of 13, 14, 15, 16.
  options.incumbent = routes;
  const rules::SolverResult solved = solveWithin(first.value->board, options, 0);
  EXPECT_EQ(solved.status, rules::SolveStatus::Optimal);
  EXPECT_EQ(solved.steps, 4);

  // A level without a hint still loads; the reason is kept in hintProblem instead of failing the
  // load. The same holds for level 281 below, whose hint file is missing.
  const auto second = store.value->load(2);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second.value->hint.has_value());
  EXPECT_NE(second.value->hintProblem.find("level 2 has no hint"), std::string::npos);

  const auto hover = store.value->load(281);
  ASSERT_TRUE(hover) << hover.error;
  EXPECT_EQ(hover.value->board.vehicleCount(), 1);
  EXPECT_NE(hover.value->hintProblem.find("hovervihje/hint_level1280.dat: no such file"), std::string::npos);

  const auto broken = store.value->load(282);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error.find("level1281.dat: `tiles`: expected an array"), std::string::npos)
      << broken.error;
}

// Ranges include both ends, and levels run from 1 to 400. One bad part voids the whole list:
// "5,,6" gives nothing, not 5 and 6. A reversed range such as "3-1" is a fault, not an empty
// range.
TEST(LevelLists, NameLevelsAndRanges) {
  struct Case {
    const char* text;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"12", {12}},   {"1-3,7", {1, 2, 3, 7}},
      {"400", {400}}, {"0", {}},
      {"401", {}},    {"3-1", {}},
      {"x", {}},      {"1-", {}},
      {"", {}},       {"5,,6", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(parseLevelList(c.text, &error), c.levels) << c.text;
    // An error must be set exactly when the list is empty, so an empty text counts as a fault too.
    EXPECT_EQ(error.empty(), !c.levels.empty()) << c.text << ": " << error;
  }
}

}  // namespace
}  // namespace zembrio::tools
