/*
 * Loads hints and boards from resource files and answers lookups by level number. Hints and packed
 * boards sit in vectors indexed by level - 1, filled by two separate load calls, and the lookups
 * return pointers into them that a later load invalidates. Levels after the packed range have
 * their board file read again on each request. Load errors come back as text, where an empty
 * string means success.
 */
#include "core/level_data.h"

#include "engine/json_util.h"
#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"

namespace zembrio::core {

namespace {

std::string fileName(const std::filesystem::path& p) { return p.generic_string(); }

// The JSON library's message names the line, column and what it expected; its own tag says nothing.
std::string withoutLibraryTag(std::string message) {
  // Both the prefix and the closing bracket must be there before text is cut:
  // "[json.exception.parse_error.101] parse error" becomes "parse error", and other messages pass
  // through whole.
  if (const auto tagEnd = message.find("] "); message.starts_with("[json") && tagEnd != std::string::npos) {
    message.erase(0, tagEnd + 2);
  }
  return message;
}

}  // namespace

std::string LevelData::loadHintData() {
  // The slots are made before the first read, so after an early return a lookup finds an empty
  // slot instead of indexing past the end.
  hints_.assign(rules::kLevelCount, std::nullopt);
  problems_.clear();
  const std::string packedName = "vihjedata3.dat";
  engine::FileResult packedText = files_.read(engine::FileRoot::Resource, packedName);
  if (!packedText.ok()) return packedText.error;
  engine::JsonResult packed = engine::parseJson(packedText.text);
  if (!packed.ok()) return packedName + ": not valid JSON: " + withoutLibraryTag(packed.error);
  const engine::Json& entries = packed.value;
  // Records carry their level by position, so a wrong count could shift hints to other levels; the
  // whole file is refused instead.
  if (!entries.is_array() || entries.size() != static_cast<size_t>(rules::kLastPackedLevel)) {
    return packedName + ": expected an array of " + std::to_string(rules::kLastPackedLevel) +
           " hint records, one per level from 1, got " +
           (entries.is_array() ? std::to_string(entries.size()) + " entries"
                               : std::string(entries.type_name()));
  }
  for (int level = 1; level <= rules::kLastPackedLevel; ++level) {
    const engine::Json& entry = entries[level - 1];
    const std::string where = packedName + ": level " + std::to_string(level);
    if (!entry.is_object()) return where + ": expected a hint record (an object), got " + entry.type_name();
    // A record the replay could not follow is no record: that level has no hint.
    auto hint = rules::readHintRecord(entry.dump(), where);
    if (hint) {
      hints_[level - 1] = std::move(*hint.value);
    } else {
      problems_.push_back(hint.error);
    }
  }
  for (int level = rules::kFirstHoverLevel; level <= rules::kLevelCount; ++level) {
    rules::LevelFiles where = rules::levelFiles({}, level, levelNumbers_);
    const std::string name = fileName(where.hintFile);
    engine::FileResult text = files_.read(engine::FileRoot::Resource, name);
    // A missing hint file is skipped without a note, while other read failures are listed in
    // problems_; the loop goes on either way.
    if (text.status == engine::FileStatus::NotFound) continue;
    if (!text.ok()) {
      problems_.push_back(text.error);
      continue;
    }
    std::string problem;
    hints_[level - 1] = rules::hintOrNone(text.text, name, &problem);
    if (!problem.empty()) problems_.push_back(problem);
  }
  return {};
}

std::string LevelData::loadLevelData() {
  const std::string name = "leveldata4.dat";
  engine::FileResult text = files_.read(engine::FileRoot::Resource, name);
  if (!text.ok()) return text.error;
  auto records = rules::readLevelData(text.text, name);
  if (!records) return records.error;
  // The old boards are replaced after parsing has succeeded, so a failed reload leaves the earlier
  // ones in place.
  packed_ = std::move(*records.value);
  return {};
}

const rules::HintRecord* LevelData::hint(int level) const {
  // The emptiness test must come before the indexing, because the vector has no slots until
  // loadHintData has run.
  if (!rules::isLevel(level) || hints_.empty() || !hints_[level - 1]) return nullptr;
  return &*hints_[level - 1];
}

const rules::ShortLevelRecord* LevelData::packedRecord(int level) const {
  // The bound is the loaded count, so before loadLevelData even level 1 gives null, which board()
  // reports as data not loaded.
  if (level < 1 || level > static_cast<int>(packed_.size())) return nullptr;
  return &packed_[level - 1];
}

rules::Parsed<rules::LongLevelRecord> LevelData::longRecord(int level) const {
  if (level < rules::kFirstHoverLevel || level > rules::kLevelCount) {
    return rules::Parsed<rules::LongLevelRecord>::fail("level " + std::to_string(level) +
                                                       " has no level file");
  }
  const std::string name = fileName(rules::levelFiles({}, level, levelNumbers_).levelFile);
  engine::FileResult text = files_.read(engine::FileRoot::Resource, name);
  if (!text.ok()) return rules::Parsed<rules::LongLevelRecord>::fail(text.error);
  return rules::readLongLevelRecord(text.text, name);
}

// The refusals come before the changes, so false means progress is untouched. With one hint left,
// the first call leaves 0 and sets the flag; a repeat for that level returns false. Saving is left
// to the caller.
bool spendHint(Progress& progress, int level, bool hasHintRecord, bool dialogOpen) {
  if (!rules::isLevel(level) || !hasHintRecord || !dialogOpen) return false;
  if (progress.hintsLeft <= 0 || progress.hintPurchased[level]) return false;
  --progress.hintsLeft;
  progress.hintPurchased[level] = true;
  return true;
}

rules::Parsed<rules::Board> LevelData::board(int level) const {
  if (!rules::isLevel(level)) {
    return rules::Parsed<rules::Board>::fail("there is no level " + std::to_string(level));
  }
  if (level <= rules::kLastPackedLevel) {
    const rules::ShortLevelRecord* record = packedRecord(level);
    if (!record) return rules::Parsed<rules::Board>::fail("leveldata4.dat is not loaded");
    return rules::buildBoard(*record, level, "leveldata4.dat: level " + std::to_string(level));
  }
  auto record = longRecord(level);
  if (!record) return rules::Parsed<rules::Board>::fail(record.error);
  return rules::buildBoard(*record.value, level,
                           fileName(rules::levelFiles({}, level, levelNumbers_).levelFile));
}

}  // namespace zembrio::core
