#pragma once
// A lower bound on the steps of every winning plan, and the plan that meets it.
//
// Without player drop points a crate leaves a vehicle only into a house, so every crate is
// delivered by the vehicle that picked it up, which must be allowed to deliver its colour.
// Each vehicle's route then visits its crates and its houses' drop points in an order its
// stack allows, and is at least as long as the shortest ways between those visits. The
// smallest such sum over every way of sharing the crates out bounds every winning plan from
// below. Relaxed on purpose: the ways may reuse boundaries, bridges count as open and other
// vehicles are no obstacle, so the bound stays sound.

#include <array>
#include <cstdint>
#include <vector>

#include "rules/board.h"

namespace zembrio::levelgen {

using rules::Cell;

// Shortest ways for one kind of vehicle (truck or hoverboard) over the sides as loaded.
class Distances {
 public:
  // With `avoidItems`, ways do not pass over crates or drop points (they may end there): the
  // lengths a real route can drive without picking up or delivering by the way. Not a bound.
  Distances(const rules::Board& board, bool copter, bool avoidItems = false);
  // Steps from a to b, or kFar when b cannot be reached.
  int between(Cell a, Cell b) const;
  static constexpr int kFar = 1 << 20;
  static bool canStep(const rules::Board& board, bool copter, Cell from, Cell to);

 private:
  const rules::Board* board_;
  bool copter_;
  bool avoidItems_;
  mutable std::array<std::vector<int>, rules::kCellCount + 1> from_;
};

struct Bound {
  bool feasible = false;
  int steps = 0;
  // Per vehicle of the board, in run order: the cells it must visit, in visiting order.
  std::vector<std::vector<Cell>> visits;
};

Bound lowerBound(const rules::Board& board);
// The same sum over ways that pass over no crate or drop point: at least the bound; equal to it
// when no shortest way needs to cross another stop.
Bound avoidingBound(const rules::Board& board);

}  // namespace zembrio::levelgen
