// Frame cost of the main menu with everything drifting: sky and sea strips, six or seven
// clouds, the hovering truck on a hover page, and the whole map (78 ground tiles, 40 cities
// with their lights, signs and trees) in the scene.
//   menu_frame:           one frame on the virtual clock (timers, tweens, the drift)
//   menu_frame_with_list: the same plus building the batched draw list the renderer draws
// Goal: under 0.3 ms of work for menu_frame_with_list.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game.h"
#include "engine/draw_list.h"
#include "engine/headless/driver.h"
#include "engine/letterbox.h"
#include "screens/main_menu.h"

namespace {

using namespace zembrio;

struct MenuScene {
  MenuScene() {
    engine::Settings settings;
    settings.device = "ipad";
    settings.releaseMode = false;  // no title screen beneath the menu
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app).get(); });
    if (game->mainMenu()) game->closeMainMenu();
    game->context().data.current.level = 0;
    game->context().data.menu.menuPage = 9;
    menu = std::make_unique<screens::MainMenu>(game->context(), false);
    driver->wait(500);
  }
  ~MenuScene() { menu.reset(); }
  core::Game* game = nullptr;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
  std::unique_ptr<screens::MainMenu> menu;
};

void menu_frame(benchmark::State& state) {
  MenuScene scene;
  for (auto _ : state) scene.driver->step();
}
BENCHMARK(menu_frame)->Unit(benchmark::kMicrosecond);

void menu_frame_with_list(benchmark::State& state) {
  MenuScene scene;
  engine::DrawList list;
  const engine::Stage& stage = scene.driver->stage();
  const auto box = engine::computeLetterbox(stage.contentWidth(), stage.contentHeight(), stage.contentWidth(),
                                            stage.contentHeight());
  for (auto _ : state) {
    scene.driver->step();
    engine::buildDrawList(stage, box, list);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(menu_frame_with_list)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
