// How long the art tool takes to draw the images, one thread: the build draws them all in
// parallel and must fill the resource folder in well under a minute.
#include <benchmark/benchmark.h>

#include "assets/manifest.h"
#include "render.h"

namespace {

using namespace zembrio;

const assets::Manifest& manifest() {
  static assets::LoadResult r = assets::loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest");
  if (!r.manifest) std::abort();
  return *r.manifest;
}

void drawEntries(benchmark::State& state, bool boardOnly) {
  for (auto _ : state) {
    size_t pixels = 0;
    for (const assets::Entry& e : manifest().entries()) {
      bool board = e.painter.rfind("board.", 0) == 0;
      if (boardOnly && !board) continue;
      for (assets::AssetClass c : assets::kAllClasses) {
        assetgen::RenderReport report;
        cairo_surface_t* s = assetgen::renderVariant(e, c, report);
        pixels += static_cast<size_t>(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
        cairo_surface_destroy(s);
      }
    }
    benchmark::DoNotOptimize(pixels);
  }
}

void BM_DrawBoardArt(benchmark::State& state) { drawEntries(state, true); }
void BM_DrawEveryImage(benchmark::State& state) { drawEntries(state, false); }

BENCHMARK(BM_DrawBoardArt)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DrawEveryImage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
