// Faults as players make them: routes that may not be drawn, taps that cut routes, runs that
// fail, and what the board is after stop and retry. Every case is judged against the rules'
// own answer, through the real touch handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>

#include "board/level.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "play/play.h"
#include "player.h"
#include "rules/drawing.h"
#include "rules/routes.h"

namespace zembrio::testing {
namespace {

// The first level with two trucks where one can drive into the other's start cell.
struct CrashSetup {
  int level = 0;
  std::vector<int> path;
};
CrashSetup findCrash(Player& p) {
  for (int level = 2; level <= 280; ++level) {
    auto board = p.ctx().levelData->board(level);
    if (!board || board.value->vehicleCount() < 2) continue;
    std::vector<int> path =
        roadPath(*board.value, 0, board.value->vehicles[0].start, board.value->vehicles[1].start);
    if (path.size() >= 3) return {level, path};
  }
  return {};
}

TEST(Faults, DrawingThatBreaksARuleLeavesTheRouteAsItWas) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  const rules::Board& b = p.state().board;
  const int start = b.vehicles[0].start;
  // Every neighbour of the start: a drag onto it draws exactly what the rules allow.
  for (rules::Direction d : rules::kDirections) {
    const int n = rules::neighbour(static_cast<rules::Cell>(start), d);
    if (n == 0) continue;
    SCOPED_TRACE("cell " + std::to_string(n));
    const bool allowed =
        rules::decideDraw(p.state().board, 0, static_cast<rules::Cell>(n)).kind == rules::DrawKind::Step;
    p.drag({start, n});
    EXPECT_EQ(p.state().board.routes[0].size(), allowed ? 1u : 0u);
    if (allowed) p.drag({n, start});  // back onto the truck: the line goes again
    EXPECT_TRUE(p.state().board.routes[0].empty());
    p.tapCell(1);  // a tap beside the board's vehicles leaves edit mode
  }
}

TEST(Faults, BackUpsGapFillsAndTheRouteTap) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  const rules::HintRecord* hint = p.ctx().levelData->hint(1);
  ASSERT_NE(hint, nullptr);
  const std::vector<int>& cells = hint->linesCar[0];
  ASSERT_GE(cells.size(), 6u);
  const int start = hint->hintCarId[0];
  std::vector<int> path{start};
  path.insert(path.end(), cells.begin(), cells.begin() + 5);
  p.drag(path);
  ASSERT_EQ(p.state().board.routes[0].size(), 5u);
  // Back one cell, then back over one cell at once (two lines go).
  std::vector<int> back = path;
  back.push_back(cells[3]);
  p.drag({cells[4], cells[3]});
  EXPECT_EQ(p.state().board.routes[0].size(), 4u);
  p.drag({cells[3], cells[1]});
  EXPECT_EQ(p.state().board.routes[0].size(), 2u);
  // Skipping a cell fills it in when the rules let the route pass.
  const rules::DrawDecision fill = rules::decideDraw(p.state().board, 0, static_cast<rules::Cell>(cells[3]));
  engine::TouchEvent e;
  const engine::Point at = p.ctx().level->cellCentre(cells[1]);
  const engine::Point to = p.ctx().level->cellCentre(cells[3]);
  p.driver().app().touch(engine::TouchPhase::began, 1, at.x, at.y);
  p.driver().step();
  p.driver().app().touch(engine::TouchPhase::moved, 1, to.x, to.y);
  p.driver().step();
  p.driver().app().touch(engine::TouchPhase::ended, 1, to.x, to.y);
  p.driver().step();
  EXPECT_EQ(p.state().board.routes[0].size(), fill.kind == rules::DrawKind::Fill ? 4u : 2u);
  const std::size_t drawn = p.state().board.routes[0].size();
  // A tap on a route cell within 600 ms of the release there cuts the route back to it.
  p.tapCell(cells[1]);
  EXPECT_EQ(p.state().board.routes[0].size(), 2u) << "drawn " << drawn;
  // A second touch on the selected truck erases its route.
  p.tapCell(cells[1]);
  p.wait(700);
  p.tapCell(start);
  p.tapCell(start);
  EXPECT_TRUE(p.state().board.routes[0].empty());
  EXPECT_EQ(rules::stepCount(p.state().board), 0);
}

TEST(Faults, ACrashFailsTheRunAndStopOrRetryGiveTheBoardBack) {
  Player p;
  const CrashSetup crash = findCrash(p);
  ASSERT_NE(crash.level, 0);
  ASSERT_TRUE(p.startLevel(crash.level));
  const rules::Board loaded = p.state().board;
  p.drag(crash.path);
  ASSERT_EQ(p.state().board.routes[0].size(), crash.path.size() - 1);
  const rules::Board drawn = p.state().board;

  // Stop in the middle of the run: routes stay, the run is gone.
  p.press("playButton");
  ASSERT_EQ(p.state().phase, rules::Phase::Running);
  p.wait(250);
  p.press("stopButton");
  EXPECT_EQ(p.state().phase, rules::Phase::Drawing);
  EXPECT_EQ(p.state().board, drawn);
  EXPECT_TRUE(p.ctx().data.current.uiactive);

  p.press("playButton");
  ASSERT_TRUE(p.waitForResult());
  EXPECT_EQ(p.state().run.levelComplete, rules::RunOutcome::Failed);
  EXPECT_EQ(p.state().run.failReason, rules::FailReason::Collision);
  EXPECT_EQ(p.ctx().data.current.levelComplete, std::optional<bool>(false));
  EXPECT_FALSE(p.ctx().data.progress.levelsCompleted[crash.level]);
  p.wait(2000);
  // Stop is refused while the fail mark shows; retry is the way out.
  p.press("stopButton");
  EXPECT_NE(p.state().phase, rules::Phase::Drawing);
  p.press("retryButton");
  p.wait(400);
  EXPECT_EQ(p.state().phase, rules::Phase::Drawing);
  EXPECT_EQ(p.state().board, drawn);
  EXPECT_TRUE(p.ctx().data.current.uiactive);
  EXPECT_FALSE(p.ctx().data.current.resultShowing);
  EXPECT_TRUE(p.ctx().screen->playButton.active);
  // The vehicles stand where they were loaded.
  for (const auto& v : p.ctx().level->vehicles()) EXPECT_EQ(v.cell, loaded.vehicles[v.index].start);
}

TEST(Faults, RunsThatFailAtAHouseOrWithCratesLeft) {
  Player p;
  // Half of the hint of a level with more than one vehicle: the run ends with crates left,
  // or a vehicle refused at a house, but never as a win.
  int checked = 0;
  for (int level : {12, 45, 77, 150, 222, 300}) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(p.startLevel(level));
    const rules::HintRecord* hint = p.ctx().levelData->hint(level);
    ASSERT_NE(hint, nullptr);
    std::vector<int> path{hint->hintCarId[0]};
    path.insert(path.end(), hint->linesCar[0].begin(),
                hint->linesCar[0].begin() + hint->linesCar[0].size() / 2);
    p.drag(path);
    p.press("playButton");
    ASSERT_TRUE(p.waitForResult());
    const rules::RunState& run = p.state().run;
    EXPECT_EQ(run.levelComplete, rules::RunOutcome::Failed);
    EXPECT_TRUE(run.failReason == rules::FailReason::Undelivered ||
                run.failReason == rules::FailReason::WrongDelivery ||
                run.failReason == rules::FailReason::Collision ||
                run.failReason == rules::FailReason::ClosedBridge);
    EXPECT_FALSE(p.ctx().data.progress.levelsCompleted[level]);
    ++checked;
  }
  EXPECT_EQ(checked, 6);
}

TEST(Faults, TouchesDuringARunOrAResultChangeNothing) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(p.drawHint(1));
  const rules::Board drawn = p.state().board;
  p.press("playButton");
  const int start = drawn.vehicles[0].start;
  p.tapCell(start);
  p.drag({start, start + 1});
  EXPECT_EQ(p.state().board, drawn);
  ASSERT_TRUE(p.waitForResult());
  p.tapCell(start);
  EXPECT_EQ(p.state().board, drawn);
}

// Random fingers for ten virtual minutes: never a crash, never input stuck off between runs,
// nothing left on the board after the teardown.
TEST(Faults, RandomInputForTenMinutes) {
  Player p;
  std::srand(7);
  ASSERT_TRUE(p.startLevel(57));
  const engine::Point a = p.ctx().level->cellCentre(1), z = p.ctx().level->cellCentre(121);
  auto randomCell = [] { return std::rand() % 121 + 1; };
  const char* controls[] = {"playButton",  "stopButton", "ffButton",
                            "retryButton", "nextButton", "resultRetryButton"};
  for (long long t = 0; t < 10 * 60 * 1000; t += 1000) {
    switch (std::rand() % 5) {
      case 0:
      case 1: {
        std::vector<int> path{randomCell()};
        for (int k = std::rand() % 4; k > 0; --k) path.push_back(randomCell());
        p.drag(path);
        break;
      }
      case 2:
        p.tapCell(randomCell());
        break;
      case 3:
        p.press(controls[std::rand() % 6]);
        break;
      default:
        p.driver().tap(a.x + (z.x - a.x) * (std::rand() % 100) / 100.0f, a.y - 100);
        break;
    }
    p.wait(1000);
    // Between runs the board always takes touches again.
    if (p.state().phase == rules::Phase::Drawing && !p.ctx().data.current.resultShowing) {
      EXPECT_TRUE(p.ctx().data.current.uiactive) << "at " << t;
    }
    ASSERT_TRUE(p.ctx().level->loaded());
  }
  p.ctx().level->clearLevel();
  EXPECT_EQ(p.ctx().screen->arrowGroup->numChildren(), 0);
  EXPECT_TRUE(p.ctx().timers.empty());
}

}  // namespace
}  // namespace zembrio::testing

namespace zembrio::testing {
namespace {

TEST(PlayerDropPoints, ATapOnAMarkerPlacesOneAndATapOnItTakesItAway) {
  Player p;
  int level = 0, cell = 0;
  for (int l = 1; l <= rules::kLevelCount && level == 0; ++l) {
    auto board = p.ctx().levelData->board(l);
    if (!board || board.value->maxPlayerDropPoints <= 0) continue;
    for (int c = 1; c <= rules::kCellCount && cell == 0; ++c) {
      if (rules::isDropPointMarker(*board.value, static_cast<rules::Cell>(c))) cell = c;
    }
    if (cell != 0) level = l;
  }
  ASSERT_NE(level, 0);
  ASSERT_TRUE(p.startLevel(level));
  p.wait(1000);  // the markers fall in after the board
  p.tapCell(cell);
  EXPECT_EQ(p.state().board.tile(static_cast<rules::Cell>(cell)).dropPoint.kind,
            rules::DropPointKind::Player);
  auto sprite = p.driver().find("dropPoint" + std::to_string(cell));
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->isVisible);
  // A second tap takes it away, and the marker takes a new one.
  p.tapCell(cell);
  EXPECT_EQ(p.state().board.tile(static_cast<rules::Cell>(cell)).dropPoint.kind, rules::DropPointKind::None);
  EXPECT_FALSE(p.driver().find("dropPoint" + std::to_string(cell)));
  p.tapCell(cell);
  EXPECT_EQ(p.state().board.tile(static_cast<rules::Cell>(cell)).dropPoint.kind,
            rules::DropPointKind::Player);
}

// The first level with crossing markers, and the marker of its lowest crossing (the one that
// falls furthest while touch is already back).
std::pair<int, int> markerLevel(Player& p) {
  for (int l = 1; l <= rules::kLevelCount; ++l) {
    auto board = p.ctx().levelData->board(l);
    if (!board || board.value->maxPlayerDropPoints <= 0) continue;
    int cell = 0;
    for (int c = 1; c <= rules::kCellCount; ++c) {
      if (rules::isDropPointMarker(*board.value, static_cast<rules::Cell>(c))) cell = c;
    }
    if (cell != 0) return {l, cell};
  }
  return {0, 0};
}

TEST(PlayerDropPoints, AMarkerStillFallingTakesATapForItsOwnCell) {
  struct Case {
    const char* name;
    float above;      // how far above its rest the marker is when the finger comes down, in screens
    bool beginBelow;  // the finger comes down on the tile below and the marker falls onto it
    bool dragAway;    // the finger leaves for another cell and comes back before it lifts
    bool placed;
  };
  const Case cases[] = {
      {"half a screen up", 0.5f, false, false, true},
      {"nearly down", 0.1f, false, false, true},
      {"at rest", 0.f, false, false, true},
      {"falls onto a finger already down", 0.3f, true, false, false},
      {"dragged away and back", 0.3f, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player p;
    const auto [level, cell] = markerLevel(p);
    ASSERT_NE(level, 0);
    ASSERT_TRUE(p.startLevel(level));  // touch is back; the markers are still falling in
    ASSERT_TRUE(p.ctx().data.current.uiactive);
    auto marker = p.driver().find("dropPointHelp" + std::to_string(cell));
    ASSERT_TRUE(marker);
    const board::TileView& tile = p.ctx().level->tile(cell);
    const float restY = tile.originalY - 12 * p.ctx().gui.scaler;
    const float H = p.ctx().H();
    ASSERT_LT(marker->y, restY - 0.5f * H) << "the marker is down before touch comes back";
    if (c.beginBelow) {
      // Down just below where the marker will be, on another cell's tile.
      const engine::Bounds b = marker->contentBounds();
      const float x = (b.xMin + b.xMax) / 2, y = restY - c.above * H + (b.yMax - b.yMin);
      for (int f = 0; f < 600 && marker->y < restY - c.above * H - 40; ++f) p.driver().step();
      p.driver().app().touch(engine::TouchPhase::began, 1, x, y);
      p.driver().step();
      for (int f = 0; f < 600 && !marker->hitTest(x, y); ++f) p.driver().step();
      ASSERT_TRUE(marker->hitTest(x, y));
      p.driver().app().touch(engine::TouchPhase::ended, 1, x, y);
      p.driver().step();
    } else {
      for (int f = 0; f < 600 && marker->y < restY - c.above * H; ++f) p.driver().step();
      if (c.above == 0) p.wait(1000);
      // Near its lower edge, so the marker is still under the finger a frame later.
      const engine::Bounds b = marker->contentBounds();
      const float x = (b.xMin + b.xMax) / 2, y = b.yMax - 2;
      p.driver().app().touch(engine::TouchPhase::began, 1, x, y);
      p.driver().step();
      if (c.dragAway) {
        const engine::Point other = p.ctx().level->cellCentre(cell > 11 ? cell - 11 : cell + 11);
        p.driver().app().touch(engine::TouchPhase::moved, 1, other.x, other.y);
        p.driver().step();
        const engine::Bounds back = marker->contentBounds();
        p.driver().app().touch(engine::TouchPhase::moved, 1, x, back.yMax - 2);
        p.driver().step();
        p.driver().app().touch(engine::TouchPhase::ended, 1, x, back.yMax - 2);
      } else {
        p.driver().app().touch(engine::TouchPhase::ended, 1, x, y);
      }
      p.driver().step();
    }
    const bool placed =
        p.state().board.tile(static_cast<rules::Cell>(cell)).dropPoint.kind == rules::DropPointKind::Player;
    EXPECT_EQ(placed, c.placed);
    auto dropPoint = p.driver().find("dropPoint" + std::to_string(cell));
    EXPECT_EQ(static_cast<bool>(dropPoint), c.placed);
    if (dropPoint) {
      // Where the marker comes to rest, not where it was tapped.
      EXPECT_FLOAT_EQ(dropPoint->x, tile.originalX);
      EXPECT_FLOAT_EQ(dropPoint->y, restY);
    }
    p.wait(1500);
    EXPECT_FLOAT_EQ(marker->y, restY);  // and the marker lands beneath it
  }
}

}  // namespace
}  // namespace zembrio::testing
