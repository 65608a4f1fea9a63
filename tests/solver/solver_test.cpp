#include "rules/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

// The fewest steps of a board, by trying every strictly legal plan of up to `limit` steps
// (vehicle by vehicle: the first vehicle's route grows, then the next one's); -1 when none wins.
int bruteForce(Board board, int limit) {
  int best = -1;
  std::vector<std::vector<Cell>> routes(board.vehicles.size());
  const auto search = [&](const auto& self, std::size_t v, int total) -> void {
    board.routes = routes;
    if (!checkStrictPlan(board)) return;
    if (runToEnd(board).success && (best < 0 || total < best)) best = total;
    if (total >= limit || (best >= 0 && total >= best)) return;
    const Cell from = routes[v].empty() ? board.vehicles[v].start : routes[v].back();
    for (Direction d : kDirections) {
      if (neighbour(from, d) == kNoCell) continue;
      routes[v].push_back(neighbour(from, d));
      self(self, v, total + 1);
      routes[v].pop_back();
    }
    if (v + 1 < routes.size()) self(self, v + 1, total);
  };
  search(search, 0, 0);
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
    const int expected = c.steps > 0 ? c.steps : bruteForce(board, 16);
    EXPECT_EQ(result.steps, expected) << c.name;
    EXPECT_EQ(result.steps, bruteForce(board, expected)) << c.name;
    EXPECT_EQ(result.lowerBound, result.steps) << c.name;
    expectWinningPlan(board, result);
  }
}

// Random small boards with one or two vehicles, two houses and up to two crates: whenever an
// exhaustive search finds a winning plan of a few steps, the solver proves the same optimum, and
// it never claims a plan the exhaustive search would have found shorter.
TEST(SolverAgreement, MatchesExhaustiveSearchOnRandomSmallBoards) {
  constexpr int kLimit = 9;
  std::mt19937 random(20261231);
  int solvable = 0;
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<std::string> rows(6, std::string(7, '.'));
    for (int r = 1; r < 6; ++r) {
      for (int c = 0; c < 7; ++c) rows[r][c] = random() % 100 < 55 ? '#' : '.';
    }
    for (const char house : {'R', 'B'}) {
      const int r = static_cast<int>(random() % 5);
      const int c = static_cast<int>(random() % 7);
      rows[r][c] = house;
      rows[r + 1][c] = '#';
    }
    const int count = 1 + static_cast<int>(random() % 2);
    for (int v = 0; v < count; ++v) {
      char& cell = rows[1 + random() % 5][random() % 7];
      if (cell == '#') cell = static_cast<char>('1' + v);
    }
    for (const char crate : {'r', 'b'}) {
      char& cell = rows[1 + random() % 5][random() % 7];
      if (cell == '#' && random() % 2 == 0) cell = crate;
    }
    const Board board = sketch(rows, vehicles({{Colour::White, {}}, {Colour::Red, {}}}));
    if (board.vehicles.empty()) continue;
    const int best = bruteForce(board, kLimit);
    const SolverResult result = solve(board);
    std::string picture;
    for (const std::string& row : rows) picture += row + "\n";
    if (best >= 0) {
      ++solvable;
      EXPECT_EQ(result.status, SolveStatus::Optimal) << picture;
      EXPECT_EQ(result.steps, best) << picture;
    } else if (result.hasPlan()) {
      EXPECT_GT(result.steps, kLimit) << picture;
    }
    if (result.hasPlan()) expectWinningPlan(board, result);
  }
  EXPECT_GT(solvable, 100) << "the random boards should mostly be solvable";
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

TEST(SolverKnownPlan, BoundsTheSearchAndIsProvenOrBeaten) {
  const Board board =
      sketch(kCrossing, vehicles({{Colour::Red, {Colour::Red}}, {Colour::Blue, {Colour::Blue}}}));
  const SolverResult plain = solve(board);
  ASSERT_EQ(plain.status, SolveStatus::Optimal);

  struct Case {
    const char* name;
    std::vector<std::vector<Cell>> known;
    int steps;
  };
  const Case cases[] = {
      {"the optimum itself", plain.routes, 16},
      {"a plan that crashes", {walk(at(4, 1), "RRRRRRRR"), walk(at(8, 5), "UUUUUU")}, 16},
      {"a plan for a vehicle that is not there", {{}, {}, {at(1, 1)}}, 16},
  };
  for (const Case& c : cases) {
    SolverOptions options;
    options.incumbent = c.known;
    const SolverResult result = solve(board, options);
    EXPECT_EQ(result.status, SolveStatus::Optimal) << c.name;
    EXPECT_EQ(result.steps, c.steps) << c.name;
    EXPECT_LE(result.expanded, plain.expanded) << c.name;
    expectWinningPlan(board, result);
  }

  // A longer known plan is beaten by the shorter one.
  const Board ring = sketch({"......R", "1r#####", "..#...#", "..#####"}, vehicles({{Colour::Red, {}}}));
  SolverOptions longWay;
  longWay.incumbent = std::vector<std::vector<Cell>>{walk(at(2, 1), "RRDDRRRRUU")};
  const SolverResult shorter = solve(ring, longWay);
  EXPECT_EQ(shorter.status, SolveStatus::Optimal);
  EXPECT_EQ(shorter.steps, 6);
  expectWinningPlan(ring, shorter);

  // Proving a known optimum needs no more than ruling out shorter plans, even on a tiny budget.
  SolverOptions tiny;
  tiny.nodeBudget = 1;
  tiny.incumbent = plain.routes;
  const SolverResult proven = solve(board, tiny);
  EXPECT_TRUE(proven.hasPlan());
  EXPECT_EQ(proven.steps, 16);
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
