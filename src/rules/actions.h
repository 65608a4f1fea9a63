#pragma once
// The player's actions as data. One entry point tests an action without changing
// anything and then applies it; the touch layer, a hint replay and a solver's answer
// all speak in these.

#include <string_view>

#include "rules/board.h"
#include "rules/run.h"

namespace zembrio::rules {

enum class ActionKind : std::uint8_t {
  AppendCell,       // one adjacent step at the end of `vehicle`'s route, onto `cell`
  RemoveLine,       // the last line of `vehicle`'s route
  EraseRoute,       // every line of `vehicle`'s route
  PlaceDropPoint,   // a player drop point on `cell`
  RemoveDropPoint,  // the player drop point on `cell`
  Play,             // start a run; its first tick is the caller's to run at once (advanceRun)
  Stop,             // end the run (or leave its result) and put the board back as it was
};

struct Action {
  ActionKind kind{};
  int vehicle = -1;
  Cell cell = kNoCell;
  bool operator==(const Action&) const = default;
};

enum class Phase : std::uint8_t { Drawing, Running, Finished };

// What a retry restores: the board (routes and drop points included) and the run.
struct LevelState {
  Board board;
  RunState run;
  Phase phase = Phase::Drawing;
};

enum class ActionFault : std::uint8_t {
  None,
  WrongPhase,  // drawing during a run, play during a run, stop with no run
  NoSuchVehicle,
  NotAdjacent,   // not a 4-neighbour of the route end
  NotEnterable,  // a truck off the road
  SideClosed,    // a facing side is closed or already used
  EmptyRoute,
  NotAMarker,   // not a free road crossing on a level that allows drop points
  NoDropPoint,  // no player drop point on that cell
};

std::string_view actionFaultName(ActionFault fault);

// Whether the action may be applied now; changes nothing.
ActionFault checkAction(const LevelState& state, const Action& action);

// Applies the action when checkAction allows it; returns checkAction's answer.
ActionFault applyAction(LevelState& state, const Action& action);

// Runs one tick of a started run; moves to Finished when the run is judged.
bool advanceRun(LevelState& state, RunEvents* events = nullptr);

}  // namespace zembrio::rules
