// A whole game on the headless driver, for the tests of the game screen and its flow.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/game.h"
#include "core/game_screen.h"
#include "engine/headless/driver.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "screens/title_screen.h"

namespace zembrio::testing {

struct GameRunOptions {
  std::string device = "ipad";
  engine::Store store = engine::Store::Google;
  bool simulator = false;
};

class GameRun {
 public:
  explicit GameRun(GameRunOptions options = {}) {
    engine::Settings settings;
    settings.device = options.device;
    settings.store = options.store;
    settings.lang = "en";
    settings.simulator = options.simulator;
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game_ = core::Game::boot(app); });
  }

  bool started() const { return driver->startError().empty() && !game_.expired(); }
  core::Game& game() { return *game_.lock(); }
  core::GameContext& ctx() { return game().context(); }
  core::GameData& data() { return ctx().data; }
  core::GameScreen& screen() { return *ctx().screen; }
  float S(float units) { return ctx().S(units); }

  // The title screen hands over as its play tap would end.
  void toMainMenu() {
    ASSERT_NE(game().titleScreen(), nullptr);
    game().titleScreen()->group()->dispatchEvent("titleMenuExit");
    driver->step();
    ASSERT_NE(game().mainMenu(), nullptr);
  }
  // The menu's drive to the headquarters, through its fade.
  void toHeadquarters() {
    toMainMenu();
    game().mainMenu()->group()->dispatchEvent("enterHq");
    driver->wait(400);
    ASSERT_NE(game().hqScreen(), nullptr);
  }
  // A level as its window starts it, once the board has dropped in.
  void toLevel(int level) {
    toMainMenu();
    ASSERT_TRUE(game().levelSelected(level));
    driver->wait(1200);
    // The drop-in names the view; set it here too while the board is still plain.
    data().view = "game";
  }
  void tapCog() { ASSERT_TRUE(driver->tap("cogButton")); }
  void openFan() {
    tapCog();
    driver->wait(200);
    ASSERT_TRUE(screen().settingsFanOpen());
  }

  // The save file as it stands in the documents folder (null when there is none).
  nlohmann::json saveFile() {
    engine::FileResult file = driver->app().files().read(engine::FileRoot::Documents, "logistics.dat");
    if (!file.ok()) return nullptr;
    return nlohmann::json::parse(file.text, nullptr, false);
  }

  std::unique_ptr<engine::headless::HeadlessDriver> driver;

 private:
  std::weak_ptr<core::Game> game_;
};

}  // namespace zembrio::testing
