/*
 * Plays a hint against a board, either at once on a copy or as a list of player actions.
 * replayHint goes on after a fault, so its board shows the whole drawing while the problem text
 * tells of the first fault only. hintActions checks no drawing rules and just lists what to do.
 */
#include "rules/hint_replay.h"

#include "rules/drawing.h"
#include "rules/routes.h"

namespace zembrio::rules {

HintReplay replayHint(const Board& board, const HintRecord& hint) {
  HintReplay replay{board, true, {}};
  Board& b = replay.board;
  // Only the first call has an effect, so callers may report freely and carry on. Slot and index
  // count from 0 but are shown from 1; index -1 means the fault belongs to no single line.
  auto fault = [&](int slot, int index, const std::string& what) {
    if (!replay.legal) return;
    replay.legal = false;
    replay.problem =
        "vehicle " + std::to_string(slot + 1) + " (cell " + std::to_string(hint.hintCarId[slot]) + ")";
    if (index >= 0) replay.problem += ", line " + std::to_string(index + 1);
    replay.problem += ": " + what;
  };
  removeAllRoutes(b);
  for (int slot = 0; slot < kHintVehicles; ++slot) {
    const int id = hint.hintCarId[slot];
    const auto& cells = hint.linesCar[slot];
    // The game takes the last vehicle standing on that cell.
    const int vehicle = isCell(id) ? vehicleAt(b, static_cast<Cell>(id)) : -1;
    if (vehicle < 0) {
      if (id != 0) fault(slot, -1, "no vehicle starts there");
      if (!cells.empty()) fault(slot, -1, "a route for no vehicle");
      // The game passes over the first vehicle's cells, but ends the replay at a
      // later vehicle it cannot find.
      if (slot == 0) continue;
      // Whatever the remaining slots hold is lost with the break below. With ids 57, 0, 60 the
      // empty second slot is no fault in itself, but the third is reported as never drawn.
      for (int later = slot + 1; later < kHintVehicles; ++later) {
        if (hint.hintCarId[later] != 0 || !hint.linesCar[later].empty()) fault(later, -1, "never drawn");
      }
      break;
    }
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (!isCell(cells[i])) {
        fault(slot, i, "cell " + std::to_string(cells[i]) + " is off the board");
        continue;
      }
      const Cell cell = static_cast<Cell>(cells[i]);
      const Cell end = routeEnd(b, vehicle);
      // A refused step is a fault, yet the cell is still handed to appendRouteLine, so later cells
      // are judged from wherever the route then ends.
      if (decideDraw(b, vehicle, cell).kind != DrawKind::Step) {
        fault(slot, i,
              "cell " + std::to_string(cell) + " is not a step the drawing takes from cell " +
                  std::to_string(end));
      }
      if (!appendRouteLine(b, vehicle, cell)) fault(slot, i, "cell " + std::to_string(cell) + " is not road");
    }
  }
  return replay;
}

std::vector<Action> hintActions(const Board& board, const HintRecord& hint) {
  std::vector<Action> actions;
  for (int v = 0; v < board.vehicleCount(); ++v) {
    if (!board.routes[v].empty()) actions.push_back({ActionKind::EraseRoute, v, kNoCell});
  }
  for (int slot = 0; slot < kHintVehicles; ++slot) {
    const int id = hint.hintCarId[slot];
    const int vehicle = isCell(id) ? vehicleAt(board, static_cast<Cell>(id)) : -1;
    // Unlike replayHint, a missing vehicle does not end the list: later slots still add their
    // actions.
    if (vehicle < 0) continue;
    for (const int cell : hint.linesCar[slot]) {
      // An off-board cell becomes kNoCell instead of being left out, so each cell of a found
      // vehicle has its action.
      actions.push_back({ActionKind::AppendCell, vehicle, isCell(cell) ? static_cast<Cell>(cell) : kNoCell});
    }
  }
  return actions;
}

}  // namespace zembrio::rules
