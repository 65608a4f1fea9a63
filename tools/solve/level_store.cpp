/*
 * Reads levels and their hints from an assets folder into built boards, and gives the level tools
 * helpers to replay hints, run the solver and parse level lists. LevelStore::open comes first: it
 * keeps the level numbers and the two packed files, which load and exists then use. Levels below
 * kFirstHoverLevel come from that kept data, later ones from files read at each load. A packed
 * file that does not read does not fail open; its message is kept for load to pass on.
 */
#include "level_store.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/hint_replay.h"
#include "rules/level_format.h"

namespace zembrio::tools {

using rules::Parsed;

// Empty when there is no hint or its replay is not legal. A legal hint that does not win still
// gives routes, so a caller that needs a win must check for it separately.
std::optional<std::vector<std::vector<rules::Cell>>> hintRoutes(const StoredLevel& level) {
  if (!level.hint) return std::nullopt;
  rules::HintReplay replay = rules::replayHint(level.board, *level.hint);
  if (!replay.legal) return std::nullopt;
  return std::move(replay.board.routes);
}

// A positive `seconds` replaces any shouldStop already in `options`; zero or less leaves it as
// passed in.
rules::SolverResult solveWithin(const rules::Board& board, rules::SolverOptions options, double seconds,
                                double* elapsedMs) {
  const auto started = std::chrono::steady_clock::now();
  if (seconds > 0) {
    const auto deadline = started + std::chrono::duration<double>(seconds);
    options.shouldStop = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
  }
  rules::SolverResult result = rules::solve(board, options);
  if (elapsedMs != nullptr) {
    *elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  }
  return result;
}

// An empty file gives an empty string, not nullopt: copying no characters sets the fail bit on
// `text`, while only `in` is tested.
std::optional<std::string> readTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

Parsed<LevelStore> LevelStore::open(const std::filesystem::path& assetsRoot) {
  LevelStore store;
  store.root_ = assetsRoot;
  const std::filesystem::path numbersPath = assetsRoot / "levelnumbers.json";
  const auto numbersText = readTextFile(numbersPath);
  if (!numbersText) return Parsed<LevelStore>::fail(numbersPath.string() + ": no such file");
  auto numbers = rules::readLevelNumbers(*numbersText, numbersPath.string());
  if (!numbers) return Parsed<LevelStore>::fail(numbers.error);
  store.levelNumber_ = *numbers.value;

  // Level 1 stands in for every packed level here, as they share one level file and one hint file.
  const rules::LevelFiles first = rules::levelFiles(assetsRoot, 1, store.levelNumber_);
  if (const auto text = readTextFile(first.levelFile)) {
    auto packed = rules::readLevelData(*text, first.levelFile.string());
    if (packed) store.packed_ = std::move(*packed.value);
    store.packedProblem_ = packed.error;
  } else {
    store.packedProblem_ = first.levelFile.string() + ": no such file";
  }
  if (const auto text = readTextFile(first.hintFile)) {
    auto hints = rules::readHintData(*text, first.hintFile.string());
    if (hints) store.packedHints_ = std::move(*hints.value);
    store.packedHintsProblem_ = hints.error;
  } else {
    store.packedHintsProblem_ = first.hintFile.string() + ": no such file";
  }
  return Parsed<LevelStore>::ok(std::move(store));
}

// For a packed level this says only that the packed file was read, so load can still fail on the
// board.
bool LevelStore::exists(int level) const {
  if (!rules::isLevel(level)) return false;
  if (level < rules::kFirstHoverLevel) return packed_.has_value();
  return std::filesystem::exists(rules::levelFiles(root_, level, levelNumber_).levelFile);
}

Parsed<StoredLevel> LevelStore::load(int level) const {
  if (!rules::isLevel(level))
    return Parsed<StoredLevel>::fail("level " + std::to_string(level) + ": no such level");
  const rules::LevelFiles files = rules::levelFiles(root_, level, levelNumber_);
  StoredLevel out;
  out.level = level;
  if (level < rules::kFirstHoverLevel) {
    if (!packed_) return Parsed<StoredLevel>::fail(packedProblem_);
    out.source = files.levelFile.string() + " level " + std::to_string(level);
    // Entries count from 1: entry 1 is index 0.
    const rules::ShortLevelRecord& record = (*packed_)[files.levelEntry - 1];
    out.record = rules::toLongForm(record);
    auto board = rules::buildBoard(record, level, out.source);
    if (!board) return Parsed<StoredLevel>::fail(board.error);
    out.board = std::move(*board.value);
    // A missing hint does not fail the load; the level comes back with hintProblem saying why.
    if (!packedHints_) {
      out.hintProblem = packedHintsProblem_;
    } else if (const auto& hint = (*packedHints_)[files.hintEntry - 1]) {
      out.hint = *hint;
    } else {
      out.hintProblem = files.hintFile.string() + ": level " + std::to_string(level) + " has no hint";
    }
    return Parsed<StoredLevel>::ok(std::move(out));
  }
  out.source = files.levelFile.string();
  const auto text = readTextFile(files.levelFile);
  if (!text) return Parsed<StoredLevel>::fail(out.source + ": no such file");
  auto record = rules::readLongLevelRecord(*text, out.source);
  if (!record) return Parsed<StoredLevel>::fail(record.error);
  out.record = std::move(*record.value);
  auto board = rules::buildBoard(out.record, level, out.source);
  if (!board) return Parsed<StoredLevel>::fail(board.error);
  out.board = std::move(*board.value);
  out.hint = rules::hintOrNone(readTextFile(files.hintFile), files.hintFile.string(), &out.hintProblem);
  return Parsed<StoredLevel>::ok(std::move(out));
}

// Order and repeats are kept: "7,281-283,7" gives 7, 281, 282, 283, 7. One bad part empties the
// whole list, so an empty result always means an error.
std::vector<int> parseLevelList(const std::string& text, std::string* error) {
  std::vector<int> levels;
  std::stringstream parts(text);
  std::string part;
  // The end pointer check refuses trailing characters, as in "12a".
  const auto number = [](std::string_view s, int& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && rules::isLevel(out);
  };
  while (std::getline(parts, part, ',')) {
    const auto dash = part.find('-');
    int from = 0;
    int to = 0;
    // A single number is read into both ends, so "12" becomes the range 12 to 12. A reversed range
    // such as "300-281" is refused.
    const bool ok = dash == std::string::npos
                        ? number(part, from) && number(part, to)
                        : number(std::string_view(part).substr(0, dash), from) &&
                              number(std::string_view(part).substr(dash + 1), to) && from <= to;
    if (!ok) {
      if (error != nullptr) *error = "\"" + part + "\" is not a level or a range of levels from 1 to 400";
      return {};
    }
    for (int level = from; level <= to; ++level) levels.push_back(level);
  }
  if (levels.empty() && error != nullptr) *error = "no levels named";
  return levels;
}

}  // namespace zembrio::tools
