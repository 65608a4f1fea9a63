#include "rules/routes.h"

namespace zembrio::rules {
namespace {

// Expects neighbouring cells: 57 to 58 is Right and 57 to 68 is Down, while any difference not
// listed, -11 included, falls to Up.
Direction directionFromCells(Cell from, Cell to) {
  switch (static_cast<int>(to) - static_cast<int>(from)) {
    case -1:
      return Direction::Left;
    case 1:
      return Direction::Right;
    case kGridWidth:
      return Direction::Down;
    default:
      return Direction::Up;
  }
}

Shape directionShape(Direction d) {
  switch (d) {
    case Direction::Up:
      return Shape::Up;
    case Direction::Down:
      return Shape::Down;
    case Direction::Left:
      return Shape::Left;
    case Direction::Right:
      return Shape::Right;
    case Direction::None:
      break;
  }
  return Shape::None;
}

Cell cellBefore(const Board& board, int vehicle, int index) {
  return index == 0 ? board.vehicles[vehicle].start : board.routes[vehicle][index - 1];
}

}  // namespace

Cell routeEnd(const Board& board, int vehicle) {
  const auto& route = board.routes[vehicle];
  return route.empty() ? board.vehicles[vehicle].start : route.back();
}

Cell routeBeforeEnd(const Board& board, int vehicle) {
  const auto& route = board.routes[vehicle];
  if (route.empty()) return kNoCell;
  return cellBefore(board, vehicle, static_cast<int>(route.size()) - 1);
}

Direction lineDirection(const Board& board, int vehicle, int index) {
  return directionFromCells(cellBefore(board, vehicle, index), board.routes[vehicle][index]);
}

// A corner stands for the two sides it joins, not the driving sense: Right then Up and Down then
// Left both join left and top, so both give Corner3. A reversal counts as straight.
Shape bendShape(Direction previous, Direction next) {
  using D = Direction;
  if (previous == D::Right || previous == D::Left) {
    if (next == D::Up) return previous == D::Right ? Shape::Corner3 : Shape::Corner4;
    if (next == D::Down) return previous == D::Right ? Shape::Corner2 : Shape::Corner1;
    return Shape::Horizontal;
  }
  if (previous == D::Up || previous == D::Down) {
    if (next == D::Left) return previous == D::Up ? Shape::Corner2 : Shape::Corner3;
    if (next == D::Right) return previous == D::Up ? Shape::Corner1 : Shape::Corner4;
    return Shape::Vertical;
  }
  return Shape::None;
}

Shape lineShape(const Board& board, int vehicle, int index) {
  const Direction moved = lineDirection(board, vehicle, index);
  if (index + 1 >= static_cast<int>(board.routes[vehicle].size())) return directionShape(moved);
  return bendShape(moved, lineDirection(board, vehicle, index + 1));
}

// All refusals come before the first change, so false leaves the board as it was.
bool appendRouteLine(Board& board, int vehicle, Cell cell) {
  if (vehicle < 0 || vehicle >= board.vehicleCount() || !isCell(cell)) return false;
  Vehicle& v = board.vehicles[vehicle];
  if (!v.isCopter() && !board.tile(cell).isRoad) return false;
  auto& route = board.routes[vehicle];
  if (static_cast<int>(route.size()) >= kMaxRouteLines) return false;
  // Added before the direction is taken, because lineDirection reads the cell from the route.
  route.push_back(cell);
  const int index = static_cast<int>(route.size()) - 1;
  const Direction moved = lineDirection(board, vehicle, index);
  if (index == 0) {
    v.startDirection = moved;
  } else {
    // The previous line bends: both sides it uses of its cell are spent.
    const Direction previous = lineDirection(board, vehicle, index - 1);
    // Right then Up closes the left and top sides. The new cell keeps its own sides until a
    // further line follows.
    board.tile(route[index - 1]).open &= static_cast<SideMask>(~sidesOf(bendShape(previous, moved)));
  }
  ++board.tile(cell).line;
  return true;
}

bool removeLastRouteLine(Board& board, int vehicle) {
  if (vehicle < 0 || vehicle >= board.vehicleCount()) return false;
  auto& route = board.routes[vehicle];
  if (route.empty()) return false;
  const int index = static_cast<int>(route.size()) - 1;
  Tile& here = board.tile(route[index]);
  if (index > 0) {
    // Reopen the two facing sides between the previous line's cell and this one, as
    // read from the previous line's bend. A side the loaded board did not have stays
    // closed, so no undo can open a wall.
    Tile& previousTile = board.tile(route[index - 1]);
    const Direction previous = lineDirection(board, vehicle, index - 1);
    const Shape bent = bendShape(previous, lineDirection(board, vehicle, index));
    Direction out = Direction::None;  // the previous cell's side toward this one
    // The shape and the previous direction together give back the move into this cell: Corner1
    // comes from Up then Right or Left then Down, so a previous Up means Right.
    switch (bent) {
      case Shape::Horizontal:
        out = previous;
        break;
      case Shape::Vertical:
        out = previous;
        break;
      case Shape::Corner1:
        out = previous == Direction::Up ? Direction::Right : Direction::Down;
        break;
      case Shape::Corner2:
        out = previous == Direction::Up ? Direction::Left : Direction::Down;
        break;
      case Shape::Corner3:
        out = previous == Direction::Down ? Direction::Left : Direction::Up;
        break;
      case Shape::Corner4:
        out = previous == Direction::Down ? Direction::Right : Direction::Up;
        break;
      default:
        break;
    }
    const SideMask hereSide = sideOf(opposite(out));
    const SideMask previousSide = sideOf(out);
    here.open |= static_cast<SideMask>(hereSide & here.openOriginal);
    // The previous cell's entry side returns only when its own line is removed. With start 57 and
    // route 58, 59, undoing 59 gives 58 its right side and undoing 58 its left, where the level
    // has them.
    previousTile.open |= static_cast<SideMask>(previousSide & previousTile.openOriginal);
  } else {
    // The first line's cell gets its entry side back from the sides as loaded, for
    // whichever vehicle owns the route; it never gains a side the level lacks.
    const SideMask entry = sideOf(opposite(lineDirection(board, vehicle, 0)));
    // Replaces just the entry bit with its loaded value and keeps the other bits as they are.
    here.open = static_cast<SideMask>((here.open & ~entry) | (here.openOriginal & entry));
  }
  if (here.line > 0) --here.line;
  // Popped last, since the directions above are read with this line still in the route.
  route.pop_back();
  return true;
}

// Each success shortens the route by one, so the loop ends; an empty route or an invalid vehicle
// index stops it at once.
void eraseRoute(Board& board, int vehicle) {
  while (removeLastRouteLine(board, vehicle)) {
  }
}

void removeAllRoutes(Board& board) {
  for (int v = 0; v < board.vehicleCount(); ++v) eraseRoute(board, v);
}

}  // namespace zembrio::rules
