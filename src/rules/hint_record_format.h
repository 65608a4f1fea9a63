#pragma once
// Reader and writer of hint records: one per file for levels 281-400, an array of 280 in
// "vihjedata3.dat". Same contract as level_format.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/level_format_result.h"
#include "rules/level_record.h"

namespace zembrio::rules {

// One hint record (a JSON object). Beside types and ranges it checks what the replay relies on:
// every route step goes to a 4-neighbour (the first from the vehicle's start cell), a route
// belongs to a vehicle (no cells under id 0), and no vehicle is named twice.
Parsed<HintRecord> readHintRecord(std::string_view text, std::string_view source);
// "vihjedata3.dat": exactly 280 entries, level 1 first; a null entry is a level without a hint.
Parsed<std::vector<std::optional<HintRecord>>> readHintData(std::string_view text, std::string_view source);
std::string writeHintRecord(const HintRecord& hint);
// One record a line; a level without a hint is written as null.
std::string writeHintData(const std::vector<std::optional<HintRecord>>& hints);

// The game's reading of a per-level hint file: missing (nullopt) or undecodable gives no hint; the
// fault, if any, goes to *problem.
std::optional<HintRecord> hintOrNone(const std::optional<std::string>& text, std::string_view source,
                                     std::string* problem = nullptr);

}  // namespace zembrio::rules
