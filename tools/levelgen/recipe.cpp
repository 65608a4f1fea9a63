#include "levelgen/recipe.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace zembrio::levelgen {

using rules::Colour;

namespace {

std::vector<Stop> single(Colour c) { return {{false, c}, {true, c}}; }

// Several crates of the truck's own colour: the order of the houses does not matter.
std::vector<Stop> sameColour(Colour c, int crates, bool interleave) {
  std::vector<Stop> stops;
  if (interleave) {
    for (int i = 0; i < crates; ++i) {
      stops.push_back({false, c});
      stops.push_back({true, c});
    }
    return stops;
  }
  for (int i = 0; i < crates; ++i) stops.push_back({false, c});
  for (int i = 0; i < crates; ++i) stops.push_back({true, c});
  return stops;
}

// A white truck's stack: the last crate picked up is the first one delivered.
std::vector<Stop> stacked(const std::vector<Colour>& colours, bool middleDrop) {
  std::vector<Stop> stops;
  if (colours.size() == 3 && middleDrop) {
    return {{false, colours[0]}, {false, colours[1]}, {true, colours[1]}, {false, colours[2]},
            {true, colours[2]}, {true, colours[0]}};
  }
  for (Colour c : colours) stops.push_back({false, c});
  for (auto it = colours.rbegin(); it != colours.rend(); ++it) stops.push_back({true, *it});
  return stops;
}

// Splits `total` route cells over the trucks, each long enough for its stops.
void shareLength(std::vector<Errand>& trucks, int total, std::mt19937_64& rng) {
  const int n = static_cast<int>(trucks.size());
  std::vector<int> least(n);
  int need = 0;
  for (int i = 0; i < n; ++i) {
    least[i] = std::max(4, 3 * static_cast<int>(trucks[i].stops.size()) - 1);
    need += least[i];
  }
  std::vector<double> weight(n);
  for (double& w : weight) w = std::uniform_real_distribution<double>(0.7, 1.3)(rng);
  const double sum = std::accumulate(weight.begin(), weight.end(), 0.0);
  int given = 0;
  for (int i = 0; i < n; ++i) {
    trucks[i].length = least[i] + static_cast<int>((total - need) * weight[i] / sum);
    given += trucks[i].length;
  }
  trucks[0].length += total - given;
}

}  // namespace

Recipe recipeFor(int level, int par, unsigned variant) {
  std::mt19937_64 rng(static_cast<std::uint64_t>(level) * 7919u + variant);
  std::vector<Colour> colours{Colour::Red, Colour::Blue, Colour::Yellow, Colour::Green};
  std::shuffle(colours.begin(), colours.end(), rng);
  const int set = (level - 1) / 10 + 1;
  const int place = (level - 1) % 10 + 1;
  auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Recipe r;

  auto trucksFor = [&](int most) { return std::clamp(par / 22 + roll(0, 1), 1, most); };

  if (level >= 281) {
    // The hover world: the hoverboard crosses grass, and roads wherever grass meets them, so
    // its way is shaped by the shore, by rivers with two footbridges each, and by houses. Its
    // pads are moved about until the whole bound meets par. Attempts take turns between three
    // families: the hoverboard alone beside a river, alone on open grass (where long pars come
    // from more crates than it can carry at once), and, for longer pars, the hoverboard with
    // trucks on roads of their own that carry part of the par.
    r.hover = true;
    const int family = static_cast<int>(variant % 3);
    int hoverShare = par;
    // The longest pars are the hoverboard's alone, on the whole island: a truck beside it would
    // lose its share to the hoverboard wherever its way passes near, and par would not be the
    // optimum. Inlets of the sea lengthen its way instead (see the generator).
    const bool longest = par >= 84;
    if (!longest && family == 2 && set > 29 && par >= 45) {
      hoverShare = par >= 80 ? roll(60, 72) : roll(40, 60);
      hoverShare = std::min(hoverShare, par - 12);
      const int truckShare = par - hoverShare;
      const int n = truckShare > 30 ? 2 : 1;
      for (int i = 0; i < n; ++i) {
        const int k = truckShare / n >= 22 && roll(0, 1) ? 2 : 1;
        r.trucks.push_back({colours[2 + i], sameColour(colours[2 + i], k, roll(0, 1) == 1), 0});
      }
      shareLength(r.trucks, truckShare, rng);
      r.spurs = roll(0, 1);
      r.parked = roll(0, 1);
    }
    r.rivers = hoverShare >= 25 && family == 0 && !longest ? 1 : 0;
    // The roomiest errands also take four colours: with two, any house of a crate's colour will
    // do and the hoverboard's way comes out short of par.
    const bool roomiest = par >= kRoomiestPar;
    const int crates = std::clamp((hoverShare + 9) / 10, 1, roomiest ? 8 : 7);
    for (int i = 0; i < crates; ++i) r.hoverCrates.push_back(colours[i % (roomiest ? 4 : 2)]);
    return r;
  }

  if (level == 1) {
    r.trucks.push_back({Colour::Red, single(Colour::Red), par});
    r.straightFirst = true;
    return r;
  }
  if (level == 21) {
    // The crate lesson: a white truck's stack unloads from the top.
    r.trucks.push_back({Colour::White, stacked({colours[0], colours[1]}, false), par});
    r.spurs = 2;
    return r;
  }
  if (level == 51) {
    // The drop-point lesson: a free crossing in the middle of the board.
    r.trucks.push_back({colours[0], single(colours[0]), par});
    r.playerDrops = true;
    r.separate = true;
    r.freeCrossing = 61;
    r.spurs = 2;
    return r;
  }

  if (set == 1) {
    r.trucks.push_back({colours[0], single(colours[0]), par});
    r.spurs = place >= 3 ? roll(1, 2) : 0;
    return r;
  }
  if (set == 2) {
    const int n = par >= 45 && place >= 5 ? 3 : 2;
    for (int i = 0; i < n; ++i) r.trucks.push_back({colours[i], single(colours[i]), 0});
    r.spurs = roll(1, 3);
    r.parked = place >= 6 ? 1 : 0;
    shareLength(r.trucks, par, rng);
    return r;
  }
  if (set == 3) {
    const int n = par >= 40 ? 2 : 1;
    if (roll(0, 1) == 0 || n == 1) {
      const int k = par >= 35 && place >= 5 ? 3 : 2;
      r.trucks.push_back({Colour::White, stacked({colours[0], colours[1], colours[2]}, roll(0, 1) == 1), 0});
      if (k == 2) r.trucks.back().stops = stacked({colours[0], colours[1]}, false);
      if (n == 2) r.trucks.push_back({colours[3], single(colours[3]), 0});
    } else {
      r.trucks.push_back({colours[0], sameColour(colours[0], 2, roll(0, 1) == 1), 0});
      r.trucks.push_back({colours[1], sameColour(colours[1], place >= 6 ? 2 : 1, false), 0});
    }
    r.spurs = roll(1, 3);
    shareLength(r.trucks, par, rng);
    return r;
  }
  if (set == 4) {
    // Timing: the trucks' roads cross, and they must not meet on the crossing.
    const int n = std::clamp(par / 16, 2, 3);
    for (int i = 0; i < n; ++i) r.trucks.push_back({colours[i], single(colours[i]), 0});
    if (place >= 6) r.trucks[0].stops = sameColour(colours[0], 2, true);
    r.minCrossings = place >= 5 ? 2 : 1;
    r.spurs = roll(1, 2);
    shareLength(r.trucks, par, rng);
    return r;
  }
  if (set == 5) {
    // Rivers, and bridges that a button opens.
    const int n = par >= 25 ? 2 : 1;
    for (int i = 0; i < n; ++i) r.trucks.push_back({colours[i], single(colours[i]), 0});
    r.rivers = par >= 40 ? 2 : 1;
    r.openingBridges = place >= 7 ? 2 : 1;
    r.spurs = roll(1, 2);
    shareLength(r.trucks, par, rng);
    return r;
  }
  if (set == 6) {
    // Player drop points on free crossings, on roads where only one truck drives.
    const int n = par >= 35 ? 2 : 1;
    for (int i = 0; i < n; ++i) r.trucks.push_back({colours[i], single(colours[i]), 0});
    if (place >= 5) r.trucks[0].stops = sameColour(colours[0], 2, roll(0, 1) == 1);
    r.playerDrops = true;
    r.separate = true;
    r.spurs = roll(2, 3);
    r.rivers = roll(0, 1);
    shareLength(r.trucks, par, rng);
    return r;
  }

  // Sets 7-28: everything learnt so far, mixed; longer pars bring more trucks and crates.
  const int family = (set - 7 + static_cast<int>(variant % 2)) % 4;
  const int n = trucksFor(3);
  switch (family) {
    case 0: {  // crossings and stacks of one colour
      for (int i = 0; i < n; ++i) {
        const int k = par >= 50 && roll(0, 1) ? 2 : 1;
        r.trucks.push_back({colours[i], sameColour(colours[i], k, roll(0, 1) == 1), 0});
      }
      r.minCrossings = n >= 2 ? roll(1, 2) : 0;
      r.spurs = roll(1, 3);
      r.parked = roll(0, 1);
      r.decoyHouses = roll(0, 1);
      break;
    }
    case 1: {  // rivers, buttons and a white truck
      r.trucks.push_back({Colour::White, stacked({colours[0], colours[1]}, false), 0});
      if (par >= 45 && roll(0, 2) > 0) {
        r.trucks.back().stops = stacked({colours[0], colours[1], colours[2]}, roll(0, 1) == 1);
      }
      for (int i = 1; i < n; ++i) r.trucks.push_back({colours[3], single(colours[3]), 0});
      if (r.trucks.size() > 2) r.trucks.pop_back();
      r.rivers = roll(1, 2);
      r.openingBridges = roll(1, 2);
      r.spurs = roll(1, 2);
      r.parked = roll(0, 1);
      break;
    }
    case 2: {  // player drop points where they cannot help; decoys
      const int m = std::min(n, 2);
      for (int i = 0; i < m; ++i) {
        const int k = par >= 40 && roll(0, 1) ? 2 : 1;
        r.trucks.push_back({colours[i], sameColour(colours[i], k, roll(0, 1) == 1), 0});
      }
      if (par >= 70) r.trucks[0].stops = sameColour(colours[0], 3, roll(0, 1) == 1);
      r.playerDrops = true;
      r.separate = true;
      r.spurs = roll(2, 3);
      r.rivers = roll(0, 1);
      r.decoyHouses = roll(0, 1);
      break;
    }
    default: {  // loops that lead nowhere shorter, stacks and crossings
      for (int i = 0; i < n; ++i) {
        const int k = par >= 45 && roll(0, 1) ? 2 : 1;
        r.trucks.push_back({colours[i], sameColour(colours[i], k, roll(0, 1) == 1), 0});
      }
      r.loops = roll(1, 3);
      r.minCrossings = n >= 2 ? 1 : 0;
      r.spurs = roll(1, 2);
      r.rivers = roll(0, 1);
      r.openingBridges = r.rivers;
      break;
    }
  }
  shareLength(r.trucks, par, rng);
  return r;
}

}  // namespace zembrio::levelgen
