// Player actions as data: each is tested without changing anything, then applied.

#include "rules/actions.h"

#include <gtest/gtest.h>

#include "rules/routes.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

// Crossings at (3, 4) (free), (3, 6) (a crate on it) and (5, 4) (a truck starts there).
LevelState level(int allowance) {
  LevelState state;
  // Rows and columns count from 1, so the "1" in the third row is the red start at (3, 2) and the
  // "2" in the fifth is the blue start at (5, 4). Actions count vehicles from 0: red is 0 and blue
  // is 1.
  state.board = sketch(
      {
          "...........",
          "...#.#.....",
          ".1###b#....",
          "...#.#.....",
          "..#2#......",
          "...#.......",
      },
      {.vehicles = {{Colour::Red}, {Colour::Blue}}, .maxPlayerDropPoints = allowance});
  return state;
}

}  // namespace

TEST(PlayerActions, CheckingChangesNothingApplyingDoesWhatWasChecked) {
  struct Case {
    const char* name;
    int allowance;
    Action action;
    // Expected from both checkAction and applyAction, which must agree.
    ActionFault fault;
  };
  // Each refused case is built to fail for one reason: (2, 2) touches the red start but is grass,
  // while (3, 4) is road but two cells away. Drop point actions belong to no vehicle and pass -1.
  const Case cases[] = {
      {"step onto the road", 0, {ActionKind::AppendCell, 0, at(3, 3)}, ActionFault::None},
      {"step onto grass", 0, {ActionKind::AppendCell, 0, at(2, 2)}, ActionFault::NotEnterable},
      {"jump", 0, {ActionKind::AppendCell, 0, at(3, 4)}, ActionFault::NotAdjacent},
      {"no such vehicle", 0, {ActionKind::AppendCell, 5, at(3, 3)}, ActionFault::NoSuchVehicle},
      {"remove from an empty route", 0, {ActionKind::RemoveLine, 0}, ActionFault::EmptyRoute},
      {"drop point on a free crossing", 1, {ActionKind::PlaceDropPoint, -1, at(3, 4)}, ActionFault::None},
      {"drop points not allowed", 0, {ActionKind::PlaceDropPoint, -1, at(3, 4)}, ActionFault::NotAMarker},
      {"drop point on a crate", 1, {ActionKind::PlaceDropPoint, -1, at(3, 6)}, ActionFault::NotAMarker},
      {"drop point on a start cell", 1, {ActionKind::PlaceDropPoint, -1, at(5, 4)}, ActionFault::NotAMarker},
      {"drop point off a crossing", 1, {ActionKind::PlaceDropPoint, -1, at(3, 3)}, ActionFault::NotAMarker},
      {"remove a drop point that is not there",
       1,
       {ActionKind::RemoveDropPoint, -1, at(3, 4)},
       ActionFault::NoDropPoint},
      {"play", 0, {ActionKind::Play}, ActionFault::None},
      {"stop with no run", 0, {ActionKind::Stop}, ActionFault::WrongPhase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, so an applied action cannot affect the next one.
    LevelState state = level(c.allowance);
    const Board before = state.board;
    EXPECT_EQ(checkAction(state, c.action), c.fault);
    EXPECT_EQ(state.board, before);
    EXPECT_EQ(applyAction(state, c.action), c.fault);
    // The board must stay equal after a refused action and also after Play, which succeeds but
    // changes the phase and not the board.
    EXPECT_EQ(state.board == before, c.fault != ActionFault::None || c.action.kind == ActionKind::Play);
  }
}

TEST(PlayerActions, DrawingWaitsForTheRunAndDropPointsComeAndGo) {
  LevelState state = level(1);
  const Board loaded = state.board;
  // walk() leaves out the start cell: "RRU" from (3, 2) yields (3, 3), (3, 4) and (2, 4), each
  // next to the one before, as AppendCell demands.
  for (Cell c : walk(at(3, 2), "RRU"))
    ASSERT_EQ(applyAction(state, {ActionKind::AppendCell, 0, c}), ActionFault::None);
  // The red route turns up on the crossing, spending its left and top sides; the blue
  // truck may still come up into it from below.
  for (Cell c : walk(at(5, 4), "U"))
    ASSERT_EQ(applyAction(state, {ActionKind::AppendCell, 1, c}), ActionFault::None);
  // Only checked, not applied, so the blue route still ends on (4, 4) with a single line.
  EXPECT_EQ(checkAction(state, {ActionKind::AppendCell, 1, at(3, 4)}), ActionFault::None);
  ASSERT_EQ(applyAction(state, {ActionKind::PlaceDropPoint, -1, at(3, 4)}), ActionFault::None);
  // The crossing already has its drop point, and the allowance of 1 is used up.
  EXPECT_EQ(checkAction(state, {ActionKind::PlaceDropPoint, -1, at(3, 4)}), ActionFault::NotAMarker);

  ASSERT_EQ(applyAction(state, {ActionKind::Play}), ActionFault::None);
  // The blue step was accepted just before Play, so its refusal now comes from the phase alone.
  for (const Action during : {Action{ActionKind::AppendCell, 1, at(3, 4)}, Action{ActionKind::EraseRoute, 0},
                              Action{ActionKind::RemoveDropPoint, -1, at(3, 4)}, Action{ActionKind::Play}}) {
    EXPECT_EQ(checkAction(state, during), ActionFault::WrongPhase);
  }
  // Stopping keeps the routes and the drop point, which is why the removals below still find
  // something to remove.
  ASSERT_EQ(applyAction(state, {ActionKind::Stop}), ActionFault::None);

  ASSERT_EQ(applyAction(state, {ActionKind::RemoveDropPoint, -1, at(3, 4)}), ActionFault::None);
  // Takes back the blue route's only line; EraseRoute then drops all three red ones at once,
  // leaving no steps.
  ASSERT_EQ(applyAction(state, {ActionKind::RemoveLine, 1}), ActionFault::None);
  ASSERT_EQ(applyAction(state, {ActionKind::EraseRoute, 0}), ActionFault::None);
  EXPECT_EQ(stepCount(state.board), 0);
  // Having no steps is not enough: the sides that the routes used up must be open again, exactly
  // as on the loaded board.
  EXPECT_EQ(openSides(state.board), openSides(loaded));
}

TEST(PlayerActions, AStepBackIsNeverAnAppend) {
  // Moving onto the cell before the route end is the drawing's step back, so as an
  // append it would cross the same boundary twice; a plain step on is still allowed.
  struct Case {
    const char* name;
    int vehicle;
    Cell start;
    // Letters for the route drawn before the tested append. They begin at the start cell, which
    // has to be that vehicle's own; an empty string leaves the route empty.
    const char* moves;
    Cell cell;
    ActionFault fault;
  };
  const Case cases[] = {
      {"back onto the start from one line", 0, at(3, 2), "R", at(3, 2), ActionFault::SideClosed},
      {"back onto the start, vertically", 1, at(5, 4), "U", at(5, 4), ActionFault::SideClosed},
      {"back onto the previous line", 0, at(3, 2), "RR", at(3, 3), ActionFault::SideClosed},
      {"on along the road", 0, at(3, 2), "RR", at(3, 5), ActionFault::None},
      {"on from the start", 1, at(5, 4), "", at(4, 4), ActionFault::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelState state = level(0);
    for (Cell cell : walk(c.start, c.moves))
      ASSERT_EQ(applyAction(state, {ActionKind::AppendCell, c.vehicle, cell}), ActionFault::None);
    const Board before = state.board;
    // In the third case "RR" has brought the red route to (3, 4), so (3, 3) is refused, while (3,
    // 5) in the fourth goes on across a side not used yet.
    EXPECT_EQ(applyAction(state, {ActionKind::AppendCell, c.vehicle, c.cell}), c.fault);
    EXPECT_EQ(state.board == before, c.fault != ActionFault::None);
  }
}
