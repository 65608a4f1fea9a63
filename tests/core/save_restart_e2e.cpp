// The whole game over its data folder: progress saved in one run is there in the next.
#include <gtest/gtest.h>

#include <fstream>

#include "core/game.h"
#include "core/save_files.h"
#include "core/sound_bank.h"
#include "engine/headless/driver.h"

namespace zembrio::core {
namespace {

namespace fs = std::filesystem;

// Boots the whole game on a headless driver over a given data folder, so that one boot can be
// checked against what an earlier one wrote there. The boot callback fills in a weak reference to
// the game, and g() and progress() reach through it, which is why the tests check startError
// first. The restart test ends its first run before it opens the second on the same folder; the
// first-start test uses a fresh folder for each store.
struct GameRun {
  std::weak_ptr<Game> game;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;

  GameRun(const fs::path& dataDir, engine::Store store = engine::Store::Google, fs::path resDir = {}) {
    engine::headless::DriverOptions o;
    o.device = "ipad";
    o.store = store;
    o.defaultResDir = ZEMBRIO_RES_DIR;
    o.resDir = std::move(resDir);
    o.dataDir = dataDir;
    // The callback holds this object's address, so a GameRun must not be moved while its driver
    // can still call it.
    o.boot = [this](engine::App& app) { game = Game::boot(app); };
    driver = std::make_unique<engine::headless::HeadlessDriver>(o);
  }
  Game& g() { return *game.lock(); }
  Progress& progress() { return g().context().data.progress; }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveRestart, ProgressSavedInOneRunIsThereInTheNext) {
  engine::TemporaryFolder data("zembrio-restart");
  {
    // The enclosing braces destroy this run before the second begins, so the two never share the
    // folder.
    GameRun first(data.path());
    ASSERT_EQ(first.driver->startError(), "");
    EXPECT_EQ(first.progress().hintsLeft, 3);
    Progress& p = first.progress();
    p.levelsCompleted[1] = p.levelsCompleted[2] = p.levelsCompleted[3] = true;
    p.numberOfLevelsCompleted = 3;
    p.levelSetLocked[2] = false;
    p.money = 12;
    p.hintsLeft = 2;
    p.hintPurchased[2] = true;
    p.sfxVolume = 0;
    p.latestCity = 2;
    p.levelRecord[1] = 9;
    first.g().saveGame();
    first.g().saveLevelRecords();
  }
  GameRun second(data.path());
  ASSERT_EQ(second.driver->startError(), "");
  const Progress& p = second.progress();
  EXPECT_TRUE(p.levelsCompleted[3]);
  EXPECT_EQ(p.numberOfLevelsCompleted, 3);
  EXPECT_FALSE(p.levelSetLocked[2]);
  // Set 3 was left alone, so this catches a load that unlocks every set.
  EXPECT_TRUE(p.levelSetLocked[3]);
  EXPECT_EQ(p.money, 12);
  EXPECT_EQ(p.hintsLeft, 2);
  EXPECT_TRUE(p.hintPurchased[2]);
  EXPECT_EQ(p.sfxVolume, 0);
  // The loaded volume must reach the sound bank too, not just the progress data.
  EXPECT_EQ(second.g().context().sounds->sfxVolume(), 0);
  EXPECT_EQ(p.latestCity, 2);
  EXPECT_EQ(p.levelRecord[1], 9);
}

TEST(SaveRestart, AFirstStartLeavesTheFlagsAndTheDefaultsOfThePlatform) {
  for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
    engine::TemporaryFolder data("zembrio-first");
    GameRun run(data.path(), store);
    ASSERT_EQ(run.driver->startError(), "");
    const bool apple = store == engine::Store::Apple;
    EXPECT_EQ(run.progress().hintsLeft, apple ? 5 : 3);
    EXPECT_EQ(run.g().context().data.constants.freeHints, apple ? 5 : 3);
    EXPECT_FALSE(run.progress().levelSetLocked[1]);
    for (int set = 2; set <= kSetCount; ++set) EXPECT_TRUE(run.progress().levelSetLocked[set]) << set;
    auto flags = engine::parseJson(contents(data.path() / kSaveFileName)).value;
    // Even with nothing played, the file already holds a JSON array.
    ASSERT_TRUE(flags.is_array());
    EXPECT_EQ(flags.size(), 400u);
  }
}

}  // namespace
}  // namespace zembrio::core
