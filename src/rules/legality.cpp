/*
 * Judges route plans in two ways. checkStrictPlan walks the routes without changing the board and
 * keeps one set of crossed boundaries for all vehicles, numbered by boundaryIndex. drawPlan draws
 * them on the board through decideDraw and applyDraw, so there each step depends on what is
 * already drawn. Both stop at the first fault and give its vehicle and route line.
 */
#include "rules/legality.h"

#include <bitset>

#include "rules/drawing.h"
#include "rules/routes.h"

namespace zembrio::rules {

std::string_view planFaultName(PlanFault fault) {
  switch (fault) {
    case PlanFault::None:
      return "legal";
    case PlanFault::TooManyRoutes:
      return "more routes than vehicles";
    case PlanFault::NotNeighbour:
      return "step to a cell that is not a neighbour";
    case PlanFault::NotEnterable:
      return "truck off the road";
    case PlanFault::SideClosed:
      return "side closed";
    case PlanFault::BoundaryReused:
      return "boundary crossed twice";
  }
  return "?";
}

// Both directions of a step give the same index, as it is taken from the lower cell. Rightward
// boundaries come first, 10 a row, then downward ones, 11 a row: cells 12 and 13 give 1 * 10 + 0 =
// 10, cells 12 and 23 give 110 + 1 * 11 + 0 = 121.
int boundaryIndex(Cell a, Cell b) {
  if (!isCell(a) || !isCell(b)) return -1;
  const Cell low = a < b ? a : b;
  const Direction d = stepDirection(low, a < b ? b : a);
  const int row = cellRow(low) - 1;
  const int column = cellColumn(low) - 1;
  if (d == Direction::Right) return row * (kGridWidth - 1) + column;
  if (d == Direction::Down) return kGridWidth * (kGridWidth - 1) + row * kGridWidth + column;
  return -1;
}

PlanCheck checkStrictPlan(const Board& board) { return checkStrictPlan(board, board.routes); }

PlanCheck checkStrictPlan(const Board& board, std::span<const std::vector<Cell>> routes) {
  if (static_cast<int>(routes.size()) > board.vehicleCount()) return {PlanFault::TooManyRoutes, -1, -1};
  std::bitset<kBoundaryCount> used;
  for (int v = 0; v < static_cast<int>(routes.size()); ++v) {
    const bool copter = board.vehicles[v].isCopter();
    Cell from = board.vehicles[v].start;
    for (int i = 0; i < static_cast<int>(routes[v].size()); ++i) {
      const Cell to = routes[v][i];
      // Testing isCell first means the tile lookups below are reached only with a cell on the
      // board.
      const Direction d = isCell(to) ? stepDirection(from, to) : Direction::None;
      if (d == Direction::None) return {PlanFault::NotNeighbour, v, i};
      if (!copter && !board.tile(to).isRoad) return {PlanFault::NotEnterable, v, i};
      if (!board.tile(from).isOpenOriginal(d) || !board.tile(to).isOpenOriginal(opposite(d))) {
        return {PlanFault::SideClosed, v, i};
      }
      const int boundary = boundaryIndex(from, to);
      // Turning back counts as reuse too: from 57, the route 58, 57 crosses boundary 51 twice and
      // fails at index 1.
      if (used.test(boundary)) return {PlanFault::BoundaryReused, v, i};
      used.set(boundary);
      from = to;
    }
  }
  return {};
}

PlanCheck drawPlan(Board& board, std::span<const std::vector<Cell>> routes, std::span<const int> order) {
  if (static_cast<int>(routes.size()) > board.vehicleCount()) return {PlanFault::TooManyRoutes, -1, -1};
  // The count check comes first, so a plan with too many routes leaves the board as it was. The
  // routes passed in must not be the board's own, which are emptied here.
  removeAllRoutes(board);
  // Declared outside the if because order becomes a view of it and is used by the loop below.
  std::vector<int> runOrder;
  if (order.empty()) {
    for (int v = 0; v < static_cast<int>(routes.size()); ++v) runOrder.push_back(v);
    order = runOrder;
  }
  for (const int v : order) {
    if (v < 0 || v >= static_cast<int>(routes.size())) continue;
    for (int i = 0; i < static_cast<int>(routes[v].size()); ++i) {
      const Cell to = routes[v][i];
      const DrawDecision decision = decideDraw(board, v, to);
      if (decision.kind != DrawKind::Step) {
        const Cell from = routeEnd(board, v);
        // The decision is not asked for its reason, so the fault is worked out here: not a
        // neighbour, then not enterable, and a closed side for whatever remains. The cells drawn
        // before the fault stay on the board.
        PlanFault fault = PlanFault::SideClosed;
        if (!isCell(to) || stepDirection(from, to) == Direction::None)
          fault = PlanFault::NotNeighbour;
        else if (!mayEnter(board, v, to))
          fault = PlanFault::NotEnterable;
        return {fault, v, i};
      }
      applyDraw(board, v, decision);
    }
  }
  return {};
}

}  // namespace zembrio::rules
