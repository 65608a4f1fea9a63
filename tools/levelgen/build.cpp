/*
 * Draws a puzzle board at random, one layer at a time, into design_. Truck roads are grown first,
 * with stops chosen on them; rivers, bridges, side roads, parked trucks and decoy houses then fit
 * into the grass left over. Three per-cell tables tie the steps together: owner_ holds a truck's
 * index, -1 for nobody or -2 for a side road, when_ the step at which the owner gets there, and
 * fixed_ the cells that later steps must leave alone. On a truck board the sea is cut last, around
 * what stands; on a hover board the shore comes first and the pads go on the grass that remains.
 * The steps that can fail return false, and placeTrucks and placeHoverErrand may by then have laid
 * part of their work.
 */
#include "levelgen/build.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace zembrio::levelgen {

using rules::kCellCount;
using rules::kGridWidth;
using rules::kNoCell;
using rules::sideOf;

namespace {

constexpr std::array<Direction, 4> kDirs{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

int sideCount(SideMask s) { return std::popcount(static_cast<unsigned>(s)); }

// The test is for equality, so a corner, a junction, a crossing or a road running along `d` all
// fail. Crossing downwards needs exactly left and right.
bool straightAcross(SideMask s, Direction d) {
  // A straight road the way `d` crosses it: a vertical move meets a horizontal road.
  const bool vertical = d == Direction::Up || d == Direction::Down;
  return s == (vertical ? (rules::kSideLeft | rules::kSideRight) : (rules::kSideUp | rules::kSideDown));
}

Cell above(Cell c) { return rules::neighbour(c, Direction::Up); }

// `v` must not be empty: size() - 1 would wrap round to a huge index. Callers test for that first.
template <class T>
T pick(std::mt19937_64& rng, const std::vector<T>& v) {
  return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
}

bool chance(std::mt19937_64& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

}  // namespace

// -1 means no owner and no step yet. Index 0 is a real truck and a real step, so zero could not
// serve for empty.
Layout::Layout(int level, const Recipe& recipe, std::mt19937_64& rng) : level_(level), recipe_(recipe), rng_(rng) {
  design_.level = level;
  design_.hover = recipe.hover;
  owner_.fill(-1);
  when_.fill(-1);
}

// The cell check comes first, so a neighbour beyond the board's edge can be passed in and simply
// counts as not free. Sea is Grass2 and therefore not free either.
bool Layout::free(Cell c) const {
  return rules::isCell(c) && design_.at(c).material == Material::Grass && owner_[c] == -1 && !fixed_[c];
}

// Fills `path` with length + 1 cells, start included, and writes nothing to the design, so a path
// whose stops do not fit can be thrown away. On failure the contents of `path` mean nothing.
bool Layout::growRoute(int length, bool straight, std::vector<Cell>& path) {
  if (straight) {
    // The first lesson: one road straight across the island.
    const int row = 6;
    path.clear();
    for (int col = 1; col <= length + 1 && col <= kGridWidth; ++col) path.push_back(static_cast<Cell>(rules::cellOf(row, col)));
    // Fails when the road would leave the grid: length 10 fills columns 1 to 11, length 11 would
    // need a twelfth.
    if (static_cast<int>(path.size()) != length + 1) return false;
    for (Cell c : path) {
      if (!free(c)) return false;
    }
    // The cell above the end is kept for a house, as in the search below.
    return free(above(path.back()));
  }
  std::vector<Cell> starts;
  for (int c = 1; c <= kCellCount; ++c) {
    if (free(static_cast<Cell>(c))) starts.push_back(static_cast<Cell>(c));
  }
  std::shuffle(starts.begin(), starts.end(), rng_);
  if (recipe_.freeCrossing != kNoCell && design_.vehicles.empty()) {
    // Lead the first road straight through the cell that must become a free crossing.
    const Cell w = recipe_.freeCrossing;
    // The offsets 4 and 5 step back along the row, 44 and 55 are four and five rows of 11. A road
    // from such a start that heads for `w` meets it at step 4 or 5, while the bonus for going
    // straight still holds.
    starts.clear();
    for (Cell s : {static_cast<Cell>(w - 5), static_cast<Cell>(w - 4), static_cast<Cell>(w - 55), static_cast<Cell>(w - 44)}) {
      if (rules::isCell(s) && free(s)) starts.push_back(s);
    }
    std::shuffle(starts.begin(), starts.end(), rng_);
  }
  std::array<bool, kCellCount + 1> inPath{};
  long budget = 0;

  // Depth-first with a budget; straight runs are preferred so the roads read as roads.
  auto dfs = [&](auto&& self, Direction din) -> bool {
    // Once the budget is spent every further call fails at once, so the whole search for this
    // start unwinds quickly.
    if (++budget > 6000) return false;
    const Cell c = path.back();
    const int k = static_cast<int>(path.size()) - 1;
    // The last cell must be the road's own, not a crossing, with open grass above it for a house.
    // free() knows nothing of the path being grown, hence the extra look at inPath.
    if (k == length) {
      const Cell up = above(c);
      return owner_[c] == -1 && up != kNoCell && free(up) && !inPath[up];
    }
    std::array<std::pair<double, Direction>, 4> order{};
    int count = 0;
    const bool crossingHere = owner_[c] != -1;
    for (Direction d : kDirs) {
      // On another truck's road the only way is straight on; a turn there would join the two roads
      // instead of crossing them.
      if (crossingHere && d != din) continue;
      if (din != Direction::None && d == rules::opposite(din)) continue;
      const Cell n = rules::neighbour(c, d);
      if (n == kNoCell || inPath[n]) continue;
      // A taken cell is still allowed as a crossing if it is another truck's straight road,
      // unreserved, without a coloured bridge and not the last cell. The two routes must also
      // reach it at different steps: if its owner is there at step 7, this road may not be there
      // at step 7.
      bool ok = free(n);
      if (!ok && !recipe_.separate && owner_[n] >= 0 && !fixed_[n] && k + 1 < length && design_.at(n).bridge == KeyColour::None &&
          straightAcross(design_.at(n).sides, d) && when_[n] != k + 1) {
        ok = true;
      }
      if (!ok) continue;
      // Counts the path cells beside `n` other than the one it is entered from. Each costs 0.35,
      // which discourages a road from running back alongside itself.
      int touches = 0;
      for (Direction e : kDirs) {
        const Cell m = rules::neighbour(n, e);
        if (m != kNoCell && m != c && inPath[m]) ++touches;
      }
      double score = std::uniform_real_distribution<double>(0, 1)(rng_);
      // The random part is below 1, so on a hover board the 1.2 makes going straight win over any
      // turn unless touches lower it. With 0.45 a turn still wins now and then.
      if (d == din) score += recipe_.hover ? 1.2 : 0.45;
      if (recipe_.freeCrossing != kNoCell && design_.vehicles.empty() && k < 6) score += d == din ? 2.0 : 0.0;
      score -= 0.35 * touches;
      order[count++] = {score, d};
    }
    // Insertion sort, best score first, over four entries at most.
    for (int i = 1; i < count; ++i) {
      for (int j = i; j > 0 && order[j].first > order[j - 1].first; --j) std::swap(order[j], order[j - 1]);
    }
    for (int i = 0; i < count; ++i) {
      const Cell n = rules::neighbour(c, order[i].second);
      path.push_back(n);
      inPath[n] = true;
      if (self(self, order[i].second)) return true;
      // Step back before the next direction: path and inPath must keep describing the same cells.
      inPath[n] = false;
      path.pop_back();
      if (budget > 6000) return false;
    }
    return false;
  };

  // At most 12 starts are tried, each with a fresh budget, so a crowded board fails in bounded
  // time.
  for (std::size_t s = 0; s < starts.size() && s < 12; ++s) {
    path.assign(1, starts[s]);
    inPath.fill(false);
    inPath[starts[s]] = true;
    budget = 0;
    if (dfs(dfs, Direction::None)) return true;
  }
  return false;
}

// Picks for each stop an index into `path`, in driving order, with the last stop at the road's
// end. Must run before layRoute: a cell with an owner is taken for another truck's road, so a path
// already laid would be refused throughout.
bool Layout::placeStops(const Errand& errand, const std::vector<Cell>& path, std::vector<int>& at) {
  const int last = static_cast<int>(path.size()) - 1;
  const int m = static_cast<int>(errand.stops.size());
  std::array<bool, kCellCount + 1> onPath{};
  for (Cell c : path) onPath[c] = true;
  for (int attempt = 0; attempt < 300; ++attempt) {
    at.assign(m, last);
    bool ok = true;
    // Spread the stops along the way, each in its own stretch.
    for (int j = 0; j + 1 < m && ok; ++j) {
      // With last = 12 and three stops, the first falls in 1 to 4, the second in 5 to 8 and the
      // third is at 12. Index 0 is the vehicle's start and never gets a stop.
      const int lo = std::max(j == 0 ? 1 : at[j - 1] + 1, 1 + j * last / m);
      const int hi = (j + 1) * last / m;
      if (lo > hi || lo >= last) {
        ok = false;
        break;
      }
      at[j] = std::uniform_int_distribution<int>(lo, hi)(rng_);
    }
    if (!ok) continue;
    std::vector<Cell> houses;
    for (int j = 0; j < m && ok; ++j) {
      const Cell c = path[at[j]];
      // A stop may not stand on a crossing, and the order must be strict, so two stops never share
      // a cell.
      if (owner_[c] != -1 || (j + 1 < m && at[j] >= at[j + 1])) ok = false;
      if (!ok) break;
      if (errand.stops[j].house) {
        const Cell up = above(c);
        // The path is not laid yet, so free() alone would let a house stand on this very road. The
        // list keeps two stops from claiming one house cell.
        ok = up != kNoCell && free(up) && !onPath[up] && std::find(houses.begin(), houses.end(), up) == houses.end();
        houses.push_back(up);
      }
    }
    if (ok) return true;
  }
  return false;
}

// Adds the road to the design. Each cell gets the side towards the cell before it and the side
// towards the next, so the two ends have one side only.
void Layout::layRoute(const std::vector<Cell>& path, int vehicle) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Cell c = path[i];
    SideMask sides = 0;
    if (i > 0) sides |= sideOf(rules::stepDirection(c, path[i - 1]));
    if (i + 1 < path.size()) sides |= sideOf(rules::stepDirection(c, path[i + 1]));
    DesignCell& cell = design_.at(c);
    // At a crossing the first truck stays the owner and when_ keeps its step; the new sides are
    // merged in, which makes four.
    if (owner_[c] >= 0) {
      fixed_[c] = true;  // a crossing takes no third road
      ++crossings_;
    } else {
      owner_[c] = vehicle;
      when_[c] = static_cast<int>(i);
    }
    cell.material = Material::Road;
    cell.sides |= sides;
  }
  // Reserves the start, so that no later river, button or crossing takes it.
  fixed_[path.front()] = true;
}

// Lays the trucks in recipe order, each fitting round those before it. Nothing is written for a
// truck until both its road and its stops are found, but a failure leaves the earlier trucks
// standing, so the layout is not to be used after false.
bool Layout::placeTrucks() {
  for (std::size_t v = 0; v < recipe_.trucks.size(); ++v) {
    const Errand& errand = recipe_.trucks[v];
    std::vector<Cell> path;
    std::vector<int> at;
    bool placed = false;
    for (int attempt = 0; attempt < 6 && !placed; ++attempt) {
      if (!growRoute(errand.length, recipe_.straightFirst && v == 0, path)) continue;
      placed = placeStops(errand, path, at);
    }
    if (!placed) return false;
    layRoute(path, static_cast<int>(v));
    for (std::size_t j = 0; j < errand.stops.size(); ++j) {
      const Cell c = path[at[j]];
      // Fixing the stop keeps later roads and rivers from crossing it and buttons from landing on
      // it.
      fixed_[c] = true;
      if (errand.stops[j].house) {
        DesignCell& house = design_.at(above(c));
        house.material = Material::House;
        house.house = errand.stops[j].colour;
        fixed_[above(c)] = true;
      } else {
        design_.at(c).crate = errand.stops[j].colour;
      }
    }
    DesignVehicle vehicle;
    vehicle.start = path.front();
    vehicle.colour = errand.vehicle;
    // The route holds the cells driven to, without the start: a path of 13 cells gives 12 steps.
    vehicle.route.assign(path.begin() + 1, path.end());
    design_.vehicles.push_back(vehicle);
  }
  // Crossings come about by chance while the roads grow, so the demand can only be checked once
  // all are laid.
  return crossings_ >= recipe_.minCrossings;
}

// Colours no driving vehicle can deliver: parked trucks and decoy houses wear these, so that
// they never offer a cheaper way.
// A parked truck wears a colour no house has; a decoy house one that no vehicle can deliver.
static std::vector<Colour> idleColours(const Design& d, bool forHouse) {
  std::vector<Colour> idle;
  bool anyWhite = false;
  for (const DesignVehicle& v : d.vehicles) anyWhite |= v.colour == Colour::White || v.colour == Colour::Pink;
  // A white or pink vehicle leaves no colour that counts as undeliverable. The empty list makes
  // addSpur refuse the decoy house.
  if (forHouse && anyWhite) return idle;
  for (Colour c : {Colour::Red, Colour::Green, Colour::Blue, Colour::Yellow}) {
    bool used = false;
    // Parked trucks are in this list too, so each one placed takes its colour away from the next
    // parked truck or decoy house.
    for (const DesignVehicle& v : d.vehicles) used |= v.colour == c;
    for (int k = 1; k <= kCellCount; ++k) {
      used |= d.at(static_cast<Cell>(k)).house == c || d.at(static_cast<Cell>(k)).crate == c;
    }
    if (!used) idle.push_back(c);
  }
  return idle;
}

// Grows a short side road out of an existing one: purpose 0 is a bare dead end, 1 ends with a
// parked truck, 2 with a decoy house. The design is written only once a spur fits, so false means
// nothing changed.
bool Layout::addSpur(int purpose) {
  std::vector<std::pair<Cell, Direction>> roots;
  for (int k = 1; k <= kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    const DesignCell& cell = design_.at(c);
    // Exactly two sides leaves out road ends, crossings and cells that already have a side road.
    if (cell.material != Material::Road || sideCount(cell.sides) != 2 || cell.bridge != KeyColour::None) continue;
    // Only bare dead ends may branch off a side road; parked trucks and decoy houses hang on a
    // truck's own road.
    if (owner_[c] == -2 && purpose != 0) continue;
    for (Direction d : kDirs) {
      if (!(cell.sides & sideOf(d)) && free(rules::neighbour(c, d))) roots.push_back({c, d});
    }
  }
  if (roots.empty()) return false;
  std::vector<Colour> idle = idleColours(design_, purpose == 2);
  if (purpose != 0 && idle.empty()) return false;
  for (int attempt = 0; attempt < 20; ++attempt) {
    auto [root, dir] = pick(rng_, roots);
    // Length is the most it may get: the spur is cut short where the grass ends.
    const int length = std::uniform_int_distribution<int>(1, purpose == 1 ? 2 : 3)(rng_);
    std::vector<Cell> spur;
    Cell c = root;
    Direction d = dir;
    for (int i = 0; i < length; ++i) {
      const Cell n = rules::neighbour(c, d);
      if (!free(n) || std::find(spur.begin(), spur.end(), n) != spur.end()) break;
      spur.push_back(n);
      c = n;
      // In three cases of ten the next step turns left or right of the present line, never back.
      if (chance(rng_, 0.3)) d = chance(rng_, 0.5) ? (d == Direction::Up || d == Direction::Down ? Direction::Left : Direction::Up)
                                                    : (d == Direction::Up || d == Direction::Down ? Direction::Right : Direction::Down);
    }
    if (spur.empty()) continue;
    const Cell end = spur.back();
    const Cell prevOfEnd = spur.size() > 1 ? spur[spur.size() - 2] : root;
    // A house stands above the last road cell, so that cell must be open and no part of the spur,
    // which may have come down through it.
    if (purpose == 2) {
      const Cell up = above(end);
      if (up == kNoCell || !free(up) || up == prevOfEnd || std::find(spur.begin(), spur.end(), up) != spur.end()) continue;
    }
    // Lay it.
    design_.at(root).sides |= sideOf(rules::stepDirection(root, spur.front()));
    // The root now has three sides. It therefore fails the straight and two-sided tests elsewhere,
    // and no river, opening bridge, loop or second spur will use it.
    Cell prev = root;
    for (std::size_t i = 0; i < spur.size(); ++i) {
      DesignCell& cell = design_.at(spur[i]);
      cell.material = Material::Road;
      cell.sides |= sideOf(rules::stepDirection(spur[i], prev));
      if (i + 1 < spur.size()) cell.sides |= sideOf(rules::stepDirection(spur[i], spur[i + 1]));
      owner_[spur[i]] = -2;
      prev = spur[i];
    }
    fixed_[end] = true;
    if (purpose == 1) {
      // A vehicle without a route stays where it is.
      DesignVehicle parked;
      parked.start = end;
      parked.colour = pick(rng_, idle);
      design_.vehicles.push_back(parked);
    } else if (purpose == 2) {
      DesignCell& house = design_.at(above(end));
      house.material = Material::House;
      house.house = pick(rng_, idle);
      fixed_[above(end)] = true;
    }
    return true;
  }
  return false;
}

// Walks a river from one sea side to the other, crossing truck roads as bridges. The walk is held
// in `river` and the design is changed only when all of it fits, so a failed attempt costs nothing
// but random numbers.
bool Layout::addRiver(bool vertical) {
  const Direction flow = vertical ? Direction::Down : Direction::Right;
  const std::array<Direction, 2> sideways = vertical ? std::array{Direction::Left, Direction::Right}
                                                     : std::array{Direction::Up, Direction::Down};
  // A river runs from sea to sea: its ends touch the board's edge or the shore.
  auto atSea = [&](Cell c, Direction d) { return isSea(rules::neighbour(c, d)); };
  auto canFlowInto = [&](Cell n, Direction d) {
    if (free(n)) return true;
    const DesignCell& cell = design_.at(n);
    // Side roads have owner -2 and are refused: a river may cross only a truck's road, on a
    // straight cell nobody has reserved.
    return cell.material == Material::Road && owner_[n] >= 0 && !fixed_[n] && straightAcross(cell.sides, d);
  };
  for (int attempt = 0; attempt < 30; ++attempt) {
    std::vector<Cell> sources;
    for (int k = 1; k <= kCellCount; ++k) {
      const Cell c = static_cast<Cell>(k);
      if (free(c) && atSea(c, rules::opposite(flow))) sources.push_back(c);
    }
    if (sources.empty()) return false;
    std::vector<Cell> river{pick(rng_, sources)};
    Direction last = flow;
    bool done = false;
    for (int steps = 0; steps < 30 && !done; ++steps) {
      const Cell c = river.back();
      // Fewer than four cells would only cut off a corner, so such a river has to go on or be
      // given up.
      if (atSea(c, flow) && river.size() >= 4) {
        done = true;
        break;
      }
      const bool onBridge = design_.at(c).material == Material::Road;
      std::vector<Direction> options;
      const double wiggle = recipe_.hover ? 0.15 : 0.3;
      // A sideways move is tried before the flow, which stays as the fallback. Having turned, the
      // river may run on sideways, but it never flows against its own direction. On a bridge it
      // can only go straight.
      if (!onBridge && last == flow && chance(rng_, wiggle)) options.push_back(sideways[chance(rng_, 0.5)]);
      if (!onBridge && last != flow && chance(rng_, wiggle)) options.push_back(last);
      options.push_back(onBridge ? last : flow);
      bool moved = false;
      for (Direction d : options) {
        const Cell n = rules::neighbour(c, d);
        if (n == kNoCell || std::find(river.begin(), river.end(), n) != river.end() || !canFlowInto(n, d)) continue;
        // The river keeps to one channel: it touches only the cell it came from, and no other river.
        bool touches = false;
        for (Direction e : kDirs) {
          const Cell m = rules::neighbour(n, e);
          if (m == kNoCell || m == c) continue;
          if (std::find(river.begin(), river.end(), m) != river.end() || design_.at(m).material == Material::Water) touches = true;
        }
        if (touches) continue;
        // A bridge needs water on both banks: the river goes on straight after it.
        if (design_.at(n).material == Material::Road) {
          // Asking for open grass beyond the road also keeps the river from crossing two roads
          // side by side.
          const Cell beyond = rules::neighbour(n, d);
          if (beyond == kNoCell || !free(beyond)) continue;
        }
        river.push_back(n);
        last = d;
        moved = true;
        break;
      }
      if (!moved) break;
    }
    if (!done) continue;
    // A hover river is a wall with two ways across, footbridges where it runs straight: a
    // footbridge takes the hoverboard across once, so it may come back by the other.
    std::vector<std::size_t> footbridges;
    if (recipe_.hover) {
      std::vector<std::size_t> spots;
      for (std::size_t i = 1; i + 1 < river.size(); ++i) {
        const Direction in = rules::stepDirection(river[i - 1], river[i]);
        if (in == rules::stepDirection(river[i], river[i + 1]) && design_.at(river[i]).material == Material::Grass) {
          spots.push_back(i);
        }
      }
      // This and the next test give up the attempt while the design is still untouched.
      if (spots.size() < 2) continue;
      footbridges.push_back(pick(rng_, spots));
      std::vector<std::size_t> apart;
      for (std::size_t i : spots) {
        // The second footbridge is at least three places along the river from the first: with the
        // first at 4, it may be at 1 or before, or at 7 or after.
        if (i + 3 <= footbridges[0] || i >= footbridges[0] + 3) apart.push_back(i);
      }
      if (apart.empty()) continue;
      footbridges.push_back(pick(rng_, apart));
    }
    for (std::size_t i = 0; i < river.size(); ++i) {
      const Cell c = river[i];
      DesignCell& cell = design_.at(c);
      if (cell.material == Material::Road) {
        cell.bridge = KeyColour::None;  // a fixed bridge: its look comes from the water around it
        // Reserved against buttons, free crossings and a second river. addOpeningBridge does not
        // look at fixed_ when it picks bridges, so it may still turn this one into an opening
        // bridge.
        fixed_[c] = true;
        continue;
      }
      cell.material = Material::Water;
      SideMask sides = 0;
      // The first and last cells have no neighbour in the river on one side, so there they open
      // towards the sea.
      sides |= i > 0 ? sideOf(rules::stepDirection(c, river[i - 1])) : sideOf(rules::opposite(flow));
      sides |= i + 1 < river.size() ? sideOf(rules::stepDirection(c, river[i + 1])) : sideOf(flow);
      cell.sides = sides;
    }
    for (std::size_t footbridge : footbridges) {
      DesignCell& cell = design_.at(river[footbridge]);
      const bool across = rules::stepDirection(river[footbridge - 1], river[footbridge]) == Direction::Down ||
                          rules::stepDirection(river[footbridge - 1], river[footbridge]) == Direction::Up;
      // Clears the water and its sides just written. The road then runs at right angles to the
      // river, and its owner stays -1, since no truck drives it.
      cell = DesignCell{};
      cell.material = Material::Road;
      cell.sides = across ? (rules::kSideLeft | rules::kSideRight) : (rules::kSideUp | rules::kSideDown);
      fixed_[river[footbridge]] = true;
    }
    return true;
  }
  return false;
}

// Needs the rivers to be in place, since it looks for roads with water on both banks. Returns
// false, with nothing changed, when no bridge has a possible button.
bool Layout::addOpeningBridge(KeyColour key) {
  // A bridge on some truck's road that starts closed, and a button on a road driven earlier.
  std::vector<Cell> bridges;
  for (int k = 1; k <= kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    const DesignCell& cell = design_.at(c);
    if (cell.material != Material::Road || owner_[c] < 0 || cell.bridge != KeyColour::None) continue;
    // Only where the road crosses a river: straight, with water on both banks.
    const auto water = [this, c](Direction d) {
      const Cell n = rules::neighbour(c, d);
      return n != kNoCell && design_.at(n).material == Material::Water;
    };
    const bool horizontal = cell.sides == (rules::kSideLeft | rules::kSideRight);
    const bool vertical = cell.sides == (rules::kSideUp | rules::kSideDown);
    const bool spansRiver = (horizontal && water(Direction::Up) && water(Direction::Down)) ||
                            (vertical && water(Direction::Left) && water(Direction::Right));
    // From step 3 on there are at least two earlier steps on the bridge's own road, 1 and 2, where
    // a button might go.
    if (spansRiver && when_[c] >= 3) bridges.push_back(c);
  }
  std::shuffle(bridges.begin(), bridges.end(), rng_);
  for (Cell b : bridges) {
    std::vector<Cell> buttons;
    for (int k = 1; k <= kCellCount; ++k) {
      const Cell c = static_cast<Cell>(k);
      const DesignCell& cell = design_.at(c);
      // The button may lie on any truck's road. Steps are compared as each truck counts its own,
      // so step 2 of one truck can serve a bridge at step 5 of another.
      if (cell.material == Material::Road && owner_[c] >= 0 && !fixed_[c] && when_[c] >= 1 && when_[c] < when_[b] &&
          cell.crate == Colour::None && cell.button == KeyColour::None) {
        buttons.push_back(c);
      }
    }
    if (buttons.empty()) continue;
    const Cell button = pick(rng_, buttons);
    design_.at(b).bridge = key;
    design_.at(b).bridgeOpen = false;
    design_.at(button).button = key;
    design_.at(button).buttonUp = true;
    fixed_[button] = true;
    return true;
  }
  return false;
}

void Layout::decorate() {
  // Hover rivers all run one way, so that each one is a wall with a single way across.
  const bool vertical = chance(rng_, 0.5);
  // The order matters: opening bridges need the rivers, and side roads come last so that they do
  // not take the grass a river needs. What does not fit is left out without an error.
  for (int i = 0; i < recipe_.rivers; ++i) addRiver(recipe_.hover ? vertical : chance(rng_, 0.5));
  static constexpr KeyColour kKeys[] = {KeyColour::Violet, KeyColour::Orange, KeyColour::Pink, KeyColour::Cream};
  // One key colour for each opening bridge, hence four at most.
  for (int i = 0; i < recipe_.openingBridges && i < 4; ++i) addOpeningBridge(kKeys[i]);
  for (int i = 0; i < recipe_.parked; ++i) addSpur(1);
  for (int i = 0; i < recipe_.decoyHouses; ++i) addSpur(2);
  for (int i = 0; i < recipe_.spurs; ++i) addSpur(0);
}

// Joins two road cells by a new way through open grass, so that the roads have a loop that no
// route asked for.
bool Layout::addLoop() {
  std::vector<Cell> ends;
  for (int k = 1; k <= kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    const DesignCell& cell = design_.at(c);
    if (cell.material == Material::Road && sideCount(cell.sides) == 2 && cell.bridge == KeyColour::None &&
        cell.button == KeyColour::None) {
      ends.push_back(c);
    }
  }
  if (ends.size() < 2) return false;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const Cell a = pick(rng_, ends);
    // Breadth-first through open grass to another road cell with room for a side road.
    std::array<Cell, kCellCount + 1> prev{};
    std::array<bool, kCellCount + 1> seen{};
    std::deque<Cell> queue;
    for (Direction d : kDirs) {
      const Cell n = rules::neighbour(a, d);
      if (!(design_.at(a).sides & sideOf(d)) && free(n)) {
        seen[n] = true;
        prev[n] = a;
        queue.push_back(n);
      }
    }
    Cell hit = kNoCell;
    Cell last = kNoCell;
    while (!queue.empty() && hit == kNoCell) {
      const Cell c = queue.front();
      queue.pop_front();
      std::array<Direction, 4> dirs = kDirs;
      std::shuffle(dirs.begin(), dirs.end(), rng_);
      for (Direction d : dirs) {
        const Cell n = rules::neighbour(c, d);
        if (n == kNoCell || seen[n]) continue;
        // The other end must have its facing side still unused. Requiring prev[c] != a means at
        // least two new cells lie between the ends, so the link is never a single cell.
        if (n != a && std::find(ends.begin(), ends.end(), n) != ends.end() && !(design_.at(n).sides & sideOf(rules::opposite(d))) &&
            prev[c] != a) {
          hit = n;
          last = c;
          break;
        }
        if (free(n)) {
          seen[n] = true;
          prev[n] = c;
          queue.push_back(n);
        }
      }
    }
    if (hit == kNoCell) continue;
    std::vector<Cell> way{hit};
    // Follows prev back from the last grass cell, so `way` runs from the far end to `a`.
    for (Cell c = last; c != a; c = prev[c]) way.push_back(c);
    way.push_back(a);
    for (std::size_t i = 0; i < way.size(); ++i) {
      DesignCell& cell = design_.at(way[i]);
      cell.material = Material::Road;
      if (i > 0) cell.sides |= sideOf(rules::stepDirection(way[i], way[i - 1]));
      if (i + 1 < way.size()) cell.sides |= sideOf(rules::stepDirection(way[i], way[i + 1]));
      // Only the new cells become side road. The two ends keep their owner, which when_ refers to.
      if (owner_[way[i]] == -1) owner_[way[i]] = -2;
    }
    return true;
  }
  return false;
}

// Turns a straight piece of one truck's road into a crossing whose other road no truck uses. Pass
// kNoCell to let any suitable cell be drawn; with a given cell the result is false if that one
// does not fit.
bool Layout::addFreeCrossing(Cell wanted) {
  std::vector<Cell> cells;
  for (int k = 1; k <= kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    if (wanted != kNoCell && c != wanted) continue;
    const DesignCell& cell = design_.at(c);
    // An unreserved cell is neither a stop nor already a crossing, so a single route runs through
    // it.
    if (cell.material != Material::Road || owner_[c] < 0 || fixed_[c] || cell.crate != Colour::None ||
        cell.button != KeyColour::None || sideCount(cell.sides) != 2) {
      continue;
    }
    const bool horizontal = cell.sides == (rules::kSideLeft | rules::kSideRight);
    if (!horizontal && cell.sides != (rules::kSideUp | rules::kSideDown)) continue;
    const Direction a = horizontal ? Direction::Up : Direction::Left;
    const Direction b = horizontal ? Direction::Down : Direction::Right;
    if (free(rules::neighbour(c, a)) && free(rules::neighbour(c, b))) cells.push_back(c);
  }
  if (cells.empty()) return false;
  const Cell c = pick(rng_, cells);
  DesignCell& cell = design_.at(c);
  const bool horizontal = cell.sides == (rules::kSideLeft | rules::kSideRight);
  for (Direction d : horizontal ? std::array{Direction::Up, Direction::Down} : std::array{Direction::Left, Direction::Right}) {
    // A short side road on each side: a dead end, or one more cell where there is room.
    Cell n = rules::neighbour(c, d);
    design_.at(c).sides |= sideOf(d);
    for (int i = 0; i < 2; ++i) {
      DesignCell& side = design_.at(n);
      side.material = Material::Road;
      side.sides |= sideOf(rules::opposite(d));
      owner_[n] = -2;
      const Cell next = rules::neighbour(n, d);
      // Each arm is one or two cells long. Its last cell is reserved and gets no side outwards,
      // which makes it a dead end.
      if (i == 1 || !free(next) || !chance(rng_, 0.5)) {
        fixed_[n] = true;
        break;
      }
      side.sides |= sideOf(d);
      n = next;
    }
  }
  fixed_[c] = true;
  return true;
}

bool Layout::padFree(Cell c) const {
  // A pad joins no road: every road beside it turns its back on it. It stands with grass at
  // both of its ends, so the hoverboard can leave it another way than it came.
  if (!free(c)) return false;
  for (Direction d : kDirs) {
    const Cell n = rules::neighbour(c, d);
    if (n != kNoCell && design_.at(n).material == Material::Road && (design_.at(n).sides & sideOf(rules::opposite(d)))) {
      return false;
    }
  }
  return padSides(c, false) != 0;
}

// Returns 0 when no way fits. Where both ways fit it draws from rng_, so two calls for the same
// cell may differ, and even asking padFree moves the random sequence on. A changed number of calls
// changes the boards a seed gives.
SideMask Layout::padSides(Cell c, bool house) const {
  // The ways a pad can lie with grass at both ends; a house's pad lies across, under it.
  auto grass = [&](Direction d) {
    const Cell n = rules::neighbour(c, d);
    return n != kNoCell && design_.at(n).material == Material::Grass;
  };
  const bool across = grass(Direction::Left) && grass(Direction::Right);
  const bool upright = !house && grass(Direction::Up) && grass(Direction::Down);
  if (across && upright) return chance(rng_, 0.5) ? (rules::kSideLeft | rules::kSideRight) : (rules::kSideUp | rules::kSideDown);
  if (across) return rules::kSideLeft | rules::kSideRight;
  if (upright) return rules::kSideUp | rules::kSideDown;
  return 0;
}

// Lays the start, then a pad for each crate, then a pad and house for each crate's colour;
// hoverPads_ keeps that order. The free pads are listed anew each time, because every pad takes
// room and blocks cells at its ends. On false the pads already laid remain.
bool Layout::placeHoverErrand() {
  auto freePads = [&](bool house) {
    std::vector<Cell> cells;
    for (int k = 1; k <= kCellCount; ++k) {
      const Cell c = static_cast<Cell>(k);
      if (!padFree(c)) continue;
      if (house) {
        const Cell up = above(c);
        if (up == kNoCell || !free(up) || padSides(c, true) == 0) continue;
        // A new house must not stand side by side with another one.
        bool lonely = true;
        for (Direction d : kDirs) {
          const Cell n = rules::neighbour(up, d);
          if (n != kNoCell && n != c && design_.at(n).material == Material::House) lonely = false;
        }
        if (!lonely) continue;
      }
      cells.push_back(c);
    }
    return cells;
  };
  auto layPad = [&](Cell c, bool house) {
    DesignCell& cell = design_.at(c);
    cell.material = Material::Road;
    cell.sides = padSides(c, house);
    fixed_[c] = true;
  };
  // The start.
  {
    std::vector<Cell> cells = freePads(false);
    if (cells.empty()) return false;
    const Cell c = pick(rng_, cells);
    layPad(c, false);
    DesignVehicle board;
    board.start = c;
    board.colour = Colour::Pink;
    design_.vehicles.push_back(board);
    hoverPads_.push_back(c);
  }
  for (Colour colour : recipe_.hoverCrates) {
    std::vector<Cell> cells = freePads(false);
    if (cells.empty()) return false;
    const Cell c = pick(rng_, cells);
    layPad(c, false);
    design_.at(c).crate = colour;
    hoverPads_.push_back(c);
  }
  for (Colour colour : recipe_.hoverCrates) {
    std::vector<Cell> cells = freePads(true);
    if (cells.empty()) return false;
    const Cell c = pick(rng_, cells);
    layPad(c, true);
    DesignCell& house = design_.at(above(c));
    house.material = Material::House;
    house.house = colour;
    fixed_[above(c)] = true;
    hoverPads_.push_back(c);
  }
  return true;
}

// Lists where pad `i` could go, judged with the pad still in its old place. Cells at its open ends
// are therefore left out, although they would be free once it had moved.
std::vector<Cell> Layout::padPlaces(std::size_t i) const {
  const Cell old = hoverPads_[i];
  const bool isHouse = padIsHouse(i);
  std::vector<Cell> cells;
  for (int k = 1; k <= kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    if (c == old || !padFree(c)) continue;
    if (isHouse && (above(c) == kNoCell || !free(above(c)) || padSides(c, true) == 0)) continue;
    // A house may not stand on the old pad's own cell or its house's.
    if (isHouse && (above(c) == old || c == above(old))) continue;
    cells.push_back(c);
  }
  return cells;
}

// Read from the board, not stored, so it must be asked before the pad's cells are changed.
bool Layout::padIsHouse(std::size_t i) const {
  const Cell c = hoverPads_[i];
  return above(c) != kNoCell && design_.at(above(c)).material == Material::House && design_.at(c).crate == Colour::None &&
         design_.vehicleAt(c) < 0;
}

// `target` must come from padPlaces for the same pad. What the old cells hold is read first, then
// they are cleared, then the new ones are written.
void Layout::movePad(std::size_t i, Cell target) {
  const Cell old = hoverPads_[i];
  const bool isHouse = padIsHouse(i);
  const DesignCell moved = design_.at(old);
  const Colour houseColour = isHouse ? design_.at(above(old)).house : Colour::None;
  design_.at(old) = DesignCell{};
  fixed_[old] = false;
  if (isHouse) {
    design_.at(above(old)) = DesignCell{};
    fixed_[above(old)] = false;
  }
  design_.at(target) = moved;
  // The sides are worked out afresh, since the old direction may not have grass at both ends here.
  // Clearing the old cells only adds grass, so a way that padPlaces found is still there.
  design_.at(target).sides = padSides(target, isHouse);
  fixed_[target] = true;
  if (isHouse) {
    design_.at(above(target)).material = Material::House;
    design_.at(above(target)).house = houseColour;
    fixed_[above(target)] = true;
  }
  const int v = design_.vehicleAt(old);
  // The vehicle goes with its pad, or it would be left standing on bare grass.
  if (v >= 0) design_.vehicles[v].start = target;
  hoverPads_[i] = target;
}

// Tells whether an open cell on the shore could become sea without cutting the land in two or
// running into the end of a road.
bool Layout::bayFits(Cell c) const {
  if (!free(c)) return false;
  bool shore = false;
  for (Direction d : kDirs) {
    const Cell n = rules::neighbour(c, d);
    shore |= isSea(n);
    if (n != kNoCell && design_.at(n).material == Material::Road && (design_.at(n).sides & sideOf(rules::opposite(d)))) {
      return false;
    }
  }
  if (!shore) return false;
  // The rest of its land must still hang together without this cell.
  auto reach = [&](Cell from, Cell without) {
    std::array<bool, kCellCount + 1> seen{};
    // Marking the left-out cell as seen keeps the search from entering it, and it is not counted.
    if (without != kNoCell) seen[without] = true;
    seen[from] = true;
    std::deque<Cell> queue{from};
    int reached = 1;
    while (!queue.empty()) {
      const Cell at = queue.front();
      queue.pop_front();
      for (Direction d : kDirs) {
        const Cell n = rules::neighbour(at, d);
        if (isSea(n) || seen[n]) continue;
        seen[n] = true;
        ++reached;
        queue.push_back(n);
      }
    }
    return reached;
  };
  Cell seed = kNoCell;
  for (Direction d : kDirs) {
    const Cell n = rules::neighbour(c, d);
    if (!isSea(n)) seed = n;
  }
  if (seed == kNoCell) return false;
  // Without this cell the land must lose exactly one cell. If 40 cells hang together, 39 must
  // still be reached from a neighbour; 25 would mean that the cell was the link to the rest.
  return reach(seed, c) == reach(c, kNoCell) - 1;
}

// Each cell is tested alone against the present board. Once one is turned to sea the list is out
// of date, as two cells may each be spare only while the other stands.
std::vector<Cell> Layout::bayPlaces() const {
  std::vector<Cell> cells;
  for (int k = 1; k <= kCellCount; ++k) {
    if (bayFits(static_cast<Cell>(k))) cells.push_back(static_cast<Cell>(k));
  }
  return cells;
}

// Makes one random change to a hover board; false means that nothing moved.
bool Layout::moveHoverPad() {
  if (hoverPads_.empty()) return false;
  const std::size_t i = std::uniform_int_distribution<std::size_t>(0, hoverPads_.size() - 1)(rng_);
  std::vector<Cell> cells = padPlaces(i);
  // Mostly small steps, so the bound changes by a little; now and then a jump.
  if (chance(rng_, 0.75)) {
    const Cell old = hoverPads_[i];
    std::vector<Cell> nearCells;
    for (Cell c : cells) {
      // Near means at most two steps by rows and columns together: two along a row, or one each
      // way. With no such place the full list is used.
      if (std::abs(rules::cellRow(c) - rules::cellRow(old)) + std::abs(rules::cellColumn(c) - rules::cellColumn(old)) <= 2) {
        nearCells.push_back(c);
      }
    }
    if (!nearCells.empty()) cells = nearCells;
  }
  if (cells.empty()) return false;
  movePad(i, pick(rng_, cells));
  return true;
}

namespace {

// Grass where nothing stands within one cell: the island keeps a grass rim around its roads.
std::array<bool, kCellCount + 1> farFromEverything(const Design& design) {
  std::array<bool, kCellCount + 1> far{};
  for (int k = 1; k <= kCellCount; ++k) {
    bool near = false;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = rules::cellRow(k) + dr;
        const int col = rules::cellColumn(k) + dc;
        if (r < 1 || r > 11 || col < 1 || col > 11) continue;
        // The cell itself is part of its 3 by 3 square. A lone road at row 5, column 5 so keeps
        // rows 4 to 6 and columns 4 to 6 from the sea.
        near |= design.at(static_cast<Cell>(rules::cellOf(r, col))).material != Material::Grass;
      }
    }
    far[k] = !near;
  }
  return far;
}

// The cells marked `sea` that the sea reaches from the board's edge become sea; enclosed
// patches stay lakes of grass.
void flood(Design& design, const std::array<bool, kCellCount + 1>& sea) {
  std::array<bool, kCellCount + 1> open{};
  std::deque<Cell> queue;
  for (int k = 1; k <= kCellCount; ++k) {
    const int r = rules::cellRow(k);
    const int col = rules::cellColumn(k);
    // Only marked cells on the outer ring start the spread. A marked cell further in becomes sea
    // only if marked cells link it to one of these.
    if (sea[k] && (r == 1 || r == 11 || col == 1 || col == 11)) {
      open[k] = true;
      queue.push_back(static_cast<Cell>(k));
    }
  }
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop_front();
    for (Direction d : kDirs) {
      const Cell n = rules::neighbour(c, d);
      if (n != kNoCell && sea[n] && !open[n]) {
        open[n] = true;
        queue.push_back(n);
      }
    }
  }
  for (int k = 1; k <= kCellCount; ++k) {
    // Only plain grass is turned, so whatever already stands on a marked cell is left as it is.
    if (open[k] && design.at(static_cast<Cell>(k)).material == Material::Grass) {
      design.at(static_cast<Cell>(k)).material = Material::Grass2;
    }
  }
}

}  // namespace

void seaAroundRoads(Design& design) { flood(design, farFromEverything(design)); }

void Layout::shapeIsland() {
  // Without a hoverboard the roads must be laid before this call: on an empty board every cell is
  // far from everything and all of it would become sea.
  if (!recipe_.hover) {
    seaAroundRoads(design_);
    return;
  }
  // Cut a ragged shore before anything stands on the island.
  std::array<bool, kCellCount + 1> sea{};
  for (int k = 1; k <= kCellCount; ++k) {
    const int r = rules::cellRow(k);
    const int col = rules::cellColumn(k);
    const bool edge = r == 1 || r == 11 || col == 1 || col == 11;
    const bool corner = (r <= 2 || r >= 10) && (col <= 2 || col >= 10);
    // A corner cell such as row 1, column 1 has both chances and is marked with 1 - 0.4 * 0.65 =
    // 0.74. Row 2, column 2 has 0.6, and a cell in the middle of an edge 0.35.
    if ((corner && chance(rng_, 0.6)) || (edge && chance(rng_, 0.35))) sea[k] = true;
  }
  flood(design_, sea);
  // Grass cut off from the island by the shore goes to the sea too.
  std::array<int, kCellCount + 1> part{};
  // Entry 0 is a placeholder, because part 0 means not numbered yet; the real parts start at 1.
  std::vector<int> size{0};
  for (int k = 1; k <= kCellCount; ++k) {
    if (part[k] || design_.at(static_cast<Cell>(k)).material != Material::Grass) continue;
    size.push_back(0);
    const int id = static_cast<int>(size.size()) - 1;
    std::deque<Cell> todo{static_cast<Cell>(k)};
    part[k] = id;
    while (!todo.empty()) {
      const Cell c = todo.front();
      todo.pop_front();
      ++size[id];
      for (Direction d : kDirs) {
        const Cell n = rules::neighbour(c, d);
        if (n != kNoCell && !part[n] && design_.at(n).material == Material::Grass) {
          part[n] = id;
          todo.push_back(n);
        }
      }
    }
  }
  // The largest part is the island, the first found when two are equal. With no grass at all this
  // is 0 and the loop below changes nothing.
  const int main = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
  for (int k = 1; k <= kCellCount; ++k) {
    if (part[k] && part[k] != main) design_.at(static_cast<Cell>(k)).material = Material::Grass2;
  }
}

}  // namespace zembrio::levelgen
