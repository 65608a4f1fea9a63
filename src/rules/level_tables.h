#pragma once
// What the game knows of each of its 400 levels apart from the board: the designers' file
// numbers and the file names made from them, the par step counts and the coins a first
// completion pays, and where each level's board and hint are stored.
//
// Tables are indexed by level - 1 (level 1 is entry 0); the functions take the level itself.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/level_format_result.h"

namespace zembrio::rules {

inline constexpr int kLevelCount = 400;
inline constexpr int kFirstOwnLevel = 241;     // 241-280 are "ownlevel" files
inline constexpr int kFirstHoverLevel = 281;   // 281-400 are one file each
inline constexpr int kFirstFutureLevel = 361;  // 361-400 live in "future3/"

bool isLevel(int level);

// `LevelPar`: the par of each level, route cells of all vehicles together.
const std::array<int, kLevelCount>& LevelPar();
// `LevelParSorted`: a plain copy of LevelPar in level order (nothing is sorted); the game's
// `levelPar`.
const std::array<int, kLevelCount>& LevelParSorted();
// `LevelValues`: coins paid on a level's first completion, 1 to 6; within a set of ten they never
// fall and the tenth pays the most.
const std::array<int, kLevelCount>& LevelValues();
int levelPar(int level);    // 0 outside 1..400
int levelValue(int level);  // 0 outside 1..400

// `levelNumber`: the designers' number of each level's file, kept as level data in
// "levelnumbers.json" (a JSON array of 400 whole numbers, level 1 first).
using LevelNumbers = std::array<int, kLevelCount>;
// The numbers that are fixed for good, as (level, number); a levelnumbers file must keep them.
std::span<const std::pair<int, int>> givenLevelNumbers();
// 400 distinct whole numbers from 1 up, the given ones in place.
Parsed<LevelNumbers> readLevelNumbers(std::string_view text, std::string_view source);
std::string writeLevelNumbers(const LevelNumbers& levelNumber);

// `LevelNames`: "level<N>.dat", or "ownlevel<N>.dat" for levels 241-280, N the level's number.
std::string levelName(int level, const LevelNumbers& levelNumber);
std::vector<std::string> LevelNames(const LevelNumbers& levelNumber);

// Where a level and its hint are stored under the assets root. For levels 1-280 the file is
// one of the packed arrays and the entry says which element (1-based, = the level); for levels
// 281-400 the file is the level's own and the entry is 0.
struct LevelFiles {
  std::filesystem::path levelFile;
  int levelEntry = 0;
  std::filesystem::path hintFile;
  int hintEntry = 0;
};
// Empty paths for a level outside 1..400.
LevelFiles levelFiles(const std::filesystem::path& assetsRoot, int level, const LevelNumbers& levelNumber);

}  // namespace zembrio::rules
