#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 331 to 340 of the hover world, drawn by hand (docs/levels.md has the plan); the rest of the
// stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. One river runs
// down each board, and two trucks' roads cross it and each other; the roads run between sea, so the
// hoverboard crosses them only where grass lies on both sides (a gap), and a truck's crate and house lie
// where the hoverboard cannot carry them. Every gap and footbridge is flown once, and a vehicle on a gap
// or a crossing keeps the others off it that tick.
// clang-format off
const DrawnLevel kBoards[] = {
    // 331: The blue and the red trucks would meet on the crossing of their roads: red waits by its loop
    // while blue passes, then crosses the river. The hoverboard goes about its crates round the river,
    // over the blue truck's road at its two gaps and the red one's at the east gap, long after them.
    {331, "bpr", {"..g. ..~.y.",
                  ".G..1 .~...",
                  ".-. b .-...",
                  "..2.|..~...",
                  "    | .~ .R",
                  "3++r+--=---",
                  " ++ | .~ . ",
                  "....|..-...",
                  "..Y.|B.~...",
                  "..-.+-.~...",
                  "....  .~..."}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards331to340() { return kBoards; }

}  // namespace zembrio::levelgen
