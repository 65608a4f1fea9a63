#pragma once
// Readers and writers of the level files. Readers take the file's text and a source name (the
// file's path, for messages) and return the record or a message naming the file and the fault:
// which entry, which field, what was expected. Nothing from outside can make them crash or
// throw. Writers produce what the readers accept and always read back equal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/level_format_result.h"
#include "rules/level_record.h"

namespace zembrio::rules {

inline constexpr int kPackedLevelCount = 280;

// One short-form record (a JSON object).
Parsed<ShortLevelRecord> readShortLevelRecord(std::string_view text, std::string_view source);
// "leveldata4.dat": exactly 280 records, level 1 first. Messages say "level N".
Parsed<std::vector<ShortLevelRecord>> readLevelData(std::string_view text, std::string_view source);
std::string writeShortLevelRecord(const ShortLevelRecord& record);
// One record a line, so that a change to one level is a one-line change.
std::string writeLevelData(const std::vector<ShortLevelRecord>& records);

// One long-form level file, as the level editor writes it.
Parsed<LongLevelRecord> readLongLevelRecord(std::string_view text, std::string_view source);
std::string writeLongLevelRecord(const LongLevelRecord& record);

// What a missing level file gives: no tiles, vehicles, crates or drop points (an all-grass board).
LongLevelRecord emptyLongLevelRecord();
// The game's reading of a level file: a missing file (nullopt) or one that does not decode gives
// the empty record. A fault, if any, is put into *problem for the developer's console.
LongLevelRecord longLevelOrEmpty(const std::optional<std::string>& text, std::string_view source,
                                 std::string* problem = nullptr);

}  // namespace zembrio::rules
