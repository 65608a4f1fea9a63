// The main road, played as a person would, only through taps and drags on the screen: title,
// menu, a swipe to the third island, a city, a level won with its hint, the next level, back
// to the menu, and a restart that keeps the progress, the coins, the city and the page.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "board/level.h"
#include "core/game.h"
#include "core/level_data.h"
#include "engine/headless/driver.h"
#include "rules/level_tables.h"

namespace zembrio {
namespace {

namespace fs = std::filesystem;

// One run of the game on a headless driver. The boot callback captures `this` to fill in `game`,
// so a Session must stay where it was built.
struct Session {
  explicit Session(const fs::path& dataDir) {
    engine::headless::DriverOptions o;
    o.device = "ipad";
    o.defaultResDir = ZEMBRIO_RES_DIR;
    // Two sessions given the same directory share saved progress, which is how the test restarts
    // the game.
    o.dataDir = dataDir;
    o.boot = [this](engine::App& app) { game = core::Game::boot(app).get(); };
    driver = std::make_unique<engine::headless::HeadlessDriver>(o);
  }
  core::GameContext& ctx() { return game->context(); }
  core::GameData& data() { return ctx().data; }
  engine::headless::HeadlessDriver& d() { return *driver; }

  // A finger through the centres of these cells, in steps no longer than a player's.
  void dragCells(const std::vector<int>& cells) {
    std::vector<engine::headless::ScriptPoint> path;
    for (int c : cells) {
      engine::Point p = ctx().level->cellCentre(c);
      path.push_back({p.x, p.y});
    }
    // A single cell is doubled so that the drag still has a start and an end.
    if (path.size() == 1) path.push_back(path.front());
    d().drag(path);
  }
  // Draws the stored hint with one drag per vehicle. hintCarId is the starting cell and linesCar
  // the cells after it, so 12 with {13, 14} drags through 12, 13, 14. A slot with id 0 or an empty
  // line is skipped. The ASSERT leaves only this helper, so the caller goes on to its step count
  // check.
  void drawHint(int level) {
    const rules::HintRecord* hint = ctx().levelData->hint(level);
    ASSERT_NE(hint, nullptr);
    for (int h = 0; h < rules::kHintVehicles; ++h) {
      if (hint->hintCarId[h] == 0 || hint->linesCar[h].empty()) continue;
      std::vector<int> cells{hint->hintCarId[h]};
      cells.insert(cells.end(), hint->linesCar[h].begin(), hint->linesCar[h].end());
      dragCells(cells);
    }
  }
  // Tests the condition before each 50 ms step, so a 4000 ms limit allows at most 80 steps. The
  // last call covers the final step, so `done` must be fit to be called repeatedly.
  bool waitFor(const std::function<bool()>& done, long long limitMs) {
    for (long long t = 0; t < limitMs && !done(); t += 50) d().wait(50);
    return done();
  }

  // Does not own the game, and is null until boot has run; the test checks startError before using
  // ctx() or data().
  core::Game* game = nullptr;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
};

// The two blocks destroy the first Session before the second starts, so progress can pass between
// them only through the data directory.
TEST(MainRoad, TitleMenuLevelNextMenuAndRestartKeepEverything) {
  const fs::path dataDir = fs::temp_directory_path() / ("zembrio-road-" + std::to_string(::getpid()));
  // Progress left by an earlier run would upset the exact coin and completion counts below.
  fs::remove_all(dataDir);
  const int level = 81;  // set 9, the first city of island 3
  int coinsAfterWin = 0;
  {
    Session s(dataDir);
    ASSERT_EQ(s.d().startError(), "");
    EXPECT_EQ(s.data().view, "title");
    // The city is open already, as if bought earlier.
    s.data().progress.levelSetLocked[9] = false;
    s.d().wait(2500);
    ASSERT_TRUE(s.d().tap("titlePlayButton"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().view == "mainmenu" && s.data().menu.menuUIActive; }, 6000));
    s.d().wait(500);

    const float W = s.ctx().W(), y = s.ctx().H() / 2 + s.ctx().S(20);
    // Each swipe runs left across half the screen and turns one page; the two together must end on
    // page 3.
    for (int i = 0; i < 2; ++i) {
      s.d().drag({{0.8f * W, y}, {0.3f * W, y}});
      s.d().wait(700);
    }
    ASSERT_EQ(s.data().menu.menuPage, 3);
    ASSERT_TRUE(s.d().tap("city9"));
    s.d().wait(800);
    // The first window of city 9 is level (9 - 1) * 10 + 1 = 81.
    ASSERT_TRUE(s.d().tap("levelWindow1"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().view == "game" && s.data().current.uiactive; }, 4000));
    EXPECT_EQ(s.data().current.level, level);

    s.drawHint(level);
    // Checked before the run starts, so a badly drawn road shows up here and not as a lost level.
    EXPECT_EQ(rules::stepCount(s.ctx().level->state().board), rules::levelPar(level));
    ASSERT_TRUE(s.d().tap("playButton"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().current.resultShowing; }, 60000));
    // Compared with a full optional because one holding false would itself count as true in a
    // plain condition.
    EXPECT_EQ(s.data().current.levelComplete, std::optional<bool>(true));
    EXPECT_TRUE(s.data().progress.levelsCompleted[level]);
    EXPECT_EQ(s.data().progress.levelRecord[level], rules::levelPar(level));
    EXPECT_EQ(s.data().progress.money, rules::levelValue(level));
    coinsAfterWin = s.data().progress.money;

    s.d().wait(3000);
    ASSERT_TRUE(s.d().tap("nextButton"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().current.level == level + 1 && s.data().current.uiactive; }, 4000));

    ASSERT_TRUE(s.d().tap("cogButton"));
    s.d().wait(500);
    ASSERT_TRUE(s.d().tap("exitIcon"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().view == "mainmenu"; }, 4000));
    s.d().wait(1500);
  }
  {
    Session s(dataDir);
    ASSERT_EQ(s.d().startError(), "");
    EXPECT_TRUE(s.data().progress.levelsCompleted[level]);
    // Level 82 was opened but not won, so the count stays at one.
    EXPECT_EQ(s.data().progress.numberOfLevelsCompleted, 1);
    EXPECT_EQ(s.data().progress.levelRecord[level], rules::levelPar(level));
    EXPECT_EQ(s.data().progress.money, coinsAfterWin);
    EXPECT_FALSE(s.data().progress.levelSetLocked[9]);
    EXPECT_EQ(s.data().progress.latestCity, 9);
    EXPECT_EQ(s.data().progress.latestPage, 3);
    s.d().wait(2500);
    ASSERT_TRUE(s.d().tap("titlePlayButton"));
    ASSERT_TRUE(s.waitFor([&] { return s.data().view == "mainmenu"; }, 6000));
    EXPECT_EQ(s.data().menu.menuPage, 3) << "the menu opens where the player left it";
  }
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace zembrio
