#pragma once
// The shipped levels as the tools read them: an assets folder opened once, any level loaded by
// number into its record, its board and its hint. Unlike the game, a missing or broken file is
// reported, not turned into an empty board: the tools exist to find such faults.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/level_format_result.h"
#include "rules/level_record.h"
#include "rules/level_tables.h"
#include "rules/solver.h"

namespace zembrio::tools {

struct StoredLevel {
  int level = 0;
  std::string source;             // the file the board came from, for messages
  rules::LongLevelRecord record;  // in long form whichever file held it
  rules::Board board;
  std::optional<rules::HintRecord> hint;
  std::string hintProblem;  // why there is no hint, when there is none
};

class LevelStore {
 public:
  // Reads "levelnumbers.json" and, when present, the packed level and hint files.
  static rules::Parsed<LevelStore> open(const std::filesystem::path& assetsRoot);

  // The level's board and hint, or what is wrong with its files.
  rules::Parsed<StoredLevel> load(int level) const;
  // Whether the level's board file is there at all.
  bool exists(int level) const;

  const std::filesystem::path& root() const { return root_; }
  const rules::LevelNumbers& levelNumber() const { return levelNumber_; }

 private:
  std::filesystem::path root_;
  rules::LevelNumbers levelNumber_{};
  std::optional<std::vector<rules::ShortLevelRecord>> packed_;
  std::string packedProblem_;
  std::optional<std::vector<std::optional<rules::HintRecord>>> packedHints_;
  std::string packedHintsProblem_;
};

// The level's hint as routes per vehicle, when it draws legally: a known plan for the solver.
std::optional<std::vector<std::vector<rules::Cell>>> hintRoutes(const StoredLevel& level);

// The solver with a time limit besides its node budget (0 seconds: none); the clock lives here,
// in the tools, not in the rules.
rules::SolverResult solveWithin(const rules::Board& board, rules::SolverOptions options, double seconds,
                                double* elapsedMs = nullptr);

// The whole file as text, or nullopt when it cannot be opened.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// "12", "1-40", "281-400,7": the levels named, in order; empty with *error set on a bad list.
std::vector<int> parseLevelList(const std::string& text, std::string* error);

}  // namespace zembrio::tools
