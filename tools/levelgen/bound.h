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
#include <bitset>
#include <cstdint>
#include <random>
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
  // Steps from `a`, leaving it by side `out`, to `b`, entering it by side `in` (the side that
  // faces the cell the way comes from); kFar when there is no such way.
  int via(Cell a, rules::Direction out, Cell b, rules::Direction in) const;
  static constexpr int kFar = 1 << 20;
  static bool canStep(const rules::Board& board, bool copter, Cell from, Cell to);

 private:
  const rules::Board* board_;
  bool copter_;
  bool avoidItems_;
  mutable std::array<std::vector<int>, rules::kCellCount + 1> from_;
};

// Every boundary is crossed once at most, so a step that is the only link between two parts
// of the hoverboard's ground (a footbridge over a river with no other way across) takes it
// over for good. Rooted at its start, the parts form a tree, and its stops must come in an
// order that only ever goes deeper into that tree.
class Descent {
 public:
  Descent(const rules::Board& board, Cell start);
  // Whether a hoverboard at `from` may still go on to `to`.
  bool allows(Cell from, Cell to) const;

 private:
  bool on(Cell c) const;
  bool link(Cell a, Cell b) const;
  void order(int p, int parent);

  const rules::Board* board_;
  int clock_ = 0;
  std::array<int, rules::kCellCount + 1> part_{};
  std::array<bool, 2 * rules::kGridWidth * (rules::kGridWidth - 1)> cut_{};
  std::array<int, rules::kCellCount + 2> in_{};
  std::array<int, rules::kCellCount + 2> out_{};
};

// Two boundaries that are together the only links between the part of the hoverboard's ground
// around its start and the rest: a route crosses them twice at most, so once it has been into
// the far part and left it, it never comes back. The far parts of all such pairs, as cells.
std::vector<std::bitset<rules::kCellCount + 1>> farSidesOfNarrows(const rules::Board& board, Cell start);

struct Bound {
  bool feasible = false;
  int steps = 0;
  // Per vehicle of the board, in run order: the cells it must visit, in visiting order.
  std::vector<std::vector<Cell>> visits;
  // With `sides` (see below), also per vehicle: the steps of its share.
  bool sides = false;
  std::vector<int> costs;
};

// With `sides`, a vehicle leaves every stop by another side than the one it came in by, as a
// route must (it never drives a boundary twice): a bound as sound, and nearer the truth where
// a stop stands in a corner. Without, every way is just the shortest between two stops.
// With `narrows` as well, the hoverboard never goes into the far side of a narrow (see
// farSidesOfNarrows) a second time: as sound, tighter still, and slower.
Bound lowerBound(const rules::Board& board, bool sides = false, bool narrows = false);
// The same sum over ways that pass over no crate or drop point: at least the bound; equal to it
// when no shortest way needs to cross another stop.
// With `rng`, the visits come in any of the cheapest orders, at random.
Bound avoidingBound(const rules::Board& board, std::mt19937_64* rng = nullptr, bool sides = false,
                    bool narrows = false);

}  // namespace zembrio::levelgen
