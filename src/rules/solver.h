#pragma once
// The solver: the plan with the fewest steps (route cells of all vehicles together) that wins
// a board. It searches in time order, as the vehicles drive: each tick every vehicle still
// moving either takes one more cell or stops for good, and the run's own tick judges what
// happens. Steps may only be strictly legal ones (the legality model the generator uses), so
// every plan it returns can be drawn in the game. It places no player drop points.
//
// Best-first on steps with an admissible lower bound (per-vehicle road distances to the crates
// it must fetch and the houses it must reach), so the first plan found is the optimum. When the
// node budget runs out first, it reports the best plan a weighted search found instead, with
// the proven lower bound. Deterministic: the same board and options give the same plan.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/board.h"
#include "rules/level_record.h"

namespace zembrio::rules {

struct SolverOptions {
  // At most this many vehicles move; the rest stop at once (hints store three).
  int maxMovingVehicles = kHintVehicles;
  // Nodes expanded by the exact search before it gives up proving; the fallback search gets
  // as many again. Memory grows with it, about 350 bytes a node at most.
  std::uint64_t nodeBudget = 500'000;
  // Asked every few thousand nodes; true stops the search as if the budget had run out. The
  // rules read no clock, so a time limit lives with the caller.
  std::function<bool()> shouldStop;
  // A plan known to win (one route per vehicle in run order), such as the level's hint: the search
  // then only looks for shorter ones, and proves the known plan optimal when there are none. A plan
  // that does not win, or moves too many vehicles, is ignored.
  std::optional<std::vector<std::vector<Cell>>> incumbent;
};

enum class SolveStatus : std::uint8_t {
  Optimal,     // the plan has the fewest steps of all strictly legal winning plans
  BestFound,   // a winning plan, not proven optimal (budget ran out)
  NoneFound,   // the budget ran out before any winning plan was found
  Unsolvable,  // proven: no strictly legal plan wins with that many moving vehicles
};

std::string_view solveStatusName(SolveStatus status);

struct SolverResult {
  SolveStatus status = SolveStatus::NoneFound;
  int steps = 0;                          // of the plan; 0 without one
  int lowerBound = 0;                     // no winning plan has fewer steps
  std::vector<std::vector<Cell>> routes;  // per vehicle in run order; empty for those that stay
  HintRecord hint;                        // the same plan as the game stores it
  std::uint64_t expanded = 0;             // nodes expanded over both searches
  bool hasPlan() const { return status == SolveStatus::Optimal || status == SolveStatus::BestFound; }
};

// Routes already drawn on the board are ignored.
SolverResult solve(const Board& board, const SolverOptions& options = {});

// The hint record of a plan: the first three vehicles in run order that have a route.
HintRecord hintOfPlan(const Board& board, const std::vector<std::vector<Cell>>& routes);

}  // namespace zembrio::rules
