#include "levelgen/generate.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>

#include "levelgen/bound.h"
#include "levelgen/build.h"
#include "levelgen/drawn.h"
#include "levelgen/plan.h"
#include "levelgen/recipe.h"
#include "rules/legality.h"
#include "rules/run.h"

namespace zembrio::levelgen {

using rules::Colour;

bool dropPointsHarmless(const rules::Board& board, bool onlyWhereOffered) {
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
  // A road without a free crossing never holds a drop point, so nothing changes hands on it.
  std::vector<bool> offered(parts + 1, !onlyWhereOffered);
  for (int k = 1; k <= rules::kCellCount; ++k) {
    if (part[k] && rules::isDropPointMarker(board, static_cast<Cell>(k))) offered[part[k]] = true;
  }
  for (const rules::Vehicle& v : board.vehicles) {
    if (v.isWhite() && offered[part[v.start]]) return false;
  }
  for (int p = 1; p <= parts; ++p) {
    if (!offered[p]) continue;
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

// The fewest steps any winning plan can have, with the player's drop points or without: every
// crate is fetched by some vehicle and every house's drop point reached by one that may deliver
// there, over the shortest ways (boundaries reused, bridges open, other vehicles no obstacle).
// 0 when there are too many stops to share out.
int coverBound(const rules::Board& board) {
  std::vector<Cell> stops;
  std::vector<Colour> house;  // the colour a stop's house takes; None for a crate
  for (int k = 1; k <= rules::kCellCount; ++k) {
    const rules::Tile& t = board.tile(static_cast<Cell>(k));
    if (t.groundCargo != Colour::None) {
      stops.push_back(static_cast<Cell>(k));
      house.push_back(Colour::None);
    } else if (t.dropPoint.forced()) {
      stops.push_back(static_cast<Cell>(k));
      house.push_back(t.dropPoint.colour);
    }
  }
  constexpr int kMaxStops = 14;
  const int n = static_cast<int>(stops.size());
  if (n > kMaxStops) return 0;
  const int full = (1 << n) - 1;
  constexpr int kFar = Distances::kFar;
  const Distances truck(board, false);
  const Distances copter(board, true);
  // best[mask]: the fewest steps with which the vehicles so far visit the stops of `mask`.
  std::vector<int> best(full + 1, kFar);
  best[0] = 0;
  for (const rules::Vehicle& v : board.vehicles) {
    const Distances& ways = v.isCopter() ? copter : truck;
    int allowed = 0;
    for (int i = 0; i < n; ++i) {
      if (house[i] == Colour::None || v.isWhite() || v.colour == house[i]) allowed |= 1 << i;
    }
    // walk[mask][last]: the shortest walk from the start through the stops of `mask`, ending at `last`.
    std::vector<int> walk((full + 1) * std::max(n, 1), kFar);
    std::vector<int> own(full + 1, kFar);
    own[0] = 0;
    for (int i = 0; i < n; ++i) walk[(1 << i) * n + i] = ways.between(v.start, stops[i]);
    for (int mask = 1; mask <= full; ++mask) {
      if ((mask & allowed) != mask) continue;
      for (int last = 0; last < n; ++last) {
        const int here = walk[mask * n + last];
        if (!(mask >> last & 1) || here >= kFar) continue;
        own[mask] = std::min(own[mask], here);
        for (int next = 0; next < n; ++next) {
          if ((mask >> next & 1) || !(allowed >> next & 1)) continue;
          int& there = walk[(mask | 1 << next) * n + next];
          there = std::min(there, here + ways.between(stops[last], stops[next]));
        }
      }
    }
    std::vector<int> joined(full + 1, kFar);
    for (int mask = 0; mask <= full; ++mask) {
      for (int sub = mask;; sub = (sub - 1) & mask) {
        if (best[mask ^ sub] < kFar && own[sub] < kFar)
          joined[mask] = std::min(joined[mask], best[mask ^ sub] + own[sub]);
        if (sub == 0) break;
      }
    }
    best = std::move(joined);
  }
  return best[full] >= kFar ? 0 : best[full];
}

}  // namespace

std::string dropPointFault(const rules::Board& board, int par) {
  const bool harmless = par > 0 ? dropPointsHarmless(board, true) || coverBound(board) >= par
                                : dropPointsHarmless(board);
  if (!harmless) return "drop points could shorten a solution";
  for (int k = 1; k <= rules::kCellCount; ++k) {
    if (rules::isDropPointMarker(board, static_cast<Cell>(k))) return "";
  }
  return "no marker for drop points";
}

namespace {

// Where the pad search goes on walking downhill (see below).
constexpr int kThoroughPar = 84;
constexpr int kThoroughAttempt = 120;
// How many inlets the sea may cut into a longest level's island, and how deep.
constexpr int kInletRounds = 12;
constexpr int kInletDepth = 6;

}  // namespace

std::string adoptSolution(Design& design, int par, bool sides, bool narrows, std::mt19937_64& rng) {
  const rules::Board board = boardOf(design);
  // The plan comes from ways that pass over no other stop; it is optimal when it is as short
  // as the bound.
  const Bound low = lowerBound(board, sides, narrows);
  const Bound bound = avoidingBound(board, nullptr, sides, narrows);
  if (!low.feasible || low.steps != par || !bound.feasible || bound.steps != par) return "the bound is not par";
  std::string why = "no routes at the bound";
  for (int tries = 0; tries < 8; ++tries) {
    // The hoverboard's cheapest orders are many; where one does not drive, another may.
    const Bound order = design.hover && tries > 0 ? avoidingBound(board, &rng, sides, narrows) : bound;
    auto routes = realize(board, order, rng);
    if (!routes) continue;
    int moving = 0;
    for (std::size_t v = 0; v < routes->size(); ++v) {
      design.vehicles[v].route = (*routes)[v];
      moving += !(*routes)[v].empty();
    }
    if (moving > rules::kHintVehicles) return "more than three vehicles move";
    finishVehicles(design);
    rules::Board check = boardOf(design);
    if (!rules::checkStrictPlan(check, *routes)) {
      why = "routes not strictly legal";
      continue;
    }
    if (!rules::drawPlan(check, *routes)) {
      why = "routes do not draw";
      continue;
    }
    const rules::RunResult result = rules::runToEnd(check);
    if (result.success && result.steps == par) return "";
    why = "the run fails (" + std::to_string(static_cast<int>(result.reason)) + ")";
  }
  return why;
}

std::optional<Generated> generateLevel(int level, int par, std::uint64_t seed, int maxAttempts, std::string* why,
                                       int firstAttempt, const AttemptFailed& onFailed) {
  // A level drawn by hand is made in one attempt: its board is given, the solver finds its solution.
  if (const DrawnLevel* drawn = drawnLevel(level)) {
    std::string fault;
    std::optional<Design> design = makeDrawn(*drawn, par, &fault);
    if (!design) {
      if (onFailed) onFailed(0, fault);
      if (why) *why = fault;
      return std::nullopt;
    }
    return Generated{*design, 1};
  }
  std::string last;
  for (int attempt = firstAttempt; attempt < maxAttempts; ++attempt) {
    // Every path that gives up on an attempt goes on to the next one, so the one before has
    // failed whenever a new one starts.
    if (onFailed && attempt > firstAttempt) onFailed(attempt - 1, last);
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(level) * 1000003ULL +
                        static_cast<std::uint64_t>(attempt));
    const Recipe recipe = recipeFor(level, par, static_cast<unsigned>(attempt));
    // The longest errands keep every stop's sides in the bound: their stops stand in corners.
    const bool sides = par >= kThoroughPar;
    const bool narrows = sides && par >= kRoomiestPar;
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
    bool placed = !recipe.hover;
    for (int tries = 0; tries < 12 && !placed; ++tries) {
      // A pad laid across a narrow way can cut the hoverboard off: lay them again.
      const Layout::State before = layout.snapshot();
      if (layout.placeHoverErrand()) {
        finishVehicles(layout.design());
        if (lowerBound(boardOf(layout.design()), sides, narrows).feasible) {
          placed = true;
          break;
        }
      }
      layout.restore(before);
    }
    if (!placed) {
      last = "no room for the hoverboard's pads";
      continue;
    }
    if (!recipe.hover) layout.shapeIsland();
    finishVehicles(layout.design());

    Bound bound = lowerBound(boardOf(layout.design()), sides, narrows);
    if (!bound.feasible && !recipe.hover) {
      last = "unsolvable layout";
      continue;
    }
    for (int i = 0; i < recipe.loops; ++i) {
      const Layout::State before = layout.snapshot();
      if (!layout.addLoop()) break;
      const Bound after = lowerBound(boardOf(layout.design()), sides, narrows);
      if (!after.feasible || after.steps != bound.steps) layout.restore(before);
    }
    bool adopted = false;
    if (recipe.hover) {
      // Move the hoverboard's pads about until its best way is exactly par long and can be
      // driven at that length: the bound lets ways pass over other pads, a real way may not,
      // so both must meet par.
      struct Score {
        Bound bound;
        int gap;
        int driven = 0;
      };
      // The driven way is never shorter than the bound, so the gap is at least the bound's own
      // distance from par. Asked only whether the gap is below `below`, the driven way is not
      // sought when the bound alone says no: the answer is then kNotBelow.
      constexpr int kNotBelow = 499;
      auto score = [&](int below = 1000) {
        const rules::Board board = boardOf(layout.design());
        Score s{lowerBound(board, sides, narrows), 1000};
        if (!s.bound.feasible) return s;
        if (below < kNotBelow && std::abs(s.bound.steps - par) >= below) {
          s.gap = kNotBelow;
          return s;
        }
        const Bound driven = avoidingBound(board, nullptr, sides, narrows);
        s.driven = driven.feasible ? driven.steps : 0;
        s.gap = driven.feasible ? std::abs(driven.steps - par) + (driven.steps - s.bound.steps) : 500 + std::abs(s.bound.steps - par);
        return s;
      };
      Score now = score();
      std::string fault;
      auto settle = [&] {
        if (now.gap != 0) return false;
        fault = adoptSolution(layout.design(), par, sides, narrows, rng);
        return fault.empty();
      };
      adopted = settle();
      for (int step = 0, stale = 0; step < 2500 && !adopted && stale < 400; ++step) {
        const Layout::State before = layout.snapshot();
        if (!layout.moveHoverPad()) {
          ++stale;
          continue;
        }
        finishVehicles(layout.design());
        const Score after = score(now.gap + 1);
        if (after.gap <= now.gap) {
          stale = after.gap < now.gap ? 0 : stale + 1;
          now = after;
          adopted = settle();
        } else {
          layout.restore(before);
          ++stale;
        }
      }
      // Close the last small gap by trying every place for every pad, one at a time.
      if (!adopted && now.gap <= 6) {
        for (std::size_t i = 0; i < layout.padCount() && !adopted; ++i) {
          for (Cell target : layout.padPlaces(i)) {
            const Layout::State before = layout.snapshot();
            layout.movePad(i, target);
            finishVehicles(layout.design());
            const Score s = score(1);
            if (s.gap == 0) {
              now = s;
              if ((adopted = settle())) break;
            }
            layout.restore(before);
          }
        }
      }
      // The longest pars and late attempts walk on downhill: any one pad move that narrows the
      // gap is kept, until none does; at par, every neighbouring layout at par is tried too.
      // Earlier attempts keep the quicker search above, so the levels they made stay as they are.
      auto downhill = [&] {
        for (bool moved = true; moved && !adopted;) {
          moved = false;
          for (std::size_t i = 0; i < layout.padCount() && !moved && !adopted; ++i) {
            for (Cell target : layout.padPlaces(i)) {
              const Layout::State before = layout.snapshot();
              layout.movePad(i, target);
              finishVehicles(layout.design());
              const Score s = score(std::max(now.gap, 1));
              if (s.gap < now.gap) {
                now = s;
                adopted = settle();
                moved = true;
                break;
              }
              if (s.gap == 0 && now.gap == 0) {
                const Score keep = now;
                now = s;
                if ((adopted = settle())) break;
                now = keep;
              }
              layout.restore(before);
            }
          }
        }
      };
      if (!adopted && (par >= kThoroughPar || attempt >= kThoroughAttempt)) downhill();
      // Where the longest pars still find the hoverboard's way too short, the sea cuts an inlet
      // into the shore for it to go round: straight in from the sea, up to a few cells deep. The
      // inlet that narrows the gap most is kept, and the pads walk downhill again after each.
      if (!adopted && par >= kThoroughPar) {
        for (int round = 0; round < kInletRounds && !adopted && now.gap > 0; ++round) {
          std::optional<Layout::State> best;
          Score bestScore = now;
          for (Cell c : layout.bayPlaces()) {
            for (Direction d : rules::kDirections) {
              if (!layout.isSea(rules::neighbour(c, rules::opposite(d)))) continue;
              const Layout::State before = layout.snapshot();
              Cell at = c;
              for (int depth = 0; depth < kInletDepth && at != rules::kNoCell && layout.bayFits(at); ++depth) {
                layout.addBay(at);
                const Score s = score();
                if (s.gap < bestScore.gap) {
                  bestScore = s;
                  best = layout.snapshot();
                }
                if (s.gap >= 500) break;
                at = rules::neighbour(at, d);
              }
              layout.restore(before);
            }
          }
          if (!best) break;
          layout.restore(*best);
          now = bestScore;
          adopted = settle();
          downhill();
        }
      }
      bound = now.bound;
      if (!adopted) {
        last = now.gap == 0 ? fault
                            : "hoverboard's way is " + std::to_string(now.gap) + " off par (bound " +
                                  std::to_string(now.bound.steps) + ", driven " + std::to_string(now.driven) + ")";
        continue;
      }
    }
    if (!bound.feasible || bound.steps != par) {
      last = "bound " + std::to_string(bound.steps) + " is not par";
      continue;
    }
    if (recipe.playerDrops) {
      layout.design().maxPlayerDropPoints = 1;
      if (const std::string fault = dropPointFault(boardOf(layout.design())); !fault.empty()) {
        last = fault;
        continue;
      }
    }
    if (const std::string fault = adopted ? "" : adoptSolution(layout.design(), par, sides, narrows, rng); !fault.empty()) {
      last = fault;
      continue;
    }
    return Generated{layout.design(), attempt + 1};
  }
  if (onFailed && maxAttempts > firstAttempt) onFailed(maxAttempts - 1, last);
  if (why) *why = last;
  return std::nullopt;
}

}  // namespace zembrio::levelgen
