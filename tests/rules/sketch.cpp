/*
 * Turns a text drawing into a Board for the rules tests, and move strings into cell lists. The
 * drawing is first copied into a flat grid indexed by cell number, then read in three passes:
 * tiles and road shapes, drop points under houses, vehicles. The order matters, because shapes
 * look at neighbouring characters and a drop point needs the road below its house to be set
 * already. Bad input throws std::invalid_argument, which ends the test at the drawing.
 */
#include "sketch.h"

#include <stdexcept>

namespace zembrio::rules::testing {
namespace {

Shape shapeFromSides(SideMask m) {
  for (int s = 0; s <= static_cast<int>(Shape::Right); ++s) {
    if (sidesOf(static_cast<Shape>(s)) == m) return static_cast<Shape>(s);
  }
  return Shape::None;
}

// Crates, vehicles, bridges and buttons all lie on road, so their characters join up with
// neighbouring roads just as '#' does.
bool isRoadChar(char ch) {
  const std::string_view road = "#-|rgby123456789ocOCunUN";
  return road.find(ch) != std::string_view::npos;
}

Colour houseColour(char ch) {
  switch (ch) {
    case 'R':
    case 'r':
      return Colour::Red;
    case 'G':
    case 'g':
      return Colour::Green;
    case 'B':
    case 'b':
      return Colour::Blue;
    case 'Y':
    case 'y':
      return Colour::Yellow;
    default:
      return Colour::None;
  }
}

}  // namespace

Board sketch(const std::vector<std::string>& rows, const SketchOptions& options) {
  // Cells count from 1, so slot 0 is spare. Text beyond the board's width or height is dropped
  // silently.
  std::vector<char> grid(kCellCount + 1, '.');
  for (int r = 0; r < static_cast<int>(rows.size()) && r < kGridHeight; ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()) && c < kGridWidth; ++c) {
      grid[cellOf(r + 1, c + 1)] = rows[r][c];
    }
  }
  Board board;
  board.hoverWorld = options.hoverWorld;
  board.maxPlayerDropPoints = options.maxPlayerDropPoints;
  // The sides a '-' or '|' insists on, or -1 where the neighbours decide.
  auto fixedSides = [&](Cell c) -> int {
    if (grid[c] == '-') return kSideLeft | kSideRight;
    if (grid[c] == '|') return kSideUp | kSideDown;
    return -1;
  };
  for (Cell c = 1; c <= kCellCount; ++c) {
    const char ch = grid[c];
    Tile& t = board.tile(c);
    if (isRoadChar(ch)) {
      t.material = Material::Road;
      t.isRoad = true;
      SideMask sides = 0;
      if (fixedSides(c) >= 0) {
        sides = static_cast<SideMask>(fixedSides(c));
      } else {
        for (Direction d : kDirections) {
          const Cell n = neighbour(c, d);
          if (n == kNoCell || !isRoadChar(grid[n])) continue;
          // A fixed neighbour joins only if it has a side facing this cell: a '#' left of a '-'
          // opens to the right, but a '#' above it gets no downward side.
          if (fixedSides(n) >= 0 && (fixedSides(n) & sideOf(opposite(d))) == 0) continue;
          sides |= sideOf(d);
        }
      }
      t.shape = shapeFromSides(sides);
      t.isCrossing = t.shape == Shape::Cross;
    } else if (ch == '~') {
      t.material = Material::Water;
    } else if (ch == '_') {
      t.material = Material::Grass2;
    } else if (houseColour(ch) != Colour::None) {
      t.material = Material::House;
      t.houseColour = houseColour(ch);
    } else if (ch != '.') {
      throw std::invalid_argument(std::string("sketch: unknown cell character ") + ch);
    }
    // houseColour takes both cases, so the case decides: 'r' is road with a red crate, 'R' a red
    // house.
    if (ch >= 'a' && ch <= 'z' && houseColour(ch) != Colour::None) t.groundCargo = houseColour(ch);
    if (ch == 'o' || ch == 'c' || ch == 'O' || ch == 'C') {
      t.bridgeColour = (ch == 'o' || ch == 'c') ? KeyColour::Violet : KeyColour::Pink;
      t.bridgeOpen = ch == 'o' || ch == 'O';
    }
    if (ch == 'u' || ch == 'n' || ch == 'U' || ch == 'N') {
      t.buttonColour = (ch == 'u' || ch == 'n') ? KeyColour::Violet : KeyColour::Pink;
      t.buttonUp = ch == 'u' || ch == 'U';
    }
  }
  // Needs its own pass: the cell below has a higher number, so its isRoad was not yet set when the
  // house was read. Houses in the bottom row get no drop point.
  for (Cell c = 1; c <= kCellCount; ++c) {
    Tile& t = board.tile(c);
    if (t.material == Material::House && c + kGridWidth <= kCellCount &&
        board.tile(static_cast<Cell>(c + kGridWidth)).isRoad) {
      board.tile(static_cast<Cell>(c + kGridWidth)).dropPoint = {DropPointKind::Level, t.houseColour};
    }
  }
  openLoadedSides(board);
  for (Cell c = 1; c <= kCellCount; ++c) {
    const char ch = grid[c];
    if (ch < '1' || ch > '9') continue;
    // The digit only picks the entry, '1' being index 0; vehicles are added in cell order, so a 2
    // drawn above a 1 goes in first. Entries without a digit are ignored.
    const auto index = static_cast<std::size_t>(ch - '1');
    if (index >= options.vehicles.size()) throw std::invalid_argument("sketch: a vehicle digit with no entry in `vehicles`");
    Vehicle v;
    v.start = c;
    v.colour = options.vehicles[index].colour;
    v.cargo = options.vehicles[index].cargo;
    if (addVehicle(board, v) < 0) throw std::invalid_argument("sketch: too many vehicles");
  }
  return board;
}

// The start cell is left out: "RRU" from (3, 2) gives (3, 3), (3, 4), (2, 4). A letter other than
// U, D or L counts as right.
std::vector<Cell> walk(Cell start, std::string_view moves) {
  std::vector<Cell> cells;
  Cell c = start;
  for (const char m : moves) {
    const Direction d = m == 'U'   ? Direction::Up
                        : m == 'D' ? Direction::Down
                        : m == 'L' ? Direction::Left
                                   : Direction::Right;
    c = neighbour(c, d);
    if (c == kNoCell) throw std::invalid_argument("walk: off the board");
    cells.push_back(c);
  }
  return cells;
}

std::vector<SideMask> openSides(const Board& board) {
  std::vector<SideMask> sides;
  for (Cell c = 1; c <= kCellCount; ++c) sides.push_back(board.tile(c).open);
  return sides;
}

}  // namespace zembrio::rules::testing
