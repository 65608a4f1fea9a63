/*
 * Plays a run tick by tick on a RunState, while the board is only read. startRun fills the state,
 * and tick then gives each moving vehicle its turn in index order before it looks at the board as
 * a whole: collisions first, then close shaves or pick-ups, and a closed bridge last. A failure
 * stops all vehicles but does not end the run at once; the next tick finds nothing moving and sets
 * `finished`. judge reads the result out of the state, and runToEnd chains all of this for a whole
 * run.
 */
#include "rules/run.h"

#include <cassert>

namespace zembrio::rules {
namespace {

// Slot index of the top crate, or -1 when the vehicle is empty.
int topSlot(const VehicleRun& v) {
  for (int s = 2; s >= 0; --s) {
    if (v.cargo[s] != Colour::None) return s;
  }
  return -1;
}

// Taking only from the top keeps the crates packed from slot 0, which pickUp relies on: {A, B,
// None} gives B and leaves {A, None, None}.
Colour popTop(VehicleRun& v) {
  const int s = topSlot(v);
  if (s < 0) return Colour::None;
  const Colour c = v.cargo[s];
  v.cargo[s] = Colour::None;
  return c;
}

void stopAll(const Board& board, RunState& run) {
  for (int v = 0; v < board.vehicleCount(); ++v) run.vehicles[v].moving = false;
}

void fail(const Board& board, RunState& run, FailReason reason) {
  // The first failure keeps its reason: a collision in the same tick as a refused delivery still
  // reads WrongDelivery.
  if (run.levelComplete != RunOutcome::Failed) run.failReason = reason;
  run.levelComplete = RunOutcome::Failed;
  stopAll(board, run);
}

void emit(RunEvents* events, RunEventKind kind, int vehicle, Cell cell, Colour colour = Colour::None,
          int other = -1, int slot = 0) {
  if (events != nullptr) {
    events->push({kind, static_cast<std::int8_t>(vehicle), static_cast<std::int8_t>(other), cell, colour,
                  static_cast<std::uint8_t>(slot)});
  }
}

void deliverToHouse(const Board& board, RunState& run, int vehicle, Cell house, RunEvents* events) {
  VehicleRun& v = run.vehicles[vehicle];
  const Vehicle& kind = board.vehicles[vehicle];
  // A drop point with no house above it can take nothing: the colour stays None.
  const Colour houseColour = isCell(house) && board.tile(house).material == Material::House
                                 ? board.tile(house).houseColour
                                 : Colour::None;
  const int top = topSlot(v);
  // `top >= 0` must come first, as it guards the index into cargo. Only the top crate counts; a
  // matching one beneath it does not help.
  const bool fits = top >= 0 && houseColour != Colour::None && v.cargo[top] == houseColour &&
                    (kind.isWhite() || kind.colour == houseColour);
  if (fits) {
    const Colour crate = popTop(v);
    ++run.cargosDelivered;
    run.houseDelivered.set(house);
    emit(events, RunEventKind::Deliver, vehicle, house, crate);
    return;
  }
  run.failId = house;
  v.hasFailed = true;
  fail(board, run, FailReason::WrongDelivery);
  emit(events, RunEventKind::Refused, vehicle, house);
}

void pressButton(const Board& board, RunState& run, Cell pressed) {
  const KeyColour key = board.tile(pressed).buttonColour;
  // The pressed button goes down and is left out of the flips below, so it stays down until
  // another button of its key is pressed.
  run.buttonUp.set(pressed, false);
  for (Cell c = 1; c <= kCellCount; ++c) {
    const Tile& t = board.tile(c);
    if (c != pressed && t.buttonColour == key) run.buttonUp.flip(c);
    // Bridges flip at once, so this vehicle's own bridge check and the turns of later vehicles in
    // the same tick see the new state.
    if (t.bridgeColour == key) run.bridgeOpen.flip(c);
  }
}

// One vehicle's turn: the drop point, button and closed bridge of its cell, then
// either its next line or, with none left, a stop; never both in one turn.
bool vehicleTurn(const Board& board, RunState& run, int vehicle, Cell next, RunEvents* events) {
  VehicleRun& v = run.vehicles[vehicle];
  // The cell it stands on before moving, so what a move reaches is handled one tick later, even at
  // the end of a route.
  const Cell here = v.cell;
  const Tile& tile = board.tile(here);
  if (tile.dropPoint.kind != DropPointKind::None && run.dropPointShown.test(here)) {
    // Used up by the first vehicle to take its turn here, even one with no crate to drop.
    run.dropPointShown.set(here, false);
    if (!tile.dropPoint.forced()) {
      const Colour crate = popTop(v);
      if (crate != Colour::None) {
        run.groundCargo[here] = crate;
        emit(events, RunEventKind::Unload, vehicle, here, crate);
      }
    } else {
      // The house is the cell directly above: cell kGridWidth + 1 gives cell 1, while the top row
      // has none.
      deliverToHouse(board, run, vehicle, here > kGridWidth ? static_cast<Cell>(here - kGridWidth) : kNoCell,
                     events);
    }
  }
  if (tile.hasButton() && run.buttonUp.test(here)) {
    pressButton(board, run, here);
    emit(events, RunEventKind::ButtonPressed, vehicle, here);
  }
  bool crashed = false;
  if (tile.hasBridge() && !run.bridgeOpen.test(here)) {
    v.moving = false;
    crashed = true;
    emit(events, RunEventKind::BridgeCrash, vehicle, here);
  }
  // `moving` is read again because a refused delivery or a closed bridge above may have cleared
  // it; then the vehicle neither moves nor reports a stop.
  if (v.moving && next != kNoCell) {
    v.previous = v.cell;
    v.cell = next;
    ++v.nextLine;
    emit(events, RunEventKind::Move, vehicle, v.cell);
  } else if (v.moving) {
    v.moving = false;
    emit(events, RunEventKind::Stop, vehicle, here, Colour::None, -1, v.nextLine == 0 ? 0 : 1);
  }
  return crashed;
}

// However many pairs share a cell, the crash is handled once, with the last pair.
bool checkCollisions(const Board& board, RunState& run, RunEvents* events) {
  const int n = board.vehicleCount();
  int lastA = -1;
  int lastB = -1;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      // Stopped vehicles count too. With 0, 1 and 2 on one cell the pairs run (0,1), (0,2), (1,2),
      // so 1 and 2 are recorded.
      if (run.vehicles[a].cell == run.vehicles[b].cell) {
        lastA = a;
        lastB = b;
      }
    }
  }
  if (lastA < 0) return false;
  run.crashA = static_cast<std::int8_t>(lastA);
  run.crashB = static_cast<std::int8_t>(lastB);
  run.crashCell = run.vehicles[lastA].cell;
  fail(board, run, FailReason::Collision);
  emit(events, RunEventKind::Collision, lastA, run.crashCell, Colour::None, lastB);
  return true;
}

void closeShaves(const Board& board, const RunState& run, RunEvents* events) {
  if (events == nullptr) return;
  const int n = board.vehicleCount();
  for (int a = 0; a < n; ++a) {
    const Cell at = run.vehicles[a].cell;
    if (!board.tile(at).isCrossing) continue;
    for (int b = 0; b < n; ++b) {
      const VehicleRun& other = run.vehicles[b];
      // Two lines taken means `previous` was entered by a move; leaving the start cell on the
      // first line does not count.
      if (b != a && other.nextLine >= 2 && other.previous == at) {
        emit(events, RunEventKind::CloseShave, a, at, Colour::None, b);
      }
    }
  }
}

// A crate goes into the lowest empty slot above the top crate; a vehicle with no such
// slot leaves it on the ground.
void pickUp(const Board& board, RunState& run, RunEvents* events) {
  for (int i = 0; i < board.vehicleCount(); ++i) {
    VehicleRun& v = run.vehicles[i];
    Colour& ground = run.groundCargo[v.cell];
    if (ground == Colour::None) continue;
    // An empty vehicle gives -1 + 1 = 0 and a full one 2 + 1 = 3, which is past the last slot.
    const int slot = topSlot(v) + 1;
    if (slot > 2) {
      emit(events, RunEventKind::PickUpRefused, i, v.cell, ground);
      continue;
    }
    v.cargo[slot] = ground;
    emit(events, RunEventKind::PickUp, i, v.cell, ground, -1, slot + 1);
    // Cleared only after the event has read the colour; `ground` is a reference into the run
    // state.
    ground = Colour::None;
  }
}

}  // namespace

RunState startRun(const Board& board) {
  assert(board.vehicleCount() <= kMaxVehicles && board.routes.size() == board.vehicles.size());
  RunState run;
  for (int i = 0; i < board.vehicleCount(); ++i) {
    const Vehicle& v = board.vehicles[i];
    // Filled by position, so it must follow the field order of VehicleRun. Vehicles with an empty
    // route also start as moving: their first turn handles the start cell and then stops them.
    run.vehicles[i] = {v.start, 0, kNoCell, true, false, v.cargo};
  }
  for (Cell c = 1; c <= kCellCount; ++c) {
    const Tile& t = board.tile(c);
    run.groundCargo[c] = t.groundCargo;
    if (t.hasBridge()) run.bridgeOpen.set(c, t.bridgeOpen);
    if (t.hasButton()) run.buttonUp.set(c, t.buttonUp);
    if (t.dropPoint.kind != DropPointKind::None) run.dropPointShown.set(c);
  }
  run.cargosTotal = static_cast<std::int16_t>(cargosTotal(board));
  return run;
}

bool tick(const Board& board, RunState& run, RunEvents* events) {
  NextCells next{};
  for (int v = 0; v < board.vehicleCount(); ++v) {
    const auto& route = board.routes[v];
    const std::uint16_t line = run.vehicles[v].nextLine;
    next[v] = line < route.size() ? route[line] : kNoCell;
  }
  return tick(board, run, next, events);
}

bool tick(const Board& board, RunState& run, const NextCells& next, RunEvents* events) {
  // Cleared before the finished check, so a call on a judged run leaves no old events behind.
  if (events != nullptr) events->clear();
  if (run.finished) return false;
  ++run.ticks;
  bool moved = false;
  bool bridgeCrash = false;
  for (int v = 0; v < board.vehicleCount(); ++v) {
    // Checked per vehicle inside the loop, since a failure in an earlier turn stops those still
    // waiting for theirs.
    if (!run.vehicles[v].moving) continue;
    moved = true;
    // The call stands left of `||` so that it runs even after an earlier crash; swapped, later
    // vehicles would lose their turn.
    bridgeCrash = vehicleTurn(board, run, v, next[v], events) || bridgeCrash;
  }
  if (!moved) {
    run.finished = true;
    if (run.levelComplete != RunOutcome::Failed) {
      // A board with no crates to deliver is won once everything has stopped, as 0 == 0.
      if (run.cargosDelivered == run.cargosTotal) {
        run.levelComplete = RunOutcome::Won;
      } else {
        run.levelComplete = RunOutcome::Failed;
        run.failReason = FailReason::Undelivered;
      }
    }
    return false;
  }
  if (!checkCollisions(board, run, events)) closeShaves(board, run, events);
  // With collisions ruled out, no two vehicles share a cell, so no crate has two takers.
  if (run.levelComplete != RunOutcome::Failed) pickUp(board, run, events);
  // A closed bridge fails the run at the end of the tick it was met in, whatever
  // else that tick delivered.
  if (bridgeCrash) fail(board, run, FailReason::ClosedBridge);
  return true;
}

RunResult judge(const Board& board, const RunState& run) {
  RunResult r;
  r.success = run.finished && run.levelComplete == RunOutcome::Won;
  r.reason = run.failReason;
  r.cargosDelivered = run.cargosDelivered;
  r.cargosTotal = run.cargosTotal;
  // Taken from the board, so it does not depend on how far the run got.
  r.steps = stepCount(board);
  r.ticks = run.ticks;
  r.failId = run.failId;
  return r;
}

RunResult runToEnd(const Board& board) {
  RunState run = startRun(board);
  // Ends because routes are finite: with a longest route of 2 lines, two ticks move, the third
  // stops and the fourth judges, unless a failure ends it sooner.
  while (tick(board, run)) {
  }
  return judge(board, run);
}

}  // namespace zembrio::rules
