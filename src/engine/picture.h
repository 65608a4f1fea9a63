// Pictures of the screen made at run time: what a capture gives back, shown like any image,
// and its PNG bytes for saving (through Files::writeAtomic, so a reader never sees half a
// file).
//
//   std::shared_ptr<Texture> shot = app.captureScreen({x0, y0, x1, y1});   // content units
//   auto photo = group.newImage(shot);
//   std::optional<std::string> png = encodePng(*shot, 512, 512);           // pixels
//   if (png) files.writeAtomic("photo.png", *png);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/resources.h"

struct SDL_Surface;

namespace zembrio::engine {

// Takes the RGBA32 surface; the picture is `width` x `height` content units.
std::shared_ptr<Texture> pictureFromSurface(SDL_Surface* surface, float width, float height);

// The picture as a PNG file's bytes, resampled to `pixelWidth` x `pixelHeight` (each at least
// 1); nullopt when it cannot be encoded.
std::optional<std::string> encodePng(const Texture& picture, int pixelWidth, int pixelHeight);

}  // namespace zembrio::engine
