#pragma once
// Turns the visits of a bound over ways that avoid other stops (avoidingBound) into routes of
// exactly that length: every leg a shortest such way, no boundary used twice, no vehicle meeting another, no crate or drop point
// passed on the way other than the leg's own. When that works the bound is met, so the
// routes are an optimal solution; the rules' own run still judges them.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "levelgen/bound.h"

namespace zembrio::levelgen {

std::optional<std::vector<std::vector<Cell>>> realize(const rules::Board& board, const Bound& bound,
                                                      std::mt19937_64& rng);

}  // namespace zembrio::levelgen
