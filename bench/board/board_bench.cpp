// The board's costs in the game itself, headless:
//   level_start:       a level start on the largest board (load, build, drop-in set-up),
//                      the teardown of the level before included; goal under 5 ms
//   frame_full_board:  one frame's update and draw-list build on that board with its
//                      vehicles moving; goal under 0.2 ms
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "board_fixture.h"
#include "core/level_data.h"
#include "engine/draw_list.h"
#include "engine/transition.h"

namespace {

using zembrio::testing::HeadlessGame;

// The level with the most objects on its board: houses, crates, buttons, drop points, vehicles.
int largestLevel(HeadlessGame& g) {
  int best = 1, most = -1;
  for (int n = 1; n <= 400; ++n) {
    auto board = g.ctx().levelData->board(n);
    if (!board) continue;
    int objects = 0;
    for (int cell = 1; cell <= 121; ++cell) {
      const auto& t = board.value->tile(cell);
      objects += (t.material == zembrio::rules::Material::House) +
                 (t.groundCargo != zembrio::rules::Colour::None) + t.hasButton() * 2 +
                 (t.dropPoint.kind != zembrio::rules::DropPointKind::None);
    }
    objects += 8 * board.value->vehicleCount();
    if (objects > most) most = objects, best = n;
  }
  return best;
}

void BM_level_start(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  HeadlessGame g;
  const int n = largestLevel(g);
  for (auto _ : state) benchmark::DoNotOptimize(g.start(n));
  state.counters["level"] = n;
}
BENCHMARK(BM_level_start)->Unit(benchmark::kMillisecond);

void BM_frame_full_board(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  HeadlessGame g;
  const int n = largestLevel(g);
  g.start(n);
  g.driver->wait(2500);
  auto& ctx = g.ctx();
  // The vehicles drive to and fro, as in a run.
  for (auto& car : g.level().cars()) {
    car.movement = zembrio::engine::to(ctx.scheduler(), car.group, {.x = car.group->x + 20}, 1'000'000);
  }
  zembrio::engine::DrawList list;
  const auto box = zembrio::engine::computeLetterbox(ctx.W(), ctx.H(), ctx.W(), ctx.H());
  for (auto _ : state) {
    g.driver->step();
    zembrio::engine::buildDrawList(ctx.stage(), box, list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["level"] = n;
  state.counters["quads"] = double(list.indices.size() / 6);
}
BENCHMARK(BM_frame_full_board)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
