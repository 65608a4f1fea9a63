/*
 * Flattens the scene into one vertex array, one index array and a list of batches, each a run of
 * indices that share texture, greyness, blend mode, clip and mask layer. The stage's two groups
 * are walked with one builder, which turns content coordinates into window pixels through the
 * letterbox as quads arrive. Clips and masks affect only quads added between a push and its pop,
 * so the pairs must nest.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace zembrio::engine {

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  layers.clear();
}

DrawBuilder::DrawBuilder(DrawList& list, const Letterbox& box) : list_(list), box_(box) {}

namespace {
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void DrawBuilder::addQuad(const Texture* texture, bool grey, const Quad& quad, Color color) {
  const bool clipped = !clips_.empty();
  const SDL_Rect clip = clipped ? clips_.back() : SDL_Rect{0, 0, 0, 0};
  // An empty clip drops the quad before a batch is opened for it.
  if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
  auto& batches = list_.batches;
  // Only the last batch is compared: joining an earlier one would change the drawing order.
  if (batches.empty() || batches.back().texture != texture || batches.back().grey != grey ||
      batches.back().blend != blend_ || batches.back().layer != layer_ || batches.back().clipped != clipped ||
      (clipped && !SDL_RectEquals(&batches.back().clip, &clip))) {
    // The batch starts at the current end of the index list, so this must run before the quad's
    // indices are appended.
    batches.push_back(
        {texture, grey, blend_, clipped, clip, static_cast<int>(list_.indices.size()), 0, layer_});
  }
  const SDL_Color c{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  const float us[4] = {quad.u0, quad.u1, quad.u1, quad.u0};
  const float vs[4] = {quad.v0, quad.v0, quad.v1, quad.v1};
  const int base = static_cast<int>(list_.vertices.size());
  for (int i = 0; i < 4; ++i) {
    const auto sx = static_cast<float>(quad.corners[i].x * box_.scale + box_.offsetX);
    const auto sy = static_cast<float>(quad.corners[i].y * box_.scale + box_.offsetY);
    list_.vertices.push_back({{sx, sy}, c, {us[i], vs[i]}});
  }
  // Two triangles share the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(base + i);
  batches.back().indexCount += 6;
}

void DrawBuilder::addRect(const Texture* texture, const Affine& world, const Bounds& r, float u0, float v0,
                          float u1, float v1, Color color, float desaturation) {
  Quad q{{world.apply(r.xMin, r.yMin), world.apply(r.xMax, r.yMin), world.apply(r.xMax, r.yMax),
          world.apply(r.xMin, r.yMax)},
         u0,
         v0,
         u1,
         v1};
  const float d = std::clamp(desaturation, 0.0f, 1.0f);
  if (!texture) {
    addQuad(nullptr, false, q, greyed(color, d));
    return;
  }
  if (d < 1) addQuad(texture, false, q, color);
  // The grey copy over the colour one, weighted by the intensity.
  if (d > 0) addQuad(texture, true, q, {color.r, color.g, color.b, color.a * d});
}

// Moves each channel towards the luminance: pure red at 0.5 has luminance 0.30 and becomes (0.65,
// 0.15, 0.15).
Color DrawBuilder::greyed(Color c, float desaturation) {
  const float d = std::clamp(desaturation, 0.0f, 1.0f);
  if (d <= 0) return c;
  const float lum = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {c.r + (lum - c.r) * d, c.g + (lum - c.g) * d, c.b + (lum - c.b) * d, c.a};
}

void DrawBuilder::pushClip(const Bounds& b) {
  // Rounds outwards so partly covered pixels stay: edges at 10.3 and 20.6 give x = 10 and w = 11.
  SDL_Rect r{static_cast<int>(std::floor(b.xMin * box_.scale + box_.offsetX)),
             static_cast<int>(std::floor(b.yMin * box_.scale + box_.offsetY)), 0, 0};
  r.w = static_cast<int>(std::ceil(b.xMax * box_.scale + box_.offsetX)) - r.x;
  r.h = static_cast<int>(std::ceil(b.yMax * box_.scale + box_.offsetY)) - r.y;
  // Bounds without area let nothing through (rounding out to whole pixels would leave a strip).
  if (b.empty()) r.w = r.h = 0;
  // Each stored clip is already cut by those around it, so the top one alone is enough for
  // addQuad.
  if (!clips_.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {0, 0, 0, 0};
    r = both;
  }
  clips_.push_back(r);
}

void DrawBuilder::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void DrawBuilder::pushMask(const MaskPlacement& mask) {
  pushClip(mask.bounds());
  // The clip is pushed first because the new layer copies it from the top of the stack.
  if (maskDepth_++ == 0) {
    // Masks inside a masked object clip to their rectangle only.
    list_.layers.push_back({mask, clips_.back()});
    layer_ = static_cast<int>(list_.layers.size()) - 1;
  }
}

void DrawBuilder::popMask() {
  popClip();
  if (maskDepth_ > 0 && --maskDepth_ == 0) layer_ = -1;
}

void buildDrawList(const Stage& stage, const Letterbox& box, DrawList& out) {
  out.clear();
  DrawBuilder builder(out, box);
  stage.rootGroup().emit(builder, Affine{}, 1.0f, 0.0f);
  // Emitted second, so the overlay draws over the root.
  stage.overlayGroup().emit(builder, Affine{}, 1.0f, 0.0f);
}

}  // namespace zembrio::engine
