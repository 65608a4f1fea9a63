// Verifying every shipped hint: read the level files, build the boards, replay each hint
// through the drawing rules and run it. The goal is well under 50 ms for all 400.

#include <benchmark/benchmark.h>

#include "levelgen/shipped.h"
#include "rules/hint_replay.h"
#include "rules/level_tables.h"
#include "rules/run.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";

void verifyAllShippedHints(benchmark::State& state) {
  int levels = 0;
  for (auto _ : state) {
    const zembrio::levelgen::Shipped shipped = zembrio::levelgen::loadShipped(kAssets);
    int won = 0;
    for (const auto& level : shipped.levels) {
      if (!level.hint) continue;
      const auto replay = zembrio::rules::replayHint(level.board, *level.hint);
      const auto result = zembrio::rules::runToEnd(replay.board);
      won += result.success && result.steps == zembrio::rules::levelPar(level.level);
    }
    benchmark::DoNotOptimize(won);
    levels = static_cast<int>(shipped.levels.size());
  }
  state.counters["levels"] = levels;
}
BENCHMARK(verifyAllShippedHints)->Unit(benchmark::kMillisecond);

void replayAndRunOnly(benchmark::State& state) {
  const zembrio::levelgen::Shipped shipped = zembrio::levelgen::loadShipped(kAssets);
  for (auto _ : state) {
    int won = 0;
    for (const auto& level : shipped.levels) {
      if (!level.hint) continue;
      const auto replay = zembrio::rules::replayHint(level.board, *level.hint);
      won += zembrio::rules::runToEnd(replay.board).success;
    }
    benchmark::DoNotOptimize(won);
  }
}
BENCHMARK(replayAndRunOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
