/*
 * Proves the cell numbering at compile time: both corners and the centre.
 */
#include "rules/cells.h"

namespace zembrio::rules {
static_assert(cellOf(1, 1) == 1 && cellOf(11, 11) == kCellCount);
static_assert(cellRow(61) == 6 && cellColumn(61) == 6);
}  // namespace zembrio::rules
