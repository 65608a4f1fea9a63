// Board tiles: the ground of every cell with what stands on it (a house, a tree, a button's
// base and top), and the shadow pieces along the island's edge.
#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "play/play.h"
#include "rules/board_build.h"

namespace zembrio::board {

namespace {

// Only these four exact names make a cell a house; createTile treats other materials as ground.
bool isHouseColour(const std::string& m) {
  return m == "red" || m == "yellow" || m == "blue" || m == "green";
}

}  // namespace

// Cells count from 1, eleven to a row, and the groups from 1 as well: cell 11 gives row 1, cell 12
// gives (12 - 1) / 11 + 1 = 2 and cell 121 gives 11.
engine::Group& Level::rowGroup(int cell) const { return *ctx_.screen->rowGroups[(cell - 1) / 11 + 1]; }

Placed Level::createShadowPiece(int cell, float x, float y, const std::string& kind,
                                const std::string& look) {
  core::GameScreen& screen = *ctx_.screen;
  Placed piece;
  piece.sprite = ctx_.sheets->newSprite(*screen.tileGroup, tileTable_, kind + look);
  piece.sprite->name = "shadow" + std::to_string(cell) + "_" + std::to_string(shadowTiles_.size() + 1);
  piece.sprite->x = x;
  // The sprite starts one screen height up while originalY keeps the resting height;
  // animateBoardIn adds the height back.
  piece.sprite->y = y - ctx_.H();
  piece.sprite->xScale = piece.sprite->yScale = tileScale();
  piece.originalX = x;
  piece.originalY = y;
  shadowTiles_.push_back(piece);
  return piece;
}

// Builds the ground sprite and at most one thing on it, tried in the order house, button, tree; a
// bridge changes the ground look itself and rules out button and tree. The sprite starts at x, y,
// and originalY is where animateBoardIn brings moving ground to rest. A null rulesTile means
// neither bridge nor button.
TileView& Level::createTile(int cell, float originalX, float originalY, float x, float y,
                            const std::string& material, const std::string& direction,
                            const std::string& mode, const rules::Tile* rulesTile, const std::string& tree) {
  core::GameScreen& screen = *ctx_.screen;
  SpriteSheets& sheets = *ctx_.sheets;
  TileView& tile = tiles_[cell];
  // An empty record comes first, since the branches below fill in only what this cell has; a house
  // or tree from before would otherwise stay in it.
  tile = TileView{};
  tile.id = cell;
  tile.originalX = originalX;
  tile.originalY = originalY;
  tile.material = material;
  tile.direction = direction;
  tile.mode = mode;
  const float scale = tileScale();
  const std::string name = std::to_string(cell);

  auto place = [&](engine::Group& parent, const std::string& table, const std::string& sequence, float px,
                   float py, float sc) {
    Placed p;
    p.sprite = sheets.newSprite(parent, table, sequence);
    p.sprite->x = px;
    p.sprite->y = py;
    p.sprite->xScale = p.sprite->yScale = sc;
    p.originalX = px;
    p.originalY = py;
    return p;
  };

  std::string look = material + direction + mode;
  const bool house = isHouseColour(material);
  // A house cell carries no bridge or button, whatever the record says: the house wins.
  const bool bridge = !house && rulesTile && rulesTile->hasBridge();
  const bool button = !house && !bridge && rulesTile && rulesTile->hasButton();
  if (house) {
    look = "grass" + direction + mode;
  } else if (bridge) {
    // Only straight roads have a bridge look; any other shape shows the horizontal one.
    const std::string along = direction == "vertical" ? "vertical" : "horizontal";
    // The mode is left out here: a closed vertical road gives "roadbridgeverticalclosed" followed
    // by the colour name.
    look = material + "bridge" + along + (rulesTile->bridgeOpen ? "open" : "closed") +
           std::string(rules::keyColourName(rulesTile->bridgeColour));
  }
  tile.sprite = sheets.newSprite(*screen.tileGroup, tileTable_, look);
  tile.sprite->name = "tile" + name;
  tile.sprite->x = x;
  tile.sprite->y = y;
  tile.sprite->xScale = tile.sprite->yScale = scale;

  if (house) {
    HouseView h;
    h.sprite = place(rowGroup(cell), tileTable_, material + direction + mode, x, y - s(20), scale);
    // place() stored the starting height, but a house needs the resting one: animateBoardIn moves
    // it straight to originalY, while for trees and buttons it adds a screen height first.
    h.sprite.originalY = originalY - s(20);
    h.sprite.sprite->name = "house" + name;
    h.color = material;
    h.maskType = "housemask" + material;
    h.originalXScale = h.originalYScale = scale;
    tile.house = std::move(h);
  } else if (button) {
    tile.buttonBaseTexture = place(*screen.buttonBaseTextureGroup, tileTable_, "buttonbase", x, y, scale);
    tile.buttonBaseTexture.sprite->name = "buttonBase" + name;
    tile.buttonTexture = place(*screen.buttonTextureGroup, tileTable_,
                               std::string("button") + (rulesTile->buttonUp ? "up" : "down") +
                                   std::string(rules::keyColourName(rulesTile->buttonColour)),
                               x, y, scale);
    tile.buttonTexture.sprite->name = "button" + name;
  } else if (!bridge && !tree.empty()) {
    tile.tree = tree;
    // Up to the last packed level a tree shares its row's group with the houses and vehicles of
    // that row; higher levels use the decoration group.
    engine::Group& parent =
        ctx_.data.current.level > rules::kLastPackedLevel ? *screen.decorationGroup : rowGroup(cell);
    tile.treeSprite = place(parent, "treeSequenceData", tree, x, y - s(25), ctx_.gui.carScale);
    tile.treeSprite.sprite->name = "tree" + name;
  }

  core::GameContext* ctx = &ctx_;
  tile.sprite->addTouchListener([ctx](const engine::TouchEvent& e) { return ctx->play->tileTouched(e); });
  return tile;
}

// Compares ground sprites only, so the node of a house, tree or button is not found. The 0 for no
// match cannot be taken for a cell, as these start at 1.
int Level::cellOfTile(const engine::Node* node) const {
  if (!node) return 0;
  for (int cell = 1; cell <= 121; ++cell) {
    if (tiles_[cell].sprite.get() == node) return cell;
  }
  return 0;
}

}  // namespace zembrio::board
