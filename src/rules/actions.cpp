/*
 * Checks and applies the actions that change a level, and moves its phase between Drawing, Running
 * and Finished. applyAction runs checkAction first and changes the state only when no fault comes
 * back, so the rules for what is allowed sit in one place. Play starts a run, advanceRun ticks it
 * until it ends, and Stop returns to Drawing.
 */
#include "rules/actions.h"

#include "rules/drawing.h"
#include "rules/routes.h"

namespace zembrio::rules {

// The results view string literals, so they stay valid for the whole program; a value outside the
// listed faults gives a question mark.
std::string_view actionFaultName(ActionFault fault) {
  switch (fault) {
    case ActionFault::None:
      return "allowed";
    case ActionFault::WrongPhase:
      return "not now";
    case ActionFault::NoSuchVehicle:
      return "no such vehicle";
    case ActionFault::NotAdjacent:
      return "not next to the route end";
    case ActionFault::NotEnterable:
      return "not enterable by this vehicle";
    case ActionFault::SideClosed:
      return "side closed";
    case ActionFault::EmptyRoute:
      return "route is empty";
    case ActionFault::NotAMarker:
      return "no drop point allowed here";
    case ActionFault::NoDropPoint:
      return "no player drop point here";
  }
  return "?";
}

// Changes nothing, so it can be asked in advance whether an action is possible. The phase is
// tested first, so an action with several faults reports the wrong phase before a bad vehicle or
// cell.
ActionFault checkAction(const LevelState& state, const Action& action) {
  const Board& board = state.board;
  const bool drawing = state.phase == Phase::Drawing;
  const bool vehicleOk = action.vehicle >= 0 && action.vehicle < board.vehicleCount();
  switch (action.kind) {
    case ActionKind::AppendCell: {
      if (!drawing) return ActionFault::WrongPhase;
      // Has to come before routeEnd and mayEnter, which are given the vehicle index.
      if (!vehicleOk) return ActionFault::NoSuchVehicle;
      const Cell end = routeEnd(board, action.vehicle);
      // The isCell test comes first so that stepDirection is not asked about an index off the
      // board.
      if (!isCell(action.cell) || stepDirection(end, action.cell) == Direction::None) {
        return ActionFault::NotAdjacent;
      }
      if (!mayEnter(board, action.vehicle, action.cell)) return ActionFault::NotEnterable;
      // Only what the drawing would append: a finger back on the start cell of a one-line
      // route takes that line away, though the start cell's sides are still open.
      return decideDraw(board, action.vehicle, action.cell).kind == DrawKind::Step ? ActionFault::None
                                                                                   : ActionFault::SideClosed;
    }
    case ActionKind::RemoveLine:
    case ActionKind::EraseRoute:
      if (!drawing) return ActionFault::WrongPhase;
      if (!vehicleOk) return ActionFault::NoSuchVehicle;
      // The index is already checked here, so routes can be read; an empty route has no line to
      // take away.
      return board.routes[action.vehicle].empty() ? ActionFault::EmptyRoute : ActionFault::None;
    case ActionKind::PlaceDropPoint:
      if (!drawing) return ActionFault::WrongPhase;
      return isDropPointMarker(board, action.cell) ? ActionFault::None : ActionFault::NotAMarker;
    case ActionKind::RemoveDropPoint:
      if (!drawing) return ActionFault::WrongPhase;
      // Only drop points of kind Player can be removed; one of another kind gives NoDropPoint,
      // just like a cell without one.
      return isCell(action.cell) && board.tile(action.cell).dropPoint.kind == DropPointKind::Player
                 ? ActionFault::None
                 : ActionFault::NoDropPoint;
    case ActionKind::Play:
      return drawing ? ActionFault::None : ActionFault::WrongPhase;
    // The reverse of Play: accepted while Running and also once Finished, which is the way back to
    // Drawing.
    case ActionKind::Stop:
      return drawing ? ActionFault::WrongPhase : ActionFault::None;
  }
  return ActionFault::WrongPhase;
}

// On a fault the state is untouched and the fault is returned. The cases below index the board
// without tests of their own, relying on checkAction.
ActionFault applyAction(LevelState& state, const Action& action) {
  const ActionFault fault = checkAction(state, action);
  if (fault != ActionFault::None) return fault;
  Board& board = state.board;
  switch (action.kind) {
    case ActionKind::AppendCell:
      appendRouteLine(board, action.vehicle, action.cell);
      break;
    case ActionKind::RemoveLine:
      removeLastRouteLine(board, action.vehicle);
      break;
    case ActionKind::EraseRoute:
      eraseRoute(board, action.vehicle);
      break;
    case ActionKind::PlaceDropPoint:
      board.tile(action.cell).dropPoint = {DropPointKind::Player, Colour::White};
      break;
    case ActionKind::RemoveDropPoint:
      board.tile(action.cell).dropPoint = {};
      break;
    case ActionKind::Play:
      state.run = startRun(board);
      state.phase = Phase::Running;
      break;
    case ActionKind::Stop:
      // Drops the run's state, while the routes and drop points on the board are not touched here.
      state.run = RunState{};
      state.phase = Phase::Drawing;
      break;
  }
  return ActionFault::None;
}

// Returns true while the run goes on. The tick that ends it sets Finished and returns false, and
// later calls return false without ticking, so a caller can loop on the result.
bool advanceRun(LevelState& state, RunEvents* events) {
  if (state.phase != Phase::Running) return false;
  if (tick(state.board, state.run, events)) return true;
  state.phase = Phase::Finished;
  return false;
}

}  // namespace zembrio::rules
