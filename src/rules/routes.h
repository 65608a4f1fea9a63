#pragma once
// Route lines and the side bookkeeping they do on the board. A route is the list of
// cells a vehicle enters after its start cell; each line closes the two sides it uses
// of the cell before it once the route goes on, so a cell is passed at most once
// through each pair of its sides.

#include "rules/board.h"

namespace zembrio::rules {

// The route end (`lastLineId`): the last line's cell, or the start cell for an empty route.
Cell routeEnd(const Board& board, int vehicle);
// The cell before the route end (`lastLastLineId`): the start cell for a one-line route,
// kNoCell for an empty one.
Cell routeBeforeEnd(const Board& board, int vehicle);

// Move direction into line `index` (0-based), from the cell before it. Every line,
// the first included, takes it from the cells: -1 left, +1 right, +11 down, else up.
Direction lineDirection(const Board& board, int vehicle, int index);
// The arrow shape of a line: its move direction while it is the route's last, else the
// straight piece or corner it bends into.
Shape lineShape(const Board& board, int vehicle, int index);

// The shape the previous line takes when a line in direction `next` follows it.
Shape bendShape(Direction previous, Direction next);

// Drawing can spend each side once, which keeps a drawn route far below this; only a
// replayed record could go on, and it is cut here so a run always ends.
inline constexpr int kMaxRouteLines = 1024;

// One more line for the vehicle. Makes no adjacency or side test (the drawing rules
// make them first; a hint replay takes its cells as they are), but a truck refuses a
// cell that is not road, and no route grows past kMaxRouteLines. Returns whether a
// line was added.
bool appendRouteLine(Board& board, int vehicle, Cell cell);

// Undoes the vehicle's last line and its side bookkeeping. False when the route is empty.
bool removeLastRouteLine(Board& board, int vehicle);

// Removes every line of the vehicle's route, last first.
void eraseRoute(Board& board, int vehicle);
void removeAllRoutes(Board& board);

}  // namespace zembrio::rules
