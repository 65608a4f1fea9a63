// A booted game on the headless driver with a main menu of its own, and a small stand-in for
// the screen flow's side of the menu's events (the headquarters hand-over and the level start).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_screen.h"
#include "engine/headless/driver.h"
#include "engine/transition.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::screens::testing {

struct MenuGame {
  explicit MenuGame(const std::string& device = "ipad", const std::string& lang = "en") {
    engine::Settings settings;
    settings.device = device;
    settings.lang = lang;
    // The menu is opened by hand here, so no title screen comes first and runs beneath it.
    settings.releaseMode = false;
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app).get(); });
    // The tests own their menu and play the flow's part themselves: a menu the start-up
    // built goes first.
    if (game->mainMenu()) {
      game->closeMainMenu();
      // The coin card that menu showed is put away with it.
      ctx().services->showLicenseGroup("hidden");
    }
    ctx().data.current.level = 0;
  }
  ~MenuGame() { menu.reset(); }

  core::GameContext& ctx() { return game->context(); }
  core::GameData& data() { return ctx().data; }

  // Opens the menu as the flow does and listens to it.
  MainMenu& open(bool returnToLevelSet = false) {
    menu = std::make_unique<MainMenu>(ctx(), returnToLevelSet);
    listen();
    driver->step();
    return *menu;
  }

  void listen() {
    auto g = menu->group();
    g->addEventListener("levelSelected", [this](const engine::Event& e) {
      levels.push_back(std::any_cast<int>(e.data));
      if (reopenAfterLevel) {
        // The flow leaves the menu between frames, and a level's end brings it back.
        driver->app().betweenFrames([this] {
          menu.reset();
          data().current.level = levels.back();
          open(true);
        });
      }
      return true;
    });
    g->addEventListener("saveGame", [this](const engine::Event&) {
      ++saves;
      return true;
    });
    g->addEventListener("enterHq", [this](const engine::Event& e) {
      ++hqVisits;
      data().view = "hqscreen";
      menu->fadeMenuToHq(e.data.has_value() && std::any_cast<bool>(e.data));
      data().menu.scrollActive = false;
      return true;
    });
    g->addEventListener("mainMenuFadeComplete", [this](const engine::Event&) {
      auto cover = menu->mainMenuGrayRect();
      engine::to(ctx().scheduler(), cover, {.alpha = 0}, 150, 150, engine::easing::linear,
                 [this] { menu->eliminateGrayRect(); });
      return true;
    });
    g->addEventListener("exitHq", [this](const engine::Event&) {
      data().menu.menuUIActive = false;
      data().menu.exitingHq = true;
      data().view = "mainmenu";
      menu->unhideMenu();
      return true;
    });
  }

  engine::headless::HeadlessDriver& d() { return *driver; }
  template <class T = engine::Node>
  engine::Handle<T> find(const std::string& name) {
    return driver->find(name).template as<T>();
  }

  core::Game* game = nullptr;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
  std::unique_ptr<MainMenu> menu;
  std::vector<int> levels;
  int saves = 0;
  int hqVisits = 0;
  bool reopenAfterLevel = false;
};

}  // namespace zembrio::screens::testing
