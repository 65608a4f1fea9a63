#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 371 to 380 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. Each
// truck's bridge is closed until the hoverboard presses a button, and the truck's road is walled off from
// the hoverboard's grass by sea and water, so that the hoverboard cannot take over the truck's errand.
// clang-format off
const DrawnLevel kBoards[] = {
    // 371: One truck, one bridge, one button on the grass: the red truck winds round the south of its road to
    // its closed bridge, and the hoverboard flies over the button by its start long before the truck comes;
    // then it carries the south bank's crates home over the river.
    {371, "pr", {"....r. +--+",
                 ".R.Y.G |R |",
                 ".-.-.- || |",
                 "1..... || |",
                 ".o.... |+-+",
                 "~|~~|~~x~~~",
                 "r...g. |+-+",
                 "...... |2 |",
                 "...... |  |",
                 "y...R. |  |",
                 "....-. +r-+"}},
    // 372: The button first: the red truck starts just above its closed bridge and is on it at its fourth
    // move, so the hoverboard's first three moves must take it to the button, though its crates lie the other
    // way; then the truck drives the long way round the south to its house.
    {372, "pr", {"g..b..     ",
                 ".Y...R 2   ",
                 ".-.1.- |   ",
                 "..B... |   ",
                 "..-.o. |   ",
                 "~|~~~|~x~~~",
                 "...... | R ",
                 ".R..G. | -+",
                 ".-..-. |  |",
                 "...... |  |",
                 "y.r..r +r-+"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards371to380() { return kBoards; }

}  // namespace zembrio::levelgen
