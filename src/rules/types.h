#pragma once
// The vocabulary of the board: colours, road shapes, sides and directions, with the
// names the level files and sprite sequences use for them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/cells.h"

namespace zembrio::rules {

// Crate, house and vehicle colours, numbered as the game numbers them (`colorIds`).
enum class Colour : std::uint8_t { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, White = 5, Pink = 6 };

// Bridges and buttons pair by these colours.
enum class KeyColour : std::uint8_t { None = 0, Violet, Pink, Orange, Cream };

// Road shapes (`roadTypes`); `None` is the empty shape.
enum class Shape : std::uint8_t {
  None = 0,
  Horizontal = 1,
  Vertical,
  Cross,
  Corner1,  // down and right
  Corner2,  // down and left
  Corner3,  // up and left
  Corner4,  // up and right
  TripleUp,
  TripleDown,
  TripleLeft,
  TripleRight,
  Up,
  Down,
  Left,
  Right,
};

// Sides of a cell as bits, so a tile's open sides fit in one byte.
using SideMask = std::uint8_t;
inline constexpr SideMask kSideUp = 1;
inline constexpr SideMask kSideDown = 2;
inline constexpr SideMask kSideLeft = 4;
inline constexpr SideMask kSideRight = 8;
inline constexpr SideMask kAllSides = 15;

enum class Material : std::uint8_t { Grass = 0, Grass2, Road, Water, House };

constexpr SideMask sideOf(Direction d) {
  switch (d) {
    case Direction::Up:
      return kSideUp;
    case Direction::Down:
      return kSideDown;
    case Direction::Left:
      return kSideLeft;
    case Direction::Right:
      return kSideRight;
    case Direction::None:
      break;
  }
  return 0;
}

constexpr Direction opposite(Direction d) {
  switch (d) {
    case Direction::Up:
      return Direction::Down;
    case Direction::Down:
      return Direction::Up;
    case Direction::Left:
      return Direction::Right;
    case Direction::Right:
      return Direction::Left;
    case Direction::None:
      break;
  }
  return Direction::None;
}

// The sides a road of this shape opens.
constexpr SideMask sidesOf(Shape s) {
  switch (s) {
    case Shape::Horizontal:
      return kSideLeft | kSideRight;
    case Shape::Vertical:
      return kSideUp | kSideDown;
    case Shape::Cross:
      return kAllSides;
    case Shape::Corner1:
      return kSideDown | kSideRight;
    case Shape::Corner2:
      return kSideDown | kSideLeft;
    case Shape::Corner3:
      return kSideUp | kSideLeft;
    case Shape::Corner4:
      return kSideUp | kSideRight;
    case Shape::TripleUp:
      return kSideUp | kSideLeft | kSideRight;
    case Shape::TripleDown:
      return kSideDown | kSideLeft | kSideRight;
    case Shape::TripleLeft:
      return kSideUp | kSideDown | kSideLeft;
    case Shape::TripleRight:
      return kSideUp | kSideDown | kSideRight;
    case Shape::Up:
      return kSideUp;
    case Shape::Down:
      return kSideDown;
    case Shape::Left:
      return kSideLeft;
    case Shape::Right:
      return kSideRight;
    case Shape::None:
      break;
  }
  return 0;
}

// Names as the level files and frame sequences spell them.
std::string_view colourName(Colour c);
std::string_view keyColourName(KeyColour c);
std::string_view shapeName(Shape s);
std::string_view directionName(Direction d);
std::string_view materialName(Material m);  // "house" for every house colour

// Parsers: nullopt for a name that is not one of ours. "" parses to None where None has a name.
std::optional<Colour> parseColour(std::string_view name);
std::optional<Colour> parseVehicleColour(std::string_view name);  // "black" reads as white
std::optional<KeyColour> parseKeyColour(std::string_view name);
std::optional<Shape> parseShape(std::string_view name);
std::optional<Direction> parseDirection(std::string_view name);

}  // namespace zembrio::rules
