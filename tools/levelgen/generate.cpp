#include "levelgen/generate.h"

#include <cstdlib>
#include <deque>
#include <random>

#include "levelgen/bound.h"
#include "levelgen/build.h"
#include "levelgen/plan.h"
#include "levelgen/recipe.h"
#include "rules/legality.h"
#include "rules/run.h"

namespace zembrio::levelgen {

using rules::Colour;

bool dropPointsHarmless(const rules::Board& board) {
  // Roads shared by trucks, found by walking every way a truck may drive.
  std::array<int, rules::kCellCount + 1> part{};
  int parts = 0;
  for (int k = 1; k <= rules::kCellCount; ++k) {
    if (part[k] || !board.tile(static_cast<Cell>(k)).isRoad) continue;
    ++parts;
    std::deque<Cell> queue{static_cast<Cell>(k)};
    part[k] = parts;
    while (!queue.empty()) {
      const Cell c = queue.front();
      queue.pop_front();
      for (Direction d : rules::kDirections) {
        const Cell n = rules::neighbour(c, d);
        if (n == rules::kNoCell || part[n] || !Distances::canStep(board, false, c, n)) continue;
        part[n] = parts;
        queue.push_back(n);
      }
    }
  }
  for (const rules::Vehicle& v : board.vehicles) {
    if (v.isWhite()) return false;
  }
  for (int p = 1; p <= parts; ++p) {
    int vehicles = 0;
    Colour colour = Colour::None;
    for (const rules::Vehicle& v : board.vehicles) {
      if (part[v.start] == p) {
        ++vehicles;
        colour = v.colour;
      }
    }
    int crates = 0;
    for (int k = 1; k <= rules::kCellCount; ++k) {
      const Colour c = board.tile(static_cast<Cell>(k)).groundCargo;
      if (part[k] != p || c == Colour::None) continue;
      if (c != colour) return false;
      ++crates;
    }
    if (vehicles > 1 || crates > 3) return false;
  }
  return true;
}

namespace {

bool hasMarker(const rules::Board& board) {
  for (int k = 1; k <= rules::kCellCount; ++k) {
    if (rules::isDropPointMarker(board, static_cast<Cell>(k))) return true;
  }
  return false;
}

// Takes the bound's plan as the level's solution when the rules' own run wins with it.
bool adoptSolution(Layout& layout, int par, std::mt19937_64& rng) {
  Design& design = layout.design();
  const rules::Board board = boardOf(design);
  const Bound bound = lowerBound(board);
  if (!bound.feasible || bound.steps != par) return false;
  for (int tries = 0; tries < 6; ++tries) {
    auto routes = realize(board, bound, rng);
    if (!routes) continue;
    int moving = 0;
    for (std::size_t v = 0; v < routes->size(); ++v) {
      design.vehicles[v].route = (*routes)[v];
      moving += !(*routes)[v].empty();
    }
    if (moving > rules::kHintVehicles) return false;
    finishVehicles(design);
    rules::Board check = boardOf(design);
    if (!rules::checkStrictPlan(check, *routes)) continue;
    if (!rules::drawPlan(check, *routes)) continue;
    const rules::RunResult result = rules::runToEnd(check);
    if (result.success && result.steps == par) return true;
  }
  return false;
}

}  // namespace

std::optional<Generated> generateLevel(int level, int par, std::uint64_t seed, int maxAttempts, std::string* why) {
  std::string last;
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(level) * 1000003ULL +
                        static_cast<std::uint64_t>(attempt));
    const Recipe recipe = recipeFor(level, par, static_cast<unsigned>(attempt));
    Layout layout(level, recipe, rng);
    if (recipe.hover) layout.shapeIsland();
    if (!layout.placeTrucks()) {
      last = "no room for the trucks' roads";
      continue;
    }
    layout.decorate();
    if (recipe.playerDrops && !layout.addFreeCrossing(recipe.freeCrossing)) {
      last = "no free crossing";
      continue;
    }
    if (recipe.hover && !layout.placeHoverErrand()) {
      last = "no room for the hoverboard's pads";
      continue;
    }
    if (!recipe.hover) layout.shapeIsland();
    finishVehicles(layout.design());

    Bound bound = lowerBound(boardOf(layout.design()));
    if (!bound.feasible && !recipe.hover) {
      last = "unsolvable layout";
      continue;
    }
    for (int i = 0; i < recipe.loops; ++i) {
      const Design before = layout.snapshot();
      if (!layout.addLoop()) break;
      const Bound after = lowerBound(boardOf(layout.design()));
      if (!after.feasible || after.steps != bound.steps) layout.restore(before);
    }
    if (recipe.hover) {
      // Move the hoverboard's pads about until its best way is exactly par long.
      for (int step = 0, stale = 0; step < 2000 && bound.steps != par && stale < 400; ++step) {
        const Design before = layout.snapshot();
        if (!layout.moveHoverPad()) break;
        finishVehicles(layout.design());
        const Bound after = lowerBound(boardOf(layout.design()));
        auto gap = [par](const Bound& b) { return b.feasible ? std::abs(b.steps - par) : 1000; };
        const int gain = gap(bound) - gap(after);
        if (after.feasible && gain >= 0) {
          stale = gain > 0 ? 0 : stale + 1;
          bound = after;
        } else {
          layout.restore(before);
          ++stale;
        }
      }
    }
    if (!bound.feasible || bound.steps != par) {
      last = "bound " + std::to_string(bound.steps) + " is not par";
      continue;
    }
    if (recipe.playerDrops) {
      const rules::Board board = boardOf(layout.design());
      if (!dropPointsHarmless(board)) {
        last = "drop points could shorten a solution";
        continue;
      }
      layout.design().maxPlayerDropPoints = 1;
      if (!hasMarker(boardOf(layout.design()))) {
        last = "no marker for drop points";
        continue;
      }
    }
    if (!adoptSolution(layout, par, rng)) {
      last = "no run wins at the bound";
      continue;
    }
    return Generated{layout.design(), attempt + 1};
  }
  if (why) *why = last;
  return std::nullopt;
}

}  // namespace zembrio::levelgen
