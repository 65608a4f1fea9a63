// The small board objects: drop points (with their bobbing), crates lying on cells, the
// markers of free crossings, route arrows, and the grey cover over the whole board.
#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "play/play.h"

namespace zembrio::board {

// Whatever drop point the cell held is taken down first, so a cell never shows two. The returned
// reference points into the tile and is dead once removeDropPoint runs for that cell, which
// includes the next createDropPoint there.
DropPointView& Level::createDropPoint(int cell, float x, float y, const std::string& color, bool forced) {
  TileView& tile = tiles_[cell];
  removeDropPoint(tile);
  DropPointView& dp = tile.dropPoint.emplace();
  dp.sprite = ctx_.sheets->newSprite(rowGroup(cell), "dropPointSequenceData", color);
  dp.sprite->name = "dropPoint" + std::to_string(cell);
  // bobDropPoint finds the tile through this id, so it must be the cell's number.
  dp.id = cell;
  dp.color = color;
  dp.forced = forced;
  dp.sprite->x = x;
  dp.sprite->y = y;
  dp.sprite->xScale = dp.sprite->yScale = ctx_.gui.scaler;
  dp.originalScale = dp.sprite->xScale;
  return dp;
}

// The timer and the tween are cancelled while their handles still exist and before the sprite
// goes, so neither can act on a removed sprite. Resetting the optional comes last because it
// destroys those handles.
void Level::removeDropPoint(TileView& tile) {
  if (!tile.dropPoint) return;
  tile.dropPoint->moveTimer.cancel();
  tile.dropPoint->mover.cancel();
  tile.dropPoint->sprite->removeSelf();
  tile.dropPoint.reset();
}

// The colour picks the sequence: "red" shows "redshadow". Naming the crate and recording it in the
// tile are left to the caller.
engine::Handle<engine::Sprite> Level::createGroundCargo(engine::Group& parent, float x, float y,
                                                        const std::string& color) {
  auto crate = ctx_.sheets->newSprite(parent, "cargoSequenceData", color + "shadow");
  crate->x = x;
  crate->y = y;
  crate->xScale = crate->yScale = ctx_.gui.carScale;
  return crate;
}

// Colour and shape are joined to the sequence name, and pink takes its arrows from a separate
// table. Making an arrow also restacks what stands on its cell, so it changes more than the arrow
// group.
engine::Handle<engine::Sprite> Level::createRouteArrow(int ownerId, int cell, float x, float y,
                                                       const std::string& color, const std::string& shape) {
  const char* table = color == "pink" ? "copterArrowSequenceData" : "arrowSequenceData";
  auto arrow = ctx_.sheets->newSprite(*ctx_.screen->arrowGroup, table, color + shape);
  arrow->name = "routeArrow" + std::to_string(ownerId) + "_" + std::to_string(cell);
  arrow->x = x;
  arrow->y = y - s(11);
  arrow->xScale = arrow->yScale = tileScale();
  arrow->alpha = ctx_.gui.lineEnabledAlpha;
  // Within the cell's row the vehicles end up above the crate and the level's drop point.
  TileView& tile = tiles_[cell];
  // Each toFront goes above its siblings, so among objects sharing a group the order of these
  // calls is the stacking: crate, the level's drop point, vehicle, and the button on top. A
  // player's drop point stays where it is.
  if (tile.groundCargoTexture) tile.groundCargoTexture.sprite->toFront();
  if (tile.dropPoint && !tile.dropPoint->playerDropPoint) tile.dropPoint->sprite->toFront();
  for (VehicleView& v : cars_) {
    if (v.id == cell) v.group->toFront();
  }
  if (tile.buttonTexture) tile.buttonTexture.sprite->toFront();
  return arrow;
}

// Clears all crates, those of the run's animation included, and then rebuilds them from
// originalGroundCargo. It can be repeated at will, since that record is only read here.
void Level::resetGroundCargo() {
  removeAnimCargos();
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (tile.groundCargoTexture) tile.groundCargoTexture.sprite->removeSelf();
    // Emptying the entry makes later tests of groundCargoTexture see no crate on cells that get
    // none back.
    tile.groundCargoTexture = {};
    tile.groundCargo.clear();
  }
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (tile.originalGroundCargo.empty() || !tile.sprite) continue;
    const float x = tile.sprite->x, y = tile.sprite->y - s(23);
    tile.groundCargoTexture.sprite = createGroundCargo(rowGroup(cell), x, y, tile.originalGroundCargo);
    tile.groundCargoTexture.sprite->name = "crate" + std::to_string(cell);
    tile.groundCargoTexture.originalX = x;
    tile.groundCargoTexture.originalY = y;
    tile.groundCargo = tile.originalGroundCargo;
  }
}

// Compares what the rules hold with what is shown and touches only the differences, so a drop
// point already in place keeps its sprite and its bobbing.
void Level::syncPlayerDropPoints() {
  if (!loaded_) return;
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    const bool held = state_.board.tile(cell).dropPoint.kind == rules::DropPointKind::Player;
    const bool shown = tile.dropPoint && tile.dropPoint->playerDropPoint;
    if (shown && !held) removeDropPoint(tile);
    // The last test leaves a cell alone when a drop point that is not the player's stands there;
    // createDropPoint would otherwise replace it.
    if (held && !shown && !tile.dropPoint) {
      // Placed where the marker rests, even when the marker is still falling in.
      DropPointView& dp = createDropPoint(cell, tile.originalX, tile.originalY - s(12), "white", false);
      dp.playerDropPoint = true;
      // The new drop point starts a fifth too large and shrinks to its own scale in 150 ms: with a
      // scale of 0.5 it goes from 0.6 to 0.5.
      dp.sprite->xScale = dp.sprite->yScale = 1.2f * dp.originalScale;
      ctx_.transitions.append(engine::to(ctx_.scheduler(), dp.sprite,
                                         {.xScale = dp.originalScale, .yScale = dp.originalScale}, 150, 0,
                                         engine::easing::outQuad));
    }
  }
}

void Level::showDropPoints() {
  // The rules hold the player's drop points; the screen follows them.
  syncPlayerDropPoints();
  // Because the sync ran first, a cell whose drop point was just removed shows its marker in this
  // same pass. Clearing the desaturation undoes a grey set by setBoardDesaturation.
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (tile.dropPoint) {
      tile.dropPoint->sprite->isVisible = true;
      tile.dropPoint->sprite->desaturation = 0;
    } else if (tile.dropPointHelp) {
      tile.dropPointHelp.sprite->isVisible = true;
    }
  }
}

// Plays one leg of the bobbing per call and flips the direction, so the caller has to call again
// for the next one. Direction 1 means the sprite is up and falls to the tile's height in 800 ms;
// otherwise it rises by s(30) in 1400 ms.
void Level::bobDropPoint(DropPointView& dp) {
  if (!ctx_.flags.releaseMode || !dp.sprite) return;
  // The running leg is stopped first, or two tweens would pull at the same y.
  dp.mover.cancel();
  const float tileY = tiles_[dp.id].sprite->y;
  if (dp.direction == 1) {
    dp.mover = engine::to(ctx_.scheduler(), dp.sprite, {.y = tileY}, 800, 0, engine::easing::inQuad);
    dp.direction = 0;
  } else {
    dp.mover =
        engine::to(ctx_.scheduler(), dp.sprite, {.y = tileY - s(30)}, 1400, 0, engine::easing::outQuad);
    dp.direction = 1;
  }
}

void Level::createDropPointHelpMarkers() {
  if (!loaded_ || state_.board.maxPlayerDropPoints <= 0) return;
  // The listener captures this pointer and the cell number rather than the level, so the context
  // has to outlive the markers.
  core::GameContext* ctx = &ctx_;
  for (int cell = 1; cell <= 121; ++cell) {
    if (!rules::isDropPointMarker(state_.board, cell)) continue;
    TileView& tile = tiles_[cell];
    if (tile.dropPointHelp) tile.dropPointHelp.sprite->removeSelf();
    Placed& marker = tile.dropPointHelp;
    marker.sprite = ctx_.sheets->newSprite(*ctx_.screen->dropPointGroup, "dropPointSequenceData", "help");
    marker.sprite->name = "dropPointHelp" + std::to_string(cell);
    marker.sprite->xScale = marker.sprite->yScale = ctx_.gui.scaler;
    marker.sprite->x = tile.sprite->x;
    marker.sprite->y = tile.sprite->y - s(12);
    // The sprite stands relative to where its tile is now, while these fields keep the resting
    // place. syncPlayerDropPoints uses the same s(12) offset, so a drop point lands exactly where
    // its marker rests.
    marker.originalX = tile.originalX;
    marker.originalY = tile.originalY - s(12);
    marker.sprite->addTouchListener([ctx, cell](const engine::TouchEvent& e) {
      // Until touch comes back at the level's start the markers take none.
      if (!ctx->data.current.uiactive) return true;
      return ctx->play->dropPointHelpTouched(e, cell);
    });
  }
}

// The lists are emptied after their sprites and groups are removed, so a second call finds nothing
// to do.
void Level::removeAnimCargos() {
  for (VehicleView& v : cars_) {
    for (auto& crate : v.animCargos) crate->removeSelf();
    v.animCargos.clear();
    for (auto& group : v.animCargoGroups) group->removeSelf();
    v.animCargoGroups.clear();
  }
}

// Sets the value once on the objects present now; sprites made afterwards are not covered. Cells
// without a tile sprite are skipped, so it can run on a board that is not built.
void Level::setBoardDesaturation(float intensity) {
  core::GameScreen& screen = *ctx_.screen;
  screen.background01->desaturation = intensity;
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& t = tiles_[cell];
    if (!t.sprite) continue;
    t.sprite->desaturation = intensity;
    if (t.house) t.house->sprite.sprite->desaturation = intensity;
    if (t.dropPoint) t.dropPoint->sprite->desaturation = intensity;
    // These four may each be missing on a tile, so they are gathered by pointer and tested one by
    // one.
    for (Placed* p : {&t.groundCargoTexture, &t.treeSprite, &t.buttonBaseTexture, &t.buttonTexture}) {
      if (*p) p->sprite->desaturation = intensity;
    }
  }
  for (VehicleView& v : cars_) {
    v.texture->desaturation = intensity;
    for (auto& crate : v.cargoTexture) crate->desaturation = intensity;
  }
}

}  // namespace zembrio::board
