// Draws a stage on an SDL_Renderer that the caller owns (a window's, or a software
// renderer on a surface when headless).
//
//   Renderer renderer(sdlRenderer, 768, 1024);
//   resources.setImageScale(renderer.letterbox().scale);
//   renderer.draw(stage);                // clears, draws the letterboxed canvas
//   renderer.capturePng("shot.png");     // optional, before present()
//   renderer.present();
//   ContentPoint p = renderer.windowToContent(mouseX, mouseY);
//
// The SDL_Renderer must outlive this object; textures uploaded to it are freed with it.
// A masked object is drawn apart, cut by its mask's alpha on the CPU and then joined to the
// frame: cheap for the few small masks a scene has at a time.
// Quads are batched: one SDL_RenderGeometry call per run of the same texture.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/letterbox.h"
#include "engine/stage.h"

namespace zembrio::engine {

struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
  int textures = 0;  // distinct textures drawn
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, int contentWidth, int contentHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  // From the renderer's current output size.
  Letterbox letterbox() const;
  ContentPoint windowToContent(double windowX, double windowY) const;
  ContentPoint contentToWindow(double contentX, double contentY) const;

  void setClearColor(Color bars) { clear_ = bars; }
  void setBackgroundColor(Color canvas) { background_ = canvas; }
  void draw(const Stage& stage);
  void present();
  // Writes what was last drawn to a PNG file: the whole output, or only the canvas without
  // its bars. False (with SDL's error) on failure.
  bool capturePng(const std::string& path, bool canvasOnly = false);
  const DrawStats& stats() const { return stats_; }

  // Draws the stage's scene (not its overlay of stand-in views) or, with `only`, that one
  // object as it stands, into an off-screen picture of the content rectangle `area` at the
  // output's pixel density. The picture keeps what lies outside the canvas; around `only` it
  // is transparent. RGBA32, owned by the caller; null on failure (SDL's error).
  SDL_Surface* capture(const Stage& stage, const Bounds& area, const Node* only = nullptr);

  // Draws a prepared list (what draw() does after building it).
  void submit(const DrawList& list);
  void submit(const DrawList& list, const Letterbox& box);

 private:
  SDL_Texture* upload(const Texture& texture, bool grey);
  SDL_Rect canvasRect() const;
  void drawBatch(const DrawBatch& b, const SDL_Vertex* vertices, int vertexCount, const int* indices, int dx,
                 int dy);
  bool drawMasked(const DrawList& list, std::size_t from, std::size_t to, const Letterbox& box);
  SDL_Texture* scratch(SDL_Texture*& slot, int access, int w, int h);
  SDL_Renderer* renderer_;
  int contentWidth_, contentHeight_;
  Color clear_{0, 0, 0, 1};
  Color background_{0, 0, 0, 1};
  DrawList list_;
  DrawStats stats_;
  std::shared_ptr<bool> alive_;
  std::set<const Texture*> seen_;
  // Reused for masked layers: drawn into `layerTarget_`, cut on the CPU, shown from `layerImage_`.
  SDL_Texture* layerTarget_ = nullptr;
  SDL_Texture* layerImage_ = nullptr;
  std::vector<Uint32> layerPixels_;
  std::vector<SDL_Vertex> layerVertices_;
  std::vector<int> layerIndices_;
};

}  // namespace zembrio::engine
