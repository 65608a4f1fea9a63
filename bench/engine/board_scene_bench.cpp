// Frame cost of a board-like scene: 121 tiles with their shadows, 30 crates, 30 route
// arrows, 4 vehicles moving by tweens and 10 texts.
//   update_and_traversal: clock tick (tweens, sprites) plus building the batched draw list
//   full_frame:           the same plus rasterising on SDL's software renderer
//   plain_sdl_baseline:   the same quads, one SDL_RenderGeometry call per texture
// The summary prints (a) in microseconds, full_frame / baseline, and draw calls per frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/renderer.h"
#include "engine/stage.h"
#include "engine/transition.h"

namespace {

using namespace zembrio::engine;

constexpr int kCanvasW = 768, kCanvasH = 1024;
constexpr int kTile = 64;

// Paints a sheet in one colour, with a half-bright line three pixels wide along the left and top
// of each 64-pixel frame. The surface is handed to the Texture and not freed here.
std::shared_ptr<Texture> makeSheetTexture(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const bool edge = (x % kTile) < 3 || (y % kTile) < 3;
      p[0] = edge ? r / 2 : r, p[1] = edge ? g / 2 : g, p[2] = edge ? b / 2 : b;
      // Mixes opaque and translucent pixels, so blending has work to do: at (0, 0) the sum is 0
      // and gives 200, at (7, 0) it is 1 and gives 255.
      p[3] = static_cast<Uint8>(((x / 7 + y / 5) % 3) ? 255 : 200);
    }
  return std::make_shared<Texture>(s, float(w), float(h), Filter::nearest, "bench");
}

// Members are built in this order and destroyed in reverse: the scheduler needs the clock, and the
// stage needs the scheduler and resources. The tween callbacks hold this, so a scene must stay at
// one address while its clock advances.
struct BoardScene {
  VirtualClock clock;
  Scheduler scheduler{clock};
  Resources resources{""};
  Stage stage{scheduler, resources, kCanvasW, kCanvasH};

  BoardScene() {
    const SheetGeometry geo{kTile, kTile, 16, kTile * 4, kTile * 4, 0};
    auto tiles = std::make_shared<ImageSheet>(makeSheetTexture(kTile * 4, kTile * 4, 120, 190, 90), geo);
    auto shadows = std::make_shared<ImageSheet>(makeSheetTexture(kTile * 4, kTile * 4, 40, 40, 40), geo);
    auto crates = std::make_shared<ImageSheet>(makeSheetTexture(kTile * 4, kTile * 4, 200, 120, 50), geo);
    auto arrows = std::make_shared<ImageSheet>(makeSheetTexture(kTile * 4, kTile * 4, 230, 230, 60), geo);
    auto trucks = std::make_shared<ImageSheet>(makeSheetTexture(kTile * 4, kTile * 4, 210, 40, 40), geo);

    Group& root = stage.rootGroup();
    // One group for each kind of object keeps quads of the same texture next to each other in the
    // tree; mixing kinds within a group could break up the batches.
    auto shadowLayer = root.newGroup();
    auto tileLayer = root.newGroup();
    auto crateLayer = root.newGroup();
    auto arrowLayer = root.newGroup();
    auto vehicleLayer = root.newGroup();
    auto textLayer = root.newGroup();
    // The centre of the first column: 32 of margin plus half a tile gives 64, so the last column
    // sits at 704.
    const float left = (kCanvasW - 11 * kTile) / 2.0f + kTile / 2.0f, top = 160;
    for (int cell = 0; cell < 121; ++cell) {
      const float x = left + float(cell % 11) * kTile, y = top + float(cell / 11) * kTile;
      auto shadow = shadowLayer->newImage(shadows, 1 + cell % 16);
      shadow->x = x + 4, shadow->y = y + 6;
      auto tile = tileLayer->newImage(tiles, 1 + cell % 16);
      tile->x = x, tile->y = y;
      // Cells 1, 5, 9 and so on up to 117 pass, which makes 30 crates and 30 arrows.
      if (cell % 4 == 1 && cell < 121) {
        auto crate = crateLayer->newImage(crates, 1 + cell % 4);
        crate->x = x, crate->y = y, crate->xScale = crate->yScale = 0.6f;
        auto arrow = arrowLayer->newImage(arrows, 1 + cell % 14);
        arrow->x = x, arrow->y = y + 10;
      }
    }
    // Truck v takes four frames of its own, from 1, 5, 9 or 13 on, and starts in column 0, 3, 6 or
    // 9. Its y must be set before drive, which picks the target from it.
    for (int v = 0; v < 4; ++v) {
      auto truck =
          vehicleLayer->newSprite(trucks, {{.name = "drive", .start = 1 + v * 4, .count = 4, .time = 400}});
      truck->x = left + float(v * 3) * kTile, truck->y = top;
      truck->play();
      drive(truck, v);
    }
    const std::string font = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
    for (int t = 0; t < 10; ++t) {
      auto text = textLayer->newText("Steps " + std::to_string(t * 7), 80.0f + float(t % 5) * 150,
                                     60.0f + float(t / 5) * 40, {.font = font, .size = 26});
      text->embossed = t < 2;
    }
  }

  // Back and forth along a column, one cell per step, for as long as the bench runs.
  void drive(const Handle<Sprite>& truck, int v) {
    // 500 lies between the two ends, so a truck at 160 heads for 800 and one at 800 heads back to
    // 160.
    const float target = truck->y > 500 ? 160.0f : 160.0f + 10 * kTile;
    // The completion callback starts the next leg, so the trucks never come to rest however many
    // iterations run.
    to(scheduler, truck, {.y = target}, 2000, 0, easing::inOutQuad, [this, truck, v] { drive(truck, v); });
  }
};

std::map<std::string, double> gMicros;  // per-iteration real time of each benchmark
// Set by BM_full_frame and read by main after the runs; zero textures means it did not run and
// drops that part of the summary.
double gDrawCalls = 0, gTextures = 0;

void BM_update_and_traversal(benchmark::State& state) {
  BoardScene scene;
  DrawList list;
  const Letterbox box = computeLetterbox(kCanvasW, kCanvasH, kCanvasW, kCanvasH);
  for (auto _ : state) {
    scene.clock.advance(16);
    buildDrawList(scene.stage, box, list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["draw_calls"] = double(list.batches.size());
  state.counters["quads"] = double(list.indices.size() / 6);
}
BENCHMARK(BM_update_and_traversal)->Unit(benchmark::kMicrosecond);

struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareTarget() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

void BM_full_frame(benchmark::State& state) {
  // Renderer and scene are declared after the target, so both are gone before it destroys the SDL
  // renderer.
  SoftwareTarget target;
  BoardScene scene;
  Renderer renderer(target.sdl, kCanvasW, kCanvasH);
  for (auto _ : state) {
    scene.clock.advance(16);
    renderer.draw(scene.stage);
  }
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["textures_in_view"] = renderer.stats().textures;
  gDrawCalls = renderer.stats().drawCalls;
  gTextures = renderer.stats().textures;
}
BENCHMARK(BM_full_frame)->Unit(benchmark::kMicrosecond);

// The same quads drawn straight through SDL: vertices prepared once per texture.
void BM_plain_sdl_baseline(benchmark::State& state) {
  SoftwareTarget target;
  BoardScene scene;
  Renderer renderer(target.sdl, kCanvasW, kCanvasH);
  renderer.draw(scene.stage);  // uploads the textures
  DrawList list;
  // Built once outside the loop: the clock stands still here, so the baseline times SDL's drawing
  // without tweens or traversal.
  buildDrawList(scene.stage, computeLetterbox(kCanvasW, kCanvasH, kCanvasW, kCanvasH), list);
  // Batches that share a texture are merged and their indices written out as plain vertices, six
  // to a quad. The map sorts by address, so textures are not drawn in layer order.
  std::map<const Texture*, std::vector<SDL_Vertex>> perTexture;
  for (const auto& b : list.batches)
    for (int i = 0; i < b.indexCount; ++i)
      perTexture[b.texture].push_back(
          list.vertices[std::size_t(list.indices[std::size_t(b.firstIndex + i)])]);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.sdl, 0, 0, 0, 255);
    SDL_RenderClear(target.sdl);
    SDL_RenderFillRect(target.sdl, nullptr);
    for (auto& [tex, verts] : perTexture)
      SDL_RenderGeometry(target.sdl, tex ? tex->uploaded().normal : nullptr, verts.data(), int(verts.size()),
                         nullptr, 0);
  }
  state.counters["draw_calls"] = double(perTexture.size());
}
BENCHMARK(BM_plain_sdl_baseline)->Unit(benchmark::kMicrosecond);

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the times for main, then passes the runs on so the usual table still prints. Aggregates
  // such as means are skipped; with repetitions the last one stays.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        gMicros[r.benchmark_name()] = r.GetAdjustedRealTime();  // in the benchmark's unit (us)
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Gives 0 for a benchmark that did not run, for instance when a filter left it out. Options such
  // as a fixed iteration count extend the reported name and would make this lookup miss.
  const auto at = [](const char* name) {
    auto it = gMicros.find(name);
    return it == gMicros.end() ? 0.0 : it->second;
  };
  const double a = at("BM_update_and_traversal"), b = at("BM_full_frame"), c = at("BM_plain_sdl_baseline");
  std::printf("\nsummary: update+traversal %.1f us (goal < 200)", a);
  if (c > 0) std::printf("; full frame / plain SDL = %.3f (goal <= 1.2)", b / c);
  if (gTextures > 0) std::printf("; draw calls %.0f for %.0f textures in view", gDrawCalls, gTextures);
  std::printf("\n");
  benchmark::Shutdown();
  return 0;
}
