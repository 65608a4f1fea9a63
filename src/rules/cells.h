#pragma once
// Board geometry shared by everything that reasons about cells.

#include <cstdint>

namespace zembrio::rules {

inline constexpr int kGridWidth = 11;
inline constexpr int kGridHeight = 11;
inline constexpr int kCellCount = kGridWidth * kGridHeight;

// Cells are numbered row by row from 1: cell = (row - 1) * 11 + column.
constexpr int cellOf(int row, int column) { return (row - 1) * kGridWidth + column; }
constexpr int cellRow(int cell) { return (cell - 1) / kGridWidth + 1; }
constexpr int cellColumn(int cell) { return (cell - 1) % kGridWidth + 1; }
constexpr bool isCell(int cell) { return cell >= 1 && cell <= kCellCount; }

using Cell = std::uint8_t;  // 1..121; 0 means "no cell"
inline constexpr Cell kNoCell = 0;

enum class Direction : std::uint8_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
inline constexpr Direction kDirections[4] = {Direction::Up, Direction::Down, Direction::Left,
                                             Direction::Right};

// The neighbour of a cell in a direction, or kNoCell off the board.
constexpr Cell neighbour(Cell c, Direction d) {
  switch (d) {
    case Direction::Up:
      return c > kGridWidth ? static_cast<Cell>(c - kGridWidth) : kNoCell;
    case Direction::Down:
      return c + kGridWidth <= kCellCount ? static_cast<Cell>(c + kGridWidth) : kNoCell;
    case Direction::Left:
      return cellColumn(c) > 1 ? static_cast<Cell>(c - 1) : kNoCell;
    case Direction::Right:
      return cellColumn(c) < kGridWidth ? static_cast<Cell>(c + 1) : kNoCell;
    case Direction::None:
      break;
  }
  return kNoCell;
}

// Direction of a step between two 4-neighbours; None when they are not neighbours.
constexpr Direction stepDirection(Cell from, Cell to) {
  for (Direction d : kDirections) {
    if (neighbour(from, d) == to && to != kNoCell) return d;
  }
  return Direction::None;
}

}  // namespace zembrio::rules
