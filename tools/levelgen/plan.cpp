#include "levelgen/plan.h"

#include <algorithm>
#include <array>

#include "rules/legality.h"

namespace zembrio::levelgen {

using rules::Direction;

namespace {

// Where each vehicle stands at the end of a tick (tick 0 is the start).
Cell positionAt(Cell start, const std::vector<Cell>& route, int tick) {
  if (route.empty() || tick <= 0) return start;
  return route[std::min<std::size_t>(static_cast<std::size_t>(tick), route.size()) - 1];
}

class Planner {
 public:
  Planner(const rules::Board& board, const Bound& bound, std::mt19937_64& rng)
      : board_(board), bound_(bound), rng_(rng), routes_(board.vehicles.size()) {
    for (int c = 1; c <= rules::kCellCount; ++c) {
      const rules::Tile& t = board.tile(static_cast<Cell>(c));
      if (t.groundCargo != rules::Colour::None || t.dropPoint.forced()) avoid_[c] = true;
    }
  }

  std::optional<std::vector<std::vector<Cell>>> run() {
    for (std::size_t v = 0; v < board_.vehicles.size(); ++v) {
      if (!bound_.visits[v].empty() && !plan(static_cast<int>(v))) return std::nullopt;
    }
    return routes_;
  }

 private:
  bool moves(std::size_t v) const { return !bound_.visits[v].empty(); }

  // Someone else stands on the cell at the end of that tick, as far as planned so far.
  bool taken(int self, Cell c, int tick) const {
    for (std::size_t o = 0; o < board_.vehicles.size(); ++o) {
      if (static_cast<int>(o) == self) continue;
      const Cell start = board_.vehicles[o].start;
      if (!moves(o)) {
        if (start == c) return true;
        continue;
      }
      if (routes_[o].empty()) continue;  // not planned yet: it checks against us
      if (positionAt(start, routes_[o], tick) == c) return true;
    }
    return false;
  }

  bool plan(int v) {
    const bool copter = board_.vehicles[v].isCopter();
    const Distances dist(board_, copter, true);
    std::vector<Cell> route;
    budget_ = 4000;
    if (!planLegs(v, copter, dist, 0, board_.vehicles[v].start, route)) return false;
    routes_[v] = std::move(route);
    return true;
  }

  // One leg after another, each a shortest way over boundaries not used yet; when a leg finds
  // no way, the legs before it try other shortest ways (a pad is left by its far end, so the
  // way into it decides where the next leg can start).
  bool planLegs(int v, bool copter, const Distances& dist, std::size_t k, Cell at, std::vector<Cell>& route) {
    const std::vector<Cell>& visits = bound_.visits[v];
    if (k == visits.size()) {
      if (bound_.sides && static_cast<int>(route.size()) != bound_.costs[v]) return false;
      // Once stopped it stays: no vehicle planned before may come by later.
      for (std::size_t o = 0; o < routes_.size(); ++o) {
        if (static_cast<int>(o) == v || routes_[o].empty()) continue;
        for (std::size_t t = route.size() + 1; t <= routes_[o].size(); ++t) {
          if (routes_[o][t - 1] == at) return false;
        }
      }
      return true;
    }
    const Cell target = visits[k];
    // Where stops keep their sides, a leg may be longer than the shortest way between them
    // (it leaves by another side than it came in by); the share's total is what must be met.
    const int want = dist.between(at, target);
    const int most = bound_.sides ? bound_.costs[v] - static_cast<int>(route.size()) -
                                        static_cast<int>(visits.size() - k - 1)
                                  : want;
    std::vector<std::vector<Cell>> tried;
    // Trucks keep to the first way found: their roads leave no other.
    const int ways = copter ? 4 : 1;
    for (int attempt = 0; attempt < ways && budget_ > 0; ++attempt) {
      --budget_;
      std::vector<Cell> leg = shortestLeg(v, copter, at, target, static_cast<int>(route.size()));
      if (leg.empty() || static_cast<int>(leg.size()) > most) return false;
      if (!bound_.sides && static_cast<int>(leg.size()) != want) return false;
      if (std::find(tried.begin(), tried.end(), leg) != tried.end()) continue;
      tried.push_back(leg);
      for (std::size_t i = 0; i < leg.size(); ++i) used_[rules::boundaryIndex(i == 0 ? at : leg[i - 1], leg[i])] = true;
      const std::size_t before = route.size();
      route.insert(route.end(), leg.begin(), leg.end());
      if (planLegs(v, copter, dist, k + 1, target, route)) return true;
      route.resize(before);
      for (std::size_t i = 0; i < leg.size(); ++i) used_[rules::boundaryIndex(i == 0 ? at : leg[i - 1], leg[i])] = false;
    }
    return false;
  }

  std::vector<Cell> shortestLeg(int v, bool copter, Cell from, Cell to, int tick0) {
    std::array<Cell, rules::kCellCount + 1> prev{};
    std::array<bool, rules::kCellCount + 1> seen{};
    std::vector<Cell> layer{from};
    seen[from] = true;
    for (int d = 1; !layer.empty() && !seen[to]; ++d) {
      std::shuffle(layer.begin(), layer.end(), rng_);
      std::vector<Cell> next;
      for (Cell c : layer) {
        std::array<Direction, 4> dirs{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
        std::shuffle(dirs.begin(), dirs.end(), rng_);
        for (Direction dir : dirs) {
          const Cell n = rules::neighbour(c, dir);
          if (n == rules::kNoCell || seen[n]) continue;
          if (!Distances::canStep(board_, copter, c, n)) continue;
          if (used_[rules::boundaryIndex(c, n)]) continue;
          if (n != to && avoid_[n]) continue;
          if (taken(v, n, tick0 + d)) continue;
          seen[n] = true;
          prev[n] = c;
          next.push_back(n);
        }
      }
      layer = std::move(next);
    }
    std::vector<Cell> leg;
    if (!seen[to] || to == from) return leg;
    for (Cell c = to; c != from; c = prev[c]) leg.push_back(c);
    std::reverse(leg.begin(), leg.end());
    return leg;
  }

  const rules::Board& board_;
  const Bound& bound_;
  std::mt19937_64& rng_;
  std::vector<std::vector<Cell>> routes_;
  std::array<bool, rules::kBoundaryCount> used_{};
  std::array<bool, rules::kCellCount + 1> avoid_{};
  int budget_ = 0;
};

}  // namespace

std::optional<std::vector<std::vector<Cell>>> realize(const rules::Board& board, const Bound& bound,
                                                      std::mt19937_64& rng) {
  return Planner(board, bound, rng).run();
}

}  // namespace zembrio::levelgen
