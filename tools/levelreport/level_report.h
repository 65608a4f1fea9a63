#pragma once
// What the level report says about a level: a picture of its board, the mechanics it uses, its
// par, its hint and the solver's verdict; and the summary page over all levels.

#include <optional>
#include <string>
#include <vector>

#include "level_store.h"
#include "levelgen/errands.h"
#include "rules/solver.h"

namespace zembrio::tools {

struct LevelFacts {
  int level = 0;
  bool present = false;
  std::string problem;  // why the level could not be read
  int vehicles = 0;
  std::array<int, 7> vehiclesByColour{};  // by rules::Colour
  bool hoverboard = false;
  int crates = 0;  // on the ground and preloaded
  int houses = 0;
  int bridges = 0;
  int buttons = 0;
  bool playerDropPoints = false;
  int par = 0;
  bool hasHint = false;
  bool hintWins = false;  // drawn as the game draws it and run to a win
  int hintSteps = 0;
  int hintVehicles = 0;  // vehicles that move in the hint
  int stack = 0;         // most crates one vehicle carries at once in the hint's run
  std::optional<rules::SolverResult> solved;
  // With two or more vehicles moving in the hint: whether each one's own shortest errand,
  // driven all together, still wins (see levelgen/errands.h).
  std::optional<levelgen::OwnErrands> own;
};

LevelFacts factsOf(const StoredLevel& level);

// One character per cell; the legend is part of levelReport.
std::string boardPicture(const rules::Board& board);

std::string levelReport(const StoredLevel& level, const LevelFacts& facts);

// docs/levels.md: the designer's plan (`plan`, kept as it stands), then one table per island,
// a row per set, and the totals. `nodeBudget` is the solver's per level, named on the page; 0 when
// the solver did not run.
std::string summaryPage(const std::vector<LevelFacts>& levels, std::uint64_t nodeBudget,
                        const std::string& plan = "");

// The part of an existing summary page above its tables: the designer's plan, written by hand.
std::string planOf(const std::string& page);

}  // namespace zembrio::tools
