// The game's read-only level data: the packed boards of levels 1-280 ("leveldata4.dat", read
// with the first main menu), one long-form file per level for 281-400, and the hint of every
// level ("vihjedata3.dat" and one "hint_" file per hover level, read at start-up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "engine/files.h"
#include "rules/board.h"
#include "rules/level_format_result.h"
#include "rules/level_record.h"
#include "rules/level_tables.h"

namespace zembrio::core {

class LevelData {
 public:
  LevelData(const engine::Files& files, const rules::LevelNumbers& levelNumbers)
      : files_(files), levelNumbers_(levelNumbers) {}

  // `loadHintData`. The packed hint file must be an array of 280 objects: anything else is an
  // error naming the file (the game cannot start). An entry the replay could not follow, or a
  // hover level's missing or broken hint file, only leaves that level without a hint; its fault
  // is kept in problems().
  std::string loadHintData();
  // `loadLevelData`: the packed boards. An error names the file and the fault.
  std::string loadLevelData();
  bool levelDataLoaded() const { return !packed_.empty(); }

  // The level's hint record, or null when it has none.
  const rules::HintRecord* hint(int level) const;
  // The rules' board of a level, from the packed data (1-280) or the level's own file
  // (281-400). A level whose data is missing or broken gives an error naming the file.
  rules::Parsed<rules::Board> board(int level) const;
  // The level's record as stored (for the editor and tests).
  const rules::ShortLevelRecord* packedRecord(int level) const;
  rules::Parsed<rules::LongLevelRecord> longRecord(int level) const;

  const std::vector<std::string>& problems() const { return problems_; }
  const rules::LevelNumbers& levelNumbers() const { return levelNumbers_; }

 private:
  const engine::Files& files_;
  const rules::LevelNumbers& levelNumbers_;
  std::vector<rules::ShortLevelRecord> packed_;
  std::vector<std::optional<rules::HintRecord>> hints_;  // index level - 1
  std::vector<std::string> problems_;
};

// The use-hint button's spending, once its press animation has ended: one hint from the stock
// unlocks the level's hint for good. Nothing is spent when the stock is empty, the hint is
// already unlocked, the level has no hint record, or the dialog was closed meanwhile (a second
// tap within the animation). True when a hint was spent: the caller then saves and replays it.
bool spendHint(Progress& progress, int level, bool hasHintRecord, bool dialogOpen);

}  // namespace zembrio::core
