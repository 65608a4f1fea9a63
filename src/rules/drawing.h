#pragma once
// What a finger entering a cell does to the selected vehicle's route. The touch layer
// turns events into a target cell; these functions decide and apply, from the board
// alone, so drawing, hint checks and tests agree.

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

}  // namespace zembrio::rules
