#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

// Levels 331 to 340 of the hover world, to be drawn by hand (docs/levels.md has the plan); until then
// the recipes make them.
std::span<const DrawnLevel> drawnBoards331to340() { return {}; }

}  // namespace zembrio::levelgen
