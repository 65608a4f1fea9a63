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

template <std::size_t N>
std::string expand(const Code (&table)[N], const std::string& code) {
  for (const Code& entry : table) {
    if (entry.code == code) return std::string(entry.name);
  }
  return code;
}

}  // namespace

std::string expandMaterialCode(const std::string& m) { return expand(kMaterialCodes, m); }

std::string expandShapeCode(const std::string& d) { return expand(kShapeCodes, d); }

std::string normalVehicleColor(const std::string& color) { return color == "black" ? "white" : color; }

bool splitWaterMaterial(std::string& material, std::string& direction) {
  constexpr std::string_view kWater = "water";
  if (material.size() <= kWater.size() || !material.starts_with(kWater)) return false;
  direction = material.substr(kWater.size());
  material = std::string(kWater);
  return true;
}

LongLevelRecord toLongForm(const ShortLevelRecord& record) {
  LongLevelRecord out;
  out.tiles.reserve(record.tiles.size());
  for (const ShortTile& tile : record.tiles) {
    out.tiles.push_back(LongTile{expandMaterialCode(tile.m), expandShapeCode(tile.d), tile.bridgeColor,
                                 tile.bridgeStatus, tile.buttonColor, tile.buttonStatus});
  }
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
  for (const auto& car : out.cars) {
    if (car && normalVehicleColor(car->color) == "pink") out.copter = true;
  }
  return out;
}

}  // namespace zembrio::rules
