// The generator is deterministic: the same level, par and seed give the same files, so the
// shipped levels can be made again from the seed.

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "levelgen/bound.h"
#include "levelgen/build.h"
#include "levelgen/drawn.h"
#include "levelgen/generate.h"
#include "levelgen/plan.h"
#include "levelgen/recipe.h"
#include "levelgen/shipped.h"
#include "rules/hint_record_format.h"
#include "rules/hint_replay.h"
#include "rules/legality.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"
#include "rules/run.h"
#include "rules/solver.h"

namespace zembrio::levelgen {
namespace {

std::string filesOf(const Design& design) {
  const auto hint = toHintRecord(design);
  std::string text = hint ? rules::writeHintRecord(*hint) : "no hint";
  text += design.level <= rules::kPackedLevelCount ? rules::writeShortLevelRecord(toShortRecord(design))
                                                  : rules::writeLongLevelRecord(toLongRecord(design));
  return text;
}

TEST(Generator, SameSeedGivesTheSameLevelBytes) {
  for (int level : {5, 21, 51, 281}) {
    const auto a = generateLevel(level, rules::levelPar(level), 1);
    const auto b = generateLevel(level, rules::levelPar(level), 1);
    ASSERT_TRUE(a && b) << "level " << level;
    EXPECT_EQ(filesOf(a->design), filesOf(b->design)) << "level " << level;
  }
}

TEST(Generator, DropPointsAreOfferedOnlyWhereTheyCannotShortenASolution) {
  // A truck and a white truck sharing one road: a crate could change hands.
  Design shared;
  shared.level = 60;
  for (int c = 1; c <= 11; ++c) {
    shared.at(static_cast<rules::Cell>(55 + c)).material = rules::Material::Road;
    shared.at(static_cast<rules::Cell>(55 + c)).sides = rules::kSideLeft | rules::kSideRight;
  }
  shared.at(57).crate = rules::Colour::Red;
  shared.vehicles.push_back({56, rules::Colour::Red, Direction::Right, {}});
  shared.vehicles.push_back({66, rules::Colour::Blue, Direction::Left, {}});
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared)));
  // One truck alone with crates of its own colour gains nothing from setting one down.
  shared.vehicles.pop_back();
  EXPECT_TRUE(dropPointsHarmless(boardOf(shared)));
  shared.vehicles[0].colour = rules::Colour::White;
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared)));
  // Shared again, with a free crossing only on a road of its own, where nobody drives: no drop
  // point can stand where the trucks meet.
  shared.vehicles[0].colour = rules::Colour::Red;
  shared.vehicles.push_back({66, rules::Colour::Blue, Direction::Left, {}});
  shared.maxPlayerDropPoints = 1;
  for (rules::Cell c : {93, 103, 104, 105, 115}) shared.at(c).material = rules::Material::Road;
  shared.at(93).sides = shared.at(115).sides = rules::kSideUp | rules::kSideDown;
  shared.at(103).sides = shared.at(105).sides = rules::kSideLeft | rules::kSideRight;
  shared.at(104).sides = rules::kAllSides;
  ASSERT_TRUE(rules::isDropPointMarker(boardOf(shared), 104));
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared)));
  EXPECT_TRUE(dropPointsHarmless(boardOf(shared), true));
  // A crossing on the shared road is another matter.
  shared.at(61).sides = rules::kAllSides;
  shared.at(50).material = shared.at(72).material = rules::Material::Road;
  shared.at(50).sides = shared.at(72).sides = rules::kSideUp | rules::kSideDown;
  ASSERT_TRUE(rules::isDropPointMarker(boardOf(shared), 61));
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared), true));
}

// A hover board: open grass with a river across row 6, footbridges where `bridges` says, the
// hoverboard in the top half, a crate below the river and its house back in the top half.
Design riverBoard(std::initializer_list<int> bridges) {
  Design d;
  d.level = 300;
  d.hover = true;
  auto pad = [&](rules::Cell c, rules::SideMask sides) {
    d.at(c).material = rules::Material::Road;
    d.at(c).sides = sides;
  };
  for (int col = 1; col <= 11; ++col) {
    d.at(static_cast<rules::Cell>(55 + col)).material = rules::Material::Water;
    d.at(static_cast<rules::Cell>(55 + col)).sides = rules::kSideLeft | rules::kSideRight;
  }
  for (int col : bridges) pad(static_cast<rules::Cell>(55 + col), rules::kSideUp | rules::kSideDown);
  const rules::SideMask across = rules::kSideLeft | rules::kSideRight;
  pad(14, across);                   // the hoverboard's start
  pad(91, across);                   // the crate, below the river
  d.at(91).crate = rules::Colour::Red;
  pad(30, across);                   // the house's drop point, above the river
  d.at(19).material = rules::Material::House;
  d.at(19).house = rules::Colour::Red;
  d.vehicles.push_back({14, rules::Colour::Pink, Direction::Right, {}});
  return d;
}

TEST(GeneratorBound, AFootbridgeThatIsTheOnlyWayAcrossIsCrossedOnce) {
  // Over one footbridge the hoverboard reaches the crate but can never bring it back.
  EXPECT_FALSE(lowerBound(boardOf(riverBoard({6}))).feasible);
  // With a second one it goes over one and comes back by the other.
  const Bound two = lowerBound(boardOf(riverBoard({2, 10})));
  ASSERT_TRUE(two.feasible);
  EXPECT_EQ(two.visits[0], (std::vector<rules::Cell>{91, 30}));
}

TEST(GeneratorBound, TheFarSideOfANarrowIsGoneIntoOnce) {
  // Two footbridges are the only ways over the river, so it is crossed twice at most. The red
  // crate lies across the river and its house back on this side; the blue crate lies on this
  // side and its house across. Fetching red first and taking blue over later would cross four
  // times: blue must go over first, and red come back in the same trip.
  Design d = riverBoard({2, 10});
  auto pad = [&](rules::Cell c) {
    d.at(c).material = rules::Material::Road;
    d.at(c).sides = rules::kSideLeft | rules::kSideRight;
  };
  pad(13);
  d.at(13).crate = rules::Colour::Blue;
  pad(86);
  d.at(75).material = rules::Material::House;
  d.at(75).house = rules::Colour::Blue;
  const rules::Board board = boardOf(d);
  const auto far = farSidesOfNarrows(board, 14);
  EXPECT_TRUE(std::any_of(far.begin(), far.end(),
                          [](const auto& side) { return side.test(91) && side.test(86) && !side.test(30); }));
  const Bound sides = lowerBound(board, true);
  const Bound narrows = avoidingBound(board, nullptr, true, true);
  ASSERT_TRUE(sides.feasible && narrows.feasible);
  EXPECT_EQ(sides.steps, 30);
  EXPECT_EQ(lowerBound(board, true, true).steps, 34);
  EXPECT_EQ(narrows.steps, 34);
  EXPECT_EQ(narrows.visits[0], (std::vector<rules::Cell>{13, 86, 91, 30}));
}

// A hover board of two short rows of grass: the hoverboard's start pad in row 6, a crate on a
// pad in the corner to its left, and the red house's drop point just right of the start.
Design cornerBoard() {
  Design d;
  d.level = 300;
  d.hover = true;
  for (rules::Cell c = 1; c <= rules::kCellCount; ++c) d.at(c).material = rules::Material::Grass2;
  for (rules::Cell c : {57, 60, 67, 68, 69, 70, 71}) d.at(c).material = rules::Material::Grass;
  auto pad = [&](rules::Cell c, rules::SideMask sides) {
    d.at(c).material = rules::Material::Road;
    d.at(c).sides = sides;
  };
  pad(56, rules::kSideRight | rules::kSideDown);
  d.at(56).crate = rules::Colour::Red;
  pad(58, rules::kSideLeft | rules::kSideRight);
  pad(59, rules::kSideLeft | rules::kSideRight);
  d.at(48).material = rules::Material::House;
  d.at(48).house = rules::Colour::Red;
  d.vehicles.push_back({58, rules::Colour::Pink, Direction::Left, {}});
  return d;
}

TEST(GeneratorBound, KeepingSidesNoWayLeavesAStopByTheSideItCameIn) {
  Design d = cornerBoard();
  const rules::Board board = boardOf(d);
  // Plainly: two steps to the crate and three back past the start to the house. But a route
  // that came into the corner from the right must leave it downwards, round by row 7.
  EXPECT_EQ(lowerBound(board).steps, 5);
  const Bound sides = avoidingBound(board, nullptr, true);
  ASSERT_TRUE(sides.feasible);
  EXPECT_EQ(sides.steps, 7);
  EXPECT_EQ(lowerBound(board, true).steps, 7);
  // And that is a route the planner can draw and the run wins with.
  std::mt19937_64 rng(1);
  const auto routes = realize(board, sides, rng);
  ASSERT_TRUE(routes);
  d.vehicles[0].route = (*routes)[0];
  finishVehicles(d);
  rules::Board check = boardOf(d);
  ASSERT_TRUE(rules::drawPlan(check, *routes));
  const rules::RunResult result = rules::runToEnd(check);
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.steps, 7);
}

TEST(GeneratorBound, KeepingSidesStillMeetsTheParOfShippedHoverLevels) {
  // Each sharper bound (keeping sides, then narrows too) stays sound: never below the plain one
  // and never above the proven par. The generated hover levels' pars are the bound keeping sides,
  // so there it and the narrows meet the par; a drawn level whose par the solver proves may lie
  // above them all.
  const Shipped shipped = loadShipped(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  int checked = 0;
  for (const ShippedLevel& l : shipped.levels) {
    if (l.level < 281 || l.level % 9 != 0) continue;
    ++checked;
    const int par = rules::levelPar(l.level);
    const Bound plain = lowerBound(l.board);
    const Bound sides = lowerBound(l.board, true);
    const Bound narrows = lowerBound(l.board, true, true);
    ASSERT_TRUE(plain.feasible && sides.feasible && narrows.feasible) << "level " << l.level;
    EXPECT_LE(plain.steps, sides.steps) << "level " << l.level;
    EXPECT_LE(sides.steps, narrows.steps) << "level " << l.level;
    EXPECT_LE(narrows.steps, par) << "level " << l.level;
    if (drawnLevel(l.level) == nullptr) {
      EXPECT_EQ(sides.steps, par) << "level " << l.level;
    }
  }
  EXPECT_GE(checked, 8);
}

// The least steps of a route through `stops` in this order that never leaves a stop by the
// side it came in by: worked out afresh, leg by leg, for each side a stop may be entered by.
int sidesKeptCost(const rules::Board& board, const rules::Vehicle& vehicle, const std::vector<rules::Cell>& stops) {
  const Distances dist(board, vehicle.isCopter(), true);
  constexpr int kAny = 4;
  std::array<int, 5> cost{};
  cost.fill(Distances::kFar);
  cost[kAny] = 0;
  rules::Cell at = vehicle.start;
  for (rules::Cell stop : stops) {
    std::array<int, 5> next{};
    next.fill(Distances::kFar);
    for (int came = 0; came < 5; ++came) {
      if (cost[came] >= Distances::kFar) continue;
      for (int out = 0; out < 4; ++out) {
        if (out == came) continue;
        for (int in = 0; in < 4; ++in) {
          const int leg = dist.via(at, rules::kDirections[out], stop, rules::kDirections[in]);
          next[in] = std::min(next[in], cost[came] + leg);
        }
      }
    }
    cost = next;
    at = stop;
  }
  return *std::min_element(cost.begin(), cost.end());
}

TEST(GeneratorBound, EveryCheapestOrderKeepingSidesCostsTheBound) {
  // The orders drawn at random among the cheapest are what the route planner is given: each
  // must cost exactly the bound when its legs are counted again one by one.
  const Shipped shipped = loadShipped(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  std::vector<rules::Board> boards{boardOf(cornerBoard())};
  for (const ShippedLevel& l : shipped.levels) {
    if (l.level >= 281 && (l.level % 40 == 0 || rules::levelPar(l.level) >= 84)) boards.push_back(l.board);
  }
  ASSERT_GE(boards.size(), 4U);
  for (std::size_t b = 0; b < boards.size(); ++b) {
    const rules::Board& board = boards[b];
    const int bound = avoidingBound(board, nullptr, true).steps;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      std::mt19937_64 rng(seed);
      const Bound order = avoidingBound(board, &rng, true);
      ASSERT_TRUE(order.feasible) << "board " << b;
      EXPECT_EQ(order.steps, bound) << "board " << b;
      int total = 0;
      for (std::size_t v = 0; v < board.vehicles.size(); ++v) {
        if (order.visits[v].empty()) continue;
        const int cost = sidesKeptCost(board, board.vehicles[v], order.visits[v]);
        EXPECT_EQ(cost, order.costs[v]) << "board " << b << " vehicle " << v << " seed " << seed;
        total += cost;
      }
      EXPECT_EQ(total, bound) << "board " << b << " seed " << seed;
    }
  }
}

TEST(GeneratorBound, EveryShippedParIsProvenByTheBoundOrTheSolver) {
  // A generated level was kept only when its bound met par, so the bound still proves that no
  // winning plan is shorter than the hint; the strictest bound is sound for every level. Where
  // the trucks must work together (a drawn level), the bound, which lets every vehicle drive as
  // if alone, stays below par, and the solver proves the hint optimal instead.
  const Shipped shipped = loadShipped(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  ASSERT_EQ(shipped.levels.size(), static_cast<std::size_t>(rules::kLevelCount));
  for (const ShippedLevel& l : shipped.levels) {
    const int par = rules::levelPar(l.level);
    Bound bound = lowerBound(l.board);
    if (bound.steps < par) bound = lowerBound(l.board, true, par >= kRoomiestPar);
    EXPECT_TRUE(bound.feasible) << "level " << l.level;
    if (bound.steps == par) continue;
    EXPECT_LT(bound.steps, par) << "level " << l.level << ": the bound is above par";
    ASSERT_TRUE(l.hint) << "level " << l.level;
    const rules::HintReplay replay = rules::replayHint(l.board, *l.hint);
    rules::SolverOptions options;
    options.nodeBudget = 200'000;
    options.incumbent = replay.board.routes;
    const rules::SolverResult solved = rules::solve(l.board, options);
    EXPECT_EQ(solved.status, rules::SolveStatus::Optimal) << "level " << l.level;
    EXPECT_EQ(solved.steps, par) << "level " << l.level;
  }
}

// Land cells of a design that hang together with the first one found, and all land cells.
std::pair<int, int> landParts(const Design& d) {
  auto land = [&](rules::Cell c) { return c != rules::kNoCell && d.at(c).material != rules::Material::Grass2; };
  int total = 0;
  rules::Cell first = rules::kNoCell;
  for (rules::Cell c = 1; c <= rules::kCellCount; ++c) {
    if (!land(c)) continue;
    ++total;
    if (first == rules::kNoCell) first = c;
  }
  std::array<bool, rules::kCellCount + 1> seen{};
  std::deque<rules::Cell> queue{first};
  seen[first] = true;
  int reached = 0;
  while (!queue.empty()) {
    const rules::Cell c = queue.front();
    queue.pop_front();
    ++reached;
    for (Direction dir : rules::kDirections) {
      const rules::Cell n = rules::neighbour(c, dir);
      if (land(n) && !seen[n]) {
        seen[n] = true;
        queue.push_back(n);
      }
    }
  }
  return {reached, total};
}

TEST(GeneratorLayout, InletsKeepTheIslandWholeAndEveryPadOpen) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 20 && checked < 5; ++seed) {
    std::mt19937_64 rng(seed);
    const Recipe recipe = recipeFor(390, rules::levelPar(390), static_cast<unsigned>(seed));
    Layout layout(390, recipe, rng);
    layout.shapeIsland();
    if (!layout.placeTrucks() || !layout.placeHoverErrand()) continue;
    ++checked;
    // Take every inlet cell offered, one after another, until none is left.
    for (std::vector<rules::Cell> places = layout.bayPlaces(); !places.empty(); places = layout.bayPlaces()) {
      layout.addBay(places[seed % places.size()]);
      const auto [reached, total] = landParts(layout.design());
      ASSERT_EQ(reached, total) << "seed " << seed << ": an inlet cut the island in two";
    }
    for (rules::Cell c = 1; c <= rules::kCellCount; ++c) {
      const DesignCell& cell = layout.design().at(c);
      if (cell.material != rules::Material::Road) continue;
      for (Direction dir : rules::kDirections) {
        if (!(cell.sides & rules::sideOf(dir))) continue;
        const rules::Cell n = rules::neighbour(c, dir);
        EXPECT_TRUE(n != rules::kNoCell && layout.design().at(n).material != rules::Material::Grass2)
            << "seed " << seed << ": the road at " << c << " opens onto the sea";
      }
    }
  }
  EXPECT_GE(checked, 3) << "too few layouts to look at";
}

}  // namespace
}  // namespace zembrio::levelgen
