#pragma once
// The board of one level as the rules see it: tiles with their open sides, the
// vehicles, and the routes drawn for them. A copy of a Board is its whole state
// between runs; a run never changes it (the run's own state is RunState).

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/types.h"

namespace zembrio::rules {

// Water shapes as the level files name them; only the board's looks depend on them.
// clang-format off
inline constexpr std::string_view kWaterShapeNames[] = {
    "", "cross", "vertical", "horizontal", "corner1", "corner2", "corner3", "corner4", "right", "left", "down",
    "up", "tripleup", "tripledown", "tripleleft", "tripleright", "corner1B", "corner2B", "corner3B", "corner4B",
    "fattripleup", "fattripledown", "fattripleleft", "fattripleright", "smallcorner1", "smallcorner2",
    "smallcorner3", "smallcorner4", "fatright", "fatleft", "fatup", "fatdown", "horizontaldownright",
    "horizontaldownleft", "horizontalupright", "horizontalupleft", "verticalupright", "verticaldownright",
    "verticalupleft", "verticaldownleft"};
// clang-format on

// Levels may hold more vehicles than a hint names; the rules keep them in fixed arrays.
inline constexpr int kMaxVehicles = 12;

enum class DropPointKind : std::uint8_t { None = 0, Level, Player };

struct DropPoint {
  DropPointKind kind = DropPointKind::None;
  Colour colour = Colour::None;  // the house colour for a level drop point, white for the player's
  bool forced() const { return kind == DropPointKind::Level; }
  bool operator==(const DropPoint&) const = default;
};

struct Tile {
  Material material = Material::Grass;
  Colour houseColour = Colour::None;  // for a house: its colour
  Shape shape = Shape::None;          // road shape
  std::uint8_t waterShape = 0;        // index into kWaterShapeNames, for the board's looks
  bool isRoad = false;
  bool isGrass = false;     // hover-world grass, open to the hoverboard
  bool isCrossing = false;  // a road of shape cross (grass never counts)

  SideMask open = 0;          // sides a route may still use
  SideMask openOriginal = 0;  // sides as loaded
  std::uint16_t line = 0;     // route lines of all vehicles on this cell

  KeyColour bridgeColour = KeyColour::None;
  bool bridgeOpen = false;  // as loaded; a run keeps its own copy
  KeyColour buttonColour = KeyColour::None;
  bool buttonUp = false;  // as loaded

  Colour groundCargo = Colour::None;  // the crate lying here as loaded
  DropPoint dropPoint;

  bool isOpen(Direction d) const { return (open & sideOf(d)) != 0; }
  bool isOpenOriginal(Direction d) const { return (openOriginal & sideOf(d)) != 0; }
  bool hasBridge() const { return bridgeColour != KeyColour::None; }
  bool hasButton() const { return buttonColour != KeyColour::None; }
  bool operator==(const Tile&) const = default;
};

struct Vehicle {
  Cell start = kNoCell;  // `originalId`
  Colour colour = Colour::Red;
  Direction originalDirection = Direction::Right;  // facing as loaded
  Direction startDirection = Direction::None;      // facing of the last first route line drawn
  std::array<Colour, 3> cargo{};                   // as loaded; [2] is the top slot

  bool isCopter() const { return colour == Colour::Pink; }
  bool isWhite() const { return colour == Colour::White || colour == Colour::Pink; }
  // The facing a reset puts the vehicle back to.
  Direction facing() const { return startDirection != Direction::None ? startDirection : originalDirection; }
  bool operator==(const Vehicle&) const = default;
};

struct Board {
  std::array<Tile, kCellCount + 1> tiles{};  // by cell; tiles[0] unused
  // Run order: ascending start cell. Add vehicles with addVehicle, which keeps `routes`
  // beside them, one route per vehicle.
  std::vector<Vehicle> vehicles;
  std::vector<std::vector<Cell>> routes;  // per vehicle, the cells entered after the start cell
  int maxPlayerDropPoints = 0;
  bool hoverWorld = false;  // levels 281-400: grass open to the hoverboard, roads open toward it

  Tile& tile(Cell c) { return tiles[c]; }
  const Tile& tile(Cell c) const { return tiles[c]; }
  int vehicleCount() const { return static_cast<int>(vehicles.size()); }

  bool operator==(const Board&) const = default;
};

// Adds a vehicle keeping the run order; returns its index, or -1 when the board is full
// or another vehicle starts on that cell.
int addVehicle(Board& board, const Vehicle& vehicle);

// Sets a tile's sides as loaded (both the live flags and their copies).
void setLoadedSides(Tile& tile, SideMask sides);

// Crates of the level: those on the ground and those loaded on vehicles, so that
// delivering every crate wins.
int cargosTotal(const Board& board);

// Opens every tile's sides as loaded, from its material and shape, and copies them:
// a road by its shape; on the hover world every grass tile on all sides, and every
// road also toward the grass beside it. Routes are assumed empty.
void openLoadedSides(Board& board);

// Sum of route lines over all vehicles: the solution's score.
int stepCount(const Board& board);

// The vehicle starting on a cell, or -1.
int vehicleAt(const Board& board, Cell c);

// Whether a player drop point may be placed here: a free road crossing on a level that
// allows them.
bool isDropPointMarker(const Board& board, Cell c);

}  // namespace zembrio::rules
