#include "rules/cells.h"

#include <gtest/gtest.h>

using namespace zembrio::rules;

TEST(Cells, RoundTripEveryCell) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(cellOf(cellRow(cell), cellColumn(cell)), cell);
  }
  EXPECT_FALSE(isCell(0));
  EXPECT_FALSE(isCell(kCellCount + 1));
}
