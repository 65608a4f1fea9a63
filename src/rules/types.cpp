/*
 * Converts the board's enums to their text names and back through one table per enum, where an
 * entry's position is the enum's numeric value. The name functions index a table directly and the
 * parsers search the same table, so both directions agree as long as the strings keep the order of
 * the enum declarations. The vehicle parser alone adds an alias on top.
 */
#include "rules/types.h"

#include <array>
#include <cstddef>

namespace zembrio::rules {
namespace {

constexpr std::array<std::string_view, 7> kColourNames = {"",       "red",   "green", "blue",
                                                          "yellow", "white", "pink"};
constexpr std::array<std::string_view, 5> kKeyColourNames = {"", "violet", "pink", "orange", "cream"};
constexpr std::array<std::string_view, 16> kShapeNames = {
    "",         "horizontal", "vertical",   "cross",       "corner1", "corner2", "corner3", "corner4",
    "tripleup", "tripledown", "tripleleft", "tripleright", "up",      "down",    "left",    "right"};
constexpr std::array<std::string_view, 5> kDirectionNames = {"", "up", "down", "left", "right"};
constexpr std::array<std::string_view, 5> kMaterialNames = {"grass", "grass2", "road", "water", "house"};

// E cannot be deduced from the arguments, so each caller names it. The match is exact and
// case-sensitive, and the index becomes the value: "blue" stands at index 3, which is
// Colour::Blue.
template <typename E, std::size_t N>
std::optional<E> find(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

// The index is not checked, so the argument must be a declared enumerator.
std::string_view colourName(Colour c) { return kColourNames[static_cast<std::size_t>(c)]; }
std::string_view keyColourName(KeyColour c) { return kKeyColourNames[static_cast<std::size_t>(c)]; }
std::string_view shapeName(Shape s) { return kShapeNames[static_cast<std::size_t>(s)]; }
std::string_view directionName(Direction d) { return kDirectionNames[static_cast<std::size_t>(d)]; }
std::string_view materialName(Material m) { return kMaterialNames[static_cast<std::size_t>(m)]; }

std::optional<Colour> parseColour(std::string_view name) { return find<Colour>(kColourNames, name); }
std::optional<Colour> parseVehicleColour(std::string_view name) {
  // The alias works one way: colourName() writes this value back as "white".
  return name == "black" ? std::optional(Colour::White) : parseColour(name);
}
std::optional<KeyColour> parseKeyColour(std::string_view name) {
  return find<KeyColour>(kKeyColourNames, name);
}
std::optional<Shape> parseShape(std::string_view name) { return find<Shape>(kShapeNames, name); }
std::optional<Direction> parseDirection(std::string_view name) {
  return find<Direction>(kDirectionNames, name);
}

}  // namespace zembrio::rules
