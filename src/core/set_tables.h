// The fixed tables of the 40 level sets: letters, colour key, price, and place on the island.
#pragma once

#include <array>
#include <string_view>

namespace zembrio::core {

// Set s (1..40) is entry s - 1.
inline constexpr std::array<std::string_view, 40> kLevelSetNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I",  "J",  "K",  "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",
    "U", "V", "W", "X", "Y", "Z", "XY", "XZ", "FA", "FB", "FC", "FD", "FE", "FF", "FG", "FH", "FI", "FJ", "FK", "FL"};

// Keys repeat between sets, so a key does not identify a set: sets 1 and 10 both have "color1".
inline constexpr std::array<std::string_view, 40> kLevelColors = {
    "color1", "color2", "color3", "color4", "color5", "color6", "color7", "color8", "color4", "color1",
    "color3", "color2", "color8", "color7", "color6", "color5", "color2", "color5", "color1", "color6",
    "color3", "color8", "color7", "color4", "color1", "color2", "color3", "color4", "color1", "color2",
    "color3", "color4", "color5", "color6", "color7", "color8", "color2", "color7", "color1", "color5"};

// Prices do not rise all the way: set 28 costs 400 and set 29 costs 25. Set 1 costs nothing.
inline constexpr std::array<int, 40> kLevelSetCosts = {0,  8,   12,  20,  22,  24,  25,  28,  30,  32,
                                                       36, 40,  45,  48,  54,  60,  62,  70,  75,  80,
                                                       83, 90,  95,  100, 300, 330, 350, 400, 25,  32,
                                                       38, 45,  60,  70,  80,  250, 200, 250, 400, 450};

// Integer division that rounds up: levels 1 to 10 give set 1, level 11 gives 20 / 10 = 2, level
// 400 gives 40.
constexpr int setOfLevel(int level) { return (level + 9) / 10; }
// Four sets to an island, rounded up: set 4 is on island 1, set 5 on island 2, set 40 on island
// 10.
constexpr int islandOfSet(int set) { return (set + 3) / 4; }
// `islandLocation`: a set's place 1-4 on its island.
constexpr int islandLocation(int set) { return (set - 1) % 4 + 1; }
// Taking 1 off before the remainder keeps the range at 1 to 10: level 10 gives 10, not 0, and
// level 11 gives 1.
constexpr int placeInSet(int level) { return (level - 1) % 10 + 1; }

}  // namespace zembrio::core
