#include "engine/renderer.h"

#include <SDL_image.h>

#include <set>

namespace zembrio::engine {

Renderer::Renderer(SDL_Renderer* renderer, int contentWidth, int contentHeight)
    : renderer_(renderer),
      contentWidth_(contentWidth),
      contentHeight_(contentHeight),
      alive_(std::make_shared<bool>(true)) {}

Renderer::~Renderer() {
  // Textures already uploaded stay with the SDL_Renderer, which frees them when destroyed.
  *alive_ = false;
}

Letterbox Renderer::letterbox() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
  return computeLetterbox(w, h, contentWidth_, contentHeight_);
}

ContentPoint Renderer::windowToContent(double windowX, double windowY) const {
  return engine::windowToContent(letterbox(), windowX, windowY);
}

ContentPoint Renderer::contentToWindow(double contentX, double contentY) const {
  return engine::contentToWindow(letterbox(), contentX, contentY);
}

SDL_Texture* Renderer::upload(const Texture& texture, bool grey) {
  auto& up = texture.uploaded();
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
Uint8 byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}  // namespace

void Renderer::submit(const DrawList& list) {
  stats_ = {};
  std::set<const Texture*> seen;
  for (const auto& b : list.batches) {
    if (b.indexCount == 0) continue;
    SDL_Texture* tex = b.texture ? upload(*b.texture, b.grey) : nullptr;
    if (b.texture && !tex) continue;
    SDL_RenderSetClipRect(renderer_, b.clipped ? &b.clip : nullptr);
    const SDL_BlendMode mode = b.blend == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex) {
      SDL_SetTextureBlendMode(tex, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, mode);  // solid colours blend by the renderer's mode
    }
    SDL_RenderGeometry(renderer_, tex, list.vertices.data(), static_cast<int>(list.vertices.size()),
                       list.indices.data() + b.firstIndex, b.indexCount);
    stats_.drawCalls++;
    stats_.quads += b.indexCount / 6;
    if (b.texture) seen.insert(b.texture);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  stats_.textures = static_cast<int>(seen.size());
}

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

void Renderer::present() { SDL_RenderPresent(renderer_); }

SDL_Rect Renderer::canvasRect() const {
  const Letterbox box = letterbox();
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
