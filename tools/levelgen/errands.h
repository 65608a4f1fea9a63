#pragma once
// Whether a level asks its vehicles to work together: each moving vehicle of a winning plan is
// given the board to itself (the other moving vehicles gone, with the crates they pick up and
// the houses they deliver to), and its shortest errand there is found. When those errands add
// up to the level's par, the vehicles could each drive their own shortest errand and still win
// together; when they add up to less, some vehicle must wait, give way or take the longer way
// because of another, and when one of them cannot win alone it needs another's help (a button
// pressed for it).

#include <vector>

#include "rules/board.h"
#include "rules/solver.h"

namespace zembrio::levelgen {

struct OwnErrands {
  bool known = false;  // every errand proven shortest (or proven impossible alone)
  bool win = false;    // the own shortest errands add up to par
  int sum = 0;         // of the own shortest errands that are possible alone
  int alone = 0;       // moving vehicles that cannot do their errand alone
  int moving = 0;      // vehicles that move in the plan
};

// `routes`: a winning plan at par, one route per vehicle in run order. Plans with one moving
// vehicle are trivially their own errand.
OwnErrands ownErrands(const rules::Board& board, const std::vector<std::vector<rules::Cell>>& routes, int par,
                      const rules::SolverOptions& options = {});

}  // namespace zembrio::levelgen
