/*
 * Checks the level tables: the designer numbers that name level files, the par and coin values,
 * and where a level's board and hint are stored. The naming, number-file and file-location tests
 * start from the shipped JSON, loaded by shippedLevelNumbers, while the par and coin tests call
 * the table functions directly. Levels count from 1 but the containers index from 0, hence the
 * `level - 1` lookups.
 */
#include "rules/level_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace zembrio::rules {
namespace {

// Falls back to a value-initialised LevelNumbers when parsing fails, so a caller keeps running
// after the failure is recorded.
LevelNumbers shippedLevelNumbers() {
  const std::string path = std::string(ZEMBRIO_SOURCE_DIR) + "/assets/levelnumbers.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = readLevelNumbers(text.str(), path);
  // A fatal gtest assertion needs a void function, so this one records the failure and still
  // returns a value.
  if (!parsed) ADD_FAILURE() << parsed.error;
  return parsed ? *parsed.value : LevelNumbers{};
}

TEST(LevelNames, FileNamesComeFromTheDesignerNumbers) {
  const std::vector<std::string> names = LevelNames(shippedLevelNumbers());
  ASSERT_EQ(names.size(), 400u);
  // Level 4 carries designer number 11, so its file is level11.dat and not level4.dat.
  EXPECT_EQ(names[4 - 1], "level11.dat");
  EXPECT_EQ(names[1 - 1], "level1.dat");
  EXPECT_EQ(names[32 - 1], "level504.dat");
  // The prefix changes for levels 241 to 280, so both sides of each boundary are checked.
  EXPECT_TRUE(names[240 - 1].starts_with("level")) << names[239];
  EXPECT_TRUE(names[241 - 1].starts_with("ownlevel")) << names[240];
  EXPECT_TRUE(names[280 - 1].starts_with("ownlevel")) << names[279];
  EXPECT_TRUE(names[281 - 1].starts_with("level")) << names[280];
  for (const std::string& name : names) EXPECT_TRUE(name.ends_with(".dat")) << name;
  // The set drops duplicates: 400 entries left means no two levels share a file name.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 400u);
}

TEST(LevelNumbersFile, HoldsFourHundredDistinctNumbersKeepingTheGivenOnes) {
  const LevelNumbers numbers = shippedLevelNumbers();
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 400u);
  for (const auto& [level, number] : givenLevelNumbers()) EXPECT_EQ(numbers[level - 1], number) << level;
  // Writing and reading back must give the same numbers, which the cases below rely on when they
  // write a broken table.
  const auto back = readLevelNumbers(writeLevelNumbers(numbers), "x");
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, numbers);

  struct Case {
    const char* name;
    int level;
    int number;
    const char* expected;
  };
  const Case cases[] = {
      {"a given number changed", 4, 12, "levelnumbers.json: level 4: must keep its number 11, got 12"},
      {"a number used twice", 20, 213, "levelnumbers.json: level 20: number 213 is used twice"},
      {"zero", 100, 0, "level 100: expected a whole number from 1"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the good numbers, so one case's change cannot cause
    // the next one's error.
    LevelNumbers bad = numbers;
    bad[c.level - 1] = c.number;
    const auto parsed = readLevelNumbers(writeLevelNumbers(bad), "levelnumbers.json");
    ASSERT_FALSE(parsed) << c.name;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.name << ": " << parsed.error;
  }
  EXPECT_FALSE(readLevelNumbers("[1,2,3]", "levelnumbers.json"));
}

TEST(LevelPar, GivenValues) {
  EXPECT_EQ(levelPar(1), 10);
  EXPECT_EQ(levelPar(65), 111);
  EXPECT_EQ(levelPar(281), 14);
  EXPECT_EQ(levelPar(400), 68);
  // Levels outside 1 to 400 give 0, which cannot be mistaken for a real par because the smallest
  // is 10.
  EXPECT_EQ(levelPar(0), 0);
  EXPECT_EQ(levelPar(401), 0);
  EXPECT_EQ(LevelParSorted(), LevelPar());
  EXPECT_EQ(*std::min_element(LevelPar().begin(), LevelPar().end()), 10);
  EXPECT_EQ(*std::max_element(LevelPar().begin(), LevelPar().end()), 111);
}

TEST(LevelValues, CoinsRiseWithinEverySet) {
  EXPECT_EQ(levelValue(100), 6);
  EXPECT_EQ(levelValue(1), 1);
  EXPECT_EQ(levelValue(10), 2);
  EXPECT_EQ(levelValue(101), 3);
  EXPECT_EQ(levelValue(102), 3);
  for (int set = 1; set <= 40; ++set) {
    // Sets hold ten levels: set 11 starts at (11 - 1) * 10 + 1 = 101.
    const int first = (set - 1) * 10 + 1;
    for (int level = first; level < first + 10; ++level) {
      EXPECT_GE(levelValue(level), 1) << level;
      EXPECT_LE(levelValue(level), 6) << level;
      // The first level of a set has no neighbour to compare with: level 101 pays 3 after level
      // 100 paid 6, so values may drop between sets.
      if (level > first) {
        EXPECT_GE(levelValue(level), levelValue(level - 1)) << level;
      }
      EXPECT_LE(levelValue(level), levelValue(first + 9)) << level;
    }
  }
}

// Checks both ends of each storage range: at 1 and 280 the entry in the shared file is the level
// itself, while from 281 a level has its own file, named by its designer number, with entry 0.
TEST(LevelFiles, EachLevelSaysWhereItsBoardAndHintAre) {
  const LevelNumbers numbers = shippedLevelNumbers();
  const std::filesystem::path root = "/res";
  const std::string n281 = std::to_string(numbers[280]);
  const std::string n360 = std::to_string(numbers[359]);
  const std::string n361 = std::to_string(numbers[360]);
  const std::string n400 = std::to_string(numbers[399]);
  const auto check = [&](int level, const std::string& file, int entry, const std::string& hint,
                         int hintEntry) {
    const LevelFiles f = levelFiles(root, level, numbers);
    EXPECT_EQ(f.levelFile, root / file) << level;
    EXPECT_EQ(f.levelEntry, entry) << level;
    EXPECT_EQ(f.hintFile, root / hint) << level;
    EXPECT_EQ(f.hintEntry, hintEntry) << level;
  };
  check(1, "leveldata4.dat", 1, "vihjedata3.dat", 1);
  check(280, "leveldata4.dat", 280, "vihjedata3.dat", 280);
  check(281, "hoverboard/level" + n281 + ".dat", 0, "hovervihje/hint_level" + n281 + ".dat", 0);
  check(360, "hoverboard/level" + n360 + ".dat", 0, "hovervihje/hint_level" + n360 + ".dat", 0);
  check(361, "future3/level" + n361 + ".dat", 0, "future3/hint_level" + n361 + ".dat", 0);
  check(400, "future3/level" + n400 + ".dat", 0, "future3/hint_level" + n400 + ".dat", 0);
  // A level outside the range gives empty paths, not the bare root.
  EXPECT_TRUE(levelFiles(root, 0, numbers).levelFile.empty());
  EXPECT_TRUE(levelFiles(root, 401, numbers).hintFile.empty());
}

}  // namespace
}  // namespace zembrio::rules
