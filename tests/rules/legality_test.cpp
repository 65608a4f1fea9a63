// The strict legality model against the game's own drawing: every strictly legal plan
// draws, in any vehicle order, and undoing it gives the loaded board back.

#include "rules/legality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <random>

#include "rules/routes.h"
#include "rules/run.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

// A random strictly legal plan: each vehicle in turn walks to random neighbours it may
// enter, through loaded sides, over boundaries no route has crossed yet.
std::vector<std::vector<Cell>> randomPlan(const Board& board, std::mt19937& random) {
  // Shared by all vehicles, not reset for each: a boundary crossed by one route is closed to every
  // later one.
  std::bitset<kBoundaryCount> used;
  std::vector<std::vector<Cell>> plan(board.vehicles.size());
  for (int v = 0; v < board.vehicleCount(); ++v) {
    Cell at = board.vehicles[v].start;
    // Lengths run from 0 to 13, so plans with empty routes are tried too.
    const int length = static_cast<int>(random() % 14);
    for (int step = 0; step < length; ++step) {
      std::vector<Cell> choices;
      for (Direction d : kDirections) {
        const Cell next = neighbour(at, d);
        // Both cells must have the side between them, as loaded. The original sides are used
        // because the plan is not drawn on this board, and the missing neighbour is ruled out
        // before its tile is read.
        if (next == kNoCell || !board.tile(at).isOpenOriginal(d) ||
            !board.tile(next).isOpenOriginal(opposite(d))) {
          continue;
        }
        // A truck needs road under it; a copter is held back by closed sides alone, so it may also
        // cross open grass.
        if (!board.vehicles[v].isCopter() && !board.tile(next).isRoad) continue;
        if (used.test(boundaryIndex(at, next))) continue;
        choices.push_back(next);
      }
      // A walk with no way on ends early, which leaves a shorter but still legal route.
      if (choices.empty()) break;
      const Cell next = choices[random() % choices.size()];
      used.set(boundaryIndex(at, next));
      plan[v].push_back(next);
      at = next;
    }
  }
  return plan;
}

struct NamedBoard {
  const char* name;
  Board board;
};

std::vector<NamedBoard> boards() {
  return {
      {"crossings", sketch({"...........", ".#b##u##...", ".#1##c##...", ".###~###...", ".####2##...",
                            ".##r####...", ".3######..."},
                           {.vehicles = {{Colour::Red}, {Colour::Blue}, {Colour::White}}})},
      {"junctions", sketch({"...........", ".1##-##....", ".#..|.#....", ".#####2....", "...#..#....",
                            ".3###.#....", "...#.##...."},
                           {.vehicles = {{Colour::Red}, {Colour::Green}, {Colour::Yellow}}})},
      {"hover world",
       sketch({"...........", "..~~.......", ".1#####....", "..R..#.~...", "..#2.#.....", "..#####3..."},
              {.vehicles = {{Colour::Pink}, {Colour::Red}, {Colour::Blue}}, .hoverWorld = true})},
  };
}

}  // namespace

// The seed is fixed, so a failing plan comes up again on the next run.
TEST(StrictLegality, EveryStrictPlanDrawsInAnyVehicleOrder) {
  std::mt19937 random(20261231);
  for (NamedBoard& named : boards()) {
    SCOPED_TRACE(named.name);
    const auto loaded = openSides(named.board);
    for (int trial = 0; trial < 60; ++trial) {
      const auto plan = randomPlan(named.board, random);
      ASSERT_TRUE(checkStrictPlan(named.board, plan));
      std::vector<int> order(plan.size());
      // The order has to start ascending: `next_permutation` stops after the last arrangement, so
      // three vehicles get all six orders only from 0, 1, 2.
      for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
      do {
        // Each order draws on a fresh copy, so no closed side carries over.
        Board board = named.board;
        const PlanCheck drawn = drawPlan(board, plan, order);
        ASSERT_TRUE(drawn) << planFaultName(drawn.fault) << " vehicle " << drawn.vehicle << " line "
                           << drawn.index;
        // Drawing can also back up or fill a gap; equal routes show that each planned cell was
        // taken as a plain step.
        ASSERT_EQ(board.routes, plan);
        ASSERT_TRUE(checkStrictPlan(board));
        // Undo in the reverse order: the board is as loaded again.
        for (auto v = order.rbegin(); v != order.rend(); ++v) eraseRoute(board, *v);
        ASSERT_EQ(openSides(board), loaded);
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

TEST(StrictLegality, FaultsAreNamedWhereTheyHappen) {
  const Board board = sketch({"...........", ".1#|#......", "...#.......", ".2##......."},
                             {.vehicles = {{Colour::Red}, {Colour::Blue}}});
  struct Case {
    const char* name;
    std::vector<std::vector<Cell>> plan;
    PlanFault fault;
    int vehicle;
    int index;
  };
  // Vehicle and index count from 0, and -1 means that none is to blame. In "boundary twice" the
  // second truck goes from (3, 4) to (2, 4) and straight back, so its fifth line, index 4, is at
  // fault. "Into a wall" fails at index 1 because the vertical road at (2, 4) has no left side.
  const Case cases[] = {
      {"legal", {{at(2, 3)}, {at(4, 3), at(4, 4), at(3, 4)}}, PlanFault::None, -1, -1},
      {"jump", {{at(2, 4)}, {}}, PlanFault::NotNeighbour, 0, 0},
      {"off the road", {{at(1, 2)}, {}}, PlanFault::NotEnterable, 0, 0},
      {"into a wall", {{at(2, 3), at(2, 4)}, {}}, PlanFault::SideClosed, 0, 1},
      {"boundary twice",
       {{at(2, 3)}, {at(4, 3), at(4, 4), at(3, 4), at(2, 4), at(3, 4)}},
       PlanFault::BoundaryReused,
       1,
       4},
      {"back over its own step", {{at(2, 3), at(2, 2)}, {}}, PlanFault::BoundaryReused, 0, 1},
      {"too many routes", {{}, {}, {}}, PlanFault::TooManyRoutes, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanCheck check = checkStrictPlan(board, c.plan);
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.vehicle, c.vehicle);
    EXPECT_EQ(check.index, c.index);
  }
}

TEST(StrictLegality, MovesGivenInTimeOrderRunAsTheRoutesDo) {
  // A search that grows routes tick by tick must see the same run as the game.
  std::mt19937 random(7);
  for (NamedBoard& named : boards()) {
    SCOPED_TRACE(named.name);
    for (int trial = 0; trial < 40; ++trial) {
      Board drawn = named.board;
      const auto plan = randomPlan(named.board, random);
      // The routes are assigned whole, not appended, so the sides stay as loaded on both boards.
      drawn.routes = plan;
      RunState fromRoutes = startRun(drawn);
      // This run uses the board without routes and learns its moves only from `next`.
      RunState fromMoves = startRun(named.board);
      RunEvents a;
      RunEvents b;
      bool going = true;
      while (going) {
        NextCells next{};
        for (int v = 0; v < named.board.vehicleCount(); ++v) {
          // The next cell must be read before the tick, which moves `nextLine` on. Past the end of
          // the plan the vehicle gets no cell.
          const auto line = fromMoves.vehicles[v].nextLine;
          next[v] = line < plan[v].size() ? plan[v][line] : kNoCell;
        }
        going = tick(drawn, fromRoutes, &a);
        // Both runs have to end on the same tick; the states are compared after that last tick as
        // well.
        ASSERT_EQ(tick(named.board, fromMoves, next, &b), going);
        ASSERT_EQ(fromRoutes, fromMoves);
        // Only the number of events is compared here, not what they hold.
        ASSERT_EQ(a.count, b.count);
      }
    }
  }
}
