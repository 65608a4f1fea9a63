// A headless game for the board's tests, with the game object at hand.
#pragma once

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/level.h"
#include "core/game.h"
#include "engine/headless/driver.h"

namespace zembrio::testing {

struct HeadlessGame {
  explicit HeadlessGame(std::string device = "ipad") {
    engine::headless::DriverOptions o;
    o.device = std::move(device);
    o.defaultResDir = ZEMBRIO_RES_DIR;
    // A sanitizer build has no images of its own: it may borrow another build's.
    if (const char* res = std::getenv("ZEMBRIO_TEST_RES_DIR")) o.resDir = res;
    o.boot = [this](engine::App& app) { game = core::Game::boot(app); };
    driver = std::make_unique<engine::headless::HeadlessDriver>(o);
    if (!driver->startError().empty() || game.expired()) {
      throw std::runtime_error("the game does not start: " + driver->startError());
    }
  }
  core::GameContext& ctx() { return game.lock()->context(); }
  board::Level& level() { return *ctx().level; }
  bool start(int n) { return game.lock()->levelSelected(n); }
  // Leaves the first screen as a player does: the title's play button, then its send-off.
  void leaveFirstScreen() {
    driver->wait(2000);
    driver->tap("titlePlayButton");
    driver->wait(1600);
  }

  std::weak_ptr<core::Game> game;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
};

}  // namespace zembrio::testing
