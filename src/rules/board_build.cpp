/*
 * Turns a long or short level record into a Board, or into the message of the first fault it
 * reports. Both forms run through one build template: tiles first, then crates, level drop points
 * and vehicles, and last the open sides, which depend on the tiles being filled. A Builder carries
 * the source name and the error through the helpers, whose false return stops the work. The
 * overloads of namesOf, eachCrate and eachVehicle hide how the two forms differ.
 */
#include "rules/board_build.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zembrio::rules {
namespace {

// `source` is only a view, so the caller's text must outlive the Builder.
struct Builder {
  std::string_view source;
  std::string error;

  // Keeps the first message and ignores later ones. The result is false on every call, so a reader
  // can return it directly. With source "level", a fault on cell 7 begins "level: cell 7: "; cell
  // 0 leaves the cell part out.
  bool fail(int cell, const std::string& what) {
    if (error.empty()) {
      error = std::string(source) + ": " + (cell > 0 ? "cell " + std::to_string(cell) + ": " : "") + what;
    }
    return false;
  }
};

// White and Pink are refused along with None: they parse as colours, but no house, crate or level
// drop point may have them.
std::optional<Colour> houseOrCrateColour(std::string_view name) {
  const auto c = parseColour(name);
  if (!c || *c == Colour::None || *c == Colour::White || *c == Colour::Pink) return std::nullopt;
  return c;
}

// A bridge or a button: its colour and whether it starts open (up).
bool readKey(Builder& b, int cell, const Tile& t, const std::string& what, std::string_view colour,
             std::string_view status, const char* on, const char* off, KeyColour& key, bool& isOn) {
  // No colour means no bridge or button here; the status is then not looked at, and the tile keeps
  // its defaults.
  if (colour.empty()) return true;
  const auto parsed = parseKeyColour(colour);
  if (!parsed || *parsed == KeyColour::None)
    return b.fail(cell, "unknown " + what + " colour \"" + std::string(colour) + "\"");
  if (status != on && status != off) {
    return b.fail(cell, what + " status \"" + std::string(status) + "\" is neither " + on + " nor " + off);
  }
  // Relies on isRoad, so the tile's material must have been read before its keys.
  if (!t.isRoad) return b.fail(cell, "a " + what + " off the road");
  key = *parsed;
  isOn = status == on;
  return true;
}

// A tile of either form with its codes written out; the views point into the record.
struct TileNames {
  // Filled by position in namesOf. All six members have the same type, so a changed order would
  // still compile and mix up the values.
  std::string_view material;
  std::string_view direction;
  std::string_view bridgeColor;
  std::string_view bridgeStatus;
  std::string_view buttonColor;
  std::string_view buttonStatus;
};

TileNames namesOf(const LongTile& t) {
  return {t.material, t.direction, t.bridgeColor, t.bridgeStatus, t.buttonColor, t.buttonStatus};
}

// The short form holds material and shape as codes; turning them into names here lets readTile
// work on text alone.
TileNames namesOf(const ShortTile& t) {
  return {materialName(t.m), shapeName(t.d), t.bridgeColor, t.bridgeStatus, t.buttonColor, t.buttonStatus};
}

bool readTile(Builder& b, int cell, const TileNames& entry, Tile& t) {
  // A tile with no material is grass.
  std::string_view material = entry.material.empty() ? "grass" : entry.material;
  std::string_view direction = entry.direction;
  splitWaterMaterial(material, direction);
  if (material == "grass") {
    t.material = Material::Grass;
  } else if (material == "grass2") {
    t.material = Material::Grass2;
  } else if (material == "road") {
    t.material = Material::Road;
    t.isRoad = true;
    // A road of a shape the game does not know stays closed on every side.
    t.shape = parseShape(direction).value_or(Shape::None);
    t.isCrossing = t.shape == Shape::Cross;
  } else if (material == "water") {
    t.material = Material::Water;
    // A shape that is not in the table leaves waterShape at 0 and is no error, since only the
    // looks depend on it.
    for (std::size_t i = 0; i < std::size(kWaterShapeNames); ++i) {
      if (kWaterShapeNames[i] == direction) t.waterShape = static_cast<std::uint8_t>(i);
    }
  } else if (const auto house = houseOrCrateColour(material)) {
    // Tried after the terrain names, so any other material must be a house colour or the record is
    // refused.
    t.material = Material::House;
    t.houseColour = *house;
  } else {
    return b.fail(cell, "unknown material \"" + std::string(material) + "\"");
  }
  if (!readKey(b, cell, t, "bridge", entry.bridgeColor, entry.bridgeStatus, "open", "closed", t.bridgeColour,
               t.bridgeOpen) ||
      !readKey(b, cell, t, "button", entry.buttonColor, entry.buttonStatus, "up", "down", t.buttonColour,
               t.buttonUp)) {
    return false;
  }
  return true;
}

// Both forms' vehicles hold the same five strings in the same order: colour, facing, three slots.
template <class VehicleEntry>
bool readVehicle(Builder& b, int cell, const VehicleEntry& entry, Board& board) {
  // Binds by position and needs exactly five members: a sixth would stop this compiling, but two
  // swapped ones would be misread without notice.
  const auto& [color, direction, cargo1, cargo2, cargo3] = entry;
  Vehicle v;
  v.start = static_cast<Cell>(cell);
  // Vehicles have their own colour parser because they may be White or Pink, which
  // houseOrCrateColour refuses.
  const auto colour = parseVehicleColour(color);
  if (!colour || *colour == Colour::None) return b.fail(cell, "unknown vehicle colour \"" + color + "\"");
  v.colour = *colour;
  const auto facing = parseDirection(direction);
  if (!facing || *facing == Direction::None) {
    return b.fail(cell, "unknown vehicle direction \"" + direction + "\"");
  }
  v.originalDirection = *facing;
  const std::string* slots[3] = {&cargo1, &cargo2, &cargo3};
  for (int s = 0; s < 3; ++s) {
    // An empty slot keeps its place rather than being closed up: a crate named only in cargo2
    // lands in cargo[1]. Messages count the slots from 1.
    if (slots[s]->empty()) continue;
    const auto crate = houseOrCrateColour(*slots[s]);
    if (!crate)
      return b.fail(cell, "unknown crate colour \"" + *slots[s] + "\" in slot " + std::to_string(s + 1));
    v.cargo[s] = *crate;
  }
  if (addVehicle(board, v) < 0) {
    return b.fail(cell, "more than " + std::to_string(kMaxVehicles) + " vehicles");
  }
  return true;
}

// An empty list is accepted and means that nothing was given. Otherwise the size must be 121,
// which keeps the later [c - 1] lookups in range.
template <typename T>
bool cellOrdered(Builder& b, const std::vector<T>& entries, const char* key) {
  if (entries.empty() || entries.size() == static_cast<std::size_t>(kCellCount)) return true;
  return b.fail(0, std::string("`") + key + "` has " + std::to_string(entries.size()) + " entries, not " +
                       std::to_string(kCellCount));
}

// The long form lays crates and vehicles out by cell, the short form keys them by cell; both
// are visited in cell order, which is also the vehicles' run order. A visit returning false
// stops the walk.
template <class Visit>
bool eachCrate(const LongLevelRecord& record, Visit visit) {
  // Cell 1 is entry 0. The emptiness test in the condition ends the walk before an empty list is
  // indexed.
  for (int c = 1; c <= kCellCount && !record.cargo.empty(); ++c) {
    const std::string& name = record.cargo[c - 1];
    if (!name.empty() && !visit(c, name)) return false;
  }
  return true;
}

template <class Visit>
bool eachCrate(const ShortLevelRecord& record, Visit visit) {
  for (const auto& [cell, name] : record.cargo) {
    // Entries off the board or without a name are passed over without an error, unlike drop points
    // and vehicles off the board.
    if (isCell(cell) && !name.empty() && !visit(cell, name)) return false;
  }
  return true;
}

template <class Visit>
bool eachVehicle(const LongLevelRecord& record, Visit visit) {
  for (int c = 1; c <= kCellCount && !record.cars.empty(); ++c) {
    const auto& entry = record.cars[c - 1];
    if (entry && !entry->direction.empty() && !visit(c, *entry)) return false;
  }
  return true;
}

template <class Visit>
bool eachVehicle(const ShortLevelRecord& record, Visit visit) {
  for (const auto& [cell, car] : record.cars) {
    // Passes cells on unchecked; the short form's buildBoard has already refused those off the
    // board.
    if (!visit(cell, car)) return false;
  }
  return true;
}

template <class Record>
Parsed<Board> build(const Record& record, int levelNumber, std::string_view source) {
  Builder b{source, {}};
  auto failed = [&](int cell, const std::string& what) {
    b.fail(cell, what);
    return Parsed<Board>::fail(b.error);
  };
  Board board;
  // Level 280 is still an ordinary board and 281 the first hover one. openLoadedSides needs this
  // flag.
  board.hoverWorld = levelNumber > kLastPackedLevel;
  board.maxPlayerDropPoints = record.maxPlayerDropPoints;
  // List sizes are checked before anything below indexes into them.
  if (!cellOrdered(b, record.tiles, "tiles")) return Parsed<Board>::fail(b.error);
  // Only the long form has one entry per cell for cars and cargo; the short form's are keyed by
  // cell, so their count says nothing.
  if constexpr (std::is_same_v<Record, LongLevelRecord>) {
    if (!cellOrdered(b, record.cars, "cars") || !cellOrdered(b, record.cargo, "cargo"))
      return Parsed<Board>::fail(b.error);
  }
  // Without tiles in the record, the board keeps its default grass everywhere.
  for (int c = 1; c <= kCellCount && !record.tiles.empty(); ++c) {
    if (!readTile(b, c, namesOf(record.tiles[c - 1]), board.tile(static_cast<Cell>(c))))
      return Parsed<Board>::fail(b.error);
  }
  // The visit returns fail's false on a bad name, which ends the walk and leaves the message in
  // `b`.
  const bool cratesRead = eachCrate(record, [&](int cell, const std::string& name) {
    const auto crate = houseOrCrateColour(name);
    if (!crate) return b.fail(cell, "unknown crate colour \"" + name + "\"");
    board.tile(static_cast<Cell>(cell)).groundCargo = *crate;
    return true;
  });
  if (!cratesRead) return Parsed<Board>::fail(b.error);
  for (const auto& [cell, name] : record.dropPoints) {
    const auto colour = houseOrCrateColour(name);
    // Checked before the cell is used as an index. The number goes into the text, with 0 as the
    // cell, because it names no place on the board.
    if (!isCell(cell)) return failed(0, "drop point on cell " + std::to_string(cell));
    if (!colour) return failed(cell, "unknown drop point colour \"" + name + "\"");
    board.tile(static_cast<Cell>(cell)).dropPoint = {DropPointKind::Level, *colour};
  }
  if (!eachVehicle(record, [&](int cell, const auto& entry) { return readVehicle(b, cell, entry, board); }))
    return Parsed<Board>::fail(b.error);
  // Routes are still empty at this point, as openLoadedSides expects: addVehicle gives each
  // vehicle an empty one.
  openLoadedSides(board);
  return Parsed<Board>::ok(std::move(board));
}

}  // namespace

Parsed<Board> buildBoard(const LongLevelRecord& record, int levelNumber, std::string_view source) {
  return build(record, levelNumber, source);
}

Parsed<Board> buildBoard(const ShortLevelRecord& record, int levelNumber, std::string_view source) {
  // Every entry of the short form's `cars` is a vehicle; the long form marks one by its facing.
  for (const auto& [cell, car] : record.cars) {
    // These checks come before build, since the narrowing to Cell and the tile lookups there
    // assume a cell from 1 to 121.
    Builder b{source, {}};
    if (!isCell(cell))
      b.fail(0, "vehicle on cell " + std::to_string(cell));
    else if (car.d.empty())
      b.fail(cell, "vehicle without a direction");
    if (!b.error.empty()) return Parsed<Board>::fail(b.error);
  }
  // Read as it stands, codes and all: the same board as its long form, without the copy.
  return build(record, levelNumber, source);
}

}  // namespace zembrio::rules
