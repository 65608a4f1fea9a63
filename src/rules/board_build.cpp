#include "rules/board_build.h"

#include <string>

namespace zembrio::rules {
namespace {

struct Builder {
  std::string_view source;
  std::string error;

  bool fail(int cell, const std::string& what) {
    if (error.empty()) {
      error = std::string(source) + ": " + (cell > 0 ? "cell " + std::to_string(cell) + ": " : "") + what;
    }
    return false;
  }
};

std::optional<Colour> houseOrCrateColour(std::string_view name) {
  const auto c = parseColour(name);
  if (!c || *c == Colour::None || *c == Colour::White || *c == Colour::Pink) return std::nullopt;
  return c;
}

// A bridge or a button: its colour and whether it starts open (up).
bool readKey(Builder& b, int cell, const Tile& t, const std::string& what, const std::string& colour,
             const std::string& status, const char* on, const char* off, KeyColour& key, bool& isOn) {
  if (colour.empty()) return true;
  const auto parsed = parseKeyColour(colour);
  if (!parsed || *parsed == KeyColour::None)
    return b.fail(cell, "unknown " + what + " colour \"" + colour + "\"");
  if (status != on && status != off) {
    return b.fail(cell, what + " status \"" + status + "\" is neither " + on + " nor " + off);
  }
  if (!t.isRoad) return b.fail(cell, "a " + what + " off the road");
  key = *parsed;
  isOn = status == on;
  return true;
}

bool readTile(Builder& b, int cell, const LongTile& entry, Tile& t) {
  std::string material = entry.material.empty() ? "grass" : entry.material;
  std::string direction = entry.direction;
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
    for (std::size_t i = 0; i < std::size(kWaterShapeNames); ++i) {
      if (kWaterShapeNames[i] == direction) t.waterShape = static_cast<std::uint8_t>(i);
    }
  } else if (const auto house = houseOrCrateColour(material)) {
    t.material = Material::House;
    t.houseColour = *house;
  } else {
    return b.fail(cell, "unknown material \"" + material + "\"");
  }
  if (!readKey(b, cell, t, "bridge", entry.bridgeColor, entry.bridgeStatus, "open", "closed", t.bridgeColour,
               t.bridgeOpen) ||
      !readKey(b, cell, t, "button", entry.buttonColor, entry.buttonStatus, "up", "down", t.buttonColour,
               t.buttonUp)) {
    return false;
  }
  return true;
}

bool readVehicle(Builder& b, int cell, const LongVehicle& entry, Board& board) {
  Vehicle v;
  v.start = static_cast<Cell>(cell);
  const auto colour = parseVehicleColour(entry.color);
  if (!colour || *colour == Colour::None)
    return b.fail(cell, "unknown vehicle colour \"" + entry.color + "\"");
  v.colour = *colour;
  const auto facing = parseDirection(entry.direction);
  if (!facing || *facing == Direction::None) {
    return b.fail(cell, "unknown vehicle direction \"" + entry.direction + "\"");
  }
  v.originalDirection = *facing;
  const std::string* slots[3] = {&entry.cargo1, &entry.cargo2, &entry.cargo3};
  for (int s = 0; s < 3; ++s) {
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

template <typename T>
bool cellOrdered(Builder& b, const std::vector<T>& entries, const char* key) {
  if (entries.empty() || entries.size() == static_cast<std::size_t>(kCellCount)) return true;
  return b.fail(0, std::string("`") + key + "` has " + std::to_string(entries.size()) + " entries, not " +
                       std::to_string(kCellCount));
}

}  // namespace

Parsed<Board> buildBoard(const LongLevelRecord& record, int levelNumber, std::string_view source) {
  Builder b{source, {}};
  auto failed = [&](int cell, const std::string& what) {
    b.fail(cell, what);
    return Parsed<Board>::fail(b.error);
  };
  Board board;
  board.hoverWorld = levelNumber > kLastPackedLevel;
  board.maxPlayerDropPoints = record.maxPlayerDropPoints;
  if (!cellOrdered(b, record.tiles, "tiles") || !cellOrdered(b, record.cars, "cars") ||
      !cellOrdered(b, record.cargo, "cargo")) {
    return Parsed<Board>::fail(b.error);
  }
  for (int c = 1; c <= kCellCount && !record.tiles.empty(); ++c) {
    if (!readTile(b, c, record.tiles[c - 1], board.tile(static_cast<Cell>(c))))
      return Parsed<Board>::fail(b.error);
  }
  for (int c = 1; c <= kCellCount && !record.cargo.empty(); ++c) {
    const std::string& name = record.cargo[c - 1];
    if (name.empty()) continue;
    const auto crate = houseOrCrateColour(name);
    if (!crate) return failed(c, "unknown crate colour \"" + name + "\"");
    board.tile(static_cast<Cell>(c)).groundCargo = *crate;
  }
  for (const auto& [cell, name] : record.dropPoints) {
    const auto colour = houseOrCrateColour(name);
    if (!isCell(cell)) return failed(0, "drop point on cell " + std::to_string(cell));
    if (!colour) return failed(cell, "unknown drop point colour \"" + name + "\"");
    board.tile(static_cast<Cell>(cell)).dropPoint = {DropPointKind::Level, *colour};
  }
  // Cell order is run order.
  for (int c = 1; c <= kCellCount && !record.cars.empty(); ++c) {
    const auto& entry = record.cars[c - 1];
    if (!entry || entry->direction.empty()) continue;
    if (!readVehicle(b, c, *entry, board)) return Parsed<Board>::fail(b.error);
  }
  openLoadedSides(board);
  return Parsed<Board>::ok(std::move(board));
}

Parsed<Board> buildBoard(const ShortLevelRecord& record, int levelNumber, std::string_view source) {
  // Every entry of the short form's `cars` is a vehicle; the long form marks one by its facing.
  for (const auto& [cell, car] : record.cars) {
    Builder b{source, {}};
    if (!isCell(cell))
      b.fail(0, "vehicle on cell " + std::to_string(cell));
    else if (car.d.empty())
      b.fail(cell, "vehicle without a direction");
    if (!b.error.empty()) return Parsed<Board>::fail(b.error);
  }
  return buildBoard(toLongForm(record), levelNumber, source);
}

}  // namespace zembrio::rules
