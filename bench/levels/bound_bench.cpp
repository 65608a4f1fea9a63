// The generator's bound on the longest levels, the inner loop of making them: each attempt
// asks for it thousands of times while it moves the pads about, every time on a board a little
// different from the one before. So each iteration takes the next of the longest shipped boards.

#include <benchmark/benchmark.h>

#include <vector>

#include "levelgen/bound.h"
#include "levelgen/shipped.h"
#include "rules/level_tables.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";

const std::vector<zembrio::rules::Board>& longestBoards() {
  static const std::vector<zembrio::rules::Board> boards = [] {
    std::vector<zembrio::rules::Board> found;
    for (const auto& level : zembrio::levelgen::loadShipped(kAssets).levels) {
      if (zembrio::rules::levelPar(level.level) >= 84) found.push_back(level.board);
    }
    return found;
  }();
  return boards;
}

// What the pad search asks of each layout: the bound keeping sides, then the driven way.
void keepingSidesBothBounds(benchmark::State& state) {
  const auto& boards = longestBoards();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& board = boards[next++ % boards.size()];
    benchmark::DoNotOptimize(zembrio::levelgen::lowerBound(board, true).steps);
    benchmark::DoNotOptimize(zembrio::levelgen::avoidingBound(board, nullptr, true).steps);
  }
  state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(keepingSidesBothBounds)->Unit(benchmark::kMillisecond);

void plainBound(benchmark::State& state) {
  const auto& boards = longestBoards();
  std::size_t next = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(zembrio::levelgen::lowerBound(boards[next++ % boards.size()]).steps);
}
BENCHMARK(plainBound)->Unit(benchmark::kMillisecond);

}  // namespace
