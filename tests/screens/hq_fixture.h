// A booted game on the headless driver, opened on the main menu, that drives to the
// headquarters as the menu does, with a chosen number of complete sets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/app.h"
#include "engine/headless/driver.h"
#include "engine/url_opener.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"

namespace zembrio::screens::testing {

struct HqGame {
  explicit HqGame(const std::string& device = "ipad", engine::Store store = engine::Store::Google) {
    engine::Settings settings;
    settings.device = device;
    settings.lang = "en";
    settings.store = store;
    settings.releaseMode = false;  // straight to the menu
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app); });
    driver->step();
  }

  core::Game& g() { return *game.lock(); }
  core::GameContext& ctx() { return g().context(); }
  core::GameData& data() { return ctx().data; }
  HqScreen* hq() { return g().hqScreen(); }
  float W() { return ctx().W(); }
  float H() { return ctx().H(); }
  float S(float v) { return ctx().S(v); }

  // The first `sets` sets complete, the others not (in any order when `from` is given).
  void completeSets(int sets, int from = 1) {
    auto& p = data().progress;
    p.levelsCompleted.fill(false);
    for (int s = from; s < from + sets; ++s)
      for (int l = (s - 1) * 10 + 1; l <= s * 10; ++l) p.levelsCompleted[l] = true;
    p.numberOfLevelsCompleted = sets * 10;
  }

  // The menu's drive to the island, through its grey fade, until the island takes touches.
  void enter(bool reward) {
    ASSERT_NE(g().mainMenu(), nullptr);
    // As the menu's truck leaves for the island: the menu takes no input until the hand-over.
    data().menu.menuUIActive = false;
    data().menu.enteringHq = true;
    g().mainMenu()->group()->dispatchEvent("enterHq", reward);
    driver->wait(340);
    ASSERT_NE(hq(), nullptr);
    enteredAt = driver->now() - 20;
  }
  void visit(int sets, bool reward) {
    completeSets(sets);
    enter(reward);
  }
  // Waits until `ms` after the island was built.
  void until(engine::Millis ms) {
    const engine::Millis target = enteredAt + ms;
    if (driver->now() < target) driver->wait(target - driver->now());
  }

  engine::Handle<engine::Node> find(const std::string& name) { return driver->find(name); }
  template <class T>
  engine::Handle<T> findAs(const std::string& name) {
    return driver->find(name).as<T>();
  }
  bool shown(const std::string& name) {
    auto n = find(name);
    if (!n) return false;
    for (engine::Node* p = n.get(); p; p = p->parent())
      if (!p->isVisible) return false;
    return true;
  }
  std::string seq(const std::string& name) {
    auto s = findAs<engine::Sprite>(name);
    return s ? s->sequence() : "<none>";
  }
  int played(const std::string& sound) {
    int k = 0;
    for (auto& s : ctx().sounds->played()) k += s == sound ? 1 : 0;
    return k;
  }
  std::vector<std::string>& urls() {
    return static_cast<engine::RecordingUrlOpener&>(driver->app().urlOpener()).opened;
  }

  std::unique_ptr<engine::headless::HeadlessDriver> driver;
  std::weak_ptr<core::Game> game;
  engine::Millis enteredAt = 0;
};

}  // namespace zembrio::screens::testing
