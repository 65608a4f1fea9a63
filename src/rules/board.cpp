/*
 * Keeps vehicles sorted by start cell with their routes alongside, and derives each tile's open
 * sides from its material and shape. openLoadedSides reads hoverWorld, isRoad, material and shape,
 * so these must be set before it runs; it sets isGrass itself.
 */
#include "rules/board.h"

#include <algorithm>

namespace zembrio::rules {

int addVehicle(Board& board, const Vehicle& vehicle) {
  if (board.vehicleCount() >= kMaxVehicles || !isCell(vehicle.start) ||
      vehicleAt(board, vehicle.start) >= 0) {
    return -1;
  }
  // Start cells already taken were refused above, so the order stays strict.
  auto at = std::find_if(board.vehicles.begin(), board.vehicles.end(),
                         [&](const Vehicle& v) { return v.start > vehicle.start; });
  const auto index = static_cast<int>(at - board.vehicles.begin());
  board.vehicles.insert(at, vehicle);
  // With starts 5, 20 and 40, adding 12 gives index 1: the resize appends an empty route at 3, and
  // the rotate moves it to 1 while the routes of 20 and 40 go to 2 and 3.
  board.routes.resize(board.vehicles.size());
  // Routes follow their vehicles when a later insert shifts them.
  std::rotate(board.routes.begin() + index, board.routes.end() - 1, board.routes.end());
  return index;
}

void setLoadedSides(Tile& tile, SideMask sides) {
  tile.open = sides;
  tile.openOriginal = sides;
}

int cargosTotal(const Board& board) {
  int total = 0;
  for (Cell c = 1; c <= kCellCount; ++c) total += board.tile(c).groundCargo != Colour::None ? 1 : 0;
  for (const Vehicle& v : board.vehicles) {
    for (const Colour crate : v.cargo) total += crate != Colour::None ? 1 : 0;
  }
  return total;
}

void openLoadedSides(Board& board) {
  for (Cell c = 1; c <= kCellCount; ++c) {
    Tile& t = board.tile(c);
    t.isGrass = board.hoverWorld && t.material == Material::Grass;
    // Anything that is neither road nor hover-world grass ends with no open side.
    t.open = t.isRoad ? sidesOf(t.shape) : t.isGrass ? kAllSides : 0;
  }
  if (board.hoverWorld) {
    for (Cell c = 1; c <= kCellCount; ++c) {
      Tile& t = board.tile(c);
      if (!t.isRoad) continue;
      for (Direction d : kDirections) {
        const Cell n = neighbour(c, d);
        // Only the road's side is added, as the grass has all of its own open already. A road on
        // 61 with grass on 50 gains Up.
        if (n != kNoCell && board.tile(n).material == Material::Grass) t.open |= sideOf(d);
      }
    }
  }
  // Copied last, so that the sides opened toward grass count as loaded too.
  for (Cell c = 1; c <= kCellCount; ++c) board.tile(c).openOriginal = board.tile(c).open;
}

int stepCount(const Board& board) {
  int steps = 0;
  for (const auto& route : board.routes) steps += static_cast<int>(route.size());
  return steps;
}

int vehicleAt(const Board& board, Cell c) {
  for (int v = board.vehicleCount() - 1; v >= 0; --v) {
    if (board.vehicles[v].start == c) return v;
  }
  return -1;
}

bool isDropPointMarker(const Board& board, Cell c) {
  if (board.maxPlayerDropPoints <= 0 || !isCell(c)) return false;
  const Tile& t = board.tile(c);
  return t.material == Material::Road && t.isCrossing && t.groundCargo == Colour::None &&
         t.dropPoint.kind == DropPointKind::None && vehicleAt(board, c) < 0;
}

}  // namespace zembrio::rules
