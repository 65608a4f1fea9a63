/*
 * Copies display handles out of the loaded level into small structs, building and changing
 * nothing. A missing level or an index out of range gives an empty result, so callers need no test
 * of their own; centre() is the exception and needs a level.
 */
#include "play/board_view.h"

#include "board/level.h"
#include "core/game_screen.h"

namespace zembrio::play {

VehicleSprites BoardView::vehicle(int index) const {
  if (ctx_.level == nullptr || !ctx_.level->loaded()) return {};
  const auto& cars = ctx_.level->cars();
  if (index < 0 || index >= static_cast<int>(cars.size())) return {};
  const board::VehicleView& v = cars[index];
  // Filled by position: these must follow the field order of VehicleSprites, as two swapped sprite
  // handles would still compile.
  return {v.group,        v.texture,   v.carShadowTexture, v.startArrow,   v.ghostCar,
          v.cargoTexture, v.originalX, v.originalY,        v.originalScale};
}

TileSprites BoardView::tile(int cell) const {
  if (ctx_.level == nullptr || !ctx_.level->loaded() || cell < 1 || cell > 121) return {};
  const board::TileView& t = ctx_.level->tiles()[cell];
  TileSprites out;
  out.tile = t.sprite;
  if (t.house) out.house = t.house->sprite.sprite;
  out.tree = t.treeSprite.sprite;
  out.button = t.buttonTexture.sprite;
  out.groundCrate = t.groundCargoTexture.sprite;
  if (t.dropPoint) out.dropPoint = t.dropPoint->sprite;
  out.dropPointHelp = t.dropPointHelp.sprite;
  return out;
}

engine::Handle<engine::Group> BoardView::rowGroup(int row) const {
  if (row < 1 || row > 11 || ctx_.screen == nullptr) return {};
  return ctx_.screen->rowGroups[row];
}

engine::Point BoardView::centre(int cell) const { return ctx_.level->cellCentre(cell); }

}  // namespace zembrio::play
