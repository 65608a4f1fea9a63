// What one frame draws: textured triangles in window pixels, grouped in runs that share a
// texture and a clip rectangle. Built by walking the scene without touching SDL's renderer,
// so the traversal can be measured and tested on its own.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/display.h"
#include "engine/letterbox.h"

namespace zembrio::engine {

struct DrawBatch {
  const Texture* texture = nullptr;  // null: solid colour
  bool grey = false;                 // the texture's grey copy
  BlendMode blend = BlendMode::normal;
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  int firstIndex = 0;
  int indexCount = 0;
  int layer = -1;  // index in DrawList::layers when drawn under an alpha mask
};

// Batches drawn apart and cut by a mask image's alpha before they join the frame.
struct MaskLayer {
  MaskPlacement mask;
  SDL_Rect window{0, 0, 0, 0};  // window pixels the layer can cover
};

struct DrawList {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  std::vector<MaskLayer> layers;
  void clear();
};

struct Quad {
  Point corners[4];  // content coordinates: top-left, top-right, bottom-right, bottom-left
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class DrawBuilder {
 public:
  DrawBuilder(DrawList& list, const Letterbox& box);
  // A quad of a texture (or of solid colour when null). Alpha in color.a.
  void addQuad(const Texture* texture, bool grey, const Quad& quad, Color color);
  // Leaf helper: the rectangle r (local units) under `world`, sampling [u0,u1]x[v0,v1].
  void addRect(const Texture* texture, const Affine& world, const Bounds& r, float u0, float v0, float u1,
               float v1, Color color, float desaturation);
  // Clip everything until the matching pop to the content-space bounds (intersected).
  void pushClip(const Bounds& contentBounds);
  void popClip();
  // Clips to the mask's rectangle and, outside any other mask, to its alpha.
  void pushMask(const MaskPlacement& mask);
  void popMask();
  // A solid colour moved towards its own luminance by the desaturation intensity.
  static Color greyed(Color c, float desaturation);
  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

 private:
  DrawList& list_;
  Letterbox box_;
  std::vector<SDL_Rect> clips_;
  BlendMode blend_ = BlendMode::normal;
  int layer_ = -1;
  int maskDepth_ = 0;
};

void buildDrawList(const Stage& stage, const Letterbox& box, DrawList& out);

}  // namespace zembrio::engine
