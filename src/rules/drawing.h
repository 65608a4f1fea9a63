#pragma once
// What a finger entering a cell does to the selected vehicle's route. The touch layer
// turns events into a target cell; these functions decide and apply, from the board
// alone, so drawing, hint checks and tests agree.

#include <optional>

#include "rules/board.h"

namespace zembrio::rules {

enum class DrawKind : std::uint8_t {
  Nothing,  // the move breaks a rule; the route stays as it is
  BackOne,  // back onto the previous cell: the last line goes
  BackTwo,  // a fast swipe back over one cell: two lines go
  Fill,     // a skipped cell: `middle`, then `target`, are appended
  Step,     // an adjacent step: `target` is appended
};

struct DrawDecision {
  DrawKind kind = DrawKind::Nothing;
  Cell middle = kNoCell;
  Cell target = kNoCell;
  bool operator==(const DrawDecision&) const = default;
};

// Whether the vehicle may enter this cell at all (trucks need road).
bool mayEnter(const Board& board, int vehicle, Cell cell);

// Whether the route may pass from `from` to its 4-neighbour `to` now: the vehicle may
// enter `to` and both facing sides are open.
bool canStep(const Board& board, int vehicle, Cell from, Cell to);

// The first drawing rule that applies when the finger enters `target`.
DrawDecision decideDraw(const Board& board, int vehicle, Cell target);

// Carries out a decision made on this same board.
void applyDraw(Board& board, int vehicle, const DrawDecision& decision);

// A finger over a tile that is not road turns into a step from the route end toward
// it: (dx, dy) is the finger's offset from the route end's centre, `near` and `far`
// the two sensitivity distances (far > near), all in the same units. Returns the
// cell to draw to, or `touched` when no step qualifies.
Cell retarget(const Board& board, int vehicle, Cell touched, double dx, double dy, double far, double near);

// The route tap: cuts the route back so that its last line on `cell` is its last
// line. A route with no line on that cell is left alone. Returns the lines removed.
int cutBack(Board& board, int vehicle, Cell cell);

// The vehicle a touch that begins on `cell` selects: the one standing there (the last
// in run order), else the first whose neighbour the cell is, if no route line lies on
// it. -1 when none.
int vehicleForTouch(const Board& board, Cell cell);

// The first vehicle in run order with a route line on `cell`, or -1.
int firstVehicleWithLineOn(const Board& board, Cell cell);

// Where another vehicle will stand when the selected one reaches its route end: the
// end of its own line min(k, n), or its start cell when its route is empty. None when
// the selected route is empty.
struct Ghost {
  Cell cell = kNoCell;
  Direction facing = Direction::None;
  bool operator==(const Ghost&) const = default;
};
std::optional<Ghost> ghostOf(const Board& board, int selected, int other);

}  // namespace zembrio::rules
