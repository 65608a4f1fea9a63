#include "rules/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/legality.h"
#include "rules/run.h"
#include "sketch.h"

namespace zembrio::rules {
namespace {

using testing::at;
using testing::sketch;
using testing::SketchOptions;
using testing::VehicleSpec;
using testing::walk;

SketchOptions vehicles(std::initializer_list<VehicleSpec> specs) {
  SketchOptions o;
  o.vehicles.assign(specs.begin(), specs.end());
  return o;
}

std::vector<int> cells(const std::vector<Cell>& route) { return {route.begin(), route.end()}; }

// A plan the solver returns must win when run by the rules themselves, with the steps it claims.
void expectWinningPlan(const Board& board, const SolverResult& result) {
  ASSERT_TRUE(result.hasPlan()) << solveStatusName(result.status);
  Board played = board;
  played.routes = result.routes;
  EXPECT_TRUE(checkStrictPlan(played));
  const RunResult run = runToEnd(played);
  EXPECT_TRUE(run.success);
  EXPECT_EQ(run.steps, result.steps);
}

// The fewest steps of a one-vehicle board, by trying every strictly legal route up to `limit`.
int bruteForceOneVehicle(Board board, int limit) {
  int best = -1;
  std::vector<Cell> route;
  board.routes.assign(1, {});
  const auto search = [&](const auto& self) -> void {
    board.routes[0] = route;
    if (!checkStrictPlan(board)) return;
    if (runToEnd(board).success && (best < 0 || static_cast<int>(route.size()) < best)) {
      best = static_cast<int>(route.size());
    }
    if (static_cast<int>(route.size()) >= limit) return;
    const Cell from = route.empty() ? board.vehicles[0].start : route.back();
    for (Direction d : kDirections) {
      if (neighbour(from, d) == kNoCell) continue;
      route.push_back(neighbour(from, d));
      self(self);
      route.pop_back();
    }
  };
  search(search);
  return best;
}

TEST(SolverOneVehicle, FindsTheFewestStepsEveryRouteCanHave) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Colour truck;
    int steps;
  };
  const Case cases[] = {
      {"straight line", {"...R...", "1r#####"}, Colour::Red, 3},
      {"crates already in the right order",
       {"", "", "........RB.", "1#b#r#####.", ".......###."},
       Colour::White,
       9},
      // The red crate is picked first, so it lies under the blue one: the truck must pass the red
      // house by the loop below, deliver blue, and come back.
      {"crate order forces a detour",
       {"", "", "........RB.", "1#r#b#####.", ".......###."},
       Colour::White,
       12},
      // Driving past the blue house with a red crate on top would fail the run.
      {"a house of another colour is driven round",
       {"", "..#####..", "..#.B.#.R", "1#r######"},
       Colour::Red,
       12},
  };
  for (const Case& c : cases) {
    const Board board = sketch(c.rows, vehicles({{c.truck, {}}}));
    const SolverResult result = solve(board);
    ASSERT_EQ(result.status, SolveStatus::Optimal) << c.name << ": " << solveStatusName(result.status);
    const int expected = c.steps > 0 ? c.steps : bruteForceOneVehicle(board, 16);
    EXPECT_EQ(result.steps, expected) << c.name;
    EXPECT_EQ(result.steps, bruteForceOneVehicle(board, expected)) << c.name;
    EXPECT_EQ(result.lowerBound, result.steps) << c.name;
    expectWinningPlan(board, result);
  }
}

TEST(SolverOneVehicle, PlanIsStoredAsAHint) {
  const Board board = sketch({"...R...", "1r#####"}, vehicles({{Colour::Red, {}}}));
  const SolverResult result = solve(board);
  ASSERT_EQ(result.status, SolveStatus::Optimal);
  EXPECT_EQ(result.routes[0], walk(at(2, 1), "RRR"));
  EXPECT_EQ(result.hint.hintCarId, (std::array<int, 3>{at(2, 1), 0, 0}));
  EXPECT_EQ(result.hint.linesCar[0], cells(walk(at(2, 1), "RRR")));
  EXPECT_TRUE(result.hint.linesCar[1].empty());
  EXPECT_FALSE(result.hint.copterKeys);
}

// Two loaded trucks whose straight ways meet on the crossing in the same tick: one of them has to
// lose two ticks on the loop, which costs two steps.
const std::vector<std::string> kCrossing = {
    "....B......",  //
    "....#......",  //
    "....#...R..",  //
    "1##########",  //
    ".##.#......",  //
    "....#......",  //
    "....#......",  //
    "....2......",  //
};

TEST(SolverTwoVehicles, TrucksThatWouldCollideTakeTheCheapestDetour) {
  const Board board =
      sketch(kCrossing, vehicles({{Colour::Red, {Colour::Red}}, {Colour::Blue, {Colour::Blue}}}));
  Board straight = board;
  straight.routes = {walk(at(4, 1), "RRRRRRRR"), walk(at(8, 5), "UUUUUU")};
  ASSERT_FALSE(runToEnd(straight).success) << "the fixture must make the straight ways collide";

  const SolverResult result = solve(board);
  ASSERT_EQ(result.status, SolveStatus::Optimal) << solveStatusName(result.status);
  EXPECT_EQ(result.steps, 16);
  EXPECT_EQ(result.routes[1], walk(at(8, 5), "UUUUUU"));
  expectWinningPlan(board, result);
  EXPECT_EQ(result.hint.hintCarId, (std::array<int, 3>{at(4, 1), at(8, 5), 0}));
}

// The red truck's only way crosses a closed bridge; the second truck opens it by driving onto the
// button in time.
const std::vector<std::string> kBridge = {
    "....R......",  //
    "1##c#......",  //
    "...........",  //
    "2u.........",  //
};

TEST(SolverTwoVehicles, AnotherTrucksButtonOpensTheBridge) {
  const Board board = sketch(kBridge, vehicles({{Colour::Red, {Colour::Red}}, {Colour::Yellow, {}}}));
  const SolverResult result = solve(board);
  ASSERT_EQ(result.status, SolveStatus::Optimal) << solveStatusName(result.status);
  EXPECT_EQ(result.steps, 5);
  EXPECT_EQ(result.routes[0], walk(at(2, 1), "RRRR"));
  EXPECT_EQ(result.routes[1], walk(at(4, 1), "R"));
  expectWinningPlan(board, result);

  SolverOptions alone;
  alone.maxMovingVehicles = 1;
  const SolverResult single = solve(board, alone);
  EXPECT_EQ(single.status, SolveStatus::Unsolvable);
  EXPECT_FALSE(single.hasPlan());
}

TEST(SolverBudget, ReportsWhatItCouldProve) {
  const Board board =
      sketch(kCrossing, vehicles({{Colour::Red, {Colour::Red}}, {Colour::Blue, {Colour::Blue}}}));
  SolverOptions tiny;
  tiny.nodeBudget = 3;
  const SolverResult limited = solve(board, tiny);
  EXPECT_NE(limited.status, SolveStatus::Optimal);
  EXPECT_NE(limited.status, SolveStatus::Unsolvable);
  EXPECT_LE(limited.lowerBound, 16);
  if (limited.hasPlan()) {
    EXPECT_GE(limited.steps, 16);
    expectWinningPlan(board, limited);
  }

  SolverOptions stopped;
  stopped.shouldStop = [] { return true; };
  EXPECT_FALSE(solve(board, stopped).status == SolveStatus::Optimal);
}

TEST(SolverBudget, SameBoardSamePlan) {
  const Board board =
      sketch(kCrossing, vehicles({{Colour::Red, {Colour::Red}}, {Colour::Blue, {Colour::Blue}}}));
  const SolverResult a = solve(board);
  const SolverResult b = solve(board);
  EXPECT_EQ(a.routes, b.routes);
  EXPECT_EQ(a.expanded, b.expanded);
}

TEST(SolverEdges, BoardsWithoutWork) {
  // Nothing to deliver: the empty plan wins at once.
  const Board idle = sketch({"1##"}, vehicles({{Colour::Red, {}}}));
  const SolverResult none = solve(idle);
  EXPECT_EQ(none.status, SolveStatus::Optimal);
  EXPECT_EQ(none.steps, 0);
  EXPECT_EQ(none.hint.hintCarId[0], 0);

  // A crate with no house of its colour can never be delivered.
  const Board lost = sketch({"...R...", "1b#####"}, vehicles({{Colour::White, {}}}));
  EXPECT_EQ(solve(lost).status, SolveStatus::Unsolvable);

  // Routes already drawn do not change the answer.
  Board drawn = sketch({"...R...", "1r#####"}, vehicles({{Colour::Red, {}}}));
  drawn.routes = {walk(at(2, 1), "R")};
  EXPECT_EQ(solve(drawn).steps, 3);
}

TEST(SolverEdges, TheHoverboardCrossesGrassOnlyInTheHoverWorld) {
  // The hoverboard cuts across the grass; a truck would have to go round.
  const std::vector<std::string> rows = {"....R..", "1.r.#..", "#...#..", "#####.."};
  SketchOptions hover = vehicles({{Colour::Pink, {}}});
  hover.hoverWorld = true;
  const Board board = sketch(rows, hover);
  const SolverResult result = solve(board);
  ASSERT_EQ(result.status, SolveStatus::Optimal) << solveStatusName(result.status);
  EXPECT_EQ(result.steps, 4);
  EXPECT_TRUE(result.hint.copterKeys);
  expectWinningPlan(board, result);
}

}  // namespace
}  // namespace zembrio::rules
