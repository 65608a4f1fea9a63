/*
 * Converts a level design into the records the game loads: a packed level record, a full one and a
 * hint. `finishVehicles` has to run before the converters, because both level records copy each
 * vehicle's facing and the hint fills its slots in vehicle order. Road and water sides are held as
 * masks, and `shapeOfSides` turns them into the shapes whose names or codes are written out.
 */
#include "levelgen/design.h"

#include <algorithm>
#include <string>

namespace zembrio::levelgen {

using rules::Shape;

// The index holds only until the vehicles are reordered, as `finishVehicles` does; -1 means no
// vehicle starts on the cell.
int Design::vehicleAt(Cell c) const {
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    if (vehicles[i].start == c) return static_cast<int>(i);
  }
  return -1;
}

// A route leaves out the start cell, so its length is its number of steps: routes of 4 and 6 cells
// give 10.
int Design::steps() const {
  int total = 0;
  for (const DesignVehicle& v : vehicles) total += static_cast<int>(v.route.size());
  return total;
}

// Inverts `rules::sidesOf` by trying each shape up to `Right`, so a shape numbered after `Right`
// would not be found. A mask that no shape matches exactly also gives `None`.
Shape shapeOfSides(SideMask sides) {
  for (int s = 1; s <= static_cast<int>(Shape::Right); ++s) {
    if (rules::sidesOf(static_cast<Shape>(s)) == sides) return static_cast<Shape>(s);
  }
  return Shape::None;
}

// Sorting moves whole vehicles, so each route stays with its truck, but indices taken earlier may
// change. Run it again once routes are filled in, since a facing chosen for a parked vehicle may
// not match its first step.
void finishVehicles(Design& design) {
  std::sort(design.vehicles.begin(), design.vehicles.end(),
            [](const DesignVehicle& a, const DesignVehicle& b) { return a.start < b.start; });
  for (DesignVehicle& v : design.vehicles) {
    if (!v.route.empty()) {
      v.facing = rules::stepDirection(v.start, v.route.front());
      continue;
    }
    // The first open side in `kDirections` order wins; with no side open the facing stays as it
    // was.
    for (Direction d : rules::kDirections) {
      if (design.at(v.start).sides & rules::sideOf(d)) {
        v.facing = d;
        break;
      }
    }
  }
}

namespace {

// The packed file spells road shapes by their short codes; any code the loader knows will do,
// so the inverse is found through the loader's own table.
std::string shapeCode(Shape shape) {
  // The first code that expands to the shape's name is used, so order matters between codes for
  // the same shape. A shape without a code is written by its full name.
  static const char* const kCodes[] = {"h", "v", "c", "c1", "c2", "c3", "c4", "tu",
                                       "td", "tl", "tr", "u", "d", "l", "r"};
  const std::string name(rules::shapeName(shape));
  for (const char* code : kCodes) {
    if (rules::expandShapeCode(code) == name) return code;
  }
  return name;
}

std::string waterMaterial(const DesignCell& cell) {
  return "water" + std::string(rules::shapeName(shapeOfSides(cell.sides)));
}

std::string keyName(KeyColour k) { return std::string(rules::keyColourName(k)); }

// A template because the short and long tiles share these field names. The open and up flags
// default to true on every cell, so a status is written only beside a colour.
template <class Tile>
void copyMechanics(const DesignCell& cell, Tile& tile) {
  if (cell.bridge != KeyColour::None) {
    tile.bridgeColor = keyName(cell.bridge);
    tile.bridgeStatus = cell.bridgeOpen ? "open" : "closed";
  }
  if (cell.button != KeyColour::None) {
    tile.buttonColor = keyName(cell.button);
    tile.buttonStatus = cell.buttonUp ? "up" : "down";
  }
}

}  // namespace

rules::ShortLevelRecord toShortRecord(const Design& design) {
  rules::ShortLevelRecord record;
  record.tiles.resize(rules::kCellCount);
  for (int c = 1; c <= rules::kCellCount; ++c) {
    const DesignCell& cell = design.at(static_cast<Cell>(c));
    rules::ShortTile& tile = record.tiles[c - 1];
    // One-letter materials by assign(count, char): GCC 12 optimised builds misread a literal
    // assigned here as an overlapping copy and warn.
    switch (cell.material) {
      case Material::Grass: break;  // an absent material is grass, which keeps the packed file small
      case Material::Grass2: tile.m.assign(1, '2'); break;
      case Material::Road:
        tile.m.assign(1, 'r');
        tile.d = shapeCode(shapeOfSides(cell.sides));
        copyMechanics(cell, tile);
        break;
      case Material::Water: tile.m = waterMaterial(cell); break;
      case Material::House:
        tile.m = std::string(rules::colourName(cell.house));
        // Adding one row's width gives the cell below: with 11 columns, a house on cell 14 has its
        // drop point on 25.
        record.dropPoints[c + rules::kGridWidth] = tile.m;
        break;
    }
    if (cell.crate != Colour::None) record.cargo[c] = std::string(rules::colourName(cell.crate));
  }
  for (const DesignVehicle& v : design.vehicles) {
    rules::ShortVehicle entry;
    entry.c = std::string(rules::colourName(v.colour));
    entry.d = std::string(rules::directionName(v.facing));
    record.cars[v.start] = entry;
  }
  record.maxPlayerDropPoints = design.maxPlayerDropPoints;
  return record;
}

rules::LongLevelRecord toLongRecord(const Design& design) {
  rules::LongLevelRecord record;
  record.tiles.resize(rules::kCellCount);
  record.cars.resize(rules::kCellCount);
  record.cargo.assign(rules::kCellCount, "");
  for (int c = 1; c <= rules::kCellCount; ++c) {
    const DesignCell& cell = design.at(static_cast<Cell>(c));
    rules::LongTile& tile = record.tiles[c - 1];
    switch (cell.material) {
      case Material::Grass: tile.material = "grass"; break;
      case Material::Grass2: tile.material = "grass2"; break;
      case Material::Road:
        tile.material = "road";
        tile.direction = std::string(rules::shapeName(shapeOfSides(cell.sides)));
        copyMechanics(cell, tile);
        break;
      case Material::Water:
        tile.material = "water";
        tile.direction = std::string(rules::shapeName(shapeOfSides(cell.sides)));
        break;
      case Material::House:
        tile.material = std::string(rules::colourName(cell.house));
        record.dropPoints[c + rules::kGridWidth] = tile.material;
        break;
    }
    // Cargo is indexed from zero here, while the short record uses the cell number: a crate on
    // cell 14 goes to entry 13 here and 14 there.
    if (cell.crate != Colour::None) record.cargo[c - 1] = std::string(rules::colourName(cell.crate));
  }
  for (const DesignVehicle& v : design.vehicles) {
    rules::LongVehicle entry;
    entry.color = std::string(rules::colourName(v.colour));
    entry.direction = std::string(rules::directionName(v.facing));
    record.cars[v.start - 1] = entry;
    if (v.colour == Colour::Pink) record.copter = true;
  }
  record.maxPlayerDropPoints = design.maxPlayerDropPoints;
  return record;
}

std::optional<rules::HintRecord> toHintRecord(const Design& design) {
  rules::HintRecord hint;
  int slot = 0;
  for (const DesignVehicle& v : design.vehicles) {
    if (v.route.empty()) continue;
    // Checked before writing, so one moving vehicle too many yields no hint instead of overrunning
    // the slots. Parked vehicles take no slot.
    if (slot == rules::kHintVehicles) return std::nullopt;
    hint.hintCarId[slot] = v.start;
    hint.linesCar[slot].assign(v.route.begin(), v.route.end());
    ++slot;
  }
  hint.copterKeys = design.hover && std::any_of(design.vehicles.begin(), design.vehicles.end(),
                                                 [](const DesignVehicle& v) { return v.colour == Colour::Pink; });
  return hint;
}

}  // namespace zembrio::levelgen
