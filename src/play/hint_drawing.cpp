// A stored solution drawn onto the board: the same actions and the same display steps as a
// finger's lines, only without the finger. The rules decide every cell.
#include "board/level.h"
#include "core/game_screen.h"
#include "play/play.h"
#include "rules/routes.h"

namespace zembrio::play {

void Play::clearForHint() {
  if (!loaded()) return;
  // After a failed run the board still shows its end; a stop puts the vehicles home first.
  if (state().phase != rules::Phase::Drawing) rules::applyAction(state(), {rules::ActionKind::Stop});
  const rules::Board& b = board();
  for (int v = 0; v < b.vehicleCount(); ++v) {
    rules::applyAction(state(), {rules::ActionKind::EraseRoute, v, rules::kNoCell});
    syncArrows(v);
    setStartArrow(v, false, 0);
  }
  // Hints are solved without the player's drop points, so none may stay in the way.
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    rules::applyAction(state(), {rules::ActionKind::RemoveDropPoint, -1, static_cast<rules::Cell>(cell)});
  }
  resetBoardLooks();
  clearDoubleClick();
  exitLineEditMode();
  selected_ = -1;
  updateStepCounter();
}

void Play::selectForHint(int vehicle) {
  if (!loaded() || vehicle < 0 || vehicle >= board().vehicleCount()) {
    selected_ = -1;
    return;
  }
  if (selected_ != vehicle) selectVehicle(vehicle);
}

bool Play::appendRouteLine(int cell) {
  if (!loaded() || selected_ < 0 || !rules::isCell(cell)) return false;
  const int v = selected_;
  const rules::Action append{rules::ActionKind::AppendCell, v, static_cast<rules::Cell>(cell)};
  if (rules::applyAction(state(), append) != rules::ActionFault::None) return false;
  ctx_.screen->playButton.active = true;
  if (ctx_.screen->playButton) ctx_.screen->playButton->setSequence("playactive");
  afterRouteChange(v);
  return true;
}

}  // namespace zembrio::play
