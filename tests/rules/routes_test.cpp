// Side bookkeeping of route lines: what appending and removing lines does to the
// cells' open sides.

#include "rules/routes.h"

#include <gtest/gtest.h>

#include "rules/run.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

// A square of road around a grass middle, with a cross in the middle of the top.
const std::vector<std::string> kLoop = {
    "...........", ".1####.....", ".#..##.....", ".######....", ".....#.....",
};

}  // namespace

TEST(RouteBookkeeping, BendsCloseTheSidesTheRouteUses) {
  // Right, right, up, left from a truck in the middle of a cross-shaped junction.
  Board board = sketch(
      {
          "...........",
          "..##.......",
          ".1####.....",
      },
      {.vehicles = {{Colour::Red}}});
  const Cell start = at(3, 2);
  for (Cell c : walk(start, "RRUL")) ASSERT_TRUE(appendRouteLine(board, 0, c));

  struct Row {
    int index;
    Shape shape;
    SideMask closed;
  };
  const Row rows[] = {
      {0, Shape::Horizontal, kSideLeft | kSideRight},
      {1, Shape::Corner3, kSideLeft | kSideUp},
      {2, Shape::Corner2, kSideDown | kSideLeft},
      {3, Shape::Left, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    const Tile& t = board.tile(board.routes[0][row.index]);
    EXPECT_EQ(lineShape(board, 0, row.index), row.shape);
    EXPECT_EQ(static_cast<SideMask>(t.openOriginal & ~t.open), row.closed);
  }
  EXPECT_EQ(board.vehicles[0].startDirection, Direction::Right);
  EXPECT_EQ(stepCount(board), 4);

  // Undoing the last line reopens the facing sides only; the third cell keeps its
  // bottom side closed and shows its move again.
  ASSERT_TRUE(removeLastRouteLine(board, 0));
  const Tile& third = board.tile(at(2, 4));
  EXPECT_EQ(lineShape(board, 0, 2), Shape::Up);
  EXPECT_TRUE(third.isOpen(Direction::Left));
  EXPECT_FALSE(third.isOpen(Direction::Down));
  EXPECT_TRUE(board.tile(at(2, 3)).isOpen(Direction::Right));
}

TEST(RouteBookkeeping, EveryBendAndUndoRoundTripsToTheLoadedSides) {
  // Every turn and straight through the middle of a plus of crosses, then undone.
  Board board = sketch(
      {
          "...........",
          "..#######..",
          "..#######..",
          ".1########.",
          "..#######..",
          "..#######..",
      },
      {.vehicles = {{Colour::Blue}}});
  const auto loaded = openSides(board);
  const Cell start = at(4, 2);
  for (std::string_view moves :
       {"RRRR", "RRUL", "RRDL", "RRUR", "RRDR", "RRUUR", "RRDDR", "RRRUUL", "RRRDDL", "RRRULD", "RRRDLU"}) {
    SCOPED_TRACE(std::string(moves));
    for (Cell c : walk(start, moves)) ASSERT_TRUE(appendRouteLine(board, 0, c));
    for (Cell c = 1; c <= kCellCount; ++c) {
      EXPECT_EQ(board.tile(c).open & ~board.tile(c).openOriginal, 0) << "cell " << int(c) << " gained a side";
    }
    eraseRoute(board, 0);
    EXPECT_EQ(openSides(board), loaded);
    EXPECT_EQ(board.tile(at(4, 4)).line, 0);
  }
}

TEST(RouteBookkeeping, TwoRoutesShareACrossOnceEachWay) {
  Board board = sketch(
      {
          "...........",
          "....2......",
          "...1##.....",
          "....#......",
      },
      {.vehicles = {{Colour::Red}, {Colour::Green}}});
  const int across = vehicleAt(board, at(3, 4));
  const int down = vehicleAt(board, at(2, 5));
  for (Cell c : walk(at(3, 4), "R")) ASSERT_TRUE(appendRouteLine(board, across, c));
  for (Cell c : walk(at(2, 5), "DD")) ASSERT_TRUE(appendRouteLine(board, down, c));
  const Tile& cross = board.tile(at(3, 5));
  EXPECT_EQ(cross.line, 2);
  // The across route ends there, so only the down route has spent its sides yet.
  EXPECT_EQ(cross.open, kSideLeft | kSideRight);
  removeAllRoutes(board);
  EXPECT_EQ(board.tile(at(3, 5)).line, 0);
  EXPECT_EQ(board.tile(at(3, 5)).open, board.tile(at(3, 5)).openOriginal);
}

TEST(RouteBookkeeping, TruckRefusesCellsOffTheRoadHoverboardTakesThem) {
  Board board =
      sketch({"1.~R", "#...", ".2.."}, {.vehicles = {{Colour::Red}, {Colour::Pink}}, .hoverWorld = true});
  const Board before = board;
  for (Cell c : {at(1, 2), at(1, 3), at(1, 4)}) EXPECT_FALSE(appendRouteLine(board, 0, c));
  EXPECT_EQ(board, before);
  EXPECT_TRUE(appendRouteLine(board, 1, at(3, 3)));
}

TEST(RouteBookkeeping, UndoingAFirstLineRestoresOnlyLoadedSides) {
  // A road next to hover-world grass is open toward it as loaded; the undo keeps that,
  // and never opens a side the road did not have.
  Board board = sketch(
      {
          "...........",
          ".|.........",
          ".1.........",
      },
      {.vehicles = {{Colour::Pink}}, .hoverWorld = true});
  const auto loaded = openSides(board);
  const Cell road = at(2, 2);
  ASSERT_TRUE(appendRouteLine(board, 0, road));
  ASSERT_TRUE(appendRouteLine(board, 0, at(2, 3)));
  eraseRoute(board, 0);
  EXPECT_EQ(openSides(board), loaded);
  EXPECT_EQ(board.vehicles[0].startDirection, Direction::Up);
}

TEST(RouteBookkeeping, UndoingLinesAppendedThroughWallsOpensNone) {
  // A stored record is appended without side checks: right through two vertical roads.
  // Taking its lines back must leave every wall shut.
  Board board = sketch({"...........", ".1||......."}, {.vehicles = {{Colour::Red}}});
  const auto loaded = openSides(board);
  for (Cell c : walk(at(2, 2), "RR")) ASSERT_TRUE(appendRouteLine(board, 0, c));
  eraseRoute(board, 0);
  EXPECT_EQ(openSides(board), loaded);
}

TEST(RouteBookkeeping, FirstDirectionComesFromTheCells) {
  Board board = sketch(kLoop, {.vehicles = {{Colour::Red}}});
  ASSERT_TRUE(appendRouteLine(board, 0, at(3, 2)));
  EXPECT_EQ(lineDirection(board, 0, 0), Direction::Down);
  EXPECT_EQ(board.vehicles[0].startDirection, Direction::Down);
  eraseRoute(board, 0);
  // The facing of a route once begun survives its erasing.
  EXPECT_EQ(board.vehicles[0].facing(), Direction::Down);
}

TEST(RouteBookkeeping, ARecordCannotGrowARouteWithoutEnd) {
  // A stored record is appended without checks; back and forth forever must still
  // leave a route a run can finish.
  Board board = sketch({"...........", ".1#........"}, {.vehicles = {{Colour::Red}}});
  int added = 0;
  for (int i = 0; i < 3 * kMaxRouteLines; ++i)
    added += appendRouteLine(board, 0, i % 2 ? at(2, 2) : at(2, 3)) ? 1 : 0;
  EXPECT_EQ(added, kMaxRouteLines);
  EXPECT_EQ(runToEnd(board).ticks, kMaxRouteLines + 2);
}

TEST(RouteBookkeeping, HoverboardOnGrassUndoingItsFirstLineOpensNoWall) {
  // The hoverboard stands on grass below a vertical road whose right neighbour is a road
  // it does not join: undoing the line onto it must not open that side for the trucks.
  Board board = sketch({"~~~........", "~|#........", "~1~........"},
                       {.vehicles = {{Colour::Pink}}, .hoverWorld = true});
  Tile& start = board.tile(at(3, 2));
  start.material = Material::Grass;
  start.isRoad = false;
  start.shape = Shape::None;
  openLoadedSides(board);
  const auto loaded = openSides(board);
  ASSERT_FALSE(board.tile(at(2, 2)).isOpen(Direction::Right));
  ASSERT_TRUE(appendRouteLine(board, 0, at(2, 2)));
  ASSERT_TRUE(removeLastRouteLine(board, 0));
  EXPECT_FALSE(board.tile(at(2, 2)).isOpen(Direction::Right));
  EXPECT_EQ(openSides(board), loaded);
}
