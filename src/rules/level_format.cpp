/*
 * Converts level records between JSON text and C++ structs, in a short form that keys vehicles and
 * crates by cell number and a long form that lists them cell by cell. A public reader parses the
 * text and hands the root to readShort or readLong, which go down through shared helpers for
 * tiles, vehicles and cell colours and carry a Where that names the current place. The first bad
 * value throws a Fault, which format::guarded turns into a failed Parsed, so no half-read record
 * gets out. Writers build an OrderedJson in a fixed key order and dump it without checking the
 * values.
 */
#include "rules/level_format.h"

#include <utility>

#include "rules/board.h"
#include "rules/cells.h"
#include "rules/types.h"
#include "rules/level_format_json.h"

namespace zembrio::rules {

using format::Json;
using format::OrderedJson;
using format::Where;

namespace {

// There is no empty string here, so an entry in a cell-keyed object must name a colour; a cell
// without a crate simply has no entry.
constexpr std::string_view kCrateColors[] = {"red", "yellow", "blue", "green"};
// The crate colours plus the empty string, which stands for an empty vehicle slot and, in the long
// form's cargo array, for a cell without a crate. A new crate colour has to go into both lists, or
// one form would refuse what the other takes.
constexpr std::string_view kSlotColors[] = {"", "red", "yellow", "blue", "green"};
constexpr std::string_view kVehicleColors[] = {"red", "yellow", "blue", "green", "white", "pink", "black"};
constexpr std::string_view kFacings[] = {"up", "right", "down", "left"};
constexpr std::string_view kSwitchColors[] = {"violet", "pink", "orange", "cream"};
// Neither state list holds the empty string, nor does kSwitchColors, which is what makes a
// half-filled bridge or button fail in readSwitch.
constexpr std::string_view kBridgeStates[] = {"open", "closed"};
constexpr std::string_view kButtonStates[] = {"up", "down"};
constexpr std::string_view kPlainMaterials[] = {"grass", "grass2", "road", "water",
                                                "red",   "yellow", "blue", "green"};

// How the two forms spell a tile and a vehicle; the rest of their reading is the same.
struct Spelling {
  std::string_view material;
  std::string_view shape;
  std::string_view vehicleColor;
  std::string_view facing;
  // Also steers the writers: when true, empty material, shape and cargo fields are left out of the
  // output.
  bool codes;  // the short form's material and shape codes are allowed
};
// The key d is the shape in a tile and the facing in a vehicle. The two sit in separate objects,
// so they do not clash.
constexpr Spelling kShortSpelling{"m", "d", "c", "d", true};
constexpr Spelling kLongSpelling{"material", "direction", "color", "direction", false};

// Checks a tile's material and shape as the board builder will read them; true for a road.
bool checkTileValues(const std::string& materialAsWritten, const std::string& shapeAsWritten,
                     const Spelling& spelling, const Where& where) {
  // The expanded name serves the checks alone. The tile keeps the string as written, so writing it
  // back gives the same code.
  std::string_view material = spelling.codes ? materialName(materialAsWritten) : materialAsWritten;
  // Whatever is still empty at this point is checked as grass.
  if (material.empty()) material = "grass";
  std::string_view shape = spelling.codes ? shapeName(shapeAsWritten) : shapeAsWritten;
  // Has to come before the plain list, which knows water by its bare name and would reject a
  // material with a shape in it.
  if (splitWaterMaterial(material, shape)) {
    // The shape in the material wins; whatever the shape field holds is a leftover.
    if (!format::isOneOf(shape, kWaterShapeNames))
      where.key(spelling.material).fail("unknown water shape in " + materialAsWritten);
    // Water is not a road, so readSwitch will refuse a bridge or button on this tile.
    return false;
  }
  if (!format::isOneOf(material, kPlainMaterials)) {
    where.key(spelling.material)
        .fail("unknown material " + format::dumpCompact(OrderedJson(materialAsWritten)));
  }
  if (material == "road") {
    // Roads have shapes of their own, the ones parseShape understands, and are not held to the
    // water shape names.
    if (!parseShape(shape)) {
      where.key(spelling.shape).fail("unknown road shape " + format::dumpCompact(OrderedJson(shapeAsWritten)));
    }
    return true;
  }
  // The other plain materials, grass and the colours as well as bare water, share the water shape
  // names.
  if (!format::isOneOf(shape, kWaterShapeNames)) {
    where.key(spelling.shape).fail("unknown shape " + format::dumpCompact(OrderedJson(shapeAsWritten)));
  }
  return false;
}

// A bridge or a button: the colour and the state come together, and only on a road.
void readSwitch(const Json* colorField, const Json* stateField, std::string_view colorKey,
                std::string_view stateKey, format::Names states, bool isRoad, std::string& color,
                std::string& state, const Where& where) {
  // Absent and empty fields both give an empty string, so the pair has three outcomes: both empty
  // means no bridge or button, both filled are checked, and one alone fails. With the colour
  // violet and no state, the early return is passed over and the state check rejects the empty
  // string.
  color = format::readOptionalString(colorField, colorKey, where);
  state = format::readOptionalString(stateField, stateKey, where);
  if (color.empty() && state.empty()) return;
  // Tested before the values, so a bridge on grass is reported as misplaced even if its colour is
  // misspelt too.
  if (!isRoad) where.key(colorKey).fail("a bridge or button must stand on a road");
  format::requireOneOf(color, kSwitchColors, where.key(colorKey));
  format::requireOneOf(state, states, where.key(stateKey));
}

// Both forms' tiles hold the same six strings in the same order (material, shape, bridge colour
// and state, button colour and state), and both vehicles the same five: one reader serves both.
template <class Tile>
Tile readTile(const Json& entry, const Spelling& spelling, const Where& where) {
  format::requireObject(entry, where);
  // The order matters twice: field[i] belongs to keys[i], and both follow the order of the tile's
  // members bound below.
  const std::array<std::string_view, 6> keys = {spelling.material, spelling.shape, "bridgeColor",
                                                "bridgeStatus",    "buttonColor",  "buttonStatus"};
  const auto field = format::pickFields(entry, keys, where);
  Tile tile{};
  // The binding goes by member order. All six are strings, so swapping two members in the struct
  // would still compile but would put values under the wrong names.
  auto& [material, shape, bridgeColor, bridgeStatus, buttonColor, buttonStatus] = tile;
  material = format::readOptionalString(field[0], keys[0], where);
  shape = format::readOptionalString(field[1], keys[1], where);
  // Must follow the reading of both strings and precede the switches, which need to know whether
  // the tile is a road.
  const bool isRoad = checkTileValues(material, shape, spelling, where);
  readSwitch(field[2], field[3], keys[2], keys[3], kBridgeStates, isRoad, bridgeColor, bridgeStatus, where);
  readSwitch(field[4], field[5], keys[4], keys[5], kButtonStates, isRoad, buttonColor, buttonStatus, where);
  return tile;
}

// The mirror of readTile, putting the strings out as stored. The ordered JSON type keeps keys in
// the order of these assignments, so equal tiles give equal text.
template <class Tile>
OrderedJson writeTile(const Tile& tile, const Spelling& spelling) {
  const auto& [material, shape, bridgeColor, bridgeStatus, buttonColor, buttonStatus] = tile;
  OrderedJson out = OrderedJson::object();
  // The editor always writes both; the packed form leaves out what is empty.
  if (!spelling.codes || !material.empty()) out[std::string(spelling.material)] = material;
  if (!spelling.codes || !shape.empty()) out[std::string(spelling.shape)] = shape;
  // In both forms bridge and button fields are left out when empty; readTile turns a missing field
  // back into an empty string.
  if (!bridgeColor.empty()) out["bridgeColor"] = bridgeColor;
  if (!bridgeStatus.empty()) out["bridgeStatus"] = bridgeStatus;
  if (!buttonColor.empty()) out["buttonColor"] = buttonColor;
  if (!buttonStatus.empty()) out["buttonStatus"] = buttonStatus;
  return out;
}

// Colour and facing must be present, while the three slots may be missing and then count as empty.
// The slots are checked independently, so a vehicle with cargo1 empty and cargo2 loaded is
// accepted.
template <class Vehicle>
Vehicle readVehicle(const Json& entry, const Spelling& spelling, const Where& where) {
  format::requireObject(entry, where);
  const std::array<std::string_view, 5> keys = {spelling.vehicleColor, spelling.facing, "cargo1", "cargo2",
                                                "cargo3"};
  const auto field = format::pickFields(entry, keys, where);
  Vehicle vehicle{};
  auto& [color, facing, cargo1, cargo2, cargo3] = vehicle;
  color = format::readString(format::require(field[0], keys[0], where), where.key(keys[0]));
  format::requireOneOf(color, kVehicleColors, where.key(keys[0]));
  facing = format::readString(format::require(field[1], keys[1], where), where.key(keys[1]));
  format::requireOneOf(facing, kFacings, where.key(keys[1]));
  cargo1 = format::readOptionalString(field[2], keys[2], where);
  cargo2 = format::readOptionalString(field[3], keys[3], where);
  cargo3 = format::readOptionalString(field[4], keys[4], where);
  format::requireOneOf(cargo1, kSlotColors, where.key("cargo1"));
  format::requireOneOf(cargo2, kSlotColors, where.key("cargo2"));
  format::requireOneOf(cargo3, kSlotColors, where.key("cargo3"));
  return vehicle;
}

// Colour and facing go out in both forms, because readVehicle refuses a vehicle without them.
template <class Vehicle>
OrderedJson writeVehicle(const Vehicle& vehicle, const Spelling& spelling) {
  const auto& [color, facing, cargo1, cargo2, cargo3] = vehicle;
  OrderedJson out = OrderedJson::object();
  out[std::string(spelling.vehicleColor)] = color;
  out[std::string(spelling.facing)] = facing;
  // The editor writes all three slots; the packed form only loaded ones.
  if (!spelling.codes || !cargo1.empty()) out["cargo1"] = cargo1;
  if (!spelling.codes || !cargo2.empty()) out["cargo2"] = cargo2;
  if (!spelling.codes || !cargo3.empty()) out["cargo3"] = cargo3;
  return out;
}

// `tiles`, `cars` and `cargo` hold one entry per cell, or none at all.
const Json& requireCellArray(const Json& record, std::string_view key, const Where& where) {
  // The key itself has to be there; an empty array is the way to say none. The returned reference
  // points into the parsed document, so it must not outlive it.
  const Json& array = format::requireArray(format::require(record, key, where), where.key(key));
  if (!array.empty() && array.size() != static_cast<std::size_t>(kCellCount)) {
    where.key(key).fail("expected 121 entries (one per cell) or none, got " + std::to_string(array.size()));
  }
  return array;
}

template <class Tile>
std::vector<Tile> readTiles(const Json& record, const Spelling& spelling, const Where& where) {
  const Json& array = requireCellArray(record, "tiles", where);
  std::vector<Tile> tiles;
  tiles.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    // Position i in the array is cell i + 1, and cell(i) reports both: a fault in the sixth tile
    // is placed at `tiles`[5] (cell 6).
    tiles.push_back(readTile<Tile>(array[i], spelling, where.key("tiles").cell(i)));
  }
  return tiles;
}

template <class Tile>
OrderedJson writeTiles(const std::vector<Tile>& tiles, const Spelling& spelling) {
  OrderedJson out = OrderedJson::array();
  for (const Tile& tile : tiles) out.push_back(writeTile(tile, spelling));
  return out;
}

// A cell-keyed object of colours (`cargo` of the short form, `dropPoints` of both).
std::map<int, std::string> readCellColors(const Json& value, const Where& where) {
  format::requireObject(value, where);
  std::map<int, std::string> out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // readCellKey takes one spelling per cell, so two different keys cannot meet in the map, where
    // emplace would silently keep the first.
    const int cell = format::readCellKey(value.keyAt(i), where);
    const Where at = where.key(value.keyAt(i));
    std::string color = format::readString(value[i], at);
    format::requireOneOf(color, kCrateColors, at);
    out.emplace(cell, std::move(color));
  }
  return out;
}

// The map runs in numeric order, so cell 7 is written before cell 12, which sorting the keys as
// text would turn round. The same colours thus give the same text whatever order they were read
// in.
OrderedJson writeCellColors(const std::map<int, std::string>& colors) {
  OrderedJson out = OrderedJson::object();
  for (const auto& [cell, color] : colors) out[std::to_string(cell)] = color;
  return out;
}

std::map<int, std::string> readDropPoints(const Json& record, const Where& where) {
  const Json* value = format::find(record, "dropPoints");
  return value == nullptr ? std::map<int, std::string>() : readCellColors(*value, where.key("dropPoints"));
}

// Absent reads as 0. Integral floats pass readWholeNumber, so 1.0 is read as 1, while 0.5 or 2 is
// a fault.
int readMaxPlayerDropPoints(const Json& record, const Where& where) {
  const Json* value = format::find(record, "maxPlayerDropPoints");
  return value == nullptr ? 0 : format::readWholeNumber(*value, 0, 1, where.key("maxPlayerDropPoints"));
}

// Unknown keys are looked for first, so a misspelt cars is reported as an unknown key and not as a
// missing field. The keys tiles, cars and cargo must be present; the other two may be absent.
ShortLevelRecord readShort(const Json& record, const Where& where) {
  format::requireObject(record, where);
  format::rejectUnknownKeys(record, {"tiles", "cars", "cargo", "dropPoints", "maxPlayerDropPoints"}, where);
  ShortLevelRecord out;
  out.tiles = readTiles<ShortTile>(record, kShortSpelling, where);
  const Where carsAt = where.key("cars");
  const Json& cars = format::requireObject(format::require(record, "cars", where), carsAt);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const int cell = format::readCellKey(cars.keyAt(i), carsAt);
    out.cars.emplace(cell, readVehicle<ShortVehicle>(cars[i], kShortSpelling, carsAt.key(cars.keyAt(i))));
  }
  out.cargo = readCellColors(format::require(record, "cargo", where), where.key("cargo"));
  out.dropPoints = readDropPoints(record, where);
  out.maxPlayerDropPoints = readMaxPlayerDropPoints(record, where);
  return out;
}

// Tiles go out by position, vehicles and crates under their cell numbers. Empty containers are
// written too, since readShort insists on finding tiles, cars and cargo.
OrderedJson writeShort(const ShortLevelRecord& record) {
  OrderedJson out = OrderedJson::object();
  out["tiles"] = writeTiles(record.tiles, kShortSpelling);
  OrderedJson cars = OrderedJson::object();
  for (const auto& [cell, car] : record.cars) cars[std::to_string(cell)] = writeVehicle(car, kShortSpelling);
  out["cars"] = std::move(cars);
  out["cargo"] = writeCellColors(record.cargo);
  out["dropPoints"] = writeCellColors(record.dropPoints);
  out["maxPlayerDropPoints"] = record.maxPlayerDropPoints;
  return out;
}

std::optional<LongVehicle> readLongCar(const Json& entry, const Where& where) {
  // An empty entry is spelt {} or []; both mean no vehicle.
  if ((entry.isObject() || entry.isArray()) && entry.empty()) return std::nullopt;
  // Other kinds, null included, also end up here and are reported by the object check in
  // readVehicle.
  return readVehicle<LongVehicle>(entry, kLongSpelling, where);
}

// Here cars and cargo are arrays by position, and their indices match those of tiles. Any of the
// three may be empty while the others are full, so code that indexes one cannot go by the size of
// another.
LongLevelRecord readLong(const Json& record, const Where& where) {
  format::requireObject(record, where);
  format::rejectUnknownKeys(record, {"tiles", "cars", "cargo", "dropPoints", "maxPlayerDropPoints", "copter"},
                            where);
  LongLevelRecord out;
  out.tiles = readTiles<LongTile>(record, kLongSpelling, where);
  const Json& cars = requireCellArray(record, "cars", where);
  out.cars.reserve(cars.size());
  for (std::size_t i = 0; i < cars.size(); ++i)
    out.cars.push_back(readLongCar(cars[i], where.key("cars").cell(i)));
  const Json& cargo = requireCellArray(record, "cargo", where);
  out.cargo.reserve(cargo.size());
  for (std::size_t i = 0; i < cargo.size(); ++i) {
    const Where at = where.key("cargo").cell(i);
    std::string color = format::readString(cargo[i], at);
    format::requireOneOf(color, kSlotColors, at);
    out.cargo.push_back(std::move(color));
  }
  out.dropPoints = readDropPoints(record, where);
  out.maxPlayerDropPoints = readMaxPlayerDropPoints(record, where);
  // An absent copter leaves the record's default in place. Numbers and strings are not taken for
  // booleans.
  if (const Json* copter = format::find(record, "copter")) {
    if (!copter->isBoolean())
      where.key("copter").fail("expected true or false, got " + format::describe(*copter));
    out.copter = copter->asBoolean();
  }
  return out;
}

OrderedJson writeLong(const LongLevelRecord& record) {
  OrderedJson out = OrderedJson::object();
  out["tiles"] = writeTiles(record.tiles, kLongSpelling);
  OrderedJson cars = OrderedJson::array();
  // A cell without a vehicle still gets an entry, an empty object, or the vehicles after it would
  // move to the wrong cells. readLongCar reads it back as no vehicle.
  for (const auto& car : record.cars)
    cars.push_back(car ? writeVehicle(*car, kLongSpelling) : OrderedJson::object());
  out["cars"] = std::move(cars);
  out["cargo"] = record.cargo;
  out["dropPoints"] = writeCellColors(record.dropPoints);
  out["maxPlayerDropPoints"] = record.maxPlayerDropPoints;
  if (record.copter) out["copter"] = true;
  return out;
}

}  // namespace

// The temporary document lives until readShort has returned, and the strings read from it are
// copies, so the result does not depend on it.
Parsed<ShortLevelRecord> readShortLevelRecord(std::string_view text, std::string_view source) {
  return format::guarded<ShortLevelRecord>(
      source, [&] { return readShort(format::parseText(text).root(), Where()); });
}

Parsed<std::vector<ShortLevelRecord>> readLevelData(std::string_view text, std::string_view source) {
  return format::guarded<std::vector<ShortLevelRecord>>(source, [&] {
    // Kept in a named variable because data refers into it until the loop ends.
    const format::JsonDocument document = format::parseText(text);
    const Json& data = document.root();
    // The count is checked before the records, so a file of the wrong length gives this message
    // and not one about some level.
    format::requirePackedArray(data, "level records");
    std::vector<ShortLevelRecord> records;
    records.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      // Index 0 is reported as level 1. The first bad record fails the whole file, and the records
      // read before it are dropped.
      records.push_back(readShort(data[i], Where::level(static_cast<int>(i + 1))));
    }
    return records;
  });
}

std::string writeShortLevelRecord(const ShortLevelRecord& record) {
  return format::dumpCompact(writeShort(record)) + "\n";
}

// The count is not checked here: the list needs all 280 levels for readLevelData to accept the
// result.
std::string writeLevelData(const std::vector<ShortLevelRecord>& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const ShortLevelRecord& record : records) lines.push_back(format::dumpCompact(writeShort(record)));
  return format::arrayOfLines(lines);
}

Parsed<LongLevelRecord> readLongLevelRecord(std::string_view text, std::string_view source) {
  return format::guarded<LongLevelRecord>(source,
                                          [&] { return readLong(format::parseText(text).root(), Where()); });
}

std::string writeLongLevelRecord(const LongLevelRecord& record) {
  return format::dumpCompact(writeLong(record)) + "\n";
}

LongLevelRecord emptyLongLevelRecord() { return LongLevelRecord{}; }

LongLevelRecord longLevelOrEmpty(const std::optional<std::string>& text, std::string_view source,
                                 std::string* problem) {
  if (!text) {
    if (problem != nullptr) *problem = std::string(source) + ": no such file";
    return emptyLongLevelRecord();
  }
  Parsed<LongLevelRecord> parsed = readLongLevelRecord(*text, source);
  // Assigned after a good read as well, so a message left over from an earlier call is
  // overwritten.
  if (problem != nullptr) *problem = parsed.error;
  return parsed ? std::move(*parsed.value) : emptyLongLevelRecord();
}

}  // namespace zembrio::rules
