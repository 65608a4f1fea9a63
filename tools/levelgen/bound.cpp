#include "levelgen/bound.h"

#include "rules/legality.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <optional>

namespace zembrio::levelgen {

using rules::Colour;
using rules::Direction;

bool Distances::canStep(const rules::Board& board, bool copter, Cell from, Cell to) {
  const Direction d = rules::stepDirection(from, to);
  if (d == Direction::None) return false;
  const rules::Tile& a = board.tile(from);
  const rules::Tile& b = board.tile(to);
  if (!(b.isRoad || (copter && b.isGrass))) return false;
  return a.isOpenOriginal(d) && b.isOpenOriginal(rules::opposite(d));
}

Distances::Distances(const rules::Board& board, bool copter, bool avoidItems)
    : board_(&board), copter_(copter), avoidItems_(avoidItems) {}

int Distances::between(Cell a, Cell b) const {
  std::vector<int>& dist = from_[a];
  if (dist.empty()) {
    dist.assign(rules::kCellCount + 1, kFar);
    std::deque<Cell> queue{a};
    dist[a] = 0;
    while (!queue.empty()) {
      const Cell c = queue.front();
      queue.pop_front();
      const rules::Tile& t = board_->tile(c);
      if (avoidItems_ && c != a && (t.groundCargo != Colour::None || t.dropPoint.forced())) continue;
      for (Direction d : rules::kDirections) {
        const Cell n = rules::neighbour(c, d);
        if (n == rules::kNoCell || dist[n] != kFar || !canStep(*board_, copter_, c, n)) continue;
        dist[n] = dist[c] + 1;
        queue.push_back(n);
      }
    }
  }
  return dist[b];
}

int Distances::via(Cell a, Direction out, Cell b, Direction in) const {
  const Cell n = rules::neighbour(a, out);
  const Cell m = rules::neighbour(b, in);
  if (n == rules::kNoCell || m == rules::kNoCell || !canStep(*board_, copter_, a, n) || !canStep(*board_, copter_, m, b)) {
    return kFar;
  }
  if (n == b) return in == rules::opposite(out) ? 1 : kFar;
  // Avoiding stops, the way may not start or end on another one either.
  auto isItem = [&](Cell c) {
    const rules::Tile& t = board_->tile(c);
    return t.groundCargo != Colour::None || t.dropPoint.forced();
  };
  if (avoidItems_ && (isItem(n) || isItem(m))) return kFar;
  const int middle = between(n, m);
  return middle >= kFar ? kFar : middle + 2;
}

namespace {

// The hoverboard's ground as a graph: cells, and the boundaries it may cross between them.
struct Ground {
  // Between two cells of ground a step is allowed both ways or neither.
  explicit Ground(const rules::Board& board) {
    auto on = [&](int c) { return board.tile(static_cast<Cell>(c)).isRoad || board.tile(static_cast<Cell>(c)).isGrass; };
    for (int c = 1; c <= rules::kCellCount; ++c) {
      if (!on(c)) continue;
      for (Direction d : {Direction::Right, Direction::Down}) {
        const Cell n = rules::neighbour(static_cast<Cell>(c), d);
        if (n == rules::kNoCell || !on(n) || !Distances::canStep(board, true, static_cast<Cell>(c), n)) continue;
        const int e = static_cast<int>(ends.size());
        ends.push_back({static_cast<Cell>(c), n});
        links[c].push_back({n, e});
        links[n].push_back({static_cast<Cell>(c), e});
      }
    }
  }

  // The boundaries that alone link two parts, leaving out `without`.
  std::vector<bool> bridges(int without) const {
    std::vector<bool> bridge(ends.size(), false);
    std::array<int, rules::kCellCount + 1> enter{};
    std::array<int, rules::kCellCount + 1> low{};
    int clock = 0;
    auto visit = [&](auto&& self, Cell c, int via) -> void {
      enter[c] = low[c] = ++clock;
      for (const auto& [n, e] : links[c]) {
        if (e == via || e == without) continue;
        if (enter[n]) {
          low[c] = std::min(low[c], enter[n]);
          continue;
        }
        self(self, n, e);
        low[c] = std::min(low[c], low[n]);
        if (low[n] > enter[c]) bridge[e] = true;
      }
    };
    for (int c = 1; c <= rules::kCellCount; ++c) {
      if (!enter[c] && !links[c].empty()) visit(visit, static_cast<Cell>(c), -1);
    }
    return bridge;
  }

  // The cells reached from `from` without crossing `a` or `b`.
  std::bitset<rules::kCellCount + 1> reach(Cell from, int a, int b) const {
    std::bitset<rules::kCellCount + 1> seen;
    std::deque<Cell> queue{from};
    seen.set(from);
    while (!queue.empty()) {
      const Cell c = queue.front();
      queue.pop_front();
      for (const auto& [n, e] : links[c]) {
        if (e == a || e == b || seen.test(n)) continue;
        seen.set(n);
        queue.push_back(n);
      }
    }
    return seen;
  }

  std::vector<std::pair<Cell, Cell>> ends;
  std::array<std::vector<std::pair<Cell, int>>, rules::kCellCount + 1> links;
};

}  // namespace

Descent::Descent(const rules::Board& board, Cell start) : board_(&board) {
  const Ground ground(board);
  const std::vector<bool> bridge = ground.bridges(-1);
  for (std::size_t e = 0; e < bridge.size(); ++e) {
    if (bridge[e]) cut_[rules::boundaryIndex(ground.ends[e].first, ground.ends[e].second)] = true;
  }
  int parts = 0;
  for (int c = 1; c <= rules::kCellCount; ++c) {
    if (!on(static_cast<Cell>(c)) || part_[c]) continue;
    ++parts;
    std::deque<Cell> queue{static_cast<Cell>(c)};
    part_[c] = parts;
    while (!queue.empty()) {
      const Cell a = queue.front();
      queue.pop_front();
      for (Direction d : rules::kDirections) {
        const Cell b = rules::neighbour(a, d);
        if (b == rules::kNoCell || part_[b] || !link(a, b) || cut_[rules::boundaryIndex(a, b)]) continue;
        part_[b] = parts;
        queue.push_back(b);
      }
    }
  }
  if (part_[start]) order(part_[start], 0);
}

bool Descent::allows(Cell from, Cell to) const {
  const int a = part_[from];
  const int b = part_[to];
  if (!a || !b) return true;
  return in_[a] <= in_[b] && out_[b] <= out_[a];
}

bool Descent::on(Cell c) const { return board_->tile(c).isRoad || board_->tile(c).isGrass; }
bool Descent::link(Cell a, Cell b) const { return Distances::canStep(*board_, true, a, b); }

void Descent::order(int p, int parent) {
  in_[p] = ++clock_;
  for (int c = 1; c <= rules::kCellCount; ++c) {
    if (part_[c] != p) continue;
    for (Direction d : rules::kDirections) {
      const Cell n = rules::neighbour(static_cast<Cell>(c), d);
      if (n == rules::kNoCell || !link(static_cast<Cell>(c), n) || !cut_[rules::boundaryIndex(static_cast<Cell>(c), n)]) continue;
      if (part_[n] != parent && part_[n] != p && !in_[part_[n]]) order(part_[n], p);
    }
  }
  out_[p] = ++clock_;
}

std::vector<std::bitset<rules::kCellCount + 1>> farSidesOfNarrows(const rules::Board& board, Cell start) {
  const Ground ground(board);
  const std::vector<bool> alone = ground.bridges(-1);
  const std::bitset<rules::kCellCount + 1> all = ground.reach(start, -1, -1);
  std::vector<std::bitset<rules::kCellCount + 1>> far;
  for (int a = 0; a < static_cast<int>(ground.ends.size()); ++a) {
    if (alone[a]) continue;
    const std::vector<bool> then = ground.bridges(a);
    for (int b = a + 1; b < static_cast<int>(ground.ends.size()); ++b) {
      if (!then[b] || alone[b]) continue;
      const std::bitset<rules::kCellCount + 1> side = all & ~ground.reach(start, a, b);
      if (side.any() && std::find(far.begin(), far.end(), side) == far.end()) far.push_back(side);
    }
  }
  return far;
}

namespace {

struct Item {
  Cell cell;
  Colour colour;
  bool house;  // a house's drop point; otherwise a crate lying on the cell
};

bool delivers(const rules::Vehicle& v, Colour c) { return v.isWhite() || v.colour == c; }

// Remembered costs keyed by search state. The pad search asks for thousands of bounds, each
// visiting up to millions of states, so the table is open-addressed, kept between searches
// and emptied by bumping a generation instead of freeing its slots.
class StateMemo {
 public:
  void clear() {
    if (++generation_ == 0) {
      std::fill(slots_.begin(), slots_.end(), Slot{});
      generation_ = 1;
    }
    used_ = 0;
  }

  // Slots stay where they are until the table grows.
  std::size_t capacity() const { return slots_.size(); }

  // The slot for `key`: its value when `found`, else a fresh one to fill.
  int* find(std::uint64_t key, bool* found) {
    if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = index(key);
    while (slots_[i].generation == generation_) {
      if (slots_[i].key == key) {
        *found = true;
        return &slots_[i].value;
      }
      i = (i + 1) & (slots_.size() - 1);
    }
    *found = false;
    slots_[i].generation = generation_;
    slots_[i].key = key;
    ++used_;
    return &slots_[i].value;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;
    int value = 0;
  };

  std::size_t index(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & (slots_.size() - 1);
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1U << 12, old.size() * 2), Slot{});
    const std::uint32_t live = generation_;
    generation_ = 1;
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.generation != live) continue;
      bool found = false;
      *find(slot.key, &found) = slot.value;
    }
  }

  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
  std::size_t used_ = 0;
};

// The rests without sides, one word a state: the state in the low 43 bits, the rest in the
// next 12 (all ones for no way at all) and the generation in the top 9, so twice as many
// fit in the cache as in a StateMemo.
class FloorMemo {
 public:
  static constexpr int kNoWay = (1 << 12) - 1;

  // The rests depend on nothing but what `context` lists: the table is emptied only when that
  // differs from the last search's.
  void keepFor(std::vector<int> context) {
    if (context == context_) return;
    context_ = std::move(context);
    if (++generation_ == (1U << 9)) {
      std::fill(slots_.begin(), slots_.end(), 0);
      generation_ = 1;
    }
    used_ = 0;
  }

  std::size_t capacity() const { return slots_.size(); }

  // The slot for `key`, found or taken; its rest when `found`.
  std::uint64_t* find(std::uint64_t key, bool* found, int* rest) {
    if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = index(key);
    while ((slots_[i] >> 55) == generation_) {
      if ((slots_[i] & kKeyMask) == key) {
        *found = true;
        *rest = static_cast<int>((slots_[i] >> 43) & kNoWay);
        return &slots_[i];
      }
      i = (i + 1) & (slots_.size() - 1);
    }
    *found = false;
    slots_[i] = (static_cast<std::uint64_t>(generation_) << 55) | key;
    ++used_;
    return &slots_[i];
  }

  void set(std::uint64_t* slot, int rest) const {
    const std::uint64_t r = static_cast<std::uint64_t>(std::min(rest, kNoWay));
    *slot = (*slot & ~(static_cast<std::uint64_t>(kNoWay) << 43)) | (r << 43);
  }

 private:
  static constexpr std::uint64_t kKeyMask = (1ULL << 43) - 1;

  std::size_t index(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & (slots_.size() - 1);
  }

  void grow() {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1U << 12, old.size() * 2), 0);
    const std::uint64_t live = generation_;
    generation_ = 1;
    used_ = 0;
    for (std::uint64_t slot : old) {
      if ((slot >> 55) != live) continue;
      bool found = false;
      int rest = 0;
      std::uint64_t* to = find(slot & kKeyMask, &found, &rest);
      *to = (*to & (kKeyMask | (0x1FFULL << 55))) | (slot & (static_cast<std::uint64_t>(kNoWay) << 43));
    }
  }

  std::vector<std::uint64_t> slots_;
  std::uint64_t generation_ = 1;
  std::size_t used_ = 0;
  std::vector<int> context_;
};

// The cheapest order in which one vehicle can pick up and deliver its share: a search over
// (what is left, where it is, what it carries), remembered, so a share of a dozen stops stays
// quick.
//
// Keeping sides multiplies the states by five and the moves by four, so that search is led by
// the one without sides: its rest from any state is a floor under the rest with sides (a way
// that keeps sides is still a way). The side-keeping search then only looks into moves whose
// floor fits a budget, raising the budget from the floor at the start until a plan fits it.
class VehicleSearch {
 public:
  // `floorDist` gives the ways of the floor: with sides, any ways no longer than `dist`'s (the
  // plain ones serve both bounds, so the floors of one board are worked out once); without,
  // `dist` itself.
  VehicleSearch(const Distances& dist, const Distances& floorDist, const std::vector<Item>& items, Cell start,
                const Descent* descent, const std::vector<std::bitset<rules::kCellCount + 1>>* narrows,
                FloorMemo& floors, StateMemo& bounded, bool sides)
      : dist_(dist),
        items_(items),
        start_(start),
        descent_(descent),
        floors_(floors),
        bounded_(bounded),
        sides_(sides) {
    // Each narrow's far side as the stops in it; one stop alone is no order at all.
    if (narrows) {
      for (const auto& side : *narrows) {
        std::uint32_t stops = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) stops |= side.test(items_[i].cell) ? 1U << i : 0U;
        if (std::popcount(stops) >= 2 && std::find(far_.begin(), far_.end(), stops) == far_.end())
          far_.push_back(stops);
      }
    }
    if (sides_) legs_.assign(static_cast<std::size_t>(kStart + 1) * 5 * items_.size() * 4, -1);
    // Every search visits nearly every pair, so the shortest ways and the stops the descent
    // allows are looked up once here.
    const std::size_t n = items_.size();
    hops_.assign((n + 1) * n, Distances::kFar);
    open_.assign(n + 1, 0);
    for (std::size_t a = 0; a <= n; ++a) {
      const Cell from = a == n ? start_ : items_[a].cell;
      for (std::size_t i = 0; i < n; ++i) {
        hops_[a * n + i] = floorDist.between(from, items_[i].cell);
        if (!descent_ || descent_->allows(from, items_[i].cell)) open_[a] |= 1U << i;
      }
    }
  }

  // With `rng`, the order is any of the cheapest ones, at random; else the first found.
  int solve(std::uint32_t mask, std::vector<Cell>* order, std::mt19937_64* rng = nullptr) {
    // The floors depend on the stops, the ways between them, the order the descent allows and
    // the narrows: where those are as last time, so are the floors.
    std::vector<int> context(hops_.begin(), hops_.end());
    for (std::uint32_t o : open_) context.push_back(static_cast<int>(o));
    for (const Item& item : items_) context.push_back(static_cast<int>(item.colour) * 2 + item.house);
    context.push_back(-1);
    for (std::uint32_t f : far_) context.push_back(static_cast<int>(f));
    // What is done, and so which far sides have been seen, depends on the share.
    if (!far_.empty()) context.push_back(static_cast<int>(mask));
    floors_.keepFor(std::move(context));
    mask_ = mask;
    if (sides_) bounded_.clear();
    const int best = sides_ ? keepingSides(mask) : floor(mask, kStart, 0);
    if (order && best < Distances::kFar) {
      order->clear();
      std::uint32_t left = mask;
      int at = kStart;
      int side = kAnySide;
      std::uint32_t stack = 0;
      int want = best;
      while (left) {
        struct Choice {
          int item;
          int side;
          std::uint32_t stack;
          int step;
        };
        std::vector<Choice> cheapest;
        for (std::size_t i = 0; i < items_.size() && (rng || cheapest.empty()); ++i) {
          std::uint32_t next = 0;
          const std::uint32_t after = left & ~(1U << i);
          if (!allowed(left, at, stack, static_cast<int>(i), &next)) continue;
          for (int in = firstSide(); in < endSide(); ++in) {
            const int step = cost(at, side, static_cast<int>(i), in);
            if (step >= Distances::kFar) continue;
            const int need = want - step;
            // `want` is the least any move can give, so a rest within `need` is exactly `need`.
            const bool fits = sides_ ? need >= 0 && floor(after, static_cast<int>(i), next) <= need &&
                                           within(after, static_cast<int>(i), in, next, need) <= need
                                     : floor(after, static_cast<int>(i), next) == need;
            if (!fits) continue;
            cheapest.push_back({static_cast<int>(i), in, next, step});
            if (!rng) break;
          }
        }
        const Choice c = cheapest[rng ? std::uniform_int_distribution<std::size_t>(0, cheapest.size() - 1)(*rng) : 0];
        order->push_back(items_[c.item].cell);
        left &= ~(1U << c.item);
        at = c.item;
        side = c.side;
        stack = c.stack;
        want -= c.step;
      }
    }
    return best;
  }

 private:
  static constexpr int kStart = 31;
  // The side a vehicle came into a stop by, as an index into kDirections; none at the start,
  // and always none when sides are not kept.
  static constexpr int kAnySide = 4;
  int firstSide() const { return sides_ ? 0 : kAnySide; }
  int endSide() const { return sides_ ? 4 : kAnySide + 1; }

  // The cheapest way from `at`, come into by `side`, to item i, coming into it by `in`.
  int leg(int at, int side, int i, int in) const {
    int& known = legs_[((static_cast<std::size_t>(at) * 5 + side) * items_.size() + i) * 4 + in];
    if (known >= 0) return known;
    known = Distances::kFar;
    for (int out = 0; out < 4; ++out) {
      if (out != side) known = std::min(known, dist_.via(cellOf(at), rules::kDirections[out], items_[i].cell, rules::kDirections[in]));
    }
    return known;
  }

  int cost(int at, int side, int i, int in) const { return sides_ ? leg(at, side, i, in) : hop(at, i); }

  std::size_t row(int at) const { return at == kStart ? items_.size() : static_cast<std::size_t>(at); }
  int hop(int at, int i) const { return hops_[row(at) * items_.size() + static_cast<std::size_t>(i)]; }

  // The stack as 3-bit colours, bottom first, under a 2-bit height in the top bits.
  static int height(std::uint32_t stack) { return static_cast<int>(stack >> 12); }
  static Colour top(std::uint32_t stack) {
    return static_cast<Colour>((stack >> (3 * (height(stack) - 1))) & 7U);
  }

  Cell cellOf(int at) const { return at == kStart ? start_ : items_[at].cell; }

  // Whether item i may be handled next, from `at` with `stack`, and the stack after it.
  bool allowed(std::uint32_t left, int at, std::uint32_t stack, int i, std::uint32_t* next) const {
    if (!(left & open_[row(at)] & (1U << i))) return false;
    // Into a narrow's far side again, having been there before: its two boundaries are used.
    for (std::uint32_t f : far_) {
      if ((f >> i & 1U) && (at == kStart || !(f >> at & 1U)) && (mask_ & ~left & f)) return false;
    }
    const Item& item = items_[i];
    const int h = height(stack);
    if (item.house) {
      if (h == 0 || top(stack) != item.colour) return false;
      *next = (stack & ((1U << (3 * (h - 1))) - 1)) | (static_cast<std::uint32_t>(h - 1) << 12);
    } else {
      if (h >= 3) return false;
      *next = (stack & 0xFFFU) | (static_cast<std::uint32_t>(static_cast<int>(item.colour)) << (3 * h)) |
              (static_cast<std::uint32_t>(h + 1) << 12);
    }
    return true;
  }

  static std::uint64_t key(std::uint32_t left, int at, int side, std::uint32_t stack) {
    return (static_cast<std::uint64_t>(left) << 27) | (static_cast<std::uint64_t>(at) << 19) |
           (static_cast<std::uint64_t>(side) << 16) | stack;
  }

  // The cheapest rest over the shortest ways, sides not kept.
  int floor(std::uint32_t left, int at, std::uint32_t stack) {
    if (left == 0) return 0;
    bool found = false;
    int known = 0;
    const std::uint64_t k = (static_cast<std::uint64_t>(left) << 19) | (static_cast<std::uint64_t>(at) << 14) | stack;
    std::uint64_t* slot = floors_.find(k, &found, &known);
    if (found) return known == FloorMemo::kNoWay ? Distances::kFar : known;
    const std::size_t capacity = floors_.capacity();
    int best = Distances::kFar;
    for (std::uint32_t todo = left & open_[row(at)]; todo; todo &= todo - 1) {
      const int i = std::countr_zero(todo);
      std::uint32_t next = 0;
      if (!allowed(left, at, stack, i, &next)) continue;
      const int step = hop(at, i);
      if (step >= Distances::kFar) continue;
      const int r = floor(left & ~(1U << i), i, next);
      if (r < Distances::kFar) best = std::min(best, step + r);
    }
    // The searches below may have grown the table and moved the slot.
    if (floors_.capacity() != capacity) slot = floors_.find(k, &found, &known);
    floors_.set(slot, best);
    return best;
  }

  int keepingSides(std::uint32_t mask) {
    for (int budget = floor(mask, kStart, 0); budget < Distances::kFar;) {
      const int r = within(mask, kStart, kAnySide, 0, budget);
      if (r <= budget) return r;
      budget = r;
    }
    return Distances::kFar;
  }

  // The cheapest rest keeping sides, when it is at most `budget`; else a floor under it that
  // is above `budget`. The table holds exact rests as they are and floors as their complement.
  int within(std::uint32_t left, int at, int side, std::uint32_t stack, int budget) {
    if (left == 0) return 0;
    const std::uint64_t k = key(left, at, side, stack);
    bool found = false;
    int* slot = bounded_.find(k, &found);
    if (found) {
      if (*slot >= 0) return *slot;
      if (~*slot > budget) return ~*slot;
    }
    const std::size_t capacity = bounded_.capacity();
    int best = Distances::kFar;
    int above = Distances::kFar;
    for (std::uint32_t todo = left & open_[row(at)]; todo; todo &= todo - 1) {
      const int i = std::countr_zero(todo);
      std::uint32_t next = 0;
      if (!allowed(left, at, stack, i, &next)) continue;
      const std::uint32_t after = left & ~(1U << i);
      const int low = floor(after, i, next);
      if (low >= Distances::kFar) continue;
      for (int in = 0; in < 4; ++in) {
        const int step = leg(at, side, i, in);
        if (step >= Distances::kFar) continue;
        // Only a rest better than the best so far matters.
        const int limit = std::min(budget, best - 1) - step;
        if (low > limit) {
          above = std::min(above, step + low);
          continue;
        }
        const int r = within(after, i, in, next, limit);
        if (r <= limit) {
          best = step + r;
        } else {
          above = std::min(above, step + r);
        }
      }
    }
    const int result = best <= budget ? best : above;
    if (bounded_.capacity() != capacity) slot = bounded_.find(k, &found);
    *slot = result <= budget ? result : ~result;
    return result;
  }

  const Distances& dist_;
  const std::vector<Item>& items_;
  Cell start_;
  const Descent* descent_;
  FloorMemo& floors_;
  StateMemo& bounded_;
  bool sides_;
  mutable std::vector<int> legs_;  // leg() by (at, side, item, in); -1 not yet known
  std::vector<int> hops_;          // shortest ways by (at, item), the start last
  std::vector<std::uint32_t> far_;   // the stops on the far side of each narrow
  std::uint32_t mask_ = 0;           // the share being searched
  std::vector<std::uint32_t> open_;  // by at, the items the descent allows next
};

class Sharing {
 public:
  Sharing(const rules::Board& board, std::vector<Item> items, bool avoidItems, std::mt19937_64* rng, bool sides,
          bool narrows)
      : board_(board),
        items_(std::move(items)),
        rng_(rng),
        sides_(sides),
        narrows_(sides && narrows),
        truck_(board, false, avoidItems),
        copter_(board, true, avoidItems),
        plainTruck_(board, false),
        plainCopter_(board, true) {
    const int n = board.vehicleCount();
    share_.assign(items_.size(), -1);
    perColour_.assign(static_cast<std::size_t>(n) * 8, 0);
  }

  Bound run() {
    assign(0);
    Bound bound;
    if (best_ >= Distances::kFar) return bound;
    bound.feasible = true;
    bound.steps = best_;
    bound.sides = sides_;
    bound.visits.resize(board_.vehicles.size());
    bound.costs.assign(board_.vehicles.size(), 0);
    for (std::size_t v = 0; v < board_.vehicles.size(); ++v) {
      if (bestShare_[v]) bound.costs[v] = cost(static_cast<int>(v), bestShare_[v], &bound.visits[v]);
    }
    return bound;
  }

 private:
  // The tables for every search on this thread: they keep their slots from bound to bound.
  static FloorMemo& floors() {
    thread_local FloorMemo memo;
    return memo;
  }
  static StateMemo& bounded() {
    thread_local StateMemo memo;
    return memo;
  }

  int& balance(int v, Colour c) { return perColour_[static_cast<std::size_t>(v) * 8 + static_cast<int>(c)]; }

  int housesLeft(std::size_t from, Colour c) const {
    int count = 0;
    for (std::size_t k = from; k < items_.size(); ++k) count += items_[k].house && items_[k].colour == c;
    return count;
  }

  int cost(int v, std::uint32_t mask, std::vector<Cell>* order = nullptr) {
    if (mask == 0) return 0;
    const auto key = std::make_pair(v, mask);
    if (!order) {
      if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    }
    const rules::Vehicle& vehicle = board_.vehicles[v];
    std::optional<Descent> descent;
    if (vehicle.isCopter()) descent.emplace(board_, vehicle.start);
    std::vector<std::bitset<rules::kCellCount + 1>> narrows;
    if (vehicle.isCopter() && narrows_) narrows = farSidesOfNarrows(board_, vehicle.start);
    const Distances& ways = vehicle.isCopter() ? copter_ : truck_;
    const Distances& plain = vehicle.isCopter() ? plainCopter_ : plainTruck_;
    VehicleSearch search(ways, sides_ ? plain : ways, items_, vehicle.start, descent ? &*descent : nullptr, &narrows,
                         floors(), bounded(), sides_);
    const int c = search.solve(mask, order, order ? rng_ : nullptr);
    memo_[key] = c;
    return c;
  }

  void assign(std::size_t i) {
    const int n = board_.vehicleCount();
    if (i == items_.size()) {
      for (int v = 0; v < n; ++v) {
        for (int c = 0; c < 8; ++c) {
          if (perColour_[static_cast<std::size_t>(v) * 8 + c] != 0) return;
        }
      }
      std::vector<std::uint32_t> masks(n, 0);
      for (std::size_t k = 0; k < items_.size(); ++k) {
        if (share_[k] >= 0) masks[share_[k]] |= 1U << k;
      }
      int total = 0;
      for (int v = 0; v < n && total < best_; ++v) total += cost(v, masks[v]);
      if (total < best_) {
        best_ = total;
        bestShare_ = masks;
      }
      return;
    }
    const Item& item = items_[i];
    if (item.house) {
      // Crates come first, so every house is matched against crates already shared out.
      int owed = 0;
      for (int v = 0; v < n; ++v) owed += balance(v, item.colour);
      if (housesLeft(i + 1, item.colour) >= owed) {
        share_[i] = -1;  // a house nobody needs
        assign(i + 1);
      }
    }
    for (int v = 0; v < n; ++v) {
      if (!delivers(board_.vehicles[v], item.colour)) continue;
      if (item.house && balance(v, item.colour) <= 0) continue;
      share_[i] = v;
      balance(v, item.colour) += item.house ? -1 : 1;
      assign(i + 1);
      balance(v, item.colour) -= item.house ? -1 : 1;
    }
    share_[i] = -1;
  }

  const rules::Board& board_;
  std::vector<Item> items_;
  std::mt19937_64* rng_;
  bool sides_;
  bool narrows_;
  Distances truck_;
  Distances copter_;
  Distances plainTruck_;
  Distances plainCopter_;
  std::vector<int> share_;
  std::vector<int> perColour_;
  std::map<std::pair<int, std::uint32_t>, int> memo_;
  int best_ = Distances::kFar;
  std::vector<std::uint32_t> bestShare_;
};

}  // namespace

namespace {

Bound share(const rules::Board& board, bool avoidItems, std::mt19937_64* rng, bool sides, bool narrows) {
  std::vector<Item> items;
  for (int c = 1; c <= rules::kCellCount; ++c) {
    const rules::Tile& t = board.tile(static_cast<Cell>(c));
    if (t.groundCargo != Colour::None) items.push_back({static_cast<Cell>(c), t.groundCargo, false});
  }
  for (int c = 1; c <= rules::kCellCount; ++c) {
    const rules::Tile& t = board.tile(static_cast<Cell>(c));
    if (t.dropPoint.forced()) items.push_back({static_cast<Cell>(c), t.dropPoint.colour, true});
  }
  if (items.size() > 24) return {};  // beyond what a share mask holds
  return Sharing(board, std::move(items), avoidItems, rng, sides, narrows).run();
}

}  // namespace

Bound lowerBound(const rules::Board& board, bool sides, bool narrows) {
  return share(board, false, nullptr, sides, narrows);
}
Bound avoidingBound(const rules::Board& board, std::mt19937_64* rng, bool sides, bool narrows) {
  return share(board, true, rng, sides, narrows);
}

}  // namespace zembrio::levelgen
