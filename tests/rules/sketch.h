#pragma once
// Small boards drawn as text, for tests. One character per cell, rows from the top;
// short rows and missing rows are grass.
//   .  grass            _  outside the island (grass2)       ~  water
//   #  road, its shape joining the roads around it
//   -  |  road of shape horizontal / vertical, whatever lies around
//   R G B Y  a house of that colour; the road below it gets the house's drop point
//   r g b y  road with a crate of that colour lying on it
//   1..9  road with vehicle n (colour and crates from `vehicles`)
//   o c   bridge (violet), open / closed;  O C  the same in pink
//   u n   button (violet), up / down;      U N  the same in pink

#include <string>
#include <string_view>
#include <vector>

#include "rules/board.h"

namespace zembrio::rules::testing {

struct VehicleSpec {
  Colour colour = Colour::Red;
  std::array<Colour, 3> cargo{};
};

struct SketchOptions {
  std::vector<VehicleSpec> vehicles;  // vehicle n is vehicles[n - 1]
  bool hoverWorld = false;            // grass open to the hoverboard; roads open toward grass
  int maxPlayerDropPoints = 0;
};

Board sketch(const std::vector<std::string>& rows, const SketchOptions& options = {});

// Cells of a route walked from `start` by moves U D L R.
std::vector<Cell> walk(Cell start, std::string_view moves);

// The cell at row and column, both from 1.
constexpr Cell at(int row, int column) { return static_cast<Cell>(cellOf(row, column)); }

// Open sides of every tile, for comparing a board's bookkeeping.
std::vector<SideMask> openSides(const Board& board);

}  // namespace zembrio::rules::testing
