/*
 * Turns a stage into a draw list and plays its batches on an SDL_Renderer, either to the current
 * output or into an off-screen picture. Plain batches go straight to SDL; a run of batches sharing
 * a mask layer is drawn to a scratch target, read back, cut by the mask and copied onto the frame.
 * Textures are uploaded on first use and cached in the Texture itself, tied to this renderer by a
 * shared flag that the destructor clears. The statistics cover the latest submit only, captures
 * included.
 */
#include "engine/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace zembrio::engine {

Renderer::Renderer(SDL_Renderer* renderer, int contentWidth, int contentHeight)
    : renderer_(renderer),
      contentWidth_(contentWidth),
      contentHeight_(contentHeight),
      alive_(std::make_shared<bool>(true)) {}

Renderer::~Renderer() {
  // Textures already uploaded stay with the SDL_Renderer, which frees them when destroyed.
  *alive_ = false;
  // The scratch textures belong to this object alone, so nothing else would free them before the
  // SDL_Renderer goes.
  if (layerTarget_) SDL_DestroyTexture(layerTarget_);
  if (layerImage_) SDL_DestroyTexture(layerImage_);
}

Letterbox Renderer::letterbox() const {
  int w = 0, h = 0;
  // While a render target is set, SDL reports that target's size here, so callers that want the
  // window's letterbox must ask before switching targets.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
  return computeLetterbox(w, h, contentWidth_, contentHeight_);
}

ContentPoint Renderer::windowToContent(double windowX, double windowY) const {
  // The prefix reaches the free function, which this member of the same name hides.
  return engine::windowToContent(letterbox(), windowX, windowY);
}

ContentPoint Renderer::contentToWindow(double contentX, double contentY) const {
  return engine::contentToWindow(letterbox(), contentX, contentY);
}

// Returns the SDL texture for one variant of the picture, creating it on first use. The result
// stays owned by the Texture, and null means there is no surface or SDL could not create it.
SDL_Texture* Renderer::upload(const Texture& texture, bool grey) {
  auto& up = texture.uploaded();
  // A different flag means the cached copies were made for another Renderer, perhaps one already
  // gone. They are released under their old flag before the new one is stored, since that flag
  // decides whether they may still be destroyed.
  if (up.rendererAlive != alive_) {
    texture.releaseUploaded();
    up.rendererAlive = alive_;
  }
  SDL_Texture*& slot = grey ? up.grey : up.normal;
  if (slot) return slot;
  SDL_Surface* surface = grey ? texture.greySurface() : texture.surface();
  if (!surface) return nullptr;
  slot = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!slot) return nullptr;
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(slot,
                          texture.filter() == Filter::nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return slot;
}

namespace {
// Maps 0..1 to 0..255 with rounding and clamps the rest: 0.5 gives 127.5 + 0.5, so 128.
Uint8 byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}  // namespace

// Draws one batch. `indices` must already point at the batch's first index, while `vertices` is
// the whole array those indices refer to. `dx` and `dy` are the target's corner in window pixels
// and move only the clip; the caller must have moved the vertices.
void Renderer::drawBatch(const DrawBatch& b, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int dx, int dy) {
  if (b.indexCount == 0) return;
  SDL_Texture* tex = b.texture ? upload(*b.texture, b.grey) : nullptr;
  if (b.texture && !tex) return;
  SDL_Rect clip = b.clip;
  // With a layer at x 280, a clip at window x 300 becomes 20 in the target.
  clip.x -= dx, clip.y -= dy;
  SDL_RenderSetClipRect(renderer_, b.clipped ? &clip : nullptr);
  const SDL_BlendMode mode = b.blend == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (tex) {
    // Set for each batch because the cached texture is shared and keeps the mode of its last use.
    SDL_SetTextureBlendMode(tex, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);  // solid colours blend by the renderer's mode
  }
  SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, indices, b.indexCount);
  stats_.drawCalls++;
  // A quad is two triangles, so six indices.
  stats_.quads += b.indexCount / 6;
  if (b.texture) seen_.insert(b.texture);
}

// Returns a texture of at least w x h kept in `slot`, replacing one that is too small. The new
// size takes the larger of old and new on each axis, so 100x40 asked for 60x80 becomes 100x80 and
// changing sizes do not cause endless reallocation. Callers must therefore use only their own w x
// h corner.
SDL_Texture* Renderer::scratch(SDL_Texture*& slot, int access, int w, int h) {
  int tw = 0, th = 0;
  if (slot && (SDL_QueryTexture(slot, nullptr, nullptr, &tw, &th) != 0 || tw < w || th < h)) {
    SDL_DestroyTexture(slot);
    slot = nullptr;
  }
  if (!slot) {
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, std::max(w, tw), std::max(h, th));
    if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  }
  return slot;
}

// Draws batches `from` up to but not including `to`, which share one mask layer. False tells
// submit() to draw the run unmasked instead; true with nothing drawn means the mask's window
// rectangle is empty. `box` must be the one the list was built with, since it maps pixels back to
// content units for the mask.
bool Renderer::drawMasked(const DrawList& list, std::size_t from, std::size_t to, const Letterbox& box) {
  const MaskLayer& layer = list.layers[static_cast<std::size_t>(list.batches[from].layer)];
  const SDL_Rect r = layer.window;
  if (r.w <= 0 || r.h <= 0) return true;  // the mask lies off the canvas
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  SDL_Texture* target = scratch(layerTarget_, SDL_TEXTUREACCESS_TARGET, r.w, r.h);
  SDL_Texture* image = scratch(layerImage_, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
  if (!target || !image) return false;

  // The layer's quads, moved so the layer's corner is the target's origin.
  const int first = list.batches[from].firstIndex;
  // One span from the first batch's start to the last one's end, so the run's indices must lie
  // consecutively in the list.
  const int last = list.batches[to - 1].firstIndex + list.batches[to - 1].indexCount;
  int vmin = list.indices[static_cast<std::size_t>(first)], vmax = vmin;
  for (int i = first; i < last; ++i) {
    vmin = std::min(vmin, list.indices[static_cast<std::size_t>(i)]);
    vmax = std::max(vmax, list.indices[static_cast<std::size_t>(i)]);
  }
  // Only the vertices in use are copied, and the indices are lowered by vmin to match: 40, 41, 42
  // become 0, 1, 2.
  layerVertices_.assign(list.vertices.begin() + vmin, list.vertices.begin() + vmax + 1);
  for (auto& v : layerVertices_) v.position.x -= float(r.x), v.position.y -= float(r.y);
  layerIndices_.clear();
  for (int i = first; i < last; ++i)
    layerIndices_.push_back(list.indices[static_cast<std::size_t>(i)] - vmin);

  // Kept because capture() submits while its own target is set, so the layer must return there and
  // not to the window.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  for (std::size_t i = from; i < to; ++i) {
    const DrawBatch& b = list.batches[i];
    drawBatch(b, layerVertices_.data(), static_cast<int>(layerVertices_.size()),
              layerIndices_.data() + (b.firstIndex - first), r.x, r.y);
  }
  layerPixels_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
  const SDL_Rect area{0, 0, r.w, r.h};
  // The pixels come from the current target, so they must be read before the previous one is
  // restored.
  const bool read =
      SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, layerPixels_.data(), r.w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  if (!read) return false;

  // Drawn over transparent black, the layer holds premultiplied colour: cut it by the mask's
  // alpha and turn it back into straight colour for ordinary blending.
  for (int py = 0; py < r.h; ++py) {
    // The pixel's centre, taken from window pixels back to content units: the inverse of scaling
    // and then adding the offset.
    const double cy = (r.y + py + 0.5 - box.offsetY) / box.scale;
    for (int px = 0; px < r.w; ++px) {
      Uint32& p = layerPixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(r.w) +
                               static_cast<std::size_t>(px)];
      const Uint32 a = p >> 24;
      // A zero alpha would divide by zero below, and such a pixel shows nothing anyway.
      if (a == 0) continue;
      const double cx = (r.x + px + 0.5 - box.offsetX) / box.scale;
      const auto cut = static_cast<Uint32>(a * layer.mask.alphaAt(float(cx), float(cy)) + 0.5f);
      // Half-transparent red is stored as alpha 128 and red 128: (128 * 255 + 64) / 128 gives 255
      // again. The cap holds colour that adding batches pushed above the alpha.
      const auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      p = (cut << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
          straight(p & 0xff);
    }
  }
  if (SDL_UpdateTexture(image, &area, layerPixels_.data(), r.w * 4) != 0) return false;
  // An earlier batch may have left its clip set, which would cut the layer.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, image, &area, &r);
  stats_.drawCalls++;
  return true;
}

void Renderer::submit(const DrawList& list) { submit(list, letterbox()); }

// Batches are drawn strictly in list order, as later ones cover earlier ones. Consecutive batches
// with the same layer number form one masked run; a negative number means no mask.
void Renderer::submit(const DrawList& list, const Letterbox& box) {
  stats_ = {};
  seen_.clear();
  const auto& batches = list.batches;
  const int vertexCount = static_cast<int>(list.vertices.size());
  for (std::size_t i = 0; i < batches.size();) {
    std::size_t end = i + 1;
    if (batches[i].layer >= 0) {
      while (end < batches.size() && batches[end].layer == batches[i].layer) ++end;
      if (drawMasked(list, i, end, box)) {
        i = end;
        continue;
      }
      // No render targets here: the mask's rectangle still clips.
    }
    for (; i < end; ++i)
      drawBatch(batches[i], list.vertices.data(), vertexCount, list.indices.data() + batches[i].firstIndex, 0,
                0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  stats_.textures = static_cast<int>(seen_.size());
}

// The whole output gets the bar colour first, then the canvas its background, then the scene on
// top.
void Renderer::draw(const Stage& stage) {
  const Letterbox box = letterbox();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(clear_.r), byte(clear_.g), byte(clear_.b), 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect canvas = canvasRect();
  SDL_SetRenderDrawColor(renderer_, byte(background_.r), byte(background_.g), byte(background_.b), 255);
  SDL_RenderFillRect(renderer_, &canvas);
  buildDrawList(stage, box, list_);
  submit(list_);
}

SDL_Surface* Renderer::capture(const Stage& stage, const Bounds& area, const Node* only) {
  if (area.empty() || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  // Asked before the target changes, while the output size is still the real one.
  const Letterbox output = letterbox();
  // At scale 1.5, an area 100 x 50 units large gives 150 x 75 pixels, and a tiny area still gets
  // one.
  const int w = std::max(1, static_cast<int>(std::lround((area.xMax - area.xMin) * output.scale)));
  const int h = std::max(1, static_cast<int>(std::lround((area.yMax - area.yMin) * output.scale)));
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return nullptr;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = shot != nullptr && SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    // The area's corner becomes the picture's origin.
    const Letterbox box{output.scale, -area.xMin * output.scale, -area.yMin * output.scale};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color ground = only ? Color{0, 0, 0, 0} : background_;
    SDL_SetRenderDrawColor(renderer_, byte(ground.r), byte(ground.g), byte(ground.b), only ? 0 : 255);
    SDL_RenderClear(renderer_);
    DrawList list;
    DrawBuilder builder(list, box);
    if (only) {
      // The parent's world transform puts the lone object where it stands in the scene.
      only->emit(builder, only->parent() ? only->parent()->worldTransform() : Affine{}, 1.0f, 0.0f);
    } else {
      stage.rootGroup().emit(builder, Affine{}, 1.0f, 0.0f);
    }
    // The box is passed on because the one-argument form would compute a letterbox from the
    // target's size.
    submit(list, box);
    const SDL_Rect all{0, 0, w, h};
    ok = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  }
  // Reached on success and failure alike, so the caller's target always comes back before ours is
  // destroyed.
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  if (!ok) {
    if (shot) SDL_FreeSurface(shot);
    return nullptr;
  }
  // Drawn over transparent black, a lone object's picture holds premultiplied colour.
  if (only) {
    for (int py = 0; py < h; ++py) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + py * shot->pitch);
      for (int px = 0; px < w; ++px) {
        Uint32& p = row[px];
        const Uint32 a = p >> 24;
        // Opaque pixels are the same premultiplied or straight, and clear ones cannot be divided.
        if (a == 0 || a == 255) continue;
        const auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
            straight(p & 0xff);
      }
    }
  }
  // Texture reads alpha as the fourth byte, which RGBA32 guarantees; a failed conversion returns
  // null.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  return rgba;
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

SDL_Rect Renderer::canvasRect() const {
  const Letterbox box = letterbox();
  // The offsets are cut to whole pixels and the sizes rounded: 768 units at scale 0.7 are 537.6,
  // so 538.
  return {static_cast<int>(box.offsetX), static_cast<int>(box.offsetY),
          static_cast<int>(contentWidth_ * box.scale + 0.5),
          static_cast<int>(contentHeight_ * box.scale + 0.5)};
}

bool Renderer::capturePng(const std::string& path, bool canvasOnly) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_Rect area{0, 0, w, h};
  if (canvasOnly) {
    const SDL_Rect canvas = canvasRect();
    // Rounding can carry the canvas past the output, so it is cut to what can be read; no overlap
    // is a failure.
    if (!SDL_IntersectRect(&canvas, &area, &area)) return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace zembrio::engine
