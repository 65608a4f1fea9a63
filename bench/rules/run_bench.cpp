// Speed of the run: the solver and the level generator tick it millions of times.

#include <benchmark/benchmark.h>

#include "rules/legality.h"
#include "rules/routes.h"
#include "rules/run.h"
#include "sketch.h"

using namespace zembrio::rules;
using namespace zembrio::rules::testing;

namespace {

// Three trucks with long routes, a button that opens a bridge, crates and houses, so
// every part of a tick is exercised.
Board threeVehicleLevel() {
  Board board = sketch(
      {
          "...........",
          ".R...B...G.",
          ".#########.",
          ".#...c...#.",
          ".#...#...#.",
          ".r#u######.",
          ".#...#...#.",
          ".#...b...g.",
          ".1...2...3.",
      },
      {.vehicles = {{Colour::Red}, {Colour::Blue}, {Colour::Green}}});
  auto draw = [&](Cell start, std::string_view moves) {
    const int v = vehicleAt(board, start);
    for (Cell c : walk(start, moves)) appendRouteLine(board, v, c);
  };
  draw(at(9, 2), "UUUUUU");
  draw(at(9, 6), "UUULLRRUUU");  // presses the button before the bridge
  draw(at(9, 10), "UUUUUU");
  return board;
}

void runTicks(benchmark::State& state) {
  const Board board = threeVehicleLevel();
  if (!runToEnd(board).success) state.SkipWithError("the fixture level is not solved");
  const RunState start = startRun(board);
  std::int64_t ticks = 0;
  for (auto _ : state) {
    RunState run = start;
    while (tick(board, run)) {
    }
    ticks += run.ticks;
    benchmark::DoNotOptimize(run);
  }
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(runTicks);

void strictCheck(benchmark::State& state) {
  const Board board = threeVehicleLevel();
  for (auto _ : state) benchmark::DoNotOptimize(checkStrictPlan(board));
}
BENCHMARK(strictCheck);

}  // namespace

BENCHMARK_MAIN();
