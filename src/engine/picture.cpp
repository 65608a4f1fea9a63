/*
 * Wraps a captured surface as a Texture, and turns a Texture's pixels back into PNG bytes held in
 * memory. Encoding reads the picture's CPU surface, through a resized copy when the asked size
 * differs, and SDL_image writes into a stream that grows a string. A surface given for wrapping
 * belongs to the Texture from then on, while encoding only borrows the one it reads.
 */
#include "engine/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace zembrio::engine {

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* stringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // Only the string's address is kept, so the string must outlive the stream.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // Only "where am I" is needed: the writer appends.
    auto* s = static_cast<std::string*>(self->hidden.unknown.data1);
    return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(s->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes: size 4 and count 10 append 40 bytes and return 10.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::shared_ptr<Texture> pictureFromSurface(SDL_Surface* surface, float width, float height) {
  if (!surface) return nullptr;
  return std::make_shared<Texture>(surface, width, height, Filter::linear, "capture");
}

std::optional<std::string> encodePng(const Texture& picture, int pixelWidth, int pixelHeight) {
  SDL_Surface* source = picture.surface();
  if (!source) return std::nullopt;
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  SDL_Surface* sized = source;
  if (source->w != pixelWidth || source->h != pixelHeight) {
    // The copy takes the source's pixel format because the software stretch needs both sides
    // alike.
    sized = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, source->format->format);
    if (!sized) return std::nullopt;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    // With blending off, alpha is copied as it is; the picture's own mode is put back whatever the
    // outcome.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const bool scaled = SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0 ||
                        SDL_BlitScaled(source, nullptr, sized, nullptr) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    if (!scaled) {
      SDL_FreeSurface(sized);
      return std::nullopt;
    }
  }
  std::string bytes;
  SDL_RWops* out = stringWriter(bytes);
  // The 1 makes SDL_image close the stream, which frees it but leaves the string.
  const bool ok = out != nullptr && IMG_SavePNG_RW(sized, out, 1) == 0;
  if (sized != source) SDL_FreeSurface(sized);
  if (!ok || bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace zembrio::engine
