#pragma once
// One level from its number, its par and a seed: lay it out, bound it, solve it at the bound,
// and let the rules' own run judge the solution. Deterministic: the same arguments give the
// same level on every run.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "levelgen/design.h"
#include "rules/board.h"

namespace zembrio::levelgen {

struct Generated {
  Design design;
  int attempts = 0;
};

// The board the game builds from the design's level record.
rules::Board boardOf(const Design& design);

// Whether player drop points could shorten any solution of the board: a crate could change
// hands only between vehicles sharing a road, and a single coloured truck gains nothing by
// setting down a crate of its own colour while it carries no more than three.
// With `onlyWhereOffered`, roads without a free crossing for a drop point may be shared.
bool dropPointsHarmless(const rules::Board& board, bool onlyWhereOffered = false);

// Why the board, which lets the player place drop points, should not: they could shorten a
// solution, or there is no free crossing to place one on. Empty when it may offer them. Without
// `par` as the generator judges it (dropPointsHarmless); given the level's par, drop points may
// also go where only roads without a free crossing are shared, or where no plan at all can be
// shorter than par: fetching every crate and reaching every house with a truck that may deliver
// there takes par steps on the shortest ways, with or without a crate changing hands.
std::string dropPointFault(const rules::Board& board, int par = 0);

// Takes the bound's plan as the design's solution when the rules' own run wins with it at `par`;
// `sides` and `narrows` say which bound the level is measured by (see bound.h). Returns "" when
// adopted, else what went wrong.
std::string adoptSolution(Design& design, int par, bool sides, bool narrows, std::mt19937_64& rng);

// Told of every attempt that did not make the level, with what stopped it.
using AttemptFailed = std::function<void(int attempt, const std::string& why)>;

// Attempts run from `firstAttempt` on; a level that failed its first N attempts can be
// continued from N and still comes out as one long run would have made it.
std::optional<Generated> generateLevel(int level, int par, std::uint64_t seed, int maxAttempts = 600,
                                       std::string* why = nullptr, int firstAttempt = 0,
                                       const AttemptFailed& onFailed = {});

}  // namespace zembrio::levelgen
