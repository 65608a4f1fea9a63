/*
 * Turns the packed records' short codes into long names and lays a whole short record out in the
 * long form. The lookups work on views over constant tables, and the string versions copy what
 * they return. toLongForm runs each tile through those, then places the cell-keyed objects into
 * arrays indexed by cell. No errors are reported: unknown codes pass through, and cars or cargo on
 * invalid cells are dropped.
 */
#include "rules/level_record.h"

#include <string_view>
#include <utility>

#include "rules/cells.h"

namespace zembrio::rules {

namespace {

struct Code {
  std::string_view code;
  std::string_view name;
};

constexpr Code kMaterialCodes[] = {{"", "grass"}, {"g", "grass"}, {"2", "grass2"}, {"r", "road"}};

constexpr Code kShapeCodes[] = {
    {"h", "horizontal"},   {"v", "vertical"}, {"c", "cross"},     {"c1", "corner1"},    {"c2", "corner2"},
    {"c3", "corner3"},     {"c4", "corner4"}, {"tu", "tripleup"}, {"td", "tripledown"}, {"tl", "tripleleft"},
    {"tr", "tripleright"}, {"u", "up"},       {"d", "down"},      {"l", "left"},        {"r", "right"}};

// An unmatched code comes back as the caller's own view, so the result may be valid only while
// that text lives.
template <std::size_t N>
std::string_view expand(const Code (&table)[N], std::string_view code) {
  for (const Code& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return code;
}

}  // namespace

std::string_view materialName(std::string_view code) { return expand(kMaterialCodes, code); }

std::string_view shapeName(std::string_view code) { return expand(kShapeCodes, code); }

std::string expandMaterialCode(const std::string& m) { return std::string(materialName(m)); }

std::string expandShapeCode(const std::string& d) { return std::string(shapeName(d)); }

std::string normalVehicleColor(const std::string& color) { return color == "black" ? "white" : color; }

// Needs at least one character after the prefix, so plain "water" returns false with both views
// untouched. "watercorner1" gives "water" and "corner1"; the shape is cut out first because the
// next line replaces the view it comes from.
bool splitWaterMaterial(std::string_view& material, std::string_view& direction) {
  constexpr std::string_view kWater = "water";
  if (material.size() <= kWater.size() || !material.starts_with(kWater)) return false;
  direction = material.substr(kWater.size());
  material = kWater;
  return true;
}

bool splitWaterMaterial(std::string& material, std::string& direction) {
  std::string_view m = material;
  std::string_view d = direction;
  if (!splitWaterMaterial(m, d)) return false;
  // `d` views `material`: copy it out before `material` changes.
  direction = std::string(d);
  material = std::string(m);
  return true;
}

LongLevelRecord toLongForm(const ShortLevelRecord& record) {
  LongLevelRecord out;
  out.tiles.reserve(record.tiles.size());
  for (const ShortTile& tile : record.tiles) {
    out.tiles.push_back(LongTile{expandMaterialCode(tile.m), expandShapeCode(tile.d), tile.bridgeColor,
                                 tile.bridgeStatus, tile.buttonColor, tile.buttonStatus});
  }
  // Every valid cell gets a slot up front, so cell 57 can go straight to index 56.
  out.cars.assign(kCellCount, std::nullopt);
  for (const auto& [cell, car] : record.cars) {
    if (isCell(cell)) out.cars[cell - 1] = LongVehicle{car.c, car.d, car.cargo1, car.cargo2, car.cargo3};
  }
  out.cargo.assign(kCellCount, "");
  for (const auto& [cell, color] : record.cargo) {
    if (isCell(cell)) out.cargo[cell - 1] = color;
  }
  out.dropPoints = record.dropPoints;
  out.maxPlayerDropPoints = record.maxPlayerDropPoints;
  // Scans the placed vehicles, so a pink one dropped for its cell does not set the flag.
  for (const auto& car : out.cars) {
    if (car && normalVehicleColor(car->color) == "pink") out.copter = true;
  }
  return out;
}

}  // namespace zembrio::rules
