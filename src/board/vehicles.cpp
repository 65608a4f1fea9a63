// Vehicles on the board: one group per truck or hoverboard with its shadow, body and three
// crate slots, the ghost preview beside it and the start arrow on its start cell.
#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"

namespace zembrio::board {

// Needs the cell's tile to exist and to be still at its starting height, since the vehicle takes
// its place from it. The index also picks the vehicle's route in updateStartArrow, so vehicles
// must be created in the order of the routes. Names count from 1: index 0 is "car1".
VehicleView& Level::createCar(int cell, const rules::Vehicle& vehicle) {
  SpriteSheets& sheets = *ctx_.sheets;
  VehicleView& v = cars_.emplace_back();
  v.index = static_cast<int>(cars_.size()) - 1;
  const std::string name = "car" + std::to_string(v.index + 1);
  v.color = std::string(rules::colourName(vehicle.colour));
  v.isCopter = vehicle.isCopter();
  v.isWhite = vehicle.isWhite();
  if (v.isCopter) copter_ = true;
  v.direction = v.originalDirection = std::string(rules::directionName(vehicle.originalDirection));
  for (int slot = 0; slot < 3; ++slot) {
    const rules::Colour c = vehicle.cargo[slot];
    v.cargo[slot] = c == rules::Colour::None ? "" : std::string(rules::colourName(c));
  }

  engine::Group& row = rowGroup(cell);
  v.group = row.newGroup(name);
  const char* shadowTable = v.isCopter ? "hoverboardShadowSequenceData" : "truckShadowSequenceData";
  // Made first so that the body and the crates, added later, are drawn over it.
  v.carShadowTexture = sheets.newSprite(*v.group, shadowTable, v.direction + "cargo0");
  v.carShadowTexture->name = name + "Shadow";
  v.texture = sheets.newSprite(*v.group, "truckSequenceData", v.color + v.direction);
  v.texture->name = name + "Texture";
  const float bodyScale = ctx_.gui.carScale;
  v.texture->xScale = v.texture->yScale = bodyScale;
  v.carShadowTexture->xScale = v.carShadowTexture->yScale = bodyScale;
  for (int slot = 0; slot < 3; ++slot) {
    // An empty slot still gets a sprite, with a fixed look and hidden, so that updateCarShadow can
    // ask each slot for its visibility.
    const std::string look = v.cargo[slot].empty() ? "redright" : v.cargo[slot] + v.direction;
    auto& crate = v.cargoTexture[slot];
    crate = sheets.newSprite(*v.group, "cargoSequenceData", look);
    crate->name = name + "Cargo" + std::to_string(slot + 1);
    crate->xScale = crate->yScale = bodyScale;
    // Crates stack upwards: slots 0, 1 and 2 sit 28, 52 and 76 design units above the group's
    // origin.
    crate->y = -s(28) - s(24) * static_cast<float>(slot);
    v.cargoOriginalY[slot] = crate->y;
    v.cargoTweakY[slot] = crate->y - s(2);
    crate->isVisible = !v.cargo[slot].empty();
  }
  v.originalScale = v.group->xScale;

  const TileView& tile = tiles_[cell];
  v.id = v.originalId = cell;
  v.group->x = tile.sprite->x;
  v.group->y = tile.sprite->y;
  v.originalX = tile.sprite->x;
  // The tile has not dropped yet, so the resting height is one screen further down; animateBoardIn
  // moves the group by the same amount.
  v.originalY = tile.sprite->y + ctx_.H();

  // The ghost lies above everything made before it, outside the vehicle's row.
  v.ghostCar = sheets.newSprite(ctx_.stage().rootGroup(), "truckSequenceData", v.color + v.direction);
  v.ghostCar->name = name + "Ghost";
  v.ghostCar->xScale = v.ghostCar->yScale = bodyScale;
  v.ghostCar->x = v.group->x;
  v.ghostCar->y = v.group->y;
  v.ghostCar->alpha = 0.65f;
  v.ghostCar->isVisible = false;
  // Has to follow the crate loop, because the shadow's look depends on which crates are visible.
  updateCarShadow(v);

  const char* arrowTable = v.isCopter ? "copterArrowSequenceData" : "arrowSequenceData";
  // The arrow belongs to the row, not to the vehicle's group, so it stays behind when the vehicle
  // drives off. It has no position until updateStartArrow gives it one.
  v.startArrow = sheets.newSprite(row, arrowTable, v.color + "start" + v.direction);
  v.startArrow->name = name + "StartArrow";
  v.startArrow->alpha = ctx_.gui.lineDisabledAlpha;
  v.startArrow->isVisible = false;
  v.startArrow->xScale = v.startArrow->yScale = tileScale();
  return v;
}

// Only the destination counts: the group becomes a child of that row, so the vehicle is drawn
// among the objects of the row it enters.
void Level::moveCarToRowGroup(VehicleView& vehicle, int fromCell, int toCell) {
  (void)fromCell;
  if (!vehicle.group) return;
  rowGroup(toCell).insert(vehicle.group);
}

// Goes by the highest visible slot, not the number of crates: crates in slots 0 and 2 give
// "cargo3", and none gives "cargo0".
void Level::updateCarShadow(VehicleView& vehicle) {
  if (!vehicle.carShadowTexture) return;
  int highest = 0;
  for (int slot = 0; slot < 3; ++slot) {
    if (vehicle.cargoTexture[slot]->isVisible) highest = slot + 1;
  }
  vehicle.carShadowTexture->setSequence(vehicle.direction + "cargo" + std::to_string(highest));
}

// Asking to show the arrow is not enough: without a route it stays hidden with alpha 0. It is
// placed at the vehicle's start, wherever the vehicle is now, and faces startDirection if that is
// set, else the original direction.
void Level::updateStartArrow(VehicleView& vehicle, bool show, bool enabled) {
  if (!vehicle.startArrow) return;
  const int index = vehicle.index;
  const bool hasLines =
      index < static_cast<int>(state_.board.routes.size()) && !state_.board.routes[index].empty();
  vehicle.startArrow->isVisible = show && hasLines;
  vehicle.startArrow->x = vehicle.originalX;
  vehicle.startArrow->y = vehicle.originalY - s(11);
  vehicle.startArrow->alpha = !hasLines ? 0.0f
                              : enabled ? ctx_.gui.lineEnabledAlpha
                                        : ctx_.gui.lineDisabledAlpha;
  const std::string facing =
      vehicle.startDirection.empty() ? vehicle.originalDirection : vehicle.startDirection;
  vehicle.startArrow->setSequence(vehicle.color + "start" + facing);
}

void Level::cancelVehicleTimers() {
  for (VehicleView& v : cars_) {
    for (engine::TaskHandle& t : v.timers) t.cancel();
    v.timers.clear();
  }
}

void Level::cancelVehicleTransitions() {
  for (VehicleView& v : cars_) {
    // transitions() yields pointers to the handles, so the assignment below empties the vehicle's
    // own fields, not copies of them.
    for (engine::TaskHandle* h : v.transitions()) {
      h->cancel();
      *h = {};
    }
  }
}

}  // namespace zembrio::board
