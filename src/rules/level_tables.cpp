/*
 * Holds the par and coin tables and handles the table of file numbers, which callers pass in.
 * readLevelNumbers checks such a table and writeLevelNumbers prints one; levelName turns an entry
 * into a file name, and LevelNames and levelFiles build on it. Levels below 281 are located by
 * their place in a packed array, so only the later ones need their file number to be found.
 */
#include "rules/level_tables.h"

#include <set>

#include "rules/level_format_json.h"

namespace zembrio::rules {

namespace {

// clang-format off
// Twenty levels a line: levels 1-20, 21-40, ...
constexpr std::array<int, kLevelCount> kLevelPar = {
    10, 36, 31, 30, 28, 51, 31, 35, 32, 27, 33, 47, 36, 29, 41, 41, 29, 48, 40, 40,
    30, 34, 43, 41, 66, 47, 32, 50, 65, 52, 21, 27, 33, 28, 24, 32, 47, 41, 39, 32,
    16, 33, 22, 42, 48, 40, 44, 32, 41, 32, 21, 31, 43, 42, 35, 38, 45, 52, 30, 26,
    40, 41, 46, 44, 111, 46, 44, 53, 53, 62, 62, 37, 44, 66, 45, 30, 52, 51, 61, 56,
    44, 42, 54, 45, 48, 59, 48, 62, 34, 48, 27, 56, 60, 49, 60, 53, 66, 39, 68, 67,
    45, 55, 52, 47, 50, 50, 49, 69, 60, 53, 41, 41, 64, 34, 53, 42, 66, 38, 38, 50,
    45, 40, 42, 52, 43, 40, 58, 42, 32, 73, 43, 34, 39, 40, 42, 38, 51, 57, 71, 39,
    37, 60, 56, 60, 57, 37, 66, 54, 78, 48, 68, 54, 52, 57, 28, 46, 47, 34, 56, 72,
    48, 42, 54, 64, 47, 41, 61, 53, 56, 79, 54, 75, 43, 86, 33, 64, 69, 62, 88, 59,
    92, 42, 104, 61, 79, 35, 72, 45, 59, 72, 66, 80, 57, 44, 52, 56, 54, 57, 78, 72,
    62, 60, 66, 54, 47, 53, 64, 60, 60, 66, 61, 36, 79, 67, 60, 44, 68, 54, 49, 48,
    54, 58, 61, 84, 92, 50, 59, 71, 60, 65, 75, 68, 52, 62, 57, 80, 80, 80, 56, 82,
    42, 68, 36, 56, 43, 60, 48, 57, 56, 54, 57, 76, 64, 76, 46, 52, 44, 80, 55, 64,
    71, 60, 60, 54, 76, 71, 53, 66, 98, 56, 68, 59, 56, 90, 62, 82, 61, 63, 56, 64,
    14, 55, 57, 53, 70, 28, 67, 64, 54, 61, 54, 62, 50, 46, 59, 52, 66, 58, 63, 64,
    43, 53, 49, 59, 70, 50, 79, 58, 64, 67, 51, 41, 55, 38, 73, 46, 55, 72, 67, 64,
    63, 78, 71, 73, 63, 52, 64, 38, 70, 55, 57, 73, 67, 58, 72, 57, 77, 44, 69, 59,
    64, 62, 60, 71, 43, 55, 76, 74, 53, 66, 44, 55, 69, 66, 58, 95, 71, 64, 91, 72,
    48, 68, 58, 81, 76, 77, 70, 71, 74, 98, 73, 71, 79, 77, 75, 69, 83, 66, 70, 68,
    78, 76, 59, 61, 76, 75, 56, 80, 94, 87, 76, 69, 83, 62, 87, 87, 97, 86, 67, 68,
};
// clang-format on

// Levels 1-102 as the designers priced them; the later sets carry the same rise on.
// clang-format off
constexpr std::array<int, kLevelCount> kLevelValues = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4,
    1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 1, 2, 2, 2, 2, 3, 3, 3, 4, 5,
    2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5,
    2, 3, 3, 3, 3, 3, 4, 4, 5, 5, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,
    3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
    3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
    3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
    3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
    3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
    4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6,
    4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6,
    4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6,
    4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6,
    4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6,
};
// clang-format on

constexpr std::pair<int, int> kGivenLevelNumbers[] = {{1, 1},    {2, 2},    {3, 3},    {4, 11},  {5, 5},
                                                      {6, 4},    {7, 8},    {8, 103},  {9, 9},   {10, 105},
                                                      {11, 104}, {12, 101}, {32, 504}, {35, 511}};

constexpr int kLargestLevelNumber = 999999;

}  // namespace

// Guards the level - 1 indexing below: 0 and 401 are refused, while 1 and 400 map to the first and
// last entries.
bool isLevel(int level) { return level >= 1 && level <= kLevelCount; }

const std::array<int, kLevelCount>& LevelPar() { return kLevelPar; }

// The copy is made on the first call and kept for the rest of the run, so the returned reference
// stays valid. It is a different object from the one LevelPar returns.
const std::array<int, kLevelCount>& LevelParSorted() {
  static const std::array<int, kLevelCount> copy = kLevelPar;
  return copy;
}

const std::array<int, kLevelCount>& LevelValues() { return kLevelValues; }

// Level 5 reads entry 4 and gives 28. No par in the table is 0, so 0 can only mean a level out of
// range.
int levelPar(int level) { return isLevel(level) ? kLevelPar[level - 1] : 0; }

int levelValue(int level) { return isLevel(level) ? kLevelValues[level - 1] : 0; }

std::span<const std::pair<int, int>> givenLevelNumbers() { return kGivenLevelNumbers; }

// The checks go from the whole to the parts: an array, its 400 entries, each number in range and
// unused, then the given numbers.
Parsed<LevelNumbers> readLevelNumbers(std::string_view text, std::string_view source) {
  return format::guarded<LevelNumbers>(source, [&] {
    const format::JsonDocument document = format::parseText(text);
    const format::Json& data = document.root();
    format::requireArray(data, format::Where());
    // The loop below reads entries 0 to 399, so the count has to be settled first.
    if (data.size() != kLevelCount) {
      format::Where().fail("expected an array of 400 level numbers, got " + std::to_string(data.size()) +
                           " entries");
    }
    LevelNumbers numbers{};
    std::set<int> seen;
    for (int i = 0; i < kLevelCount; ++i) {
      const format::Where at = format::Where::level(i + 1);
      numbers[i] = format::readWholeNumber(data[i], 1, kLargestLevelNumber, at);
      // Two levels with one number would share one file.
      if (!seen.insert(numbers[i]).second) at.fail("number " + std::to_string(numbers[i]) + " is used twice");
    }
    // Runs once all numbers are read. As duplicates are refused above, a given number is also
    // barred from the other levels: level 4 must hold 11 at index 3, so no other entry can be 11.
    for (const auto& [level, number] : kGivenLevelNumbers) {
      if (numbers[level - 1] != number) {
        format::Where::level(level)
            .fail("must keep its number " + std::to_string(number) + ", got " +
                  std::to_string(numbers[level - 1]));
      }
    }
    return numbers;
  });
}

// Twenty numbers a line make 20 lines for 400 levels. The inner loop runs a full twenty without a
// bounds test, so kLevelCount must stay a multiple of 20.
std::string writeLevelNumbers(const LevelNumbers& levelNumber) {
  std::vector<std::string> lines;
  for (int i = 0; i < kLevelCount; i += 20) {
    std::string line;
    for (int j = i; j < i + 20; ++j) line += (j > i ? ", " : "") + std::to_string(levelNumber[j]);
    lines.push_back(std::move(line));
  }
  return format::arrayOfLines(lines);
}

// The own range is half open, from 241 up to but not including 281. Level 4, numbered 11, becomes
// "level11.dat"; a level out of range gives an empty string before the table is indexed.
std::string levelName(int level, const LevelNumbers& levelNumber) {
  if (!isLevel(level)) return {};
  const bool own = level >= kFirstOwnLevel && level < kFirstHoverLevel;
  return (own ? "ownlevel" : "level") + std::to_string(levelNumber[level - 1]) + ".dat";
}

std::vector<std::string> LevelNames(const LevelNumbers& levelNumber) {
  std::vector<std::string> names;
  names.reserve(kLevelCount);
  for (int level = 1; level <= kLevelCount; ++level) names.push_back(levelName(level, levelNumber));
  return names;
}

LevelFiles levelFiles(const std::filesystem::path& assetsRoot, int level, const LevelNumbers& levelNumber) {
  if (!isLevel(level)) return {};
  // File numbers play no part here: level 37 is entry 37 of both packed arrays.
  if (level < kFirstHoverLevel) {
    return {assetsRoot / "leveldata4.dat", level, assetsRoot / "vihjedata3.dat", level};
  }
  // Own levels end at 280, so this name starts with "level". Level 300 numbered 57 gives
  // "hoverboard/level57.dat" and "hovervihje/hint_level57.dat"; from 361 on both files share
  // "future3", and the "hint_" prefix keeps them apart.
  const std::string name = levelName(level, levelNumber);
  const bool future = level >= kFirstFutureLevel;
  return {assetsRoot / (future ? "future3" : "hoverboard") / name, 0,
          assetsRoot / (future ? "future3" : "hovervihje") / ("hint_" + name), 0};
}

}  // namespace zembrio::rules
