#include "rules/solver.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <queue>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "rules/legality.h"
#include "rules/run.h"

namespace zembrio::rules {

namespace {

constexpr int kUnreachable = 1 << 20;
constexpr std::uint8_t kFar = 255;
constexpr int kCellSlots = kCellCount + 1;
constexpr int kMaxItems = 64;  // crates, bridges, buttons and drop points each fit a 64-bit mask
constexpr std::uint64_t kStopCheckInterval = 4096;
constexpr int kFallbackWeight = 3;

// What of a run can change between ticks, packed so that equal positions compare and hash as
// bytes. Everything else of RunState is fixed by the board or irrelevant to what follows.
struct State {
  std::array<Cell, kMaxVehicles> cell;
  std::uint16_t moving;  // bit per vehicle
  std::int16_t delivered;
  std::array<std::uint16_t, kMaxVehicles> cargo;  // three slots of three bits, slot 1 lowest
  std::uint64_t crates;                           // bit per ground crate still lying
  std::uint64_t bridges;                          // bit per bridge open
  std::uint64_t buttons;                          // bit per button up
  std::uint64_t drops;                            // bit per drop point not yet used
  std::uint64_t houses;                           // bit per drop point whose house was served
  std::array<std::uint64_t, 4> boundaries;        // cell boundaries crossed so far
};
static_assert(std::has_unique_object_representations_v<State>, "State is hashed and compared as bytes");

bool sameState(const State& a, const State& b) { return std::memcmp(&a, &b, sizeof(State)) == 0; }

std::uint64_t hashState(const State& s) {
  // FNV-1a over the bytes: plain and deterministic.
  std::uint64_t h = 1469598103934665603ULL;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&s);
  for (std::size_t i = 0; i < sizeof(State); ++i) {
    h ^= bytes[i];
    h *= 1099511628211ULL;
  }
  return h;
}

bool testBit(const std::array<std::uint64_t, 4>& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1U; }
void setBit(std::array<std::uint64_t, 4>& bits, int i) { bits[i >> 6] |= std::uint64_t{1} << (i & 63); }

Colour slotColour(std::uint16_t packed, int slot) { return static_cast<Colour>((packed >> (3 * slot)) & 7U); }

// The board's fixed facts, gathered once.
struct Facts {
  Board board;  // the solver's own copy, without routes
  int n = 0;
  RunState start;
  std::vector<Cell> crateCells, bridgeCells, buttonCells, dropCells;
  std::vector<Colour> crateColours, dropColours;
  // legal[v][cell]: directions a strictly legal step may leave the cell in, boundaries aside
  std::vector<std::array<std::uint8_t, kCellSlots>> legal;
  // dist[v][a * kCellSlots + b]: fewest strictly legal steps from a to b, kFar when none
  std::vector<std::vector<std::uint8_t>> dist;

  int distance(int v, Cell a, Cell b) const {
    const std::uint8_t d = dist[v][a * kCellSlots + b];
    return d == kFar ? kUnreachable : d;
  }
  bool delivers(int v, Colour crate) const {
    const Vehicle& vehicle = board.vehicles[v];
    return vehicle.isWhite() || vehicle.colour == crate;
  }
};

bool directionBit(std::uint8_t mask, Direction d) { return (mask >> static_cast<int>(d)) & 1U; }

// Which single steps the legality model allows, asked of the model itself one step at a time.
void probeLegalSteps(Facts& f) {
  Board probe = f.board;
  std::vector<std::vector<Cell>> routes(f.n);
  f.legal.assign(f.n, {});
  for (int v = 0; v < f.n; ++v) {
    // Vehicles of one kind share the answer.
    int same = -1;
    for (int u = 0; u < v && same < 0; ++u) {
      if (f.board.vehicles[u].isCopter() == f.board.vehicles[v].isCopter()) same = u;
    }
    if (same >= 0) {
      f.legal[v] = f.legal[same];
      continue;
    }
    const Cell home = probe.vehicles[v].start;
    for (Cell a = 1; a <= kCellCount; ++a) {
      for (Direction d : kDirections) {
        const Cell b = neighbour(a, d);
        if (b == kNoCell) continue;
        probe.vehicles[v].start = a;
        routes[v] = {b};
        if (checkStrictPlan(probe, routes))
          f.legal[v][a] |= static_cast<std::uint8_t>(1U << static_cast<int>(d));
      }
    }
    routes[v].clear();
    probe.vehicles[v].start = home;
  }
}

void measureDistances(Facts& f) {
  f.dist.assign(f.n, {});
  for (int v = 0; v < f.n; ++v) {
    int same = -1;
    for (int u = 0; u < v && same < 0; ++u) {
      if (f.legal[u] == f.legal[v]) same = u;
    }
    if (same >= 0) {
      f.dist[v] = f.dist[same];
      continue;
    }
    std::vector<std::uint8_t>& table = f.dist[v];
    table.assign(kCellSlots * kCellSlots, kFar);
    std::vector<Cell> queue;
    for (Cell from = 1; from <= kCellCount; ++from) {
      std::uint8_t* row = &table[from * kCellSlots];
      queue.assign(1, from);
      row[from] = 0;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        const Cell c = queue[head];
        for (Direction d : kDirections) {
          if (!directionBit(f.legal[v][c], d)) continue;
          const Cell next = neighbour(c, d);
          if (row[next] != kFar) continue;
          row[next] = static_cast<std::uint8_t>(row[c] + 1);
          queue.push_back(next);
        }
      }
    }
  }
}

// False when the board holds more of something than a State can track.
bool gatherFacts(const Board& board, Facts& f) {
  f.board = board;
  for (auto& route : f.board.routes) route.clear();
  f.board.routes.resize(f.board.vehicles.size());
  // The solver places no player drop points, and one placed before is not part of the level.
  for (Cell c = 1; c <= kCellCount; ++c) {
    Tile& t = f.board.tile(c);
    if (t.dropPoint.kind == DropPointKind::Player) t.dropPoint = {};
  }
  f.n = f.board.vehicleCount();
  for (Cell c = 1; c <= kCellCount; ++c) {
    const Tile& t = f.board.tile(c);
    if (t.groundCargo != Colour::None) {
      f.crateCells.push_back(c);
      f.crateColours.push_back(t.groundCargo);
    }
    if (t.hasBridge()) f.bridgeCells.push_back(c);
    if (t.hasButton()) f.buttonCells.push_back(c);
    if (t.dropPoint.kind == DropPointKind::Level) {
      f.dropCells.push_back(c);
      f.dropColours.push_back(t.dropPoint.colour);
    }
  }
  for (const auto* list : {&f.crateCells, &f.bridgeCells, &f.buttonCells, &f.dropCells}) {
    if (list->size() > static_cast<std::size_t>(kMaxItems)) return false;
  }
  if (f.n > kMaxVehicles) return false;
  f.start = startRun(f.board);
  probeLegalSteps(f);
  measureDistances(f);
  return true;
}

std::uint64_t bitOf(std::size_t i) { return std::uint64_t{1} << i; }

State encode(const Facts& f, const RunState& run, const std::array<std::uint64_t, 4>& boundaries) {
  State s{};
  for (int v = 0; v < f.n; ++v) {
    const VehicleRun& vr = run.vehicles[v];
    s.cell[v] = vr.cell;
    if (vr.moving) s.moving = static_cast<std::uint16_t>(s.moving | (1U << v));
    for (int slot = 0; slot < 3; ++slot) {
      s.cargo[v] =
          static_cast<std::uint16_t>(s.cargo[v] | (static_cast<unsigned>(vr.cargo[slot]) << (3 * slot)));
    }
  }
  s.delivered = run.cargosDelivered;
  for (std::size_t k = 0; k < f.crateCells.size(); ++k) {
    if (run.groundCargo[f.crateCells[k]] != Colour::None) s.crates |= bitOf(k);
  }
  for (std::size_t i = 0; i < f.bridgeCells.size(); ++i) {
    if (run.bridgeOpen.test(f.bridgeCells[i])) s.bridges |= bitOf(i);
  }
  for (std::size_t i = 0; i < f.buttonCells.size(); ++i) {
    if (run.buttonUp.test(f.buttonCells[i])) s.buttons |= bitOf(i);
  }
  for (std::size_t i = 0; i < f.dropCells.size(); ++i) {
    const Cell drop = f.dropCells[i];
    if (run.dropPointShown.test(drop)) s.drops |= bitOf(i);
    if (drop > kGridWidth && run.houseDelivered.test(static_cast<Cell>(drop - kGridWidth)))
      s.houses |= bitOf(i);
  }
  s.boundaries = boundaries;
  return s;
}

RunState decode(const Facts& f, const State& s) {
  RunState run = f.start;
  for (int v = 0; v < f.n; ++v) {
    VehicleRun& vr = run.vehicles[v];
    vr.cell = s.cell[v];
    vr.nextLine = 0;
    vr.previous = kNoCell;
    vr.moving = (s.moving >> v) & 1U;
    vr.hasFailed = false;
    for (int slot = 0; slot < 3; ++slot) vr.cargo[slot] = slotColour(s.cargo[v], slot);
  }
  run.cargosDelivered = s.delivered;
  for (std::size_t k = 0; k < f.crateCells.size(); ++k) {
    run.groundCargo[f.crateCells[k]] = (s.crates & bitOf(k)) != 0 ? f.crateColours[k] : Colour::None;
  }
  for (std::size_t i = 0; i < f.bridgeCells.size(); ++i)
    run.bridgeOpen.set(f.bridgeCells[i], (s.bridges & bitOf(i)) != 0);
  for (std::size_t i = 0; i < f.buttonCells.size(); ++i)
    run.buttonUp.set(f.buttonCells[i], (s.buttons & bitOf(i)) != 0);
  for (std::size_t i = 0; i < f.dropCells.size(); ++i) {
    const Cell drop = f.dropCells[i];
    run.dropPointShown.set(drop, (s.drops & bitOf(i)) != 0);
    if (drop > kGridWidth)
      run.houseDelivered.set(static_cast<Cell>(drop - kGridWidth), (s.houses & bitOf(i)) != 0);
  }
  return run;
}

// The fields a State leaves out, set as decode sets them, so that a round trip can be checked.
[[maybe_unused]] RunState normalised(const Facts& f, RunState run) {
  for (int v = 0; v < f.n; ++v) {
    run.vehicles[v].nextLine = 0;
    run.vehicles[v].previous = kNoCell;  // only the close-shave events look at it
  }
  run.ticks = f.start.ticks;
  return run;
}

// Fewest steps still needed, from what single vehicles must still drive: a crate must be
// fetched and carried to a free house of its colour by a vehicle that may deliver it, and a
// loaded vehicle must reach a house for each crate. kUnreachable when the position is lost.
int lowerBound(const Facts& f, const State& s) {
  std::array<int, 7> remaining{};  // crates of each colour still to deliver
  std::array<int, 7> freeHouses{};
  for (std::size_t i = 0; i < f.dropCells.size(); ++i) {
    if ((s.drops & bitOf(i)) != 0) ++freeHouses[static_cast<int>(f.dropColours[i])];
  }
  const auto nearestHouse = [&](int v, Cell from, Colour colour) {
    int best = kUnreachable;
    for (std::size_t i = 0; i < f.dropCells.size(); ++i) {
      if ((s.drops & bitOf(i)) != 0 && f.dropColours[i] == colour)
        best = std::min(best, f.distance(v, from, f.dropCells[i]));
    }
    return best;
  };
  int bound = 0;
  for (int v = 0; v < f.n; ++v) {
    const bool moving = (s.moving >> v) & 1U;
    for (int slot = 0; slot < 3; ++slot) {
      const Colour crate = slotColour(s.cargo[v], slot);
      if (crate == Colour::None) continue;
      ++remaining[static_cast<int>(crate)];
      // Without player drop points a crate leaves its vehicle only into a house.
      if (!moving || !f.delivers(v, crate)) return kUnreachable;
      bound = std::max(bound, nearestHouse(v, s.cell[v], crate));
    }
  }
  for (std::size_t k = 0; k < f.crateCells.size(); ++k) {
    if ((s.crates & bitOf(k)) == 0) continue;
    const Colour crate = f.crateColours[k];
    ++remaining[static_cast<int>(crate)];
    int best = kUnreachable;
    for (int v = 0; v < f.n; ++v) {
      if (((s.moving >> v) & 1U) == 0 || !f.delivers(v, crate)) continue;
      const int fetch = f.distance(v, s.cell[v], f.crateCells[k]);
      if (fetch >= best) continue;
      best = std::min(best, fetch + nearestHouse(v, f.crateCells[k], crate));
    }
    bound = std::max(bound, best);
  }
  for (int c = 0; c < 7; ++c) {
    if (remaining[c] > freeHouses[c]) return kUnreachable;
  }
  return bound >= kUnreachable ? kUnreachable : bound;
}

// A stronger bound from whole errands: every crate still to deliver is fetched and brought home by
// one vehicle, each vehicle does its share alone (crates stack, so the top one goes home first, and
// a vehicle carries three at most), and the shares add up. Legs are road distances, so every real
// plan costs at least as much. Errands are cached: many positions share them.
class ErrandBound {
 public:
  explicit ErrandBound(const Facts& f) : f_(f) {
    usable_ = f.crateCells.size() <= kMaxErrandItems && f.dropCells.size() <= kMaxErrandItems;
  }

  int operator()(const State& s) {
    if (!usable_) return 0;
    std::vector<int> crates;
    for (std::size_t k = 0; k < f_.crateCells.size(); ++k) {
      if ((s.crates & bitOf(k)) != 0) crates.push_back(static_cast<int>(k));
    }
    if (crates.size() > kMaxSharedCrates) return 0;
    const std::uint32_t all = (1U << crates.size()) - 1;
    const auto drops = static_cast<std::uint32_t>(s.drops);
    // best[m]: the cheapest way for the vehicles seen so far to deliver the crates in m
    // (and every crate they already carry).
    std::vector<int> best(all + 1, kUnreachable);
    best[0] = 0;
    std::vector<int> share(all + 1);
    for (int v = 0; v < f_.n; ++v) {
      if (((s.moving >> v) & 1U) == 0) continue;
      for (std::uint32_t m = 0; m <= all; ++m) {
        std::uint32_t picked = 0;
        bool able = true;
        for (std::size_t i = 0; i < crates.size(); ++i) {
          if ((m >> i) & 1U) {
            picked |= 1U << crates[i];
            able = able && f_.delivers(v, f_.crateColours[crates[i]]);
          }
        }
        share[m] = able ? errand(v, s.cell[v], s.cargo[v], picked, drops) : kUnreachable;
      }
      std::vector<int> next(all + 1, kUnreachable);
      for (std::uint32_t m = 0; m <= all; ++m) {
        // Every split of m between this vehicle and the ones before it.
        for (std::uint32_t sub = m;; sub = (sub - 1) & m) {
          const int cost = best[m & ~sub] + share[sub];
          if (cost < next[m]) next[m] = cost;
          if (sub == 0) break;
        }
      }
      best.swap(next);
    }
    return best[all] >= kUnreachable ? kUnreachable : best[all];
  }

 private:
  static constexpr std::size_t kMaxErrandItems = 16;
  static constexpr std::size_t kMaxSharedCrates = 8;

  // Fewest steps for vehicle v, at `cell` with `cargo`, to fetch the ground crates in `crates` and
  // bring every crate home, using the drop points in `drops`.
  int errand(int v, Cell cell, std::uint16_t cargo, std::uint32_t crates, std::uint32_t drops) {
    int height = 0;
    while (height < 3 && slotColour(cargo, height) != Colour::None) ++height;
    if (height == 0 && crates == 0) return 0;
    const std::uint64_t key = static_cast<std::uint64_t>(v) | static_cast<std::uint64_t>(cell) << 4 |
                              static_cast<std::uint64_t>(cargo) << 11 |
                              static_cast<std::uint64_t>(crates) << 20 |
                              static_cast<std::uint64_t>(drops) << 36;
    if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
    int best = kUnreachable;
    if (height > 0) {
      const Colour top = slotColour(cargo, height - 1);
      const auto rest = static_cast<std::uint16_t>(cargo & ~(7U << (3 * (height - 1))));
      for (std::size_t i = 0; i < f_.dropCells.size(); ++i) {
        if (((drops >> i) & 1U) == 0 || f_.dropColours[i] != top) continue;
        const int leg = f_.distance(v, cell, f_.dropCells[i]);
        if (leg >= best) continue;
        best = std::min(best, leg + errand(v, f_.dropCells[i], rest, crates, drops & ~(1U << i)));
      }
    }
    if (height < 3) {
      for (std::size_t k = 0; k < f_.crateCells.size(); ++k) {
        if (((crates >> k) & 1U) == 0) continue;
        const int leg = f_.distance(v, cell, f_.crateCells[k]);
        if (leg >= best) continue;
        const auto loaded =
            static_cast<std::uint16_t>(cargo | static_cast<unsigned>(f_.crateColours[k]) << (3 * height));
        best = std::min(best, leg + errand(v, f_.crateCells[k], loaded, crates & ~(1U << k), drops));
      }
    }
    best = std::min(best, kUnreachable);
    cache_.emplace(key, best);
    return best;
  }

  const Facts& f_;
  bool usable_ = false;
  std::unordered_map<std::uint64_t, int> cache_;
};

struct Node {
  State state;
  std::int32_t parent;
  std::uint16_t g;
  bool terminal;  // a won, finished run
};

struct OpenEntry {
  int f;
  int g;
  std::uint32_t node;
};
struct OpenOrder {
  // Lowest f first; among equals the deeper node, then the newer one: the search dives along a
  // plateau of equal bounds instead of widening it, and the order stays fixed.
  bool operator()(const OpenEntry& a, const OpenEntry& b) const {
    if (a.f != b.f) return a.f > b.f;
    if (a.g != b.g) return a.g < b.g;
    return a.node < b.node;
  }
};

class Search {
 public:
  // Only plans with fewer steps than `ceiling` are looked for.
  Search(Facts& facts, const SolverOptions& options, int weight, int ceiling)
      : f_(facts),
        options_(options),
        weight_(weight),
        ceiling_(ceiling),
        seen_(1024, Hash{&nodes_}, Equal{&nodes_}) {}

  struct Outcome {
    int goal = -1;           // node index of the best finished plan
    bool exhausted = false;  // the whole space was searched
    int lowerBound = 0;
    std::uint64_t expanded = 0;
  };

  Outcome run() {
    Outcome out;
    std::array<std::uint64_t, 4> none{};
    const State root = encode(f_, f_.start, none);
    const int h = bound(root);
    if (h >= kUnreachable || h >= ceiling_) {
      out.exhausted = true;
      return out;
    }
    nodes_.push_back(Node{root, -1, 0, false});
    seen_.insert(0);
    open_.push({weight_ * h, 0, 0});
    while (!open_.empty()) {
      const OpenEntry top = open_.top();
      if (weight_ == 1) out.lowerBound = top.f;
      if (nodes_[top.node].g != top.g) {
        open_.pop();  // a better way to this node was found since
        continue;
      }
      if (nodes_[top.node].terminal) {
        out.goal = static_cast<int>(top.node);
        return out;
      }
      if (out.expanded >= options_.nodeBudget) return out;
      if (options_.shouldStop && out.expanded % kStopCheckInterval == 0 && options_.shouldStop()) return out;
      open_.pop();
      ++out.expanded;
      expand(top.node);
    }
    out.exhausted = true;
    return out;
  }

  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  struct Hash {
    const std::vector<Node>* nodes;
    std::size_t operator()(std::uint32_t i) const { return hashState((*nodes)[i].state); }
  };
  struct Equal {
    const std::vector<Node>* nodes;
    bool operator()(std::uint32_t a, std::uint32_t b) const {
      return sameState((*nodes)[a].state, (*nodes)[b].state);
    }
  };

  void expand(std::uint32_t index) {
    parent_ = index;
    const State s = nodes_[index].state;
    movers_.clear();
    for (int v = 0; v < f_.n; ++v) {
      if ((s.moving >> v) & 1U) movers_.push_back(v);
    }
    // Before the first tick every vehicle is still free to go; only so many may.
    firstTick_ = index == 0;
    choice_.fill(kNoCell);
    choose(0, 0, s.boundaries);
  }

  // Picks, mover by mover, a next cell or the stop, then plays the tick.
  void choose(std::size_t m, int going, std::array<std::uint64_t, 4> boundaries) {
    if (m == movers_.size()) {
      play(going, boundaries);
      return;
    }
    const int v = movers_[m];
    choice_[v] = kNoCell;
    choose(m + 1, going, boundaries);
    if (firstTick_ && going >= options_.maxMovingVehicles) return;
    const State& s = nodes_[parent_].state;
    const Cell from = s.cell[v];
    for (Direction d : kDirections) {
      if (!directionBit(f_.legal[v][from], d)) continue;
      const Cell to = neighbour(from, d);
      const int boundary = boundaryIndex(from, to);
      if (testBit(boundaries, boundary)) continue;
      std::array<std::uint64_t, 4> used = boundaries;
      setBit(used, boundary);
      choice_[v] = to;
      choose(m + 1, going + 1, used);
    }
    choice_[v] = kNoCell;
  }

  void play(int going, const std::array<std::uint64_t, 4>& boundaries) {
    const Node parent = nodes_[parent_];
    RunState run = decode(f_, parent.state);
    assert(normalised(f_, run) == normalised(f_, decode(f_, encode(f_, run, parent.state.boundaries))));
    tick(f_.board, run, choice_);
    if (run.levelComplete == RunOutcome::Failed) return;
    bool anyMoving = false;
    for (int v = 0; v < f_.n; ++v) anyMoving = anyMoving || run.vehicles[v].moving;
    const int g = parent.g + going;
    bool terminal = false;
    if (!anyMoving) {
      // Everyone has stopped: the next tick judges the run.
      tick(f_.board, run, NextCells{});
      if (run.levelComplete != RunOutcome::Won) return;
      terminal = true;
    }
    const State child = encode(f_, run, boundaries);
    const int h = terminal ? 0 : bound(child);
    if (h >= kUnreachable || g + h >= ceiling_) return;
    nodes_.push_back(
        Node{child, static_cast<std::int32_t>(parent_), static_cast<std::uint16_t>(g), terminal});
    const auto index = static_cast<std::uint32_t>(nodes_.size() - 1);
    const auto [it, inserted] = seen_.insert(index);
    if (!inserted) {
      Node& known = nodes_[*it];
      nodes_.pop_back();
      if (known.g <= g) return;
      known.g = static_cast<std::uint16_t>(g);
      known.parent = static_cast<std::int32_t>(parent_);
      open_.push({g + weight_ * h, g, *it});
      return;
    }
    open_.push({g + weight_ * h, g, index});
  }

  int bound(const State& s) {
    const int quick = lowerBound(f_, s);
    if (quick >= kUnreachable) return quick;
    return std::max(quick, errands_(s));
  }

  Facts& f_;
  const SolverOptions& options_;
  int weight_;
  int ceiling_;
  ErrandBound errands_{f_};
  std::vector<Node> nodes_;
  std::unordered_set<std::uint32_t, Hash, Equal> seen_;
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, OpenOrder> open_;
  std::uint32_t parent_ = 0;
  bool firstTick_ = false;
  std::vector<int> movers_;
  NextCells choice_{};  // the cell each vehicle takes in the tick being built
};

// A vehicle's route is the cells it entered, read off the chain of positions.
std::vector<std::vector<Cell>> routesOf(const Facts& f, const std::vector<Node>& nodes, int goal) {
  std::vector<int> chain;
  for (int i = goal; i >= 0; i = nodes[i].parent) chain.push_back(i);
  std::reverse(chain.begin(), chain.end());
  std::vector<std::vector<Cell>> routes(f.n);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const State& before = nodes[chain[i - 1]].state;
    const State& after = nodes[chain[i]].state;
    for (int v = 0; v < f.n; ++v) {
      if (after.cell[v] != before.cell[v]) routes[v].push_back(after.cell[v]);
    }
  }
  return routes;
}

int totalSteps(const std::vector<std::vector<Cell>>& routes) {
  int steps = 0;
  for (const auto& route : routes) steps += static_cast<int>(route.size());
  return steps;
}

// The plan must win through the game's own rules, exactly as it will be replayed.
bool planWins(const Facts& f, const std::vector<std::vector<Cell>>& routes) {
  Board board = f.board;
  board.routes = routes;
  return checkStrictPlan(board) && runToEnd(board).success;
}

}  // namespace

std::string_view solveStatusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::Optimal:
      return "proven optimal";
    case SolveStatus::BestFound:
      return "best within budget";
    case SolveStatus::NoneFound:
      return "none found within budget";
    case SolveStatus::Unsolvable:
      return "unsolvable";
  }
  return "?";
}

HintRecord hintOfPlan(const Board& board, const std::vector<std::vector<Cell>>& routes) {
  HintRecord hint;
  int slot = 0;
  for (int v = 0; v < board.vehicleCount() && v < static_cast<int>(routes.size()) && slot < kHintVehicles;
       ++v) {
    if (routes[v].empty()) continue;
    hint.hintCarId[slot] = board.vehicles[v].start;
    hint.linesCar[slot].assign(routes[v].begin(), routes[v].end());
    ++slot;
  }
  for (const Vehicle& vehicle : board.vehicles) hint.copterKeys = hint.copterKeys || vehicle.isCopter();
  return hint;
}

SolverResult solve(const Board& board, const SolverOptions& options) {
  SolverResult result;
  Facts facts;
  if (!gatherFacts(board, facts)) return result;

  const auto finish = [&](SolveStatus status, const std::vector<Node>& nodes, int goal) {
    result.routes = routesOf(facts, nodes, goal);
    result.steps = totalSteps(result.routes);
    if (!planWins(facts, result.routes)) {
      assert(false && "the solver's plan must win through the run");
      result = SolverResult{};
      return;
    }
    result.status = status;
    result.hint = hintOfPlan(facts.board, result.routes);
  };

  // A known winning plan bounds the search from above: only a shorter one is looked for.
  int ceiling = kUnreachable;
  std::vector<std::vector<Cell>> known;
  if (options.incumbent) {
    known = *options.incumbent;
    known.resize(facts.n);
    int moving = 0;
    for (const auto& route : known) moving += route.empty() ? 0 : 1;
    if (moving <= options.maxMovingVehicles && planWins(facts, known)) ceiling = totalSteps(known);
  }
  const auto takeKnown = [&](SolveStatus status) {
    result.status = status;
    result.routes = known;
    result.steps = ceiling;
    result.hint = hintOfPlan(facts.board, known);
  };

  Search exact(facts, options, 1, ceiling);
  const Search::Outcome proof = exact.run();
  result.expanded = proof.expanded;
  if (proof.goal >= 0) {
    finish(SolveStatus::Optimal, exact.nodes(), proof.goal);
    result.lowerBound = result.steps;
    return result;
  }
  if (proof.exhausted) {
    // Nothing shorter than the known plan exists, or nothing at all.
    if (ceiling < kUnreachable) {
      takeKnown(SolveStatus::Optimal);
      result.lowerBound = ceiling;
    } else {
      result.status = SolveStatus::Unsolvable;
    }
    return result;
  }
  const int bound = std::min(proof.lowerBound, ceiling);
  Search greedy(facts, options, kFallbackWeight, ceiling);
  const Search::Outcome found = greedy.run();
  if (found.goal >= 0) {
    finish(SolveStatus::BestFound, greedy.nodes(), found.goal);
  } else if (ceiling < kUnreachable) {
    takeKnown(SolveStatus::BestFound);
  }
  result.expanded = proof.expanded + found.expanded;
  result.lowerBound = bound;
  // A plan at the proven bound is optimal, however it was found.
  if (result.hasPlan() && result.steps <= bound) result.status = SolveStatus::Optimal;
  return result;
}

}  // namespace zembrio::rules
