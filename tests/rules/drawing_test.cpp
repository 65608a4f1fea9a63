// The drawing rules: which touched cell backs up, fills a gap or steps.

#include "rules/drawing.h"

#include <gtest/gtest.h>

#include "rules/routes.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

// A field of crossings with a truck at (4, 2) and a wall of water in it.
const std::vector<std::string> kField = {
    "...........", ".#######...", ".#######...", ".1####~#...", ".#######...", ".#######...",
};

Board fieldWithRoute(std::string_view moves) {
  Board board = sketch(kField, {.vehicles = {{Colour::Red}}});
  for (Cell c : walk(at(4, 2), moves)) EXPECT_TRUE(appendRouteLine(board, 0, c));
  return board;
}

}  // namespace

TEST(DrawingRules, DecisionTable) {
  struct Case {
    const char* name;
    std::string_view route;
    Cell target;
    DrawDecision expected;
  };
  const Case cases[] = {
      {"adjacent step", "", at(4, 3), {DrawKind::Step, kNoCell, at(4, 3)}},
      {"back onto the previous cell", "RR", at(4, 3), {DrawKind::BackOne, kNoCell, at(4, 3)}},
      {"back onto the vehicle", "R", at(4, 2), {DrawKind::BackOne, kNoCell, at(4, 2)}},
      {"back two with four lines", "RRRU", at(4, 4), {DrawKind::BackTwo, kNoCell, at(4, 4)}},
      {"three lines never back two", "RRR", at(4, 3), {}},
      {"straight skip", "R", at(4, 5), {DrawKind::Fill, at(4, 4), at(4, 5)}},
      {"diagonal over the horizontal neighbour first", "R", at(3, 4), {DrawKind::Fill, at(4, 4), at(3, 4)}},
      {"straight skip never through the vehicle", "D", at(3, 2), {}},
      {"diagonal avoids the vehicle's own cell", "R", at(5, 2), {DrawKind::Fill, at(5, 3), at(5, 2)}},
      {"water stops a truck", "RRRR", at(4, 7), {}},
      {"grass stops a truck", "U", at(3, 1), {}},
      {"not adjacent", "", at(4, 5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Board board = fieldWithRoute(c.route);
    EXPECT_EQ(decideDraw(board, 0, c.target), c.expected);
  }
}

TEST(DrawingRules, SpentSidesBlockSteps) {
  // A route that came up through (3, 3) cannot be crossed there vertically again, but
  // the crossing is still open across.
  Board board = fieldWithRoute("RUU");
  EXPECT_EQ(decideDraw(board, 0, at(2, 4)).kind, DrawKind::Step);
  applyDraw(board, 0, decideDraw(board, 0, at(2, 4)));
  applyDraw(board, 0, decideDraw(board, 0, at(3, 4)));
  ASSERT_EQ(board.routes[0].size(), 5u);
  EXPECT_EQ(decideDraw(board, 0, at(3, 3)), (DrawDecision{DrawKind::Step, kNoCell, at(3, 3)}));
  applyDraw(board, 0, decideDraw(board, 0, at(3, 3)));
  EXPECT_EQ(decideDraw(board, 0, at(3, 2)).kind, DrawKind::Step);
  EXPECT_EQ(decideDraw(board, 0, at(2, 3)).kind, DrawKind::Nothing);
}

TEST(DrawingRules, DiagonalFillNeverLeavesThroughAWall) {
  // The route ends on a vertical road: the diagonal over its right neighbour would
  // leave it through a side it does not have, so the fill goes over the cell above.
  Board board = sketch(
      {
          "...........",
          ".###.......",
          ".|#........",
          ".1.........",
      },
      {.vehicles = {{Colour::Red}}});
  ASSERT_TRUE(appendRouteLine(board, 0, at(3, 2)));
  EXPECT_EQ(decideDraw(board, 0, at(2, 3)), (DrawDecision{DrawKind::Fill, at(2, 2), at(2, 3)}));
  // With the cell above spent too, nothing is drawn.
  board.tile(at(2, 2)).open = kSideRight;
  EXPECT_EQ(decideDraw(board, 0, at(2, 3)).kind, DrawKind::Nothing);
}

TEST(DrawingRules, HoverboardCrossesGrassButNotWaterOrHouses) {
  const Board board = sketch(
      {
          "...........",
          ".1~R.......",
          ".#.........",
      },
      {.vehicles = {{Colour::Pink}}, .hoverWorld = true});
  EXPECT_EQ(decideDraw(board, 0, at(1, 2)).kind, DrawKind::Step);
  EXPECT_EQ(decideDraw(board, 0, at(2, 3)).kind, DrawKind::Nothing);
  EXPECT_EQ(decideDraw(board, 0, at(2, 1)).kind, DrawKind::Step);
}

TEST(DrawingRules, FingerOverGrassStepsTowardIt) {
  // The finger 0.6 tiles right and 0.55 up from the route end, over grass.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell expected;
  };
  const Case cases[] = {
      {"right neighbour first", {"...........", ".#.........", ".1#........"}, at(3, 3)},
      {"else the cell above", {"...........", ".#.........", ".1........."}, at(2, 2)},
      {"else nothing", {"...........", "...........", ".1........."}, at(2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Board board = sketch(c.rows, {.vehicles = {{Colour::Red}}});
    EXPECT_EQ(retarget(board, 0, at(2, 3), 0.6, -0.55, 0.4, 0.35), c.expected);
  }
  // A road under the finger is taken as it is; a small offset qualifies for nothing.
  const Board board = sketch(cases[0].rows, {.vehicles = {{Colour::Red}}});
  EXPECT_EQ(retarget(board, 0, at(2, 2), 0.6, -0.55, 0.4, 0.35), at(2, 2));
  EXPECT_EQ(retarget(board, 0, at(2, 3), 0.3, -0.2, 0.4, 0.35), at(2, 3));
}

TEST(DrawingRules, RouteTapCutsBackToTheTappedLine) {
  Board board = fieldWithRoute("RRRU");
  const auto loaded = openSides(sketch(kField, {.vehicles = {{Colour::Red}}}));
  EXPECT_EQ(cutBack(board, 0, at(4, 4)), 2);
  EXPECT_EQ(board.routes[0], walk(at(4, 2), "RR"));
  EXPECT_EQ(cutBack(board, 0, at(6, 6)), 0);  // no line there: the route stays
  EXPECT_EQ(board.routes[0].size(), 2u);
  eraseRoute(board, 0);
  EXPECT_EQ(openSides(board), loaded);
}

TEST(DrawingRules, TouchSelectsTheVehicleOnOrNextToTheCell) {
  Board board = sketch({"#1#.......#", "1##........", ".#........."}, {.vehicles = {{Colour::Red}}});
  const int top = vehicleAt(board, at(1, 2));
  const int left = vehicleAt(board, at(2, 1));
  EXPECT_EQ(vehicleForTouch(board, at(1, 2)), top);
  EXPECT_EQ(vehicleForTouch(board, at(1, 3)), top);
  EXPECT_EQ(vehicleForTouch(board, at(1, 1)), top);  // the first neighbour in run order
  EXPECT_EQ(vehicleForTouch(board, at(2, 2)), top);
  EXPECT_EQ(vehicleForTouch(board, at(1, 11)), -1);  // not a neighbour across the row's end
  EXPECT_EQ(vehicleForTouch(board, at(3, 1)), left);
  ASSERT_TRUE(appendRouteLine(board, top, at(1, 3)));
  EXPECT_EQ(vehicleForTouch(board, at(1, 3)), -1);  // a cell with a route line selects nobody
  EXPECT_EQ(firstVehicleWithLineOn(board, at(1, 3)), top);
}

TEST(DrawingRules, GhostsShowWhereOthersStandAfterTheSelectedRoute) {
  Board board = sketch(
      {
          "...........",
          ".1#########",
          ".2#########",
          ".3#########",
      },
      {.vehicles = {{Colour::Red}, {Colour::Blue}, {Colour::Green}}});
  for (Cell c : walk(at(2, 2), "RRRRR")) appendRouteLine(board, 0, c);
  for (Cell c : walk(at(3, 2), "RRRRRRRU")) appendRouteLine(board, 1, c);
  EXPECT_EQ(ghostOf(board, 0, 1), (Ghost{at(3, 7), Direction::Right}));
  EXPECT_EQ(ghostOf(board, 0, 2), (Ghost{at(4, 2), Direction::Right}));  // no route: on itself
  EXPECT_EQ(ghostOf(board, 1, 0), (Ghost{at(2, 7), Direction::Right}));  // its own route is shorter
  EXPECT_EQ(ghostOf(board, 1, 1), std::nullopt);
  EXPECT_EQ(ghostOf(board, 2, 0), std::nullopt);  // selected route empty: no ghosts
}
