// What the screen shows while routes are drawn and after a win, held against the rules:
// arrows, the selected vehicle's size, the ghosts, the result box's coins and where Next goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/level.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "play/play.h"
#include "player.h"
#include "rules/drawing.h"
#include "rules/level_tables.h"
#include "rules/routes.h"
#include "services/result_box.h"

namespace zembrio::testing {
namespace {

std::vector<int> hintPath(Player& p, int level, int vehicle, std::size_t cells = 1000) {
  const rules::HintRecord* hint = p.ctx().levelData->hint(level);
  std::vector<int> path{hint->hintCarId[vehicle]};
  const auto& lines = hint->linesCar[vehicle];
  path.insert(path.end(), lines.begin(), lines.begin() + std::min(cells, lines.size()));
  return path;
}

TEST(DrawingView, EveryArrowShowsItsLinesShape) {
  Player p;
  for (int level : {1, 12, 300}) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(p.startLevel(level));
    ASSERT_TRUE(p.drawHint(level));
    const rules::Board& b = p.state().board;
    int arrows = 0;
    for (int v = 0; v < b.vehicleCount(); ++v) {
      for (std::size_t i = 0; i < b.routes[v].size(); ++i) {
        const std::string name =
            "routeArrow" + std::to_string(b.vehicles[v].start) + "_" + std::to_string(b.routes[v][i]);
        auto arrow = p.driver().find(name).as<engine::Sprite>();
        ASSERT_TRUE(arrow) << name;
        // Two lines of one route on a crossing share a name; the later one is found last.
        if (std::count(b.routes[v].begin(), b.routes[v].end(), b.routes[v][i]) > 1) continue;
        EXPECT_EQ(arrow->sequence(), std::string(rules::colourName(b.vehicles[v].colour)) +
                                         std::string(rules::shapeName(rules::lineShape(b, v, i))))
            << name;
        ++arrows;
      }
    }
    EXPECT_GT(arrows, 0);
    EXPECT_EQ(p.ctx().screen->arrowGroup->numChildren(), rules::stepCount(b));
  }
}

TEST(DrawingView, TheSelectedVehicleGrowsAndTheOthersShowTheirGhosts) {
  Player p;
  const int level = 12;
  ASSERT_TRUE(p.startLevel(level));
  ASSERT_GE(p.state().board.vehicleCount(), 2);
  const std::vector<int> first = hintPath(p, level, 0);
  p.drag(first);
  const int one = rules::vehicleAt(p.state().board, static_cast<rules::Cell>(first[0]));
  const std::vector<int> second = hintPath(p, level, 1, 3);
  const int two = rules::vehicleAt(p.state().board, static_cast<rules::Cell>(second[0]));
  // Touching the second vehicle selects it; its route is empty, so no ghost shows.
  p.driver().app().touch(engine::TouchPhase::began, 1, p.ctx().level->cellCentre(second[0]).x,
                         p.ctx().level->cellCentre(second[0]).y);
  p.wait(150);
  board::VehicleView& car = p.ctx().level->cars()[two];
  EXPECT_EQ(p.ctx().play->selectedCar(), two);
  EXPECT_FLOAT_EQ(car.group->xScale, 1.5f * car.originalScale);
  EXPECT_FALSE(p.ctx().level->cars()[one].ghostCar->isVisible);
  p.driver().app().touch(engine::TouchPhase::ended, 1, p.ctx().level->cellCentre(second[0]).x,
                         p.ctx().level->cellCentre(second[0]).y);
  p.drag(second);
  // Three lines drawn: the first vehicle's ghost stands where it is after three steps.
  const auto& route = p.state().board.routes[one];
  const std::size_t k = std::min<std::size_t>(p.state().board.routes[two].size(), route.size());
  ASSERT_GT(k, 0u);
  const auto ghost = p.ctx().level->cars()[one].ghostCar;
  EXPECT_TRUE(ghost->isVisible);
  const engine::Point at = p.ctx().level->cellCentre(route[k - 1]);
  EXPECT_FLOAT_EQ(ghost->x, at.x);
  EXPECT_FLOAT_EQ(ghost->y, at.y);
  // A tap on the background ends the selection: sizes come back and the ghosts go.
  p.press("playButton");
  p.press("stopButton");
  p.wait(100);
  EXPECT_EQ(p.ctx().play->selectedCar(), -1);
  EXPECT_FLOAT_EQ(car.group->xScale, car.originalScale);
  EXPECT_FALSE(ghost->isVisible);
}

int visibleCoins(Player& p) {
  int n = 0;
  for (const char* group : {"resultCoinTransportGroup", "resultCoinDropGroup"}) {
    auto g = p.driver().find(group).as<engine::Group>();
    for (int i = 0; g && i < g->numChildren(); ++i) n += g->child(i)->isVisible ? 1 : 0;
  }
  return n;
}

TEST(ResultFlow, TheBoxShowsTheCoinsOfAFirstWinAndNextGoesOn) {
  Player p;
  // The richest level that is not a set's tenth, played twice: its coins fall onto the truck
  // the first time; the second time they stay out of sight above the screen.
  int rich = 1;
  for (int level = 1; level <= 399; ++level) {
    if (level % 10 != 0 && rules::levelValue(level) > rules::levelValue(rich)) rich = level;
  }
  const int coins = std::min(rules::levelValue(rich), services::ResultBox::kCoins);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(p.startLevel(rich));
    ASSERT_TRUE(p.drawHint(rich));
    p.press("playButton");
    p.press("ffButton");
    ASSERT_TRUE(p.waitForResult());
    p.wait(2600);
    EXPECT_TRUE(p.ctx().play->resultBox().showing());
    EXPECT_EQ(visibleCoins(p), coins);
    auto transport = p.driver().find("resultCoinTransportGroup");
    if (round == 0) {
      EXPECT_FLOAT_EQ(transport->y, 0);
    } else {
      EXPECT_LT(transport->y, 0);
    }
  }
  // Two taps on Next: one level change, to the next level of the set.
  ASSERT_TRUE(p.driver().tap("nextButton"));
  p.driver().tap("nextButton");
  p.wait(400);
  EXPECT_EQ(p.ctx().data.current.level, rich + 1);
  EXPECT_TRUE(p.ctx().level->loaded());
  EXPECT_FALSE(p.ctx().play->resultBox().showing());
}

TEST(ResultFlow, NextAfterATenthLevelGoesBackToTheMenu) {
  Player p;
  // Set 1 complete before its tenth level is played again, so no set completes now.
  for (int level = 1; level <= 10; ++level) p.ctx().data.progress.levelsCompleted[level] = true;
  ASSERT_TRUE(p.startLevel(10));
  ASSERT_TRUE(p.drawHint(10));
  p.press("playButton");
  p.press("ffButton");
  ASSERT_TRUE(p.waitForResult());
  p.wait(1500);
  ASSERT_TRUE(p.driver().tap("nextButton"));
  p.wait(400);
  EXPECT_FALSE(p.ctx().level->loaded());
  EXPECT_EQ(p.ctx().data.view, "mainmenu");
}

TEST(ResultFlow, RetryFromTheBoxKeepsTheRoutes) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(p.drawHint(1));
  const rules::Board drawn = p.state().board;
  p.press("playButton");
  ASSERT_TRUE(p.waitForResult());
  p.wait(1500);
  ASSERT_TRUE(p.driver().tap("resultRetryButton"));
  p.wait(700);
  EXPECT_EQ(p.state().board, drawn);
  EXPECT_EQ(p.state().phase, rules::Phase::Drawing);
  EXPECT_TRUE(p.ctx().data.current.uiactive);
  EXPECT_FALSE(p.ctx().play->resultBox().showing());
  // And the same routes win again.
  p.press("playButton");
  ASSERT_TRUE(p.waitForResult());
  EXPECT_EQ(p.state().run.levelComplete, rules::RunOutcome::Won);
}

}  // namespace
}  // namespace zembrio::testing
