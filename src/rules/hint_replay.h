#pragma once
// Replays a stored solution as the game does: every route is removed, then each hint
// vehicle's cells are appended one by one, and each cell is checked against the drawing
// rules, so a hint that the game would draw through a wall is caught.

#include <string>
#include <vector>

#include "rules/actions.h"
#include "rules/board.h"
#include "rules/level_record.h"

namespace zembrio::rules {

struct HintReplay {
  Board board;          // the board with the hint's routes drawn as the game draws them
  bool legal = true;    // every cell was an adjacent step the drawing rules accept
  std::string problem;  // the first fault: "vehicle 2 (cell 57), line 4: ..."
};

HintReplay replayHint(const Board& board, const HintRecord& hint);

// The same solution as player actions: erase every drawn route, then append the hint's
// cells vehicle by vehicle. Applied one by one through applyAction, every action of a
// legal hint is allowed. A vehicle the board lacks contributes nothing.
std::vector<Action> hintActions(const Board& board, const HintRecord& hint);

}  // namespace zembrio::rules
