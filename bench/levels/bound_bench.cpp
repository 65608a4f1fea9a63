// The generator's bound on the longest levels, the inner loop of making them: each attempt
// asks for it thousands of times while it moves the pads about.

#include <benchmark/benchmark.h>

#include "levelgen/bound.h"
#include "levelgen/shipped.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";

const zembrio::rules::Board& longestBoard() {
  static const zembrio::rules::Board board = [] {
    const zembrio::levelgen::Shipped shipped = zembrio::levelgen::loadShipped(kAssets);
    for (const auto& level : shipped.levels) {
      if (level.level == 396) return level.board;
    }
    return zembrio::rules::Board{};
  }();
  return board;
}

void keepingSidesBound(benchmark::State& state) {
  const bool avoiding = state.range(0) != 0;
  for (auto _ : state) {
    const auto bound = avoiding ? zembrio::levelgen::avoidingBound(longestBoard(), nullptr, true)
                                : zembrio::levelgen::lowerBound(longestBoard(), true);
    benchmark::DoNotOptimize(bound.steps);
  }
}
BENCHMARK(keepingSidesBound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void plainBound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zembrio::levelgen::lowerBound(longestBoard()).steps);
}
BENCHMARK(plainBound)->Unit(benchmark::kMillisecond);

}  // namespace
