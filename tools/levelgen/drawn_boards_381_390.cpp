#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

// Levels 381 to 390 of the hover world, to be drawn by hand (docs/levels.md has the plan); until then
// the recipes make them.
std::span<const DrawnLevel> drawnBoards381to390() { return {}; }

}  // namespace zembrio::levelgen
