// Frame cost of the headquarters at stage 40: the finished building, every landmark, the menu's
// sky and clouds beneath, and the fireworks with a rocket every 2500 ms (measured once they
// are in full swing: two bursts of sparks and three of smoke in the air).
//   hq_frame:           one frame on the virtual clock (timers, tweens, particles)
//   hq_frame_with_list: the same plus building the batched draw list the renderer draws
// Goal: under 0.5 ms of work for hq_frame_with_list.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game.h"
#include "engine/draw_list.h"
#include "engine/headless/driver.h"
#include "engine/letterbox.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"

namespace {

using namespace zembrio;

struct HqScene {
  HqScene() {
    engine::Settings settings;
    settings.device = "ipad";
    settings.lang = "en";
    settings.releaseMode = false;
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app); });
    driver->step();
    if (!game.lock()->mainMenu()) return;  // no menu to drive from
    core::GameContext& ctx = game.lock()->context();
    ctx.data.progress.levelsCompleted.fill(true);
    ctx.data.progress.numberOfLevelsCompleted = core::kLevelCount;
    game.lock()->mainMenu()->group()->dispatchEvent("enterHq", false);
    driver->wait(12000);
  }
  screens::HqScreen* hq() { return game.lock()->hqScreen(); }
  std::weak_ptr<core::Game> game;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
};

void hq_frame(benchmark::State& state) {
  HqScene scene;
  if (!scene.hq()) state.SkipWithError("the headquarters did not open");
  for (auto _ : state) scene.driver->step();
  state.counters["particles"] = scene.hq() ? scene.hq()->fireworksParticleCount() : -1;
}
BENCHMARK(hq_frame)->Unit(benchmark::kMicrosecond);

void hq_frame_with_list(benchmark::State& state) {
  HqScene scene;
  if (!scene.hq()) state.SkipWithError("the headquarters did not open");
  engine::DrawList list;
  const engine::Stage& stage = scene.driver->stage();
  const auto box = engine::computeLetterbox(stage.contentWidth(), stage.contentHeight(), stage.contentWidth(),
                                            stage.contentHeight());
  for (auto _ : state) {
    scene.driver->step();
    engine::buildDrawList(stage, box, list);
    benchmark::DoNotOptimize(list);
  }
  state.counters["particles"] = scene.hq() ? scene.hq()->fireworksParticleCount() : -1;
}
BENCHMARK(hq_frame_with_list)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
