#pragma once
// The generator's working model of one level: what stands on each cell and the intended
// solution. It is turned into the game's own level and hint records for writing, and into the
// rules' Board for checking, so every check sees exactly what the game will load.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/level_record.h"
#include "rules/types.h"

namespace zembrio::levelgen {

using rules::Cell;
using rules::Colour;
using rules::Direction;
using rules::KeyColour;
using rules::Material;
using rules::SideMask;

struct DesignCell {
  Material material = Material::Grass;
  // A road's open sides; for water, the sides its river flows through (its look only).
  SideMask sides = 0;
  Colour house = Colour::None;
  Colour crate = Colour::None;
  KeyColour bridge = KeyColour::None;
  bool bridgeOpen = true;
  KeyColour button = KeyColour::None;
  bool buttonUp = true;
};

struct DesignVehicle {
  Cell start = rules::kNoCell;
  Colour colour = Colour::Red;
  Direction facing = Direction::Right;
  std::vector<Cell> route;  // the intended solution; empty for a parked vehicle
};

struct Design {
  int level = 0;
  bool hover = false;  // levels 281-400: grass is open to the hoverboard
  int maxPlayerDropPoints = 0;
  std::array<DesignCell, rules::kCellCount + 1> cells{};
  std::vector<DesignVehicle> vehicles;

  DesignCell& at(Cell c) { return cells[c]; }
  const DesignCell& at(Cell c) const { return cells[c]; }
  int vehicleAt(Cell c) const;
  int steps() const;
};

// The road shape whose open sides are exactly `sides` (None for no side).
rules::Shape shapeOfSides(SideMask sides);

// Sorts the vehicles into run order (ascending start cell) and faces each one along its first
// step, or along its road's open side when it stays parked.
void finishVehicles(Design& design);

rules::ShortLevelRecord toShortRecord(const Design& design);
rules::LongLevelRecord toLongRecord(const Design& design);
// The intended solution: the moving vehicles in run order, at most three.
std::optional<rules::HintRecord> toHintRecord(const Design& design);

}  // namespace zembrio::levelgen
