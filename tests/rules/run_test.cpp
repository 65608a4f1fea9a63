// The run: moves, buttons and bridges, drop points, deliveries, collisions, pick-ups
// and the judgement, each on a small board.

#include "rules/run.h"

#include <gtest/gtest.h>

#include "rules/actions.h"
#include "rules/routes.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

void route(Board& board, Cell start, std::string_view moves) {
  const int v = vehicleAt(board, start);
  ASSERT_GE(v, 0);
  for (Cell c : walk(start, moves)) ASSERT_TRUE(appendRouteLine(board, v, c));
}

RunState runAll(const Board& board) {
  RunState run = startRun(board);
  while (tick(board, run)) {
  }
  return run;
}

constexpr Colour R = Colour::Red;
constexpr Colour B = Colour::Blue;
constexpr Colour G = Colour::Green;
constexpr Colour W = Colour::White;
constexpr Colour P = Colour::Pink;
constexpr Colour _ = Colour::None;

}  // namespace

TEST(RunButtonsAndBridges, StartOnAnUpButtonOpensTheBridgeInTheFirstTick) {
  for (const bool withButtonTruck : {true, false}) {
    SCOPED_TRACE(withButtonTruck);
    // Truck 2 carries a red crate over a closed bridge to the red house; truck 1 stands
    // on the bridge's button with no route.
    Board board = sketch(
        {
            "...........",
            "...R.......",
            ".2c##......",
            "...........",
            withButtonTruck ? ".1........." : "...........",
        },
        {.vehicles = {{R}, {R, {R, _, _}}}});
    if (withButtonTruck) {
      Tile& button = board.tile(at(5, 2));
      button.buttonColour = KeyColour::Violet;
      button.buttonUp = true;
    }
    route(board, at(3, 2), "RRR");
    const RunResult result = judge(board, runAll(board));
    EXPECT_EQ(result.success, withButtonTruck);
    EXPECT_EQ(result.reason, withButtonTruck ? FailReason::None : FailReason::ClosedBridge);
  }
}

TEST(RunButtonsAndBridges, SameTickButtonAndBridgeFollowVehicleOrder) {
  // The button truck leaves its button in the tick the bridge truck leaves the bridge.
  // Whichever comes first in run order decides what the other sees.
  struct Case {
    bool bridgeOpen;
    bool buttonTruckFirst;
    bool crash;
  };
  const Case cases[] = {
      {false, true, false},  // opened just in time
      {false, false, true},  // still closed at its turn
      {true, true, true},    // closed just before its turn
      {true, false, false},  // already gone when it closes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "open " << c.bridgeOpen << " button first " << c.buttonTruckFirst);
    const std::string buttonRow = ".1u##......";
    const std::string bridgeRow = std::string(".2") + (c.bridgeOpen ? 'o' : 'c') + "##......";
    Board board = sketch({"...........", c.buttonTruckFirst ? buttonRow : bridgeRow, "...........",
                          c.buttonTruckFirst ? bridgeRow : buttonRow},
                         {.vehicles = {{R}, {G}}});
    route(board, at(2, 2), "RR");
    route(board, at(4, 2), "RR");
    const RunResult result = judge(board, runAll(board));
    EXPECT_EQ(result.reason, c.crash ? FailReason::ClosedBridge : FailReason::None);
    EXPECT_EQ(result.success, !c.crash);
  }
}

TEST(RunButtonsAndBridges, AClosedBridgeFailsEvenWithNothingLeftToDeliver) {
  Board board = sketch({"...........", ".1c........"}, {.vehicles = {{R}}});
  route(board, at(2, 2), "R");
  const RunState run = runAll(board);
  EXPECT_EQ(run.levelComplete, RunOutcome::Failed);
  EXPECT_EQ(run.failReason, FailReason::ClosedBridge);

  // A vehicle that starts on a closed bridge fails the same way.
  Board onBridge = sketch({"...........", ".1#........"}, {.vehicles = {{R}}});
  onBridge.tile(at(2, 2)).bridgeColour = KeyColour::Violet;
  EXPECT_EQ(runToEnd(onBridge).reason, FailReason::ClosedBridge);
}

TEST(RunButtonsAndBridges, AButtonOnItsOwnClosedBridgeOpensItForThePresser) {
  // The button is pressed before the bridge is looked at, so the truck leaves safely.
  Board board = sketch({"...........", ".1c#......."}, {.vehicles = {{R}}});
  Tile& bridge = board.tile(at(2, 3));
  bridge.buttonColour = bridge.bridgeColour;
  bridge.buttonUp = true;
  route(board, at(2, 2), "RR");
  const RunState run = runAll(board);
  EXPECT_EQ(run.failReason, FailReason::None);
  EXPECT_EQ(run.levelComplete, RunOutcome::Won);
  EXPECT_TRUE(run.bridgeOpen.test(at(2, 3)));
}

TEST(RunButtonsAndBridges, AClosedBridgeFailsOnlyAfterTheRestOfItsTick) {
  // In the tick truck 1 meets the closed bridge, the later trucks still deliver and pick up;
  // then the run fails and everything stops.
  Board board = sketch(
      {
          "...........",
          ".1c........",
          "...........",
          "..R........",
          ".2##.......",
          "...........",
          ".3#b#......",
      },
      {.vehicles = {{R}, {R, {R, _, _}}, {W}}});
  route(board, at(2, 2), "R");
  route(board, at(5, 2), "RR");
  route(board, at(7, 2), "RR");
  RunState run = startRun(board);
  ASSERT_TRUE(tick(board, run));
  ASSERT_EQ(run.levelComplete, RunOutcome::Undecided);
  ASSERT_TRUE(tick(board, run));  // the crash tick
  EXPECT_EQ(run.cargosDelivered, 1);
  EXPECT_EQ(run.vehicles[vehicleAt(board, at(7, 2))].cargo, (std::array<Colour, 3>{B, _, _}));
  EXPECT_EQ(run.levelComplete, RunOutcome::Failed);
  EXPECT_EQ(run.failReason, FailReason::ClosedBridge);
  for (int v = 0; v < board.vehicleCount(); ++v) EXPECT_FALSE(run.vehicles[v].moving);
}

TEST(RunButtonsAndBridges, PressedButtonTogglesTheOtherButtonsAndBridgesOfItsColour) {
  Board board = sketch({"...........", ".1u#.u.n.U.", "...........", ".o.c.O....."}, {.vehicles = {{R}}});
  route(board, at(2, 2), "RR");
  RunState run = startRun(board);
  tick(board, run);
  tick(board, run);  // leaves the button at (2, 3)
  EXPECT_FALSE(run.buttonUp.test(at(2, 3)));
  EXPECT_FALSE(run.buttonUp.test(at(2, 6)));
  EXPECT_TRUE(run.buttonUp.test(at(2, 8)));
  EXPECT_TRUE(run.buttonUp.test(at(2, 10)));  // another colour
  EXPECT_FALSE(run.bridgeOpen.test(at(4, 2)));
  EXPECT_TRUE(run.bridgeOpen.test(at(4, 4)));
  EXPECT_TRUE(run.bridgeOpen.test(at(4, 6)));
}

TEST(RunPlayerDropPoints, PassingOneLeavesTheCrateForALaterVehicle) {
  // Truck 1 leaves its blue crate on the crossing; the blue truck picks it up on its
  // way through and delivers it.
  LevelState state;
  state.board = sketch(
      {
          "...........",
          "...#...B...",
          ".1######...",
          "...#.......",
          "...#.......",
          "...2.......",
      },
      {.vehicles = {{R, {B, _, _}}, {B}}, .maxPlayerDropPoints = 1});
  Board& board = state.board;
  ASSERT_EQ(applyAction(state, {ActionKind::PlaceDropPoint, -1, at(3, 4)}), ActionFault::None);
  route(board, at(3, 2), "RRU");
  route(board, at(6, 4), "UUURRRR");
  const RunResult result = judge(board, runAll(board));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.cargosDelivered, 1);
  EXPECT_EQ(result.cargosTotal, 1);
  EXPECT_EQ(result.steps, 10);
}

TEST(RunPlayerDropPoints, EndingOnOneTakesTheCrateStraightBack) {
  LevelState state;
  state.board = sketch({"...........", "...#.......", ".1###......", "...#......."},
                       {.vehicles = {{R, {B, G, _}}}, .maxPlayerDropPoints = 1});
  ASSERT_EQ(applyAction(state, {ActionKind::PlaceDropPoint, -1, at(3, 4)}), ActionFault::None);
  route(state.board, at(3, 2), "RR");
  RunEvents events;
  RunState run = startRun(state.board);
  bool unloaded = false;
  while (tick(state.board, run, &events)) {
    for (int i = 0; i < events.count; ++i)
      unloaded = unloaded || events.items[i].kind == RunEventKind::Unload;
  }
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(run.vehicles[0].cargo, (std::array<Colour, 3>{B, G, _}));
  EXPECT_EQ(run.groundCargo[at(3, 4)], _);
}

TEST(RunDelivery, TopCrateTruckColourAndHouseColour) {
  struct Case {
    const char* name;
    Colour truck;
    std::array<Colour, 3> cargo;
    char house;
    bool delivered;
  };
  const Case cases[] = {
      {"matching crate", R, {R, _, _}, 'R', true},
      {"empty truck at an unused house", R, {_, _, _}, 'R', false},
      {"wrong crate", R, {B, _, _}, 'R', false},
      {"right crate under a wrong top crate", R, {R, B, _}, 'R', false},
      {"right top crate over a wrong one", R, {B, R, _}, 'R', true},
      {"red truck with a blue crate at the blue house", R, {B, _, _}, 'B', false},
      {"white truck any colour", W, {B, _, _}, 'B', true},
      {"hoverboard any colour", P, {G, _, _}, 'G', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = sketch({"...........", std::string("..") + c.house + "........", ".1###......"},
                         {.vehicles = {{c.truck, c.cargo}}});
    route(board, at(3, 2), "RR");
    const RunState run = runAll(board);
    EXPECT_EQ(run.cargosDelivered, c.delivered ? 1 : 0);
    EXPECT_EQ(run.failReason == FailReason::WrongDelivery, !c.delivered);
    if (!c.delivered) {
      EXPECT_EQ(run.failId, at(2, 3));
      EXPECT_TRUE(run.vehicles[0].hasFailed);
      EXPECT_EQ(run.vehicles[0].cargo, c.cargo);  // nothing leaves a refused vehicle
    }
  }
}

TEST(RunDelivery, AHouseTakesOneCratePerRunAndLaterVehiclesPassFreely) {
  Board board = sketch({"...........", "...R.......", ".12###....."}, {.vehicles = {{R}, {R, {R, _, _}}}});
  // The loaded truck leads; the empty one follows over the used drop point.
  route(board, at(3, 3), "RRR");
  route(board, at(3, 2), "RRR");
  const RunResult result = judge(board, runAll(board));
  EXPECT_TRUE(result.success) << int(result.reason);
}

TEST(RunCollisions, SameCellCrashesSwapIsSafeParkedIsAnObstacle) {
  struct Case {
    const char* name;
    std::string row;
    std::string_view first;   // moves of the vehicle at (2, 2)
    std::string_view second;  // moves of the other vehicle
    Cell secondStart;
    bool crash;
  };
  const Case cases[] = {
      {"swap", ".12........", "R", "L", at(2, 3), false},
      {"same cell", ".1#2.......", "R", "L", at(2, 4), true},
      {"parked vehicle", ".1#2.......", "", "LL", at(2, 4), true},
      {"into a vehicle that just stopped", ".1##2......", "RR", "L", at(2, 5), true},
      {"one after the other", ".12##......", "RR", "RR", at(2, 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = sketch({"...........", c.row}, {.vehicles = {{R}, {G}}});
    route(board, at(2, 2), c.first);
    route(board, c.secondStart, c.second);
    const RunState run = runAll(board);
    EXPECT_EQ(run.failReason == FailReason::Collision, c.crash);
    EXPECT_EQ(run.levelComplete, c.crash ? RunOutcome::Failed : RunOutcome::Won);
  }
}

TEST(RunCollisions, OneCrashHandlingWithTheLastPair) {
  Board board = sketch({"...........", "..123......", "...4......."}, {.vehicles = {{R}, {G}, {B}, {R}}});
  route(board, at(2, 3), "R");
  route(board, at(2, 5), "L");
  RunEvents events;
  RunState run = startRun(board);
  tick(board, run, &events);
  int collisions = 0;
  for (int i = 0; i < events.count; ++i)
    collisions += events.items[i].kind == RunEventKind::Collision ? 1 : 0;
  EXPECT_EQ(collisions, 1);
  EXPECT_EQ(run.failReason, FailReason::Collision);
  // Three vehicles meet on (2, 4): the last pair is the last two of them in run order.
  EXPECT_EQ(run.crashA, vehicleAt(board, at(2, 4)));
  EXPECT_EQ(run.crashB, vehicleAt(board, at(2, 5)));
  for (int v = 0; v < board.vehicleCount(); ++v) EXPECT_FALSE(run.vehicles[v].moving);
}

TEST(RunCollisions, ACollisionInTheTickOfABridgeCrashIsTheFailureReported) {
  // The collision fails the run within the tick; the bridge only at its end.
  Board board =
      sketch({"...........", ".1c........", "...........", ".2###3....."}, {.vehicles = {{R}, {G}, {B}}});
  route(board, at(2, 2), "R");
  route(board, at(4, 2), "RR");
  route(board, at(4, 6), "LL");
  const RunState run = runAll(board);
  EXPECT_EQ(run.ticks, 3);
  EXPECT_EQ(run.failReason, FailReason::Collision);
  EXPECT_EQ(run.crashA, vehicleAt(board, at(4, 2)));
  EXPECT_EQ(run.crashB, vehicleAt(board, at(4, 6)));
  EXPECT_EQ(run.crashCell, at(4, 4));
}

TEST(RunPickUp, FullOrToppedVehiclesLeaveTheCrate) {
  struct Case {
    const char* name;
    std::array<Colour, 3> cargo;
    std::array<Colour, 3> after;
  };
  const Case cases[] = {
      {"empty takes it into the bottom slot", {_, _, _}, {B, _, _}},
      {"goes on top", {R, G, _}, {R, G, B}},
      {"full truck leaves it", {R, G, R}, {R, G, R}},
      {"never under the top crate", {R, _, G}, {R, _, G}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = sketch({"...........", ".1b#......."}, {.vehicles = {{W, c.cargo}}});
    route(board, at(2, 2), "RR");
    const RunState run = runAll(board);
    EXPECT_EQ(run.vehicles[0].cargo, c.after);
    EXPECT_EQ(run.groundCargo[at(2, 3)] == B, c.after == c.cargo);
  }
}

TEST(RunJudging, OutcomeReasonTotalsAndTicks) {
  // A white truck brings its own red crate and picks up a blue one on the way.
  Board board = sketch({"...........", "..R...B....", ".1##b###..."}, {.vehicles = {{W, {R, _, _}}}});
  route(board, at(3, 2), "RRRRRR");
  RunResult result = runToEnd(board);
  // Crates loaded on vehicles count: delivering every crate wins.
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.cargosDelivered, 2);
  EXPECT_EQ(result.cargosTotal, 2);
  EXPECT_EQ(result.steps, 6);
  EXPECT_EQ(result.ticks, 8);  // six moves, the stop, and the tick that finds nothing moving

  eraseRoute(board, 0);
  route(board, at(3, 2), "RRRR");
  result = runToEnd(board);
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.reason, FailReason::Undelivered);
  EXPECT_EQ(result.cargosDelivered, 1);
}

TEST(RunReset, StopPutsTheBoardBackAndKeepsRoutesAndDropPoints) {
  LevelState state;
  state.board = sketch({"...#.......", "..R#.......", ".1b##......", "...#......."},
                       {.vehicles = {{R}}, .maxPlayerDropPoints = 1});
  ASSERT_EQ(applyAction(state, {ActionKind::PlaceDropPoint, -1, at(3, 4)}), ActionFault::None);
  route(state.board, at(3, 2), "RRR");
  const Board before = state.board;
  ASSERT_EQ(applyAction(state, {ActionKind::Play}), ActionFault::None);
  EXPECT_EQ(checkAction(state, {ActionKind::AppendCell, 0, at(3, 5)}), ActionFault::WrongPhase);
  while (advanceRun(state)) {
  }
  EXPECT_EQ(state.phase, Phase::Finished);
  const RunResult first = judge(state.board, state.run);
  ASSERT_EQ(applyAction(state, {ActionKind::Stop}), ActionFault::None);
  EXPECT_EQ(state.board, before);
  ASSERT_EQ(applyAction(state, {ActionKind::Play}), ActionFault::None);
  while (advanceRun(state)) {
  }
  EXPECT_EQ(judge(state.board, state.run), first);
}

TEST(RunCollisions, CloseShaveOnACrossingIsOnlyASound) {
  // The red truck drives onto the crossing just as the blue one drives on from it.
  Board board =
      sketch({"...........", "...2.......", ".1###......", "...#......."}, {.vehicles = {{R}, {B}}});
  route(board, at(3, 2), "RRR");
  route(board, at(2, 4), "DD");
  RunEvents events;
  RunState run = startRun(board);
  int shaves = 0;
  while (tick(board, run, &events)) {
    for (int i = 0; i < events.count; ++i) {
      const RunEvent& e = events.items[i];
      if (e.kind != RunEventKind::CloseShave) continue;
      ++shaves;
      EXPECT_EQ(e.cell, at(3, 4));
      EXPECT_EQ(e.vehicle, vehicleAt(board, at(3, 2)));
      EXPECT_EQ(e.other, vehicleAt(board, at(2, 4)));
    }
  }
  EXPECT_EQ(shaves, 1);
  EXPECT_TRUE(judge(board, run).success);
}

TEST(RunJudging, EveryCrateDeliveredThenACrashStillFails) {
  // The red truck delivers the only crate and parks; the green one runs into it later.
  Board board = sketch({"...........", "..R........", ".1####2...."}, {.vehicles = {{R, {R, _, _}}, {G}}});
  route(board, at(3, 2), "RR");
  route(board, at(3, 7), "LLL");
  const RunState run = runAll(board);
  EXPECT_EQ(run.cargosDelivered, run.cargosTotal);
  EXPECT_EQ(run.levelComplete, RunOutcome::Failed);
  EXPECT_EQ(run.failReason, FailReason::Collision);
}
