/*
 * Checks that cell numbers convert to row and column and back, and that neighbours and step
 * directions agree without leaving the board or wrapping between rows.
 */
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

TEST(Cells, NeighboursStayOnTheBoardAndInTheRow) {
  struct Case {
    Cell cell;
    Direction d;
    Cell expected;
  };
  // Cell 61 is (6, 6), so up and down differ by eleven: 50 and 72. Cell 12 opens row 2, so 11 is
  // not its left neighbour.
  const Case cases[] = {
      {1, Direction::Up, kNoCell},    {1, Direction::Left, kNoCell},   {11, Direction::Right, kNoCell},
      {12, Direction::Left, kNoCell}, {121, Direction::Down, kNoCell}, {61, Direction::Up, 50},
      {61, Direction::Down, 72},      {61, Direction::Left, 60},       {61, Direction::Right, 62},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(neighbour(c.cell, c.d), c.expected) << int(c.cell);
    if (c.expected != kNoCell) {
      EXPECT_EQ(stepDirection(c.cell, c.expected), c.d);
    }
  }
  EXPECT_EQ(stepDirection(11, 12), Direction::None);  // the end of one row is not next to the next row
}
