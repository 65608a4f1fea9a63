// Frame cost of the title screen's endless scene in a headless game, after its entry.
//   idle_frame:  one frame of the game with nothing on screen but the background
//   title_frame: one frame with the title scene running (scroll, bobbing, clouds, roadside)
//   title_frame_drawn: the same plus building the stage's draw list, as a shown frame does
// The summary prints the scene's own share: title_frame - idle_frame, in milliseconds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/draw_list.h"
#include "engine/headless/driver.h"
#include "engine/letterbox.h"
#include "screens/title_screen.h"

namespace {

using namespace zembrio;

std::unique_ptr<engine::headless::HeadlessDriver> quietGame(core::Game*& game) {
  engine::Settings settings;
  settings.device = "ipad";
  settings.releaseMode = false;  // no title of the game's own: the bench makes its one
  return std::make_unique<engine::headless::HeadlessDriver>(
      settings, ZEMBRIO_RES_DIR, [&game](engine::App& app) { game = core::Game::boot(app).get(); });
}

void BM_idle_frame(benchmark::State& state) {
  core::Game* game = nullptr;
  auto driver = quietGame(game);
  driver->wait(2000);
  for (auto _ : state) driver->step();
}
BENCHMARK(BM_idle_frame)->Unit(benchmark::kMicrosecond);

void BM_title_frame(benchmark::State& state) {
  core::Game* game = nullptr;
  auto driver = quietGame(game);
  auto title = std::make_unique<screens::TitleScreen>(game->context());
  driver->wait(2000);  // past the entry: the scene scrolls
  for (auto _ : state) driver->step();
  state.counters["clouds"] = title->probe().clouds;
  title.reset();
}
BENCHMARK(BM_title_frame)->Unit(benchmark::kMicrosecond);

void BM_title_frame_drawn(benchmark::State& state) {
  core::Game* game = nullptr;
  auto driver = quietGame(game);
  auto title = std::make_unique<screens::TitleScreen>(game->context());
  driver->wait(2000);
  const float w = driver->app().contentWidth(), h = driver->app().contentHeight();
  const engine::Letterbox box = engine::computeLetterbox(w, h, w, h);
  engine::DrawList list;
  for (auto _ : state) {
    driver->step();
    engine::buildDrawList(driver->stage(), box, list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["quads"] = double(list.indices.size() / 6);
  title.reset();
}
BENCHMARK(BM_title_frame_drawn)->Unit(benchmark::kMicrosecond);

std::map<std::string, double> gMicros;

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        gMicros[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double idle = gMicros["BM_idle_frame"], title = gMicros["BM_title_frame"];
  const double drawn = gMicros["BM_title_frame_drawn"];
  std::printf(
      "\nsummary: title scene per frame %.4f ms (frame %.1f us, idle %.1f us; aim < 0.3 ms);"
      " with its draw list %.3f ms\n",
      (title - idle) / 1000.0, title, idle, drawn / 1000.0);
  benchmark::Shutdown();
  return 0;
}
