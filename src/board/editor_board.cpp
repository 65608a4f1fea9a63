// The board's side of the level editor: a painted board is shown at once where it rests, with
// the trees left standing where they stood, so painting one cell changes nothing elsewhere.
#include "board/editor.h"
#include "board/level.h"
#include "core/game_screen.h"
#include "rules/run.h"

namespace zembrio::board {

LevelEditor& Level::createEditor() {
  if (!editor_) editor_ = std::make_unique<LevelEditor>(ctx_);
  return *editor_;
}

void Level::showPaintedBoard(const rules::Board& board, int clearedTreeCell) {
  std::array<std::string, 122> trees{};
  for (int cell = 1; cell <= 121; ++cell) trees[cell] = tiles_[cell].tree;
  if (clearedTreeCell >= 1 && clearedTreeCell <= 121) trees[clearedTreeCell].clear();
  dropIn_.cancelAll();
  removeAnimCargos();
  removeBoardObjects();
  state_ = rules::LevelState{board, rules::startRun(board), rules::Phase::Drawing};
  buildBoard(&trees);
  createDropPointHelpMarkers();
  settleBoard();
  loaded_ = true;
}

void Level::settleBoard() {
  const float H = ctx_.H();
  for (Placed& piece : shadowTiles_) {
    piece.sprite->y = piece.originalY;
    piece.sprite->alpha = 1;
  }
  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (!tile.sprite) continue;
    tile.sprite->toFront();
    tile.sprite->y = tile.originalY;
    if (tile.house) tile.house->sprite.sprite->y = tile.house->sprite.originalY;
    for (Placed* p : {&tile.groundCargoTexture, &tile.treeSprite, &tile.buttonBaseTexture, &tile.buttonTexture}) {
      if (*p) p->sprite->y = p->originalY + H;
    }
    if (tile.dropPoint) tile.dropPoint->sprite->y = tile.originalY;
    if (tile.dropPointHelp) {
      tile.dropPointHelp.sprite->x = tile.dropPointHelp.originalX;
      tile.dropPointHelp.sprite->y = tile.dropPointHelp.originalY;
    }
  }
  for (VehicleView& v : cars_) {
    v.group->y = v.originalY;
    v.ghostCar->y = v.originalY;
  }
}

}  // namespace zembrio::board
