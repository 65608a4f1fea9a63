/*
 * Splits a winning plan into one solver problem per moving vehicle. The plan is replayed first, so
 * that the run's events tell which vehicle picks up each crate and serves each house; those two
 * tables then decide what stays on each vehicle's own board. The solver's step counts are added up
 * and compared with par. A plan with at most one moving vehicle returns before any solving.
 */
#include "levelgen/errands.h"

#include "rules/run.h"

namespace zembrio::levelgen {

using rules::Board;
using rules::Cell;

OwnErrands ownErrands(const Board& board, const std::vector<std::vector<Cell>>& routes, int par,
                      const rules::SolverOptions& options) {
  OwnErrands out;
  Board played = board;
  played.routes = routes;
  // Vehicles the plan gives no route get an empty one, which below means parked.
  played.routes.resize(board.vehicles.size());
  // Who picks up which crate and delivers into which house.
  std::vector<int> crateOf(rules::kCellCount + 1, -1);
  std::vector<int> doorOf(rules::kCellCount + 1, -1);
  rules::RunState run = rules::startRun(played);
  rules::RunEvents events;
  while (rules::tick(played, run, &events)) {
    for (int i = 0; i < events.count; ++i) {
      const rules::RunEvent& e = events.items[i];
      if (e.kind == rules::RunEventKind::PickUp) crateOf[e.cell] = e.vehicle;
      // A house is told by its own cell; its drop point is the road below it.
      if (e.kind == rules::RunEventKind::Deliver) doorOf[e.cell + rules::kGridWidth] = e.vehicle;
    }
  }
  for (const auto& r : played.routes) out.moving += r.empty() ? 0 : 1;
  out.known = true;
  if (out.moving <= 1) {
    out.win = true;
    out.sum = par;
    return out;
  }
  for (int v = 0; v < board.vehicleCount(); ++v) {
    if (played.routes[v].empty()) continue;
    Board alone;
    alone.tiles = board.tiles;
    alone.maxPlayerDropPoints = 0;
    alone.hoverWorld = board.hoverWorld;
    for (int c = 1; c <= rules::kCellCount; ++c) {
      rules::Tile& t = alone.tile(static_cast<Cell>(c));
      // A crate that nobody picks up in the replay still has -1 here, so it leaves every solo
      // board too.
      if (t.groundCargo != rules::Colour::None && crateOf[c] != v) t.groundCargo = rules::Colour::None;
      if (t.dropPoint.forced() && doorOf[c] != v) t.dropPoint = {};
    }
    // Parked vehicles stay where they stand; the other moving ones are gone.
    for (int o = 0; o < board.vehicleCount(); ++o) {
      if (o == v || played.routes[o].empty()) rules::addVehicle(alone, board.vehicles[o]);
    }
    rules::SolverOptions solo = options;
    solo.maxMovingVehicles = 1;
    const rules::SolverResult s = rules::solve(alone, solo);
    if (s.status == rules::SolveStatus::Unsolvable) {
      ++out.alone;
    } else if (s.status == rules::SolveStatus::Optimal) {
      out.sum += s.steps;
    } else {
      // Neither solved to the optimum nor refuted: the lower bound goes into the sum instead, and
      // clearing `known` rules out a win.
      out.known = false;
      out.sum += s.lowerBound;
    }
  }
  // With par 20, errands of 12 and 8 steps win; 12 and 6 make 18 and do not.
  out.win = out.known && out.alone == 0 && out.sum == par;
  return out;
}

}  // namespace zembrio::levelgen
