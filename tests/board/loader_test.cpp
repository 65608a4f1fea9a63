// The board's looks from small hand-made boards: island corners and shadows, bridge looks,
// houses over everything else, and where trees may grow.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "core/game_screen.h"

namespace zembrio {
namespace {

using testing::HeadlessGame;

// Gives the position of a name in kWaterShapeNames, the number a tile stores for its water look. A
// name that is not in the table gives the table's length, which stands for no entry, so pass only
// names from the table.
std::uint8_t waterShape(std::string_view name) {
  const auto* it = std::find(std::begin(rules::kWaterShapeNames), std::end(rules::kWaterShapeNames), name);
  return static_cast<std::uint8_t>(it - std::begin(rules::kWaterShapeNames));
}

rules::Tile road(rules::Shape shape) {
  rules::Tile t;
  t.material = rules::Material::Road;
  t.isRoad = true;
  t.shape = shape;
  return t;
}

rules::Tile water(std::string_view shape) {
  rules::Tile t;
  t.material = rules::Material::Water;
  t.waterShape = waterShape(shape);
  return t;
}

// Grass2 marks a cell off the island, so plain grass beside it gets the looks of an island edge.
rules::Tile outside() {
  rules::Tile t;
  t.material = rules::Material::Grass2;
  return t;
}

// The shadow pieces made for one cell, as kind + look.
std::vector<std::string> piecesOf(board::Level& level, int cell) {
  std::vector<std::string> out;
  // The closing underscore keeps cell 1 from also matching the pieces of cells 11 and 111.
  const std::string prefix = "shadow" + std::to_string(cell) + "_";
  for (const board::Placed& p : level.shadowTiles()) {
    if (p.sprite->name.rfind(prefix, 0) == 0) out.push_back(p.sprite->sequence());
  }
  // The pieces keep the order of shadowTiles(), and the tests compare whole vectors, so both the
  // order and the number of pieces matter.
  return out;
}

struct Fixture {
  HeadlessGame g;
  // The level number has to be set before showBoard, since the looks depend on it. The returned
  // level belongs to this fixture's game, and another call shows the next board on it.
  board::Level& show(const rules::Board& board, int level = 5) {
    g.ctx().data.current.level = level;
    g.level().showBoard(board);
    return g.level();
  }
};

TEST(Loader, AnEmptyBoardIsOneIslandWithRoundCornersAndShadowedEdges) {
  Fixture f;
  board::Level& level = f.show(rules::Board{});
  // Cells count from 1 along rows of eleven: 1 and 11 are the top corners, 111 and 121 the bottom
  // ones. The corner looks run clockwise from the top left.
  EXPECT_EQ(level.tiles()[1].sprite->sequence(), "grasscorner1");
  EXPECT_EQ(level.tiles()[11].sprite->sequence(), "grasscorner2");
  EXPECT_EQ(level.tiles()[121].sprite->sequence(), "grasscorner3");
  EXPECT_EQ(level.tiles()[111].sprite->sequence(), "grasscorner4");
  EXPECT_EQ(level.tiles()[60].sprite->sequence(), "grass");
  for (int cell = 1; cell <= 121; ++cell) {
    SCOPED_TRACE(cell);
    // Cell 23 gives 22 / 11 + 1 = row 3 and 22 % 11 + 1 = column 1.
    const int row = (cell - 1) / 11 + 1, column = (cell - 1) % 11 + 1;
    // Row 1 is left out because nothing falls above the island; its two end cells still count
    // through their columns.
    const bool edge = row == 11 || column == 1 || column == 11;
    EXPECT_EQ(!piecesOf(level, cell).empty(), edge);
    // The flag stands for the shadow below a cell, so side cells have pieces but no flag.
    EXPECT_EQ(level.tiles()[cell].hasShadow, row == 11);
    if (row == 1) {
      EXPECT_FALSE(level.tiles()[cell].treeSprite);
    }
  }
  // The bottom-left cell needs a piece below and one beside it, while 116, in the middle of row
  // 11, needs only the one below.
  EXPECT_EQ(piecesOf(level, 111), (std::vector<std::string>{"shadowcorner4", "sideshadowcorner4"}));
  EXPECT_EQ(piecesOf(level, 116), (std::vector<std::string>{"shadowhorizontal"}));
  EXPECT_EQ(piecesOf(level, 23), (std::vector<std::string>{"sideshadowleft"}));
  EXPECT_EQ(piecesOf(level, 12), (std::vector<std::string>{"sideshadowleft"}));
}

TEST(Loader, CornersShadowsAndBridgeLooksFollowTheNeighbours) {
  Fixture f;
  rules::Board b;
  // A grass cell in column 1 between two cells outside the island.
  b.tile(1) = outside();
  // Cells 1, 12 and 23 are the top three of column 1, so cell 12 has the outside above, below and
  // to its left.
  b.tile(23) = outside();
  // Water at the bottom-left corner.
  b.tile(111) = water("");
  // A horizontal road below a vertical river, one above a road, one with a bridge of its own
  // and one with a button.
  b.tile(50) = water("vertical");
  // Adding 11 gives the cell below, so 61 lies right under the river at 50.
  b.tile(61) = road(rules::Shape::Horizontal);
  b.tile(63) = road(rules::Shape::Horizontal);
  b.tile(74) = road(rules::Shape::TripleUp);
  b.tile(54) = water("vertical");
  b.tile(65) = road(rules::Shape::Horizontal);
  b.tile(65).bridgeColour = rules::KeyColour::Pink;
  b.tile(65).bridgeOpen = true;
  b.tile(56) = water("cross");
  b.tile(67) = road(rules::Shape::Horizontal);
  b.tile(67).buttonColour = rules::KeyColour::Cream;
  b.tile(67).buttonUp = true;
  // A vertical road beside a horizontal river.
  b.tile(92) = water("horizontal");
  b.tile(93) = road(rules::Shape::Vertical);
  board::Level& level = f.show(b);
  // Corners 1 and 4 both fit cell 12, and the bottom one wins.
  EXPECT_EQ(level.tiles()[12].mode, "corner4");
  // Water keeps a square corner, so the pieces are straight where plain grass had rounded ones.
  EXPECT_EQ(piecesOf(level, 111), (std::vector<std::string>{"shadowhorizontal", "sideshadowlongleft"}));
  EXPECT_EQ(level.tiles()[61].sprite->sequence(), "roadhorizontalbridge");
  EXPECT_EQ(level.tiles()[63].sprite->sequence(), "roadhorizontal");
  EXPECT_EQ(level.tiles()[65].sprite->sequence(), "roadbridgehorizontalopenpink");
  // The button at 67 keeps the plain road look despite the water above; the button and its base
  // are sprites of their own.
  EXPECT_EQ(level.tiles()[67].sprite->sequence(), "roadhorizontal");
  EXPECT_EQ(level.tiles()[67].buttonTexture.sprite->sequence(), "buttonupcream");
  EXPECT_EQ(level.tiles()[67].buttonBaseTexture.sprite->sequence(), "buttonbase");
  EXPECT_EQ(level.tiles()[93].sprite->sequence(), "roadverticalbridge");
}

TEST(Loader, AHouseWinsOverABridgeOrButtonAndStandsAboveItsCell) {
  Fixture f;
  rules::Board b;
  for (int cell : {30, 31}) {
    b.tile(cell).material = rules::Material::House;
    b.tile(cell).houseColour = rules::Colour::Green;
  }
  b.tile(30).bridgeColour = rules::KeyColour::Violet;
  b.tile(31).buttonColour = rules::KeyColour::Orange;
  board::Level& level = f.show(b);
  core::GameScreen& screen = *f.g.ctx().screen;
  for (int cell : {30, 31}) {
    const board::TileView& t = level.tiles()[cell];
    EXPECT_EQ(t.sprite->sequence(), "grass");
    ASSERT_TRUE(t.house);
    EXPECT_EQ(t.house->sprite.sprite->sequence(), "green");
    // Cells 30 and 31 lie in row 3, as 29 / 11 + 1 = 3, and the house is drawn with that row.
    EXPECT_EQ(t.house->sprite.sprite->parent(), screen.rowGroups[3].get());
    EXPECT_FLOAT_EQ(t.house->sprite.originalY, t.originalY - f.g.ctx().gui.s(20));
    EXPECT_FALSE(t.buttonTexture);
    EXPECT_FALSE(t.treeSprite);
  }
}

TEST(Loader, TreesKeepOffRowOneAndTheCellsBelowVehicles) {
  Fixture f;
  rules::Board b;
  // Vehicles fill row 5, so row 6, cells 56 to 66, must stay without trees.
  for (int cell = 45; cell <= 55; ++cell) {
    b.tile(cell) = road(rules::Shape::Horizontal);
    rules::addVehicle(b,
                      rules::Vehicle{.start = static_cast<rules::Cell>(cell), .colour = rules::Colour::Red});
  }
  core::GameScreen& screen = *f.g.ctx().screen;
  int packedTrees = 0, hoverTrees = 0;
  // Each round shows both levels anew, which gives the rules many boards to hold on.
  for (int round = 0; round < 30; ++round) {
    for (int levelNumber : {5, 300}) {
      board::Level& level = f.show(b, levelNumber);
      for (int cell = 1; cell <= 121; ++cell) {
        const board::TileView& t = level.tiles()[cell];
        if (!t.treeSprite) continue;
        EXPECT_GT(cell, 11);
        EXPECT_FALSE(cell >= 56 && cell <= 66) << "a tree under a vehicle at " << cell;
        if (levelNumber > 280) {
          ++hoverTrees;
          // Text comparison alone would let "tree130" through, so the length is checked as well.
          EXPECT_TRUE(t.tree >= "tree13" && t.tree <= "tree16" && t.tree.size() == 6) << t.tree;
          EXPECT_EQ(t.treeSprite.sprite->parent(), screen.decorationGroup.get());
        } else {
          ++packedTrees;
          EXPECT_EQ(t.treeSprite.sprite->parent(), screen.rowGroups[(cell - 1) / 11 + 1].get());
        }
      }
    }
  }
  // Without a tree of each kind the checks above would pass without testing anything.
  EXPECT_GT(packedTrees, 0);
  EXPECT_GT(hoverTrees, 0);
}

}  // namespace
}  // namespace zembrio
