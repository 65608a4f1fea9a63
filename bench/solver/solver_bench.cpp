// Solver time: on two small fixture boards, and per shipped level (median and worst over every
// level whose files are in assets/, with how many the solver proved optimal).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "level_store.h"
#include "rules/solver.h"
#include "sketch.h"

namespace {

using namespace zembrio::rules;
using testing::sketch;
using testing::SketchOptions;

// Two loaded trucks whose straight ways meet on the crossing; a truck whose bridge another truck's
// button must open in time.
Board fixture(int which) {
  SketchOptions o;
  if (which == 0) {
    o.vehicles = {{Colour::Red, {Colour::Red}}, {Colour::Blue, {Colour::Blue}}};
    return sketch({"....B......", "....#......", "....#...R..", "1##########", ".##.#......", "....#......",
                   "....#......", "....2......"},
                  o);
  }
  o.vehicles = {{Colour::Red, {Colour::Red}}, {Colour::Yellow, {}}};
  return sketch({"....R......", "1##c#......", "...........", "2u........."}, o);
}

void BM_SolveFixture(benchmark::State& state) {
  const Board board = fixture(static_cast<int>(state.range(0)));
  SolverResult result;
  for (auto _ : state) {
    result = solve(board);
    benchmark::DoNotOptimize(result);
  }
  state.counters["steps"] = result.steps;
  state.counters["nodes"] = static_cast<double>(result.expanded);
  state.counters["proven"] = result.status == SolveStatus::Optimal ? 1 : 0;
}
BENCHMARK(BM_SolveFixture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every shipped level, solved from nothing (range 0) or with its hint as the known plan to beat
// (range 1), as the level generator and the level report prove pars.
void BM_SolveShippedLevels(benchmark::State& state) {
  const bool withHints = state.range(0) == 1;
  // ZEMBRIO_ASSETS points the benchmark at another assets folder, such as a generator's output.
  const char* assets = std::getenv("ZEMBRIO_ASSETS");
  const auto store = zembrio::tools::LevelStore::open(
      assets != nullptr ? std::filesystem::path(assets)
                        : std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  if (!store) {
    state.SkipWithError(store.error.c_str());
    return;
  }
  std::vector<Board> boards;
  std::vector<SolverOptions> options;
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!store.value->exists(level)) continue;
    auto stored = store.value->load(level);
    if (!stored) continue;
    options.emplace_back();
    if (withHints) options.back().incumbent = zembrio::tools::hintRoutes(*stored.value);
    boards.push_back(std::move(stored.value->board));
  }
  if (boards.empty()) {
    state.SkipWithError("no shipped levels in assets/ yet");
    return;
  }
  std::vector<double> ms;
  int proven = 0;
  for (auto _ : state) {
    ms.clear();
    proven = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
      const auto started = std::chrono::steady_clock::now();
      const SolverResult result = solve(boards[i], options[i]);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      proven += result.status == SolveStatus::Optimal ? 1 : 0;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["levels"] = static_cast<double>(boards.size());
  state.counters["proven"] = proven;
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_SolveShippedLevels)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
