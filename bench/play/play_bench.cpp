// Play's hot paths: one run step on the board with the most vehicles, a finger entering a
// cell, and every level played through by finger.
#include <benchmark/benchmark.h>

#include "board/level.h"
#include "core/level_data.h"
#include "play/play.h"
#include "player.h"
#include "rules/board.h"

namespace zembrio::testing {
namespace {

// The strict comparison keeps the lowest level on a tie; levels whose board fails to load are
// passed over, and 1 is the fallback.
int levelWithMostVehicles(Player& p) {
  int best = 1, most = 0;
  for (int level = 1; level <= rules::kLevelCount; ++level) {
    auto board = p.ctx().levelData->board(level);
    if (board && board.value->vehicleCount() > most) {
      most = board.value->vehicleCount();
      best = level;
    }
  }
  return best;
}

void BM_RunStepMostVehicles(benchmark::State& st) {
  Player p;
  const int level = levelWithMostVehicles(p);
  p.startLevel(level);
  // The hint supplies the routes, but play is not pressed: the loop below sets the run going
  // itself.
  p.drawHint(level);
  st.SetLabel("level " + std::to_string(level) + ", " + std::to_string(p.state().board.vehicleCount()) +
              " vehicles");
  for (auto _ : st) {
    // Whenever the phase is not Running, a fresh run over the same routes is set up off the clock,
    // so just the tick is timed.
    if (p.state().phase != rules::Phase::Running) {
      st.PauseTiming();
      p.ctx().level->state().phase = rules::Phase::Running;
      p.ctx().level->state().run = rules::startRun(p.state().board);
      st.ResumeTiming();
    }
    p.ctx().play->carMoverTick();
  }
}
BENCHMARK(BM_RunStepMostVehicles);

void BM_TouchMoveAddsACell(benchmark::State& st) {
  Player p;
  p.startLevel(1);
  const rules::HintRecord* hint = p.ctx().levelData->hint(1);
  // From the first car's cell to the first cell of its route; level 1 must therefore have a hint
  // with at least one line.
  const int start = hint->hintCarId[0], next = hint->linesCar[0][0];
  const engine::Point a = p.ctx().level->cellCentre(start), b = p.ctx().level->cellCentre(next);
  engine::App& app = p.driver().app();
  app.touch(engine::TouchPhase::began, 1, a.x, a.y);
  for (auto _ : st) {
    app.touch(engine::TouchPhase::moved, 1, b.x, b.y);
    st.PauseTiming();
    // Moving back, untimed, is meant to take the line off again so that the next timed move adds
    // it afresh; the check after the loop catches a route that kept growing.
    app.touch(engine::TouchPhase::moved, 1, a.x, a.y);
    st.ResumeTiming();
  }
  if (p.state().board.routes[0].size() > 1) st.SkipWithError("the route grew past one line");
}
BENCHMARK(BM_TouchMoveAddsACell);

void BM_EveryLevelPlayedThrough(benchmark::State& st) {
  for (auto _ : st) {
    Player p;
    int won = 0;
    for (int level = 1; level <= rules::kLevelCount; ++level) {
      p.startLevel(level);
      p.drawHint(level);
      p.press("playButton");
      p.press("ffButton");
      p.waitForResult();
      won += p.state().run.levelComplete == rules::RunOutcome::Won ? 1 : 0;
    }
    // Any level short of a win fails the benchmark, as its time would not stand for a full
    // playthrough.
    if (won != rules::kLevelCount) st.SkipWithError("a level was not won");
  }
}
BENCHMARK(BM_EveryLevelPlayedThrough)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zembrio::testing

BENCHMARK_MAIN();
