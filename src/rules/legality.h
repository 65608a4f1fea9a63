#pragma once
// The strict legality model shared by the level generator and the solver: a plan is
// legal when every step goes to a 4-neighbour the vehicle may enter, through sides
// open as loaded, and no cell boundary is crossed twice over all routes together.
// Every strictly legal plan can be drawn in the game, in any vehicle order.

#include <span>
#include <string_view>
#include <vector>

#include "rules/board.h"

namespace zembrio::rules {

enum class PlanFault : std::uint8_t {
  None,
  TooManyRoutes,   // more routes than vehicles
  NotNeighbour,    // a step that is not to a 4-neighbour on the board
  NotEnterable,    // a truck onto a cell that is not road
  SideClosed,      // a facing side closed as loaded
  BoundaryReused,  // a boundary already crossed by some route
};

struct PlanCheck {
  PlanFault fault = PlanFault::None;
  int vehicle = -1;  // where the first fault is
  int index = -1;    // the route line (0-based) that breaks the rule
  explicit operator bool() const { return fault == PlanFault::None; }
};

std::string_view planFaultName(PlanFault fault);

// Checks the board's own routes, or the given ones (one route per vehicle, in run order).
PlanCheck checkStrictPlan(const Board& board);
PlanCheck checkStrictPlan(const Board& board, std::span<const std::vector<Cell>> routes);

// Boundaries between 4-neighbours: horizontal ones (c, c + 1) and vertical ones (c, c + 11).
inline constexpr int kBoundaryCount = 2 * kGridWidth * (kGridWidth - 1);
// Index of the boundary a step crosses, or -1 when the cells are not 4-neighbours.
int boundaryIndex(Cell a, Cell b);

// Draws the routes onto the board cell by cell through the drawing rules, vehicle by
// vehicle in `order` (run order when empty). The board's routes are replaced. Returns
// the first step the drawing rules would not take as an adjacent step.
PlanCheck drawPlan(Board& board, std::span<const std::vector<Cell>> routes, std::span<const int> order = {});

}  // namespace zembrio::rules
