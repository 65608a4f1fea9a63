/*
 * Turns a touched cell into a change of one vehicle's route. A touch off the road can first be
 * moved by retarget to a cell beside the route end; decideDraw then picks a single decision
 * without changing the board, and applyDraw carries it out. The decision is not checked again, so
 * the board must stay the same between the two. Only applyDraw and cutBack change the board, both
 * through the route helpers.
 */
#include "rules/drawing.h"

#include <algorithm>
#include <cstdlib>

#include "rules/routes.h"

namespace zembrio::rules {
namespace {

// Direction of a one-cell move along a row or a column, by row and column difference.
Direction axisDirection(int rowDelta, int columnDelta) {
  // Rows grow downward, so a negative difference is Up. Rows are tested first, so callers pass one
  // difference as zero.
  if (rowDelta < 0) return Direction::Up;
  if (rowDelta > 0) return Direction::Down;
  if (columnDelta < 0) return Direction::Left;
  if (columnDelta > 0) return Direction::Right;
  return Direction::None;
}

// A step uses two sides: for a move Right, the Right side of `from` and the Left side of `to`.
bool sidesAllow(const Board& board, Cell from, Cell to, Direction d) {
  return board.tile(from).isOpen(d) && board.tile(to).isOpen(opposite(d));
}

// A fill path end -> middle -> target; every side it uses must be open, the end's own
// side included, so no route leaves a cell through a wall or a spent side.
bool fillPasses(const Board& board, int vehicle, Cell end, Direction first, Direction second) {
  const Cell middle = neighbour(end, first);
  const Cell target = middle == kNoCell ? kNoCell : neighbour(middle, second);
  // A missing middle also makes the target missing, so one test covers both. The vehicle's own
  // start cell may not be filled in as the middle.
  if (target == kNoCell || middle == board.vehicles[vehicle].start) return false;
  // Only the middle is tested here; decideDraw has already done so for the target.
  if (!mayEnter(board, vehicle, middle)) return false;
  return sidesAllow(board, end, middle, first) && sidesAllow(board, middle, target, second);
}

}  // namespace

bool mayEnter(const Board& board, int vehicle, Cell cell) {
  // A copter passes for any cell on the board. What keeps it off water and houses is sidesAllow,
  // as their sides are loaded closed.
  return isCell(cell) && (board.vehicles[vehicle].isCopter() || board.tile(cell).isRoad);
}

bool canStep(const Board& board, int vehicle, Cell from, Cell to) {
  const Direction d = stepDirection(from, to);
  return d != Direction::None && mayEnter(board, vehicle, to) && sidesAllow(board, from, to, d);
}

// Moves back are tested before any drawing, so a finger returning along the route shortens it.
// With 5 lines the end is route[4], and two steps back is route[2], which is n - 3.
DrawDecision decideDraw(const Board& board, int vehicle, Cell target) {
  if (vehicle < 0 || vehicle >= board.vehicleCount() || !mayEnter(board, vehicle, target)) return {};
  const auto& route = board.routes[vehicle];
  const int n = static_cast<int>(route.size());
  const Cell start = board.vehicles[vehicle].start;
  // The start cell is not stored in the route, so with a single line it has to be compared
  // separately.
  if (n > 0 && (target == routeBeforeEnd(board, vehicle) || (target == start && n == 1))) {
    return {DrawKind::BackOne, kNoCell, target};
  }
  // Three lines or fewer never take two steps back (the jump is judged as a move).
  if (n > 3 && target == route[n - 3]) return {DrawKind::BackTwo, kNoCell, target};

  const Cell end = routeEnd(board, vehicle);
  const int rowDelta = cellRow(target) - cellRow(end);
  const int columnDelta = cellColumn(target) - cellColumn(end);
  // A diagonal has two possible middles, and the horizontal move is tried first. From 61 to 73
  // that is 62, then 72 if the way over 62 is barred.
  if (std::abs(rowDelta) == 1 && std::abs(columnDelta) == 1) {
    const Direction horizontal = axisDirection(0, columnDelta);
    const Direction vertical = axisDirection(rowDelta, 0);
    if (fillPasses(board, vehicle, end, horizontal, vertical)) {
      return {DrawKind::Fill, neighbour(end, horizontal), target};
    }
    if (fillPasses(board, vehicle, end, vertical, horizontal)) {
      return {DrawKind::Fill, neighbour(end, vertical), target};
    }
    return {};
  }
  // Two cells along a row or column: halving the difference gives the direction, so from 61 to 63
  // the middle is 62.
  if ((std::abs(rowDelta) == 2 && columnDelta == 0) || (rowDelta == 0 && std::abs(columnDelta) == 2)) {
    const Direction d = axisDirection(rowDelta / 2, columnDelta / 2);
    if (fillPasses(board, vehicle, end, d, d)) return {DrawKind::Fill, neighbour(end, d), target};
    return {};
  }
  // Targets farther away, or the route end itself, fail here because stepDirection finds no
  // direction for them.
  if (canStep(board, vehicle, end, target)) return {DrawKind::Step, kNoCell, target};
  return {};
}

void applyDraw(Board& board, int vehicle, const DrawDecision& decision) {
  switch (decision.kind) {
    case DrawKind::Nothing:
      break;
    case DrawKind::BackOne:
      removeLastRouteLine(board, vehicle);
      break;
    case DrawKind::BackTwo:
      removeLastRouteLine(board, vehicle);
      removeLastRouteLine(board, vehicle);
      break;
    case DrawKind::Fill:
      // The middle must go first, since the target adjoins it and not the route end.
      appendRouteLine(board, vehicle, decision.middle);
      appendRouteLine(board, vehicle, decision.target);
      break;
    case DrawKind::Step:
      appendRouteLine(board, vehicle, decision.target);
      break;
  }
}

Cell retarget(const Board& board, int vehicle, Cell touched, double dx, double dy, double far, double near) {
  if (vehicle < 0 || vehicle >= board.vehicleCount() || (isCell(touched) && board.tile(touched).isRoad)) {
    return touched;
  }
  const double ax = std::abs(dx);
  const double ay = std::abs(dy);
  // An axis counts when its offset passes `far`, or when both pass `near`. With near 10 and far
  // 30, an offset of (20, -15) allows Right and Up, while (20, 5) allows neither.
  const bool horizontal = ax > far || (ax > near && ay > near);
  const bool vertical = ay > far || (ay > near && ax > near);
  const Direction across = dx > 0 ? Direction::Right : dx < 0 ? Direction::Left : Direction::None;
  const Direction upDown = dy > 0 ? Direction::Down : dy < 0 ? Direction::Up : Direction::None;
  Direction choices[2] = {Direction::None, Direction::None};
  // The longer offset gets the first choice; the other axis is a fallback for when that cell does
  // not suit.
  if (ay <= ax) {
    if (horizontal) choices[0] = across;
    if (horizontal && vertical) choices[1] = upDown;
  } else {
    if (vertical) choices[0] = upDown;
    if (vertical && horizontal) choices[1] = across;
  }
  const bool copter = board.vehicles[vehicle].isCopter();
  const Cell end = routeEnd(board, vehicle);
  for (const Direction d : choices) {
    // An unused choice is None, for which neighbour gives kNoCell, so it is skipped.
    const Cell n = neighbour(end, d);
    if (n == kNoCell) continue;
    const Tile& t = board.tile(n);
    // Looks only at the kind of tile; whether the sides are open is left to decideDraw.
    if (t.isRoad || (copter && t.material == Material::Grass)) return n;
  }
  return touched;
}

int cutBack(Board& board, int vehicle, Cell cell) {
  if (vehicle < 0 || vehicle >= board.vehicleCount()) return 0;
  const auto& route = board.routes[vehicle];
  // Searches from the end, so a route that crosses the cell twice keeps the longer part. For 50,
  // 61, 62, 51, 50, 49 a tap on 50 keeps five lines and removes one.
  int keep = static_cast<int>(route.size());
  while (keep > 0 && route[keep - 1] != cell) --keep;
  if (keep == 0) return 0;
  int removed = 0;
  while (static_cast<int>(route.size()) > keep && removeLastRouteLine(board, vehicle)) ++removed;
  return removed;
}

int vehicleForTouch(const Board& board, Cell cell) {
  if (!isCell(cell)) return -1;
  if (const int standing = vehicleAt(board, cell); standing >= 0) return standing;
  // A cell with a line on it selects nothing by nearness, though a vehicle standing there was
  // already returned above.
  if (board.tile(cell).line != 0) return -1;
  for (int v = 0; v < board.vehicleCount(); ++v) {
    if (stepDirection(board.vehicles[v].start, cell) != Direction::None) return v;
  }
  return -1;
}

int firstVehicleWithLineOn(const Board& board, Cell cell) {
  for (int v = 0; v < board.vehicleCount(); ++v) {
    for (const Cell c : board.routes[v]) {
      if (c == cell) return v;
    }
  }
  return -1;
}

std::optional<Ghost> ghostOf(const Board& board, int selected, int other) {
  if (selected < 0 || selected >= board.vehicleCount() || other < 0 || other >= board.vehicleCount() ||
      other == selected) {
    return std::nullopt;
  }
  const int k = static_cast<int>(board.routes[selected].size());
  if (k == 0) return std::nullopt;
  const auto& route = board.routes[other];
  if (route.empty()) return Ghost{board.vehicles[other].start, board.vehicles[other].facing()};
  // Takes the other vehicle's cell after the same number of lines, or its last if it has fewer.
  // With k = 5, a route of 8 gives index 4 and a route of 3 gives index 2.
  const int j = std::min(k, static_cast<int>(route.size())) - 1;
  return Ghost{route[j], lineDirection(board, other, j)};
}

}  // namespace zembrio::rules
