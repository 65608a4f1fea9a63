// Building the board from level records: sides as loaded, hover-world grass, crates,
// drop points, vehicle order, and the faults a record can carry.

#include "rules/board_build.h"

#include <gtest/gtest.h>

#include "rules/actions.h"
#include "rules/hint_replay.h"
#include "rules/routes.h"
#include "rules/run.h"

using namespace zembrio::rules;

namespace {

// Cells are numbered from 1, row by row with eleven to a row, so (3, 2) is 2 * 11 + 2 = 24 and (5,
// 3) is 47. The fault messages below quote these numbers.
Cell cell(int row, int column) { return static_cast<Cell>(cellOf(row, column)); }

// Row 2: a red house above a road; row 3: a road from column 2 to 5 with a crate, a
// vertical road at column 6, water at 7; a second truck at (5, 3).
ShortLevelRecord sampleRecord() {
  ShortLevelRecord r;
  // All entries have to exist before `set` indexes them. One left at its default builds as grass,
  // which the checks on (2, 2) rely on.
  r.tiles.assign(kCellCount, ShortTile{});
  // The tile list starts at index 0 while cells start at 1, hence `c - 1`. Cars, crates and drop
  // points of a short record are keyed by the cell number itself.
  auto set = [&](Cell c, std::string m, std::string d) {
    r.tiles[c - 1].m = std::move(m);
    r.tiles[c - 1].d = std::move(d);
  };
  set(cell(2, 4), "red", "");
  set(cell(3, 2), "r", "h");
  set(cell(3, 3), "r", "h");
  set(cell(3, 4), "r", "h");
  set(cell(3, 5), "r", "c2");
  set(cell(4, 5), "r", "v");
  set(cell(5, 5), "r", "c3");
  set(cell(5, 4), "r", "h");
  set(cell(5, 3), "r", "r");
  set(cell(3, 6), "r", "v");
  set(cell(3, 7), "watercorner1", "");
  set(cell(1, 1), "2", "");
  // The bridge lies on cell 38, which is `tiles[37]` in the long form, where the bridge status
  // fault is planted later.
  r.tiles[cell(4, 5) - 1].bridgeColor = "violet";
  r.tiles[cell(4, 5) - 1].bridgeStatus = "open";
  // Entered first although its cell, 47, is the higher one: the board must still place it after
  // the truck at 24. Its "black" is expected to load as Colour::White.
  r.cars[cell(5, 3)] = ShortVehicle{"black", "right", "", "", ""};
  // The last field is the third cargo slot, so the green crate turns up as `cargo[2]`.
  r.cars[cell(3, 2)] = ShortVehicle{"red", "right", "", "", "green"};
  r.cargo[cell(3, 3)] = "red";
  r.dropPoints[cell(3, 4)] = "red";
  return r;
}

}  // namespace

TEST(BoardBuilding, ShortRecordGivesTheLoadedBoard) {
  // Level 12 is not in the hover world, so grass stays shut and a road has only the sides of its
  // own shape.
  const auto built = buildBoard(sampleRecord(), 12);
  ASSERT_TRUE(built) << built.error;
  const Board& board = *built.value;
  struct Row {
    Cell cell;
    Material material;
    SideMask sides;
  };
  // The expected sides follow from the shape codes: "h" is left and right, "v" up and down, "c2"
  // down and left, joining (3, 4) to (4, 5), and "r" right alone. Tiles that are not roads have
  // none here.
  const Row rows[] = {
      {cell(2, 4), Material::House, 0},
      {cell(3, 2), Material::Road, kSideLeft | kSideRight},
      {cell(3, 5), Material::Road, kSideDown | kSideLeft},
      {cell(4, 5), Material::Road, kSideUp | kSideDown},
      {cell(5, 3), Material::Road, kSideRight},
      {cell(3, 7), Material::Water, 0},
      {cell(1, 1), Material::Grass2, 0},
      {cell(2, 2), Material::Grass, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.cell));
    EXPECT_EQ(board.tile(row.cell).material, row.material);
    // Drawing a route closes sides in `open`, while `openOriginal` keeps the loaded ones; with
    // nothing drawn yet the two must agree.
    EXPECT_EQ(board.tile(row.cell).open, row.sides);
    EXPECT_EQ(board.tile(row.cell).openOriginal, row.sides);
  }
  EXPECT_EQ(board.tile(cell(2, 4)).houseColour, Colour::Red);
  // The record's "watercorner1" holds material and shape in one word; the shape table has the part
  // after "water".
  EXPECT_EQ(kWaterShapeNames[board.tile(cell(3, 7)).waterShape], "corner1");
  EXPECT_TRUE(board.tile(cell(4, 5)).hasBridge());
  EXPECT_TRUE(board.tile(cell(4, 5)).bridgeOpen);
  EXPECT_EQ(board.tile(cell(3, 3)).groundCargo, Colour::Red);
  EXPECT_EQ(board.tile(cell(3, 4)).dropPoint, (DropPoint{DropPointKind::Level, Colour::Red}));
  ASSERT_EQ(board.vehicleCount(), 2);
  EXPECT_EQ(board.vehicles[0].start, cell(3, 2));  // ascending start cell
  EXPECT_EQ(board.vehicles[1].colour, Colour::White);
  EXPECT_EQ(board.vehicles[0].cargo[2], Colour::Green);
  // The red crate on the ground counts, and so does the green one already aboard.
  EXPECT_EQ(cargosTotal(board), 2);
  EXPECT_FALSE(board.hoverWorld);
}

TEST(BoardBuilding, HoverWorldGrassIsOpenAndRoadsOpenTowardIt) {
  ShortLevelRecord record = sampleRecord();
  record.cars.clear();
  // These two levels are the boundary: 280 is still an ordinary board and 281 already a
  // hover-world one.
  for (const int level : {280, 281}) {
    SCOPED_TRACE(level);
    const auto built = buildBoard(record, level);
    ASSERT_TRUE(built) << built.error;
    const Board& board = *built.value;
    const bool hover = level == 281;
    EXPECT_EQ(board.tile(cell(2, 2)).open, hover ? kAllSides : 0);
    // The flag is not the same as the material: the cell is grass at both levels, but `isGrass` is
    // set only where grass can be entered.
    EXPECT_EQ(board.tile(cell(2, 2)).isGrass, hover);
    EXPECT_FALSE(board.tile(cell(2, 2)).isRoad);
    // The horizontal road under the house opens toward the grass below it only.
    const SideMask horizontal = kSideLeft | kSideRight;
    // Cell (3, 4) has the house above it and grass at (4, 4) below, so Down is the one side it can
    // gain.
    EXPECT_EQ(board.tile(cell(3, 4)).openOriginal, hover ? horizontal | kSideDown : horizontal);
    EXPECT_EQ(board.tile(cell(2, 4)).open, 0);  // houses stay shut
    EXPECT_EQ(board.tile(cell(1, 1)).open, 0);  // so does the sea
  }
  // A record with no tile entries at all is accepted and gives grass everywhere, unlike a list of
  // a wrong nonzero length, which is a fault. Cell 61 is (6, 6), the middle of the board.
  const auto empty = buildBoard(ShortLevelRecord{}, 300);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.value->tile(61).open, kAllSides);
  // A long-form tile with no material is island grass, not the sea around it.
  LongLevelRecord unnamed;
  unnamed.tiles.assign(kCellCount, LongTile{});
  const auto grass = buildBoard(unnamed, 300);
  ASSERT_TRUE(grass) << grass.error;
  EXPECT_EQ(grass.value->tile(61).material, Material::Grass);
  EXPECT_EQ(grass.value->tile(61).open, kAllSides);
}

// Each case damages a fresh copy of a good record in one place, so the message can only come from
// that place. Long-form lists are indexed from 0 for tiles, cars and crates, so index 9 is
// reported as cell 10; drop points go by cell number.
TEST(BoardBuilding, FaultsNameTheCell) {
  struct Case {
    const char* name;
    void (*spoil)(LongLevelRecord&);
    const char* message;
  };
  const Case cases[] = {
      {"short tiles", [](LongLevelRecord& r) { r.tiles.resize(5); }, "lvl: `tiles` has 5 entries, not 121"},
      {"long tiles", [](LongLevelRecord& r) { r.tiles.resize(122); },
       "lvl: `tiles` has 122 entries, not 121"},
      {"button off the road",
       [](LongLevelRecord& r) {
         // Colour and status are both filled in, which leaves the grass under the button as the
         // only fault.
         r.tiles[5].buttonColor = "pink";
         r.tiles[5].buttonStatus = "up";
       },
       "lvl: cell 6: a button off the road"},
      {"material", [](LongLevelRecord& r) { r.tiles[9].material = "lava"; },
       "lvl: cell 10: unknown material \"lava\""},
      {"vehicle colour", [](LongLevelRecord& r) { r.cars[23]->color = "purple"; },
       "lvl: cell 24: unknown vehicle colour \"purple\""},
      {"crate colour", [](LongLevelRecord& r) { r.cargo[3] = "white"; },
       "lvl: cell 4: unknown crate colour \"white\""},
      {"bridge status", [](LongLevelRecord& r) { r.tiles[37].bridgeStatus = ""; },
       "lvl: cell 38: bridge status \"\" is neither open nor closed"},
      {"drop point cell", [](LongLevelRecord& r) { r.dropPoints[130] = "red"; },
       "lvl: drop point on cell 130"},
      {"too many vehicles",
       [](LongLevelRecord& r) {
         // Indices 60 to 71 are cells 61 to 72. With the trucks at 24 and 47, cell 70 holds the
         // twelfth vehicle, so the fault names cell 71.
         for (int c = 60; c < 72; ++c) r.cars[c] = LongVehicle{"red", "up", "", "", ""};
       },
       "lvl: cell 71: more than 12 vehicles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LongLevelRecord record = toLongForm(sampleRecord());
    c.spoil(record);
    const auto built = buildBoard(record, 5, "lvl");
    EXPECT_FALSE(built);
    EXPECT_EQ(built.error, c.message);
  }
  // The same check on the short form, whose vehicle direction is the field `d`.
  ShortLevelRecord noFacing = sampleRecord();
  noFacing.cars[cell(5, 3)].d = "";
  EXPECT_EQ(buildBoard(noFacing, 5, "lvl").error, "lvl: cell 47: vehicle without a direction");
}

TEST(BoardBuilding, ShortRecordBuildsAsItsLongForm) {
  // The short form is read with its codes as they stand; it must give the board, or the fault,
  // that its long form gives.
  struct Case {
    const char* name;
    void (*spoil)(ShortLevelRecord&);
  };
  const Case cases[] = {
      {"as it is", [](ShortLevelRecord&) {}},
      {"long names among the codes",
       [](ShortLevelRecord& r) {
         // Whole words stand here among one-letter codes; both spellings have to be understood
         // within one record.
         r.tiles[60] = ShortTile{"road", "tripleleft", "", "", "pink", "down"};
         r.tiles[61] = ShortTile{"grass2", "", "", "", "", ""};
         r.tiles[62] = ShortTile{"water", "vertical", "", "", "", ""};
       }},
      {"water shape in the material", [](ShortLevelRecord& r) { r.tiles[70].m = "watertripleup"; }},
      {"road of an unknown shape",
       [](ShortLevelRecord& r) { r.tiles[71] = ShortTile{"r", "zz", "", "", "", ""}; }},
      {"unknown material code", [](ShortLevelRecord& r) { r.tiles[9].m = "x"; }},
      {"bridge on grass",
       [](ShortLevelRecord& r) { r.tiles[5] = ShortTile{"g", "", "pink", "open", "", ""}; }},
      {"button status", [](ShortLevelRecord& r) { r.tiles[cell(3, 3) - 1].buttonColor = "cream"; }},
      {"crate colour", [](ShortLevelRecord& r) { r.cargo[7] = "white"; }},
      {"crate off the board", [](ShortLevelRecord& r) { r.cargo[130] = "red"; }},
      {"crate named empty", [](ShortLevelRecord& r) { r.cargo[8] = ""; }},
      {"vehicle colour", [](ShortLevelRecord& r) { r.cars[cell(5, 3)].c = "purple"; }},
      {"vehicle facing", [](ShortLevelRecord& r) { r.cars[cell(5, 3)].d = "sideways"; }},
      {"preloaded crate", [](ShortLevelRecord& r) { r.cars[cell(3, 2)].cargo1 = "pink"; }},
      {"drop point colour", [](ShortLevelRecord& r) { r.dropPoints[cell(3, 4)] = "violet"; }},
      {"too many vehicles",
       [](ShortLevelRecord& r) {
         // The short form is keyed by cell, so these are cells 60 to 71 and the thirteenth vehicle
         // is at 70, one lower than in the long-form case above.
         for (int c = 60; c < 72; ++c) r.cars[c] = ShortVehicle{"red", "up", "", "", ""};
       }},
      {"short tiles", [](ShortLevelRecord& r) { r.tiles.resize(7); }},
      {"no tiles", [](ShortLevelRecord& r) { r.tiles.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShortLevelRecord record = sampleRecord();
    c.spoil(record);
    // One level from each world, since the hover world works out the open sides differently.
    for (const int level : {9, 300}) {
      const auto direct = buildBoard(record, level, "lvl");
      const auto viaLong = buildBoard(toLongForm(record), level, "lvl");
      EXPECT_EQ(direct.error, viaLong.error);
      // This must stop the test on a mismatch, because the comparison below dereferences both
      // values once the direct one exists.
      ASSERT_EQ(direct.value.has_value(), viaLong.value.has_value());
      if (direct) {
        EXPECT_TRUE(*direct.value == *viaLong.value);
      }
    }
  }
}

TEST(HintReplay, ALegalHintDrawsAndWins) {
  ShortLevelRecord record = sampleRecord();
  // The level has a red drop point and no green one, so the green crate is taken off before a run
  // that has to succeed.
  record.cars[cell(3, 2)].cargo3 = "";
  const Board board = *buildBoard(record, 12).value;
  HintRecord hint;
  // A slot names its vehicle by start cell, with 0 for none, and `linesCar` at the same index
  // holds that vehicle's route.
  hint.hintCarId = {cell(3, 2), 0, 0};
  // The route picks up the red crate at (3, 3), passes its drop point at (3, 4) and ends on the
  // corner.
  hint.linesCar[0] = {cell(3, 3), cell(3, 4), cell(3, 5)};
  const HintReplay replay = replayHint(board, hint);
  EXPECT_TRUE(replay.legal) << replay.problem;
  EXPECT_EQ(replay.board.routes[0], (std::vector<Cell>{cell(3, 3), cell(3, 4), cell(3, 5)}));
  EXPECT_TRUE(runToEnd(replay.board).success);

  // As player actions over a board that already has a route drawn, it gives the same.
  LevelState state{board, {}, Phase::Drawing};
  // This route belongs to the other truck and is not in the hint, so the actions have to remove it
  // for the routes to match.
  ASSERT_TRUE(appendRouteLine(state.board, 1, cell(5, 4)));
  for (const Action& action : hintActions(state.board, hint)) {
    ASSERT_EQ(applyAction(state, action), ActionFault::None);
  }
  EXPECT_EQ(state.board.routes, replay.board.routes);
  // Equal tiles show that the sides closed by the removed route were opened again.
  EXPECT_EQ(state.board.tiles, replay.board.tiles);

  // A first slot naming no vehicle is passed over; the vehicle of the second is drawn.
  HintRecord second;
  second.hintCarId = {0, cell(3, 2), 0};
  second.linesCar[1] = hint.linesCar[0];
  const HintReplay secondReplay = replayHint(board, second);
  EXPECT_TRUE(secondReplay.legal) << secondReplay.problem;
  EXPECT_EQ(secondReplay.board.routes, replay.board.routes);
}

TEST(HintReplay, FaultsAreReportedAsTheGameWouldDrawThem) {
  const Board board = *buildBoard(sampleRecord(), 12).value;
  struct Case {
    const char* name;
    HintRecord hint;
    const char* problem;
    std::size_t drawn;  // lines of vehicle 0 the game still draws
  };
  // A refused step is not always left out of the route. The fourth line through the wall and the
  // jump to cell 27 are reported and still drawn, while the step onto grass is not. An empty slot
  // after a drawn one ends the drawing, so the third vehicle gets nothing although its line is
  // legal.
  const Case cases[] = {
      {"through a wall",
       {{cell(3, 2), 0, 0}, {{{cell(3, 3), cell(3, 4), cell(3, 5), cell(3, 6)}}}},
       "vehicle 1 (cell 24), line 4: cell 28 is not a step the drawing takes from cell 27",
       4},
      {"off the road",
       {{cell(3, 2), 0, 0}, {{{cell(2, 2)}}}},
       "vehicle 1 (cell 24), line 1: cell 13 is not a step the drawing takes from cell 24",
       0},
      {"no such vehicle",
       {{cell(9, 9), 0, 0}, {{{cell(9, 10)}}}},
       "vehicle 1 (cell 97): no vehicle starts there",
       0},
      {"a third vehicle after a missing second",
       {{cell(5, 3), 0, cell(3, 2)}, {{{cell(5, 4)}, {}, {cell(3, 3)}}}},
       "vehicle 3 (cell 24): never drawn",
       0},
      {"jump",
       {{cell(3, 2), 0, 0}, {{{cell(3, 5)}}}},
       "vehicle 1 (cell 24), line 1: cell 27 is not a step the drawing takes from cell 24",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HintReplay replay = replayHint(board, c.hint);
    EXPECT_FALSE(replay.legal);
    EXPECT_EQ(replay.problem, c.problem);
    // Routes go by board order, not hint slot: index 0 is the truck at cell 24 even where the hint
    // lists it third.
    EXPECT_EQ(replay.board.routes[0].size(), c.drawn);
  }
}
