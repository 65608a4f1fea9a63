#include "levelgen/generate.h"

namespace zembrio::levelgen {

rules::Board boardOf(const Design& design) {
  rules::Board board;
  board.hoverWorld = design.hover;
  board.maxPlayerDropPoints = design.maxPlayerDropPoints;
  for (int k = 1; k <= rules::kCellCount; ++k) {
    const DesignCell& cell = design.at(static_cast<Cell>(k));
    rules::Tile& tile = board.tile(static_cast<Cell>(k));
    tile.material = cell.material;
    tile.houseColour = cell.house;
    if (cell.material == Material::Road) {
      tile.shape = shapeOfSides(cell.sides);
      tile.isRoad = true;
      tile.isCrossing = tile.shape == rules::Shape::Cross;
      tile.bridgeColour = cell.bridge;
      tile.bridgeOpen = cell.bridgeOpen;
      tile.buttonColour = cell.button;
      tile.buttonUp = cell.buttonUp;
    }
    tile.isGrass = design.hover && cell.material == Material::Grass;
    tile.groundCargo = cell.crate;
  }
  for (int k = 1; k <= rules::kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    rules::Tile& tile = board.tile(c);
    SideMask sides = tile.isRoad ? rules::sidesOf(tile.shape) : 0;
    if (tile.isGrass) sides = rules::kAllSides;
    if (tile.isRoad && design.hover) {
      for (Direction d : rules::kDirections) {
        const Cell n = rules::neighbour(c, d);
        if (n != rules::kNoCell && board.tile(n).isGrass) sides |= rules::sideOf(d);
      }
    }
    rules::setLoadedSides(tile, sides);
    if (tile.material == Material::House && rules::isCell(k + rules::kGridWidth)) {
      rules::Tile& below = board.tile(static_cast<Cell>(k + rules::kGridWidth));
      below.dropPoint.kind = rules::DropPointKind::Level;
      below.dropPoint.colour = tile.houseColour;
    }
  }
  for (const DesignVehicle& v : design.vehicles) {
    rules::Vehicle vehicle;
    vehicle.start = v.start;
    vehicle.colour = v.colour;
    vehicle.originalDirection = v.facing;
    rules::addVehicle(board, vehicle);
  }
  board.routes.assign(board.vehicles.size(), {});
  return board;
}

}  // namespace zembrio::levelgen
