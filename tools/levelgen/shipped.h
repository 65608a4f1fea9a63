#pragma once
// The levels and hints as shipped under assets/, read and built the way the game reads and
// builds them, for the checks that every shipped hint wins at par.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/level_record.h"

namespace zembrio::levelgen {

struct ShippedLevel {
  int level = 0;
  rules::Board board;
  std::optional<rules::HintRecord> hint;
};

struct Shipped {
  std::vector<ShippedLevel> levels;  // the levels whose board is shipped, in level order
  std::vector<std::string> faults;   // files that do not read or boards that do not build
};

// Levels 1-280 count as shipped when their packed entry has tiles, 281-400 when their file
// exists.
Shipped loadShipped(const std::filesystem::path& assets);

// Faults against the rules every shipped board keeps: a house never in the last row and
// always with its own drop point directly below it, drop points only there, no vehicle
// starting on a crate or a drop point, and vehicles starting empty.
std::vector<std::string> dataFaults(const rules::Board& board);

// Faults of a hint: at most three moving vehicles, each a vehicle of the board; drawn through
// the game's drawing rules, strictly legal, and a winning run without player drop points whose
// step count is `par`.
std::vector<std::string> hintFaults(const rules::Board& board, const rules::HintRecord& hint, int par);

}  // namespace zembrio::levelgen
