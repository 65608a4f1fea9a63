#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

// Levels 311 to 340 of the hover world; none drawn by hand yet, so the recipes make them all.
std::span<const DrawnLevel> drawnBoards311to340() { return {}; }

}  // namespace zembrio::levelgen
