// How long the build's sound generation takes. The goal is well under 30 s for every
// file of the table on one core; the generator spreads the work over up to six threads.
#include <benchmark/benchmark.h>

#include "effects.h"
#include "music.h"

namespace zembrio::soundgen {
namespace {

void allEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& key : effectKeys()) benchmark::DoNotOptimize(renderEffect(key, kEffectRate));
  }
}
BENCHMARK(allEffects)->Unit(benchmark::kMillisecond);

// Every song at both rates: the music half of a full generation.
void allMusic(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& key : musicKeys()) {
      benchmark::DoNotOptimize(renderMusic(key, 44100));
      benchmark::DoNotOptimize(renderMusic(key, 22050));
    }
  }
}
BENCHMARK(allMusic)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zembrio::soundgen

BENCHMARK_MAIN();
