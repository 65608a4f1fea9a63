/*
 * Loads images and fonts and renders text, keeping files already loaded in caches so that repeated
 * requests share one object. Every picture becomes an RGBA32 surface inside a Texture, whose size
 * is in content units and may be smaller than its pixel size on dense screens. Texture owns its
 * surfaces and its uploaded copies, and Resources owns the fonts. Files are decoded without
 * touching the caches, which lets preloading spread that work over threads and fill the cache on
 * the calling thread.
 */
#include "engine/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

namespace zembrio::engine {

// Takes ownership of the surface, which the destructor frees.
Texture::Texture(SDL_Surface* surface, float width, float height, Filter filter, std::string source)
    : surface_(surface), width_(width), height_(height), filter_(filter), source_(std::move(source)) {}

Texture::~Texture() {
  releaseUploaded();
  if (grey_) SDL_FreeSurface(grey_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Destroys the uploaded copies only while their renderer's flag is still true; after that the
// SDL_Renderer frees them, and destroying them here would touch freed memory. The handles are
// forgotten in both cases.
void Texture::releaseUploaded() const {
  if (uploaded_.rendererAlive && *uploaded_.rendererAlive) {
    if (uploaded_.normal) SDL_DestroyTexture(uploaded_.normal);
    if (uploaded_.grey) SDL_DestroyTexture(uploaded_.grey);
  }
  uploaded_ = {};
}

SDL_Surface* Texture::greySurface() const {
  // The grey copy is made once and kept; a null result also covers a Texture without a surface.
  if (grey_ || !surface_) return grey_;
  grey_ = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
  if (!grey_) return nullptr;
  SDL_LockSurface(grey_);
  for (int row = 0; row < grey_->h; ++row) {
    auto* px = static_cast<Uint8*>(grey_->pixels) + row * grey_->pitch;
    for (int col = 0; col < grey_->w; ++col, px += 4) {
      // The weights add up to 256, so white stays 255 after the shift, and pure red becomes 19635
      // >> 8 = 76. Alpha is left alone.
      const int lum = (px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8;
      px[0] = px[1] = px[2] = static_cast<Uint8>(lum);
    }
  }
  SDL_UnlockSurface(grey_);
  return grey_;
}

// Takes a position as fractions of the picture, and gives 0 outside it. At u 0.5 in a 200-pixel
// row, pixel 100 is read.
float Texture::alphaAt(float u, float v) const {
  if (!surface_ || u < 0 || v < 0 || u >= 1 || v >= 1) return 0;
  // A u just below 1 can round up to the full width when multiplied, hence the clamp.
  const int px = std::clamp(static_cast<int>(u * surface_->w), 0, surface_->w - 1);
  const int py = std::clamp(static_cast<int>(v * surface_->h), 0, surface_->h - 1);
  const auto* p = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch + px * 4;
  return p[3] / 255.0f;  // RGBA32: alpha is the fourth byte
}

// Cuts the sheet into frames row by row, each cell holding a border on both sides. With 64-unit
// frames, border 1 and a sheet 256 wide, cells are 66 and three fit in a row, so the fifth frame
// starts at x 67, y 67. A null texture still gets its frames.
ImageSheet::ImageSheet(std::shared_ptr<Texture> texture, const SheetGeometry& geometry)
    : texture_(std::move(texture)), geometry_(geometry) {
  const int cellW = std::max(1, geometry.width + 2 * geometry.border);
  const int cellH = std::max(1, geometry.height + 2 * geometry.border);
  const float sheetW = geometry.sheetContentWidth > 0 ? float(geometry.sheetContentWidth)
                       : texture_                     ? texture_->width()
                                                      : float(cellW);
  const int columns = std::max(1, static_cast<int>(std::floor(sheetW / float(cellW))));
  // There is at least one frame even for a count of zero, which frame() relies on.
  for (int i = 0; i < std::max(1, geometry.numFrames); ++i) {
    const int col = i % columns;
    const int row = i / columns;
    frames_.push_back({float(col * cellW + geometry.border), float(row * cellH + geometry.border),
                       float(geometry.width), float(geometry.height)});
  }
}

// Frames count from 1; a number out of range gives the first or last frame.
const FrameRect& ImageSheet::frame(int n) const {
  return frames_[static_cast<std::size_t>(std::clamp(n, 1, numFrames()) - 1)];
}

Resources::Resources(std::string resourceDir) : dir_(std::move(resourceDir)) {
  if (!TTF_WasInit()) {
    // Remembered so that the destructor shuts SDL_ttf down only if this object started it.
    ttfStarted_ = TTF_Init() == 0;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Resources::~Resources() {
  // This drops only the cache's share; a Texture still held elsewhere lives on.
  images_.clear();
  // Fonts must be closed before SDL_ttf is shut down.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

std::string Resources::path(const std::string& file) const {
  if (file.empty() || file.front() == '/' || dir_.empty()) return file;
  return dir_ + "/" + file;
}

void Resources::reportOnce(const std::string& what) {
  // Only the first insertion succeeds, so a message repeated every frame is logged once.
  if (reported_.emplace(what, true).second) SDL_Log("zembrio: %s", what.c_str());
}

namespace {
SDL_Surface* loadRgba(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

std::string doubledName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}
}  // namespace

// Runs on several threads at once during preloading, so it must only read members and never touch
// the caches. A doubled file that exists but does not decode falls back to the plain one.
Resources::Decoded Resources::decode(const std::string& file) const {
  const std::string base = path(file);
  if (useSuffix_ && imageScale_ >= 2.0) {
    const std::string doubled = doubledName(base);
    std::error_code ec;
    if (std::filesystem::is_regular_file(doubled, ec)) {
      if (SDL_Surface* surface = loadRgba(doubled)) return {surface, 2};
    }
  }
  return {loadRgba(base), 1};
}

std::shared_ptr<Texture> Resources::image(const std::string& file, std::optional<Filter> filter) {
  const Filter f = filter.value_or(defaultFilter_);
  const auto key = std::make_pair(file, static_cast<int>(f));
  // The filter is part of the key, so one file asked for with two filters is loaded twice.
  if (auto it = images_.find(key); it != images_.end()) return it->second;

  const Decoded decoded = decode(file);
  // A failure is not cached: each later call tries the file again, though the log stays quiet.
  if (!decoded.surface) {
    reportOnce("cannot load image " + path(file) + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* surface = decoded.surface;
  // A doubled file 400 pixels wide gives 200 units, the same size as its plain version.
  auto tex = std::make_shared<Texture>(surface, float(surface->w) / decoded.density,
                                       float(surface->h) / decoded.density, f, file);
  images_.emplace(key, tex);
  return tex;
}

void Resources::preloadImages(const std::vector<std::pair<std::string, Filter>>& files) {
  std::vector<std::pair<std::string, int>> keys;
  for (const auto& [file, filter] : files) {
    auto key = std::make_pair(file, static_cast<int>(filter));
    // Keys already cached or listed twice are dropped, so no file is decoded needlessly.
    if (!images_.contains(key) && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  if (keys.empty()) return;
  std::vector<Decoded> decoded(keys.size());
  // The first on this thread: the image library sets itself up on first use, and that is not
  // safe to race.
  decoded[0] = decode(keys[0].first);
  std::atomic<size_t> next{1};
  auto work = [&] {
    // The atomic step hands each index to one thread, so the writes go to separate elements and
    // need no lock.
    for (size_t i = next++; i < keys.size(); i = next++) decoded[i] = decode(keys[i].first);
  };
  // This thread works too, hence one less: 4 cores and 10 files give 3 helpers. An unknown core
  // count is 0, which clamps to 1 and gives none.
  const size_t helpers =
      std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1, keys.size() - 1);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  // All results must be in before the cache is filled below.
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < keys.size(); ++i) {
    SDL_Surface* surface = decoded[i].surface;
    // Failures are passed over silently here; a later image() call tries again and reports them.
    if (!surface) continue;
    images_.emplace(keys[i], std::make_shared<Texture>(surface, float(surface->w) / decoded[i].density,
                                                       float(surface->h) / decoded[i].density,
                                                       static_cast<Filter>(keys[i].second), keys[i].first));
  }
}

std::shared_ptr<ImageSheet> Resources::imageSheet(const std::string& file, const SheetGeometry& geometry,
                                                  std::optional<Filter> filter) {
  auto tex = image(file, filter);
  // A sheet without a picture keeps its frame geometry, so callers never get null.
  if (!tex) return std::make_shared<ImageSheet>(nullptr, geometry);
  if (geometry.sheetContentWidth > 0 && geometry.sheetContentHeight > 0 &&
      (tex->width() != float(geometry.sheetContentWidth) ||
       tex->height() != float(geometry.sheetContentHeight))) {
    // The sheet's declared base size rules: a larger file stands in for it at a finer density.
    // Kept once per size, so every sheet cut from the same file shares one texture.
    const auto key = std::make_pair(file + "#" + std::to_string(geometry.sheetContentWidth) + "x" +
                                        std::to_string(geometry.sheetContentHeight),
                                    static_cast<int>(tex->filter()));
    if (auto it = images_.find(key); it != images_.end()) {
      tex = it->second;
    } else if (SDL_Surface* copy = SDL_DuplicateSurface(tex->surface())) {
      tex = std::make_shared<Texture>(copy, float(geometry.sheetContentWidth),
                                      float(geometry.sheetContentHeight), tex->filter(), file);
      images_.emplace(key, tex);
    }
  }
  return std::make_shared<ImageSheet>(tex, geometry);
}

// The font stays owned by this object and must not be closed by the caller. Sizes are clamped
// before the lookup, so 0 and 1 share an entry.
TTF_Font* Resources::font(const std::string& file, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path(file).c_str(), pixelSize);
  if (!f) {
    reportOnce("cannot open font " + path(file) + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(key, f);
  return f;
}

// Renders at screen density and reports the size in content units: size 20 at scale 1.5 opens a
// 30-pixel font. The result is not cached, so each call makes a new Texture.
std::shared_ptr<Texture> Resources::renderText(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const double density = imageScale_;
  TTF_Font* f = font(style.font.empty() ? defaultFont_ : style.font,
                     static_cast<int>(std::lround(style.size * density)));
  if (!f) return nullptr;
  // The cached font keeps the alignment of its last use, so it is set every time.
  switch (style.align) {
    case TextStyle::Align::left:
      TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
      break;
    case TextStyle::Align::center:
      TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
      break;
    case TextStyle::Align::right:
      TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_RIGHT);
      break;
  }
  // A negative width becomes 0, which makes SDL_ttf break only at newlines.
  const auto wrap = static_cast<Uint32>(std::max(0.0, std::lround(style.width * density) * 1.0));
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
  if (!s) {
    reportOnce(std::string("cannot render text: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  if (wrap > 0 && rgba->w < static_cast<int>(wrap)) {
    // A text box keeps its given width; the lines sit in it by the alignment.
    SDL_Surface* box =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(wrap), rgba->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (box) {
      // A 300-pixel box around 180 pixels of text leaves 120, so the text starts at 0, 60 or 120.
      const int room = box->w - rgba->w;
      SDL_Rect at{style.align == TextStyle::Align::left     ? 0
                  : style.align == TextStyle::Align::center ? room / 2
                                                            : room,
                  0, rgba->w, rgba->h};
      // Blending onto the empty box would darken the soft glyph edges; a plain copy keeps colour
      // and alpha.
      SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(rgba, nullptr, box, &at);
      SDL_FreeSurface(rgba);
      rgba = box;
    }
  }
  return std::make_shared<Texture>(rgba, float(rgba->w / density), float(rgba->h / density), Filter::linear,
                                   std::string());
}

void Resources::purgeUnused() {
  // A count of one means only the cache holds the picture. Sheets hold a share too, so their
  // textures stay, and a purged file is loaded again when next asked for.
  std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace zembrio::engine
