#pragma once
// Board geometry shared by everything that reasons about cells.

namespace zembrio::rules {

inline constexpr int kGridWidth = 11;
inline constexpr int kGridHeight = 11;
inline constexpr int kCellCount = kGridWidth * kGridHeight;

// Cells are numbered row by row from 1: cell = (row - 1) * 11 + column.
constexpr int cellOf(int row, int column) { return (row - 1) * kGridWidth + column; }
constexpr int cellRow(int cell) { return (cell - 1) / kGridWidth + 1; }
constexpr int cellColumn(int cell) { return (cell - 1) % kGridWidth + 1; }
constexpr bool isCell(int cell) { return cell >= 1 && cell <= kCellCount; }

}  // namespace zembrio::rules
