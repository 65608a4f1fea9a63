// Ten virtual minutes of a restless player on the real game: random taps, swipes and back keys
// across the title, the menu, the headquarters and levels. Nothing may crash, and the game must
// never be left stuck: afterwards the back key always finds a way back to the title.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "core/game.h"
#include "engine/headless/driver.h"

namespace zembrio {
namespace {

std::unique_ptr<engine::headless::HeadlessDriver> boot(core::Game*& game) {
  engine::headless::DriverOptions o;
  o.device = "ipad";
  o.defaultResDir = ZEMBRIO_RES_DIR;
  o.boot = [&game](engine::App& app) { game = core::Game::boot(app).get(); };
  return std::make_unique<engine::headless::HeadlessDriver>(o);
}

TEST(RandomInput, TenMinutesAcrossTitleMenuAndLevelsNeverStick) {
  core::Game* game = nullptr;
  auto driver = boot(game);
  ASSERT_EQ(driver->startError(), "");
  std::mt19937 rng(20270101);
  const float W = game->context().W(), H = game->context().H();
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const std::vector<std::string> names = {"titlePlayButton", "city1",       "levelWindow1", "levelWindow2",
                                          "playButton",      "stopButton",  "ffButton",     "retryButton",
                                          "nextButton",      "cogButton",   "exitIcon",     "helpButton",
                                          "hintCloseButton", "islandIcon1", "homeStar"};
  std::set<std::string> views;
  int restarts = 0;
  const engine::Millis end = driver->now() + 10 * 60 * 1000;
  while (driver->now() < end) {
    const int what = std::uniform_int_distribution<int>(0, 9)(rng);
    if (what < 3) {
      driver->tap(uniform(0, W), uniform(0, H));
    } else if (what < 5) {
      const float y = uniform(0.1f * H, 0.9f * H);
      driver->drag({{uniform(0, W), y}, {uniform(0, W), y + uniform(-60, 60)}});
    } else if (what < 8) {
      driver->tap(names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(rng)]);
    } else if (game->context().data.view != "title") {
      // On the title the back key closes the game (tested with the back key's table).
      driver->key("escape");
    }
    driver->wait(std::uniform_int_distribution<int>(0, 700)(rng));
    views.insert(game->context().data.view);
    if (driver->app().quitRequested()) {
      // The back key on the title closes the game: the player starts it again (one game at a time).
      driver.reset();
      driver = boot(game);
      ASSERT_EQ(driver->startError(), "");
      ++restarts;
    }
  }
  EXPECT_GT(views.size(), 2u) << "the player got around";
  // Not stuck: from wherever the player is, a few back presses lead to the title.
  for (int i = 0; i < 12 && game->context().data.view != "title"; ++i) {
    driver->key("escape");
    driver->wait(1500);
  }
  EXPECT_EQ(game->context().data.view, "title");
  (void)restarts;
}

}  // namespace
}  // namespace zembrio
