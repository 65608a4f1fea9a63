// The editor's painting as a table of cases on small designs, the records it writes, and the
// board it gives back, without a screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/editor_design.h"
#include "rules/actions.h"
#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"
#include "rules/run.h"

namespace zembrio::board {
namespace {

using engine::TouchPhase;
using rules::LongLevelRecord;

// Exercises the level editor's rules on plain records, without a screen. A test starts from a
// record of grass, sends taps and drags through paint, and reads the record back; the PaintState
// passed along carries the draw mode and the water piece from one call to the next. Later tests
// take the record through settleDesign and houseFault, turn it into a board, derive a hint from
// the drawn routes, and write the board out again. Cells count from 1 and the vectors from 0, so
// cell 61 is index 60 throughout.
constexpr int kHover = 361;
constexpr int kPacked = 200;

// The board is 11 by 11, so all three lists hold 121 entries, including the empty ones; the tests
// index them directly with the cell number less one. The neighbours of a cell lie 11 away above
// and below and 1 away to the sides: for 61 they are 50, 72, 60 and 62.
LongLevelRecord grassDesign() {
  LongLevelRecord d;
  d.tiles.assign(121, rules::LongTile{"grass", "", "", "", "", ""});
  d.cars.assign(121, std::nullopt);
  d.cargo.assign(121, "");
  return d;
}

// Replaces the whole tile, so a bridge or button on it is lost. Tests that need one set it after
// this call.
void road(LongLevelRecord& d, int cell, const std::string& shape) { d.tiles[cell - 1] = {"road", shape, "", "", "", ""}; }

PaintOutcome paint(LongLevelRecord& d, PaintState& s, const std::string& tool, int cell,
                   TouchPhase phase = TouchPhase::began, bool hover = false) {
  return paintCell(d, s, tool, cell, phase, hover);
}

// ---------------------------------------------------------------------------------------------
// Every tool and draw mode on one cell.

struct ToolCase {
  const char* what;
  const char* tool;
  const char* mode;
  bool hover;
  // Set-up around cell 61 (row 6, column 6): a road on each of these neighbours.
  std::vector<int> roads;
  // Put on cell 61 after the neighbouring roads are laid, as the state the tool finds there.
  const char* startMaterial;
  const char* startShape;
  const char* wantMaterial;
  const char* wantShape;
};

class Tools : public ::testing::TestWithParam<ToolCase> {};

TEST_P(Tools, PaintCellSixtyOne) {
  const ToolCase& c = GetParam();
  LongLevelRecord d = grassDesign();
  // The neighbours start out horizontal whichever side they are on; the table looks only at the
  // shape given to cell 61.
  for (int r : c.roads) road(d, r, "horizontal");
  d.tiles[60].material = c.startMaterial;
  d.tiles[60].direction = c.startShape;
  PaintState s;
  s.drawMode = c.mode;
  const PaintOutcome out = paint(d, s, c.tool, 61, TouchPhase::began, c.hover);
  EXPECT_TRUE(out.changed);
  EXPECT_EQ(d.tiles[60].material, c.wantMaterial);
  EXPECT_EQ(d.tiles[60].direction, c.wantShape);
}

// In mode A the shape follows from which of 50, 60, 62 and 72 are roads: 60 and 50 (left and up)
// give corner3. Roads both above and below leave the horizontal of a lone road, although one above
// gives vertical. Mode B ignores the neighbours and steps through the shapes, wrapping after
// tripleleft. Mode C cycles a straight road through its end pieces, as in horizontal, right, left,
// horizontal, and shapes a corner from its neighbours instead.
const ToolCase kToolCases[] = {
    {"grass", "grass", "A", false, {}, "road", "cross", "grass", ""},
    {"off-island grass", "grass2", "A", false, {}, "red", "", "grass2", ""},
    {"water", "water", "A", false, {}, "road", "vertical", "water", ""},
    {"second water", "water2", "A", false, {}, "grass", "", "watercorner1B", ""},
    {"house", "yellow", "A", false, {}, "road", "cross", "yellow", ""},
    {"lone road", "road", "A", false, {}, "grass", "", "road", "horizontal"},
    {"lone road on hover grass", "road", "A", true, {}, "grass", "", "road", "cross"},
    {"one road above", "road", "A", false, {50}, "grass", "", "road", "vertical"},
    {"one road left", "road", "A", false, {60}, "grass", "", "road", "horizontal"},
    {"above and below keep the start", "road", "A", false, {50, 72}, "grass", "", "road", "horizontal"},
    {"left and up", "road", "A", false, {60, 50}, "grass", "", "road", "corner3"},
    {"up and right", "road", "A", false, {50, 62}, "grass", "", "road", "corner4"},
    {"right and down", "road", "A", false, {62, 72}, "grass", "", "road", "corner1"},
    {"down and left", "road", "A", false, {72, 60}, "grass", "", "road", "corner2"},
    {"right, up, down", "road", "A", false, {62, 50, 72}, "grass", "", "road", "tripleright"},
    {"left, up, down", "road", "A", false, {60, 50, 72}, "grass", "", "road", "tripleleft"},
    {"left, right, up", "road", "A", false, {60, 62, 50}, "grass", "", "road", "tripleup"},
    {"left, right, down", "road", "A", false, {60, 62, 72}, "grass", "", "road", "tripledown"},
    {"four", "road", "A", false, {60, 62, 50, 72}, "grass", "", "road", "cross"},
    {"mode B steps the shape", "road", "B", false, {60}, "road", "horizontal", "road", "vertical"},
    {"mode B wraps", "road", "B", false, {}, "road", "tripleleft", "road", "horizontal"},
    {"mode B from no road", "road", "B", false, {}, "grass", "", "road", "horizontal"},
    {"mode C end piece", "road", "C", false, {}, "road", "horizontal", "road", "right"},
    {"mode C right to left", "road", "C", false, {}, "road", "right", "road", "left"},
    {"mode C left back", "road", "C", false, {}, "road", "left", "road", "horizontal"},
    {"mode C vertical", "road", "C", false, {}, "road", "vertical", "road", "up"},
    {"mode C up to down", "road", "C", false, {}, "road", "up", "road", "down"},
    {"mode C down back", "road", "C", false, {}, "road", "down", "road", "vertical"},
    {"mode C on a corner shapes it", "road", "C", false, {60, 50}, "road", "corner1", "road", "corner3"},
};

// Gtest accepts only letters, digits and underscores in a parameter name, so the rest is dropped:
// "right, up, down" becomes rightupdown. Labels must still differ after that, or the suite refuses
// the duplicate.
std::string caseName(const ::testing::TestParamInfo<ToolCase>& param) {
  std::string name;
  for (const char* p = param.param.what; *p; ++p) {
    // The cast matters because isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Editor, Tools, ::testing::ValuesIn(kToolCases), caseName);

TEST(EditorPaint, ModeAReshapesTheNeighboursAndModeBLeavesThem) {
  for (const char* mode : {"A", "B"}) {
    SCOPED_TRACE(mode);
    LongLevelRecord d = grassDesign();
    road(d, 60, "vertical");
    d.tiles[59].bridgeColor = "pink", d.tiles[59].bridgeStatus = "open";
    PaintState s;
    s.drawMode = mode;
    // Cell 60 now has a road to its right, which in mode A calls for horizontal, so the vertical
    // laid there has to change.
    paint(d, s, "road", 61);
    const bool a = std::string(mode) == "A";
    EXPECT_EQ(d.tiles[59].direction, a ? "horizontal" : "vertical");
    // A neighbour re-shaped loses its bridge; one left alone keeps it.
    EXPECT_EQ(d.tiles[59].bridgeColor, a ? "" : "pink");
  }
}

TEST(EditorPaint, AReshapedNeighbourWithTheRightShapeKeepsItsBridge) {
  LongLevelRecord d = grassDesign();
  // Horizontal is already the shape that a road to the right calls for, so painting 61 finds
  // nothing to change and the bridge survives.
  road(d, 60, "horizontal");
  d.tiles[59].bridgeColor = "cream", d.tiles[59].bridgeStatus = "closed";
  PaintState s;
  paint(d, s, "road", 61);
  EXPECT_EQ(d.tiles[59].bridgeColor, "cream");
}

TEST(EditorPaint, TheBoardsEdgesHaveNoNeighboursBeyondThem) {
  PaintState s;
  {
    // Cell 12 opens the second row: cell 11 ends the first and is not its left neighbour.
    LongLevelRecord d = grassDesign();
    road(d, 11, "horizontal");
    paint(d, s, "road", 12);
    EXPECT_EQ(d.tiles[11].direction, "horizontal");
    EXPECT_EQ(d.tiles[10].direction, "horizontal");
  }
  {
    // The last row has nothing below; a road painted in row 10 re-shapes the one below it.
    LongLevelRecord d = grassDesign();
    road(d, 110, "horizontal");
    // Cell 110 is the last of row 10 and 121 lies straight below it, so each sees one road on the
    // vertical axis and both turn vertical.
    paint(d, s, "road", 121);
    EXPECT_EQ(d.tiles[120].direction, "vertical");
    EXPECT_EQ(d.tiles[109].direction, "vertical");
    road(d, 116, "horizontal");
    // Cell 116 is 105 + 11. Its road was there first and is turned from above.
    paint(d, s, "road", 105);
    EXPECT_EQ(d.tiles[115].direction, "vertical");
  }
  // Cells outside 1 to 121 must be reported as unchanged without touching the lists. The
  // unique_ptr is there because paint takes a non-const reference, which a temporary record cannot
  // bind to.
  for (int cell : {0, 122, -3}) EXPECT_FALSE(paint(*std::make_unique<LongLevelRecord>(grassDesign()), s, "road", cell).changed);
}

TEST(EditorPaint, BridgesAndButtonsRunThroughNineStatesOnEachTap) {
  struct Key {
    const char* mode;
    // Pointers to members let the same loop read the bridge fields in mode D and the button fields
    // in mode E.
    std::string rules::LongTile::*colour;
    std::string rules::LongTile::*status;
    const char *on, *off;
  };
  for (const Key& k : {Key{"D", &rules::LongTile::bridgeColor, &rules::LongTile::bridgeStatus, "open", "closed"},
                       Key{"E", &rules::LongTile::buttonColor, &rules::LongTile::buttonStatus, "up", "down"}}) {
    SCOPED_TRACE(k.mode);
    LongLevelRecord d = grassDesign();
    road(d, 61, "horizontal");
    PaintState s;
    s.drawMode = k.mode;
    std::vector<std::string> seen;
    // Four colours with two states each make eight taps; the ninth clears the key.
    for (int tap = 0; tap < 9; ++tap) {
      paint(d, s, "road", 61, TouchPhase::began);
      // A drag over the tile does nothing more.
      EXPECT_FALSE(paint(d, s, "road", 61, TouchPhase::moved).changed);
      // Recorded after the drag, so a step wrongly made by the moved phase would also spoil the
      // sequence.
      seen.push_back(d.tiles[60].*k.status + " " + d.tiles[60].*k.colour);
    }
    const std::string on = k.on, off = k.off;
    // The status flips before the colour moves on. The last entry is a single space: empty status
    // and empty colour joined.
    const std::vector<std::string> want = {on + " violet", off + " violet", on + " pink",  off + " pink", on + " orange",
                                           off + " orange", on + " cream",  off + " cream", " "};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(d.tiles[60].material, "road");
    EXPECT_EQ(d.tiles[60].direction, "horizontal");
  }
}

TEST(EditorPaint, AKeyOnGrassMakesARoad) {
  LongLevelRecord d = grassDesign();
  PaintState s;
  s.drawMode = "D";
  // One tap does two things here: it lays the road and gives it the first state of the bridge
  // cycle.
  paint(d, s, "road", 61);
  EXPECT_EQ(d.tiles[60].material, "road");
  EXPECT_EQ(d.tiles[60].bridgeStatus, "open");
  // The last argument is the earlier board whose routes are carried over; an empty one means there
  // are none.
  auto board = boardFromDesign(d, kPacked, rules::Board{});
  ASSERT_TRUE(board) << board.error;
  EXPECT_TRUE(board.value->tile(61).hasBridge());
}

TEST(EditorPaint, ModesAAndBTakeKeysOffWhateverTheToolPaints) {
  for (const char* tool : {"road", "redcargo", "green"}) {
    for (const char* mode : {"A", "B", "C"}) {
      SCOPED_TRACE(std::string(tool) + " " + mode);
      LongLevelRecord d = grassDesign();
      road(d, 61, "vertical");
      d.tiles[60].buttonColor = "orange", d.tiles[60].buttonStatus = "up";
      PaintState s;
      s.drawMode = mode;
      paint(d, s, tool, 61);
      // Mode "C" keeps them, but a house never carries one.
      const bool kept = std::string(mode) == "C" && std::string(tool) != "green";
      EXPECT_EQ(d.tiles[60].buttonColor, kept ? "orange" : "");
    }
  }
}

TEST(EditorPaint, TheWaterToolsStepOnRepeatedTapsAndPaintTheirPieceElsewhere) {
  // Pointer and length, so two lists of different sizes can share the loop.
  struct Water {
    const char* tool;
    std::size_t size;
    const std::string_view* pieces;
  };
  for (const Water& w : {Water{"water", kEditorWaters.size(), kEditorWaters.data()},
                         Water{"water2", kEditorWaters2.size(), kEditorWaters2.data()}}) {
    SCOPED_TRACE(w.tool);
    LongLevelRecord d = grassDesign();
    PaintState s;
    std::vector<std::string> seen;
    // One tap more than there are pieces, so the last one shows the wrap back to the first.
    for (std::size_t tap = 0; tap <= w.size; ++tap) {
      paint(d, s, w.tool, 61, TouchPhase::began);
      const PaintOutcome out = paint(d, s, w.tool, 61, TouchPhase::ended);
      // The lift reports the piece that now lies on the cell, so a caller can follow the cycle
      // without reading the record.
      EXPECT_EQ(out.waterPiece, d.tiles[60].material);
      seen.push_back(d.tiles[60].material);
    }
    // The first tap paints the first piece, every further tap on the cell the next, and it wraps.
    EXPECT_EQ(seen.front(), w.pieces[0]);
    for (std::size_t i = 1; i < w.size; ++i) EXPECT_EQ(seen[i], w.pieces[i]);
    EXPECT_EQ(seen.back(), w.pieces[0]);
    // One more tap: the second piece; then a first tap elsewhere paints it without stepping on.
    paint(d, s, w.tool, 61, TouchPhase::ended);
    paint(d, s, w.tool, 30, TouchPhase::began);
    paint(d, s, w.tool, 30, TouchPhase::ended);
    // The second piece turns up on a cell that was not painted before, so the position in the
    // cycle belongs to the PaintState and not to the tile.
    EXPECT_EQ(d.tiles[29].material, w.pieces[1]);
    // A drag paints the piece painted last.
    paint(d, s, w.tool, 31, TouchPhase::moved);
    EXPECT_EQ(d.tiles[30].material, w.pieces[1]);
    EXPECT_FALSE(paint(d, s, w.tool, 32, TouchPhase::cancelled).changed);
    auto board = boardFromDesign(d, kHover, rules::Board{});
    ASSERT_TRUE(board) << board.error;
    // Whatever name the piece has in the record, the board knows it simply as water.
    EXPECT_EQ(board.value->tile(30).material, rules::Material::Water);
  }
}

TEST(EditorPaint, OnlyTheWaterToolsPaintAsTheFingerLifts) {
  for (const char* tool : {"grass", "grass2", "road", "red", "redcar", "copter", "bluecargo"}) {
    SCOPED_TRACE(tool);
    LongLevelRecord d = grassDesign();
    const LongLevelRecord before = d;
    PaintState s;
    EXPECT_FALSE(paint(d, s, tool, 61, TouchPhase::ended).changed);
    // Comparing the whole record also catches a change to a neighbour, a vehicle or a crate.
    EXPECT_EQ(d, before);
  }
}

TEST(EditorPaint, VehiclesArePlacedFacingUpAndTurnClockwise) {
  LongLevelRecord d = grassDesign();
  road(d, 61, "cross");
  PaintState s;
  paint(d, s, "yellowcar", 61);
  ASSERT_TRUE(d.cars[60]);
  EXPECT_EQ(d.cars[60]->color, "yellow");
  std::vector<std::string> facings{d.cars[60]->direction};
  // Any vehicle tool turns whatever stands there; it never stacks a second vehicle.
  for (const char* tool : {"redcar", "copter", "whitecar", "bluecar"}) {
    // Sent as a drag, so turning does not depend on a new touch.
    paint(d, s, tool, 61, TouchPhase::moved);
    facings.push_back(d.cars[60]->direction);
  }
  // One placement and four turns: the fifth facing is up again, after a full circle.
  EXPECT_EQ(facings, (std::vector<std::string>{"up", "right", "down", "left", "up"}));
  EXPECT_EQ(d.cars[60]->color, "yellow");
  EXPECT_EQ(d.cars[60]->cargo1 + d.cars[60]->cargo2 + d.cars[60]->cargo3, "");
  paint(d, s, "copter", 62);
  ASSERT_TRUE(d.cars[61]);
  // The copter is stored among the cars like any other vehicle and is told apart by its pink
  // colour.
  EXPECT_EQ(d.cars[61]->color, "pink");
  settleDesign(d);
  // Checked after settleDesign, which has to leave the flag in step with the vehicles before the
  // record is used.
  EXPECT_TRUE(d.copter);
}

TEST(EditorPaint, CratesGoOnlyWhereNoneLies) {
  LongLevelRecord d = grassDesign();
  d.tiles[60].material = "grass";
  PaintState s;
  EXPECT_TRUE(paint(d, s, "greencargo", 61).changed);
  EXPECT_EQ(d.cargo[60], "green");
  // An occupied cell refuses the crate instead of swapping its colour.
  EXPECT_FALSE(paint(d, s, "redcargo", 61).changed);
  EXPECT_EQ(d.cargo[60], "green");
}

TEST(EditorPaint, GrassTakesAwayTheVehicleCrateHouseAndKeys) {
  LongLevelRecord d = grassDesign();
  road(d, 61, "horizontal");
  d.tiles[60].bridgeColor = "violet", d.tiles[60].bridgeStatus = "open";
  d.cars[60] = rules::LongVehicle{"red", "left", "", "", ""};
  d.cargo[60] = "blue";
  d.tiles[49] = {"blue", "", "", "", "", ""};
  PaintState s;
  const PaintOutcome a = paint(d, s, "grass", 61);
  // A drag, to show that grass clears a cell in that phase too.
  const PaintOutcome b = paint(d, s, "grass2", 50, TouchPhase::moved);
  EXPECT_TRUE(a.exitDrawing);
  EXPECT_TRUE(b.exitDrawing);
  EXPECT_EQ(d.tiles[60], (rules::LongTile{"grass", "", "", "", "", ""}));
  EXPECT_FALSE(d.cars[60]);
  EXPECT_EQ(d.cargo[60], "");
  EXPECT_EQ(d.tiles[49].material, "grass2");
}

TEST(EditorPaint, AHouseOverARoadTakesItsKeysAndItsDropPointFollows) {
  LongLevelRecord d = grassDesign();
  road(d, 50, "horizontal");
  d.tiles[49].buttonColor = "pink", d.tiles[49].buttonStatus = "down";
  road(d, 61, "horizontal");
  PaintState s;
  // Mode C otherwise keeps keys, so when the button goes it is the house that removed it.
  s.drawMode = "C";
  paint(d, s, "green", 50);
  EXPECT_EQ(d.tiles[49], (rules::LongTile{"green", "", "", "", "", ""}));
  settleDesign(d);
  // A house delivers to the cell below it: 50 + 11 = 61. The map is keyed by that road cell, not
  // by the house.
  EXPECT_EQ(d.dropPoints, (std::map<int, std::string>{{61, "green"}}));
  EXPECT_EQ(houseFault(d), "");
}

TEST(EditorPaint, DrawModesStepThroughFiveLabels) {
  std::string mode = "A";
  std::vector<std::string> labels;
  // Six rounds for five modes, so the last label shows the cycle closing. The label is read before
  // the mode moves on.
  for (int i = 0; i < 6; ++i) {
    labels.push_back(drawModeLabel(mode));
    mode = nextDrawMode(mode);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Mode A", "Mode B", "Start", "Bridges", "Buttons", "Mode A"}));
  // An unknown mode falls back to the first one.
  EXPECT_EQ(nextDrawMode("Z"), "A");
}

// ---------------------------------------------------------------------------------------------
// Saving: what refuses a level, and the hint of the drawn routes.

TEST(EditorSave, TheLowestBadHouseNamesTheRefusal) {
  LongLevelRecord d = grassDesign();
  EXPECT_EQ(houseFault(d), "");
  // The last row is cells 111 to 121, which have nothing below them where a road could lie.
  d.tiles[114].material = "red";  // cell 115, the last row
  EXPECT_EQ(houseFault(d), "House on the last row");
  // Cell 20 comes before 115, so its fault now hides the other one.
  d.tiles[19].material = "blue";  // cell 20, grass below
  EXPECT_EQ(houseFault(d), "No road to house");
  // A road at 20 + 11 = 31 settles the lower house, and the fault of 115 comes back.
  road(d, 31, "horizontal");
  EXPECT_EQ(houseFault(d), "House on the last row");
}

// Crossroads on every cell leave each neighbouring step open, so the tests can draw routes without
// minding road shapes.
rules::Board boardWith(std::initializer_list<std::pair<int, const char*>> vehicles) {
  LongLevelRecord d = grassDesign();
  for (int c = 1; c <= 121; ++c) road(d, c, "cross");
  for (auto [cell, colour] : vehicles) d.cars[cell - 1] = rules::LongVehicle{colour, "up", "", "", ""};
  auto board = rules::buildBoard(d, kHover, "test");
  // EXPECT, since ASSERT only compiles in functions that return void.
  EXPECT_TRUE(board) << board.error;
  return *board.value;
}

// Draws a route through the real rules, one cell at a time; vehicle is an index into the board's
// list and not a cell. A refused cell leaves this function early, before the board is written
// back, and the calling test carries on with the failure recorded.
void drive(rules::Board& b, int vehicle, std::vector<int> cells) {
  rules::LevelState s{b, rules::startRun(b), rules::Phase::Drawing};
  for (int c : cells) {
    ASSERT_EQ(rules::applyAction(s, {rules::ActionKind::AppendCell, vehicle, static_cast<rules::Cell>(c)}),
              rules::ActionFault::None);
  }
  // The loop works on the level state, so the caller sees the route only through this assignment.
  b = s.board;
}

TEST(EditorSave, TheHintHoldsTheFirstThreeVehiclesWithRoutes) {
  rules::Board b = boardWith({{13, "red"}, {15, "blue"}, {17, "green"}, {19, "yellow"}, {21, "white"}});
  // Each route steps down from its truck: 13 + 11 = 24 here, and 17, 28, 39 for the third. Vehicle
  // 1, on cell 15, gets none.
  drive(b, 0, {24});
  drive(b, 2, {28, 39});
  drive(b, 3, {30});
  drive(b, 4, {32});
  const auto hint = hintFromBoard(b);
  ASSERT_TRUE(hint);
  // The truck on 15 is passed over without leaving a gap, and the one on 21 has a route but comes
  // fourth, so it is dropped.
  EXPECT_EQ(hint->hintCarId, (std::array<int, 3>{13, 17, 19}));
  // The lines run parallel to the ids: slot 1 belongs to the truck on 17. The start cell itself is
  // not part of the line.
  EXPECT_EQ(hint->linesCar[1], (std::vector<int>{28, 39}));
  EXPECT_FALSE(hint->copterKeys);
  auto back = rules::readHintRecord(rules::writeHintRecord(*hint), "hint");
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, *hint);
}

TEST(EditorSave, AHoverboardAloneStillGivesAHint) {
  rules::Board b = boardWith({{13, "pink"}, {20, "red"}});
  auto none = hintFromBoard(b);
  ASSERT_TRUE(none);
  // Zero marks an unused slot, which cannot be mistaken for a cell because cells start at 1.
  EXPECT_EQ(none->hintCarId, (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(none->copterKeys);
  const std::string text = rules::writeHintRecord(*none);
  // The copter keys must reach the written text as well, even with no line drawn.
  EXPECT_NE(text.find("copterId"), std::string::npos);
  drive(b, 0, {14, 15});
  auto one = hintFromBoard(b);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->hintCarId[0], 13);
  EXPECT_EQ(one->linesCar[0], (std::vector<int>{14, 15}));
}

TEST(EditorSave, NoVehicleOrNoRouteGivesNoHint) {
  EXPECT_FALSE(hintFromBoard(boardWith({})));
  // Unlike the pink vehicle above, ordinary trucks without a route are not enough for a hint.
  EXPECT_FALSE(hintFromBoard(boardWith({{40, "red"}, {50, "blue"}})));
}

// ---------------------------------------------------------------------------------------------
// The painted board and the record written from it.

TEST(EditorBoard, RoutesSurviveAPaintAsFarAsTheyStillMayGo) {
  rules::Board b = boardWith({{13, "red"}, {20, "blue"}});
  drive(b, 0, {14, 15, 16, 17});
  drive(b, 1, {31});
  // Taken after the routes are drawn, but they are not read from this record later: b is handed to
  // boardFromDesign for them.
  LongLevelRecord d = designFromBoard(b);
  PaintState s;
  paint(d, s, "redcar", 20);  // turns the blue truck: its route stays
  paint(d, s, "road", 16);    // mode A re-shapes 15 and 17 too
  paint(d, s, "grass", 15);   // the red route ends before it now
  auto next = boardFromDesign(d, kHover, b);
  ASSERT_TRUE(next) << next.error;
  ASSERT_EQ(next.value->vehicleCount(), 2);
  // The route was 14, 15, 16, 17. With grass on 15 it stops at 14, and 16 and 17 go too although
  // they are still roads, because a route cannot jump the gap.
  EXPECT_EQ(next.value->routes[0], (std::vector<rules::Cell>{14}));
  EXPECT_EQ(next.value->routes[1], (std::vector<rules::Cell>{31}));
  // One tap with a vehicle tool turned it a quarter clockwise from up.
  EXPECT_EQ(next.value->vehicles[1].originalDirection, rules::Direction::Right);
  paint(d, s, "grass", 13);
  next = boardFromDesign(d, kHover, *next.value);
  ASSERT_TRUE(next);
  ASSERT_EQ(next.value->vehicleCount(), 1);
  EXPECT_EQ(next.value->vehicles[0].start, 20);
  // The blue truck moved from index 1 to index 0 and kept its own route, so routes must be matched
  // by vehicle and not by position in the list.
  EXPECT_EQ(next.value->routes[0], (std::vector<rules::Cell>{31}));
}

TEST(EditorBoard, MoreVehiclesThanTheRulesHoldAreRefused) {
  LongLevelRecord d = grassDesign();
  PaintState s;
  // Fills the board exactly to the limit, one vehicle on each of the first cells, which must still
  // be accepted.
  for (int c = 1; c <= rules::kMaxVehicles; ++c) paint(d, s, "redcar", c);
  EXPECT_TRUE(boardFromDesign(d, kHover, rules::Board{}));
  // Cell 60 has to lie beyond those already filled; on an occupied cell the tool would turn the
  // vehicle and add none.
  paint(d, s, "redcar", 60);
  EXPECT_FALSE(boardFromDesign(d, kHover, rules::Board{}));
}

// Gives an empty string for a file that cannot be opened; the record reader's result is then what
// the caller checks.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every shipped long-form level, written as the editor writes it, reads back as the same board.
TEST(EditorBoard, EveryShippedLevelFileRoundTripsThroughTheWriter) {
  // Counts the files really compared, because a loop that matched no names would otherwise pass
  // unnoticed.
  int seen = 0;
  for (const char* folder : {"hoverboard", "future3"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets" / folder)) {
      const std::string name = entry.path().filename().string();
      // A prefix test: rfind with position 0 can only match at the start of the name.
      if (name.rfind("level", 0) != 0) continue;
      SCOPED_TRACE(name);
      auto record = rules::readLongLevelRecord(readFile(entry.path()), name);
      ASSERT_TRUE(record) << record.error;
      auto board = rules::buildBoard(*record.value, kHover, name);
      ASSERT_TRUE(board) << board.error;
      // Written from the board and not from the record just read, so the way back through
      // designFromBoard is tested along with the writer.
      const std::string written = rules::writeLongLevelRecord(designFromBoard(*board.value));
      auto again = rules::readLongLevelRecord(written, name);
      ASSERT_TRUE(again) << again.error;
      auto rebuilt = rules::buildBoard(*again.value, kHover, name);
      ASSERT_TRUE(rebuilt) << rebuilt.error;
      // Boards are compared, not texts, so the shipped file may be laid out differently from the
      // written one.
      EXPECT_EQ(*rebuilt.value, *board.value);
      ++seen;
    }
  }
  // The total over both folders; adding or removing a level file means changing it.
  EXPECT_EQ(seen, 120);
}

TEST(EditorBoard, AnEmptyBoardIsWrittenWithNoDropPoints) {
  auto board = rules::buildBoard(grassDesign(), kHover, "empty");
  ASSERT_TRUE(board);
  const LongLevelRecord d = designFromBoard(*board.value);
  EXPECT_TRUE(d.dropPoints.empty());
  // The lists keep one entry per cell even when there is nothing to store, as readers that index
  // by cell expect.
  EXPECT_EQ(d.tiles.size(), 121u);
  EXPECT_EQ(d.cars.size(), 121u);
  EXPECT_EQ(d.cargo.size(), 121u);
  EXPECT_FALSE(d.copter);
}

}  // namespace
}  // namespace zembrio::board
