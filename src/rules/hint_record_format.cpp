/*
 * Turns hint records from JSON text into HintRecord values and back. Both readers parse the text
 * and pass each record object to readHint, which checks it while filling it in, and
 * format::guarded wraps the whole read to give a Parsed result. Both writers go through writeHint,
 * so a lone record and an entry of the array have the same form. hintOrNone sits on top for
 * callers that want a hint or nothing.
 */
#include "rules/hint_record_format.h"

#include <cstdlib>
#include <utility>

#include "rules/cells.h"
#include "rules/level_format.h"
#include "rules/level_format_json.h"

namespace zembrio::rules {

using format::Json;
using format::OrderedJson;
using format::Where;

namespace {

constexpr const char* kIdKeys[kHintVehicles] = {"hintCar1Id", "hintCar2Id", "hintCar3Id"};
constexpr const char* kLineKeys[kHintVehicles] = {"linesCar1", "linesCar2", "linesCar3"};

// Row and column distances must add up to 1, which rules out the same cell (0) and a diagonal (2).
// Comparing cell numbers would not do: on a grid 11 wide, 11 and 12 are consecutive but lie at
// opposite ends of two rows, giving 1 + 10.
bool areNeighbours(int a, int b) {
  const int dr = std::abs(cellRow(a) - cellRow(b));
  const int dc = std::abs(cellColumn(a) - cellColumn(b));
  return dr + dc == 1;
}

void requireEmptyArray(const Json& record, std::string_view key, const Where& where) {
  const Json& value = format::require(record, key, where);
  if (!value.isArray() || !value.empty())
    where.key(key).fail("expected an empty array, got " + format::describe(value));
}

HintRecord readHint(const Json& record, const Where& where) {
  format::requireObject(record, where);
  // The vehicle keys are required one by one below, but an extra key would otherwise be dropped
  // without a word.
  format::rejectUnknownKeys(record,
                            {"hintCar1Id", "hintCar2Id", "hintCar3Id", "linesCar1", "linesCar2", "linesCar3",
                             "copterId", "linesCopter"},
                            where);
  HintRecord hint;
  for (int v = 0; v < kHintVehicles; ++v) {
    const Where idAt = where.key(kIdKeys[v]);
    const int id = format::readWholeNumber(format::require(record, kIdKeys[v], where), 0, kCellCount, idAt);
    // Looks only at earlier slots, which are already stored. Id 0 means no vehicle and may repeat:
    // 57, 0, 0 passes, while 57, 0, 57 fails at the third slot and names hintCar1Id.
    for (int u = 0; u < v; ++u) {
      if (id != 0 && hint.hintCarId[u] == id)
        idAt.fail("names the same vehicle as " + std::string(kIdKeys[u]));
    }
    hint.hintCarId[v] = id;

    const Where linesAt = where.key(kLineKeys[v]);
    const Json& lines = format::requireArray(format::require(record, kLineKeys[v], where), linesAt);
    if (id == 0 && !lines.empty())
      linesAt.fail("a route without a vehicle (" + std::string(kIdKeys[v]) + " is 0)");
    // The start cell counts as the cell before the first step and is not itself part of the route.
    // From 57, the cells 58, 69 pass; 58, 70 fail at the second, which is diagonal to 58.
    int previous = id;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Where at = linesAt.index(i);
      const int cell = format::readWholeNumber(lines[i], 1, kCellCount, at);
      if (!areNeighbours(previous, cell)) {
        at.fail("cell " + std::to_string(cell) + " is not next to cell " + std::to_string(previous));
      }
      hint.linesCar[v].push_back(cell);
      previous = cell;
    }
  }
  // The copter keys come as a pair or not at all: if either is there, both must be present and
  // empty. Only their presence is kept, so that writeHint can put them back.
  const bool hasCopterId = format::find(record, "copterId") != nullptr;
  const bool hasLinesCopter = format::find(record, "linesCopter") != nullptr;
  if (hasCopterId || hasLinesCopter) {
    requireEmptyArray(record, "copterId", where);
    requireEmptyArray(record, "linesCopter", where);
    hint.copterKeys = true;
  }
  return hint;
}

OrderedJson writeHint(const HintRecord& hint) {
  OrderedJson out = OrderedJson::object();
  for (int v = 0; v < kHintVehicles; ++v) out[kIdKeys[v]] = hint.hintCarId[v];
  for (int v = 0; v < kHintVehicles; ++v) out[kLineKeys[v]] = hint.linesCar[v];
  if (hint.copterKeys) {
    out["copterId"] = OrderedJson::array();
    out["linesCopter"] = OrderedJson::array();
  }
  return out;
}

}  // namespace

Parsed<HintRecord> readHintRecord(std::string_view text, std::string_view source) {
  return format::guarded<HintRecord>(source,
                                     [&] { return readHint(format::parseText(text).root(), Where()); });
}

Parsed<std::vector<std::optional<HintRecord>>> readHintData(std::string_view text, std::string_view source) {
  return format::guarded<std::vector<std::optional<HintRecord>>>(source, [&] {
    // Named so that it outlives the loop, since data and its entries point into it.
    const format::JsonDocument document = format::parseText(text);
    const Json& data = document.root();
    format::requirePackedArray(data, "hint records");
    std::vector<std::optional<HintRecord>> hints;
    hints.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i].isNull()) {
        // The null keeps its place, because the position gives the level; skipping it would shift
        // every later hint.
        hints.emplace_back(std::nullopt);
      } else {
        hints.emplace_back(readHint(data[i], Where::level(static_cast<int>(i + 1))));
      }
    }
    return hints;
  });
}

std::string writeHintRecord(const HintRecord& hint) { return format::dumpCompact(writeHint(hint)) + "\n"; }

std::string writeHintData(const std::vector<std::optional<HintRecord>>& hints) {
  std::vector<std::string> lines;
  lines.reserve(hints.size());
  for (const auto& hint : hints) lines.push_back(hint ? format::dumpCompact(writeHint(*hint)) : "null");
  return format::arrayOfLines(lines);
}

std::optional<HintRecord> hintOrNone(const std::optional<std::string>& text, std::string_view source,
                                     std::string* problem) {
  if (!text) {
    if (problem != nullptr) *problem = std::string(source) + ": no such file";
    return std::nullopt;
  }
  Parsed<HintRecord> parsed = readHintRecord(*text, source);
  if (problem != nullptr) *problem = parsed.error;
  // A member is not moved out implicitly on return, so the move is spelled out to spare copying
  // the routes.
  return std::move(parsed.value);
}

}  // namespace zembrio::rules
