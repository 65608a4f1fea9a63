#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

// Levels 371 to 380 of the hover world, to be drawn by hand (docs/levels.md has the plan); until then
// the recipes make them.
std::span<const DrawnLevel> drawnBoards371to380() { return {}; }

}  // namespace zembrio::levelgen
