// Turning manifest entries into images: one frame at a time through the painters, then the sheet
// with its borders bled, then the optional contact sheet.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/manifest.h"

namespace zembrio::assetgen {

struct RenderReport {
  std::vector<std::string> problems;  // missing painters, frames a painter did not know
};

// Draws the whole image of one entry in one class (file pixels). The caller destroys it.
cairo_surface_t* renderVariant(const assets::Entry& e, assets::AssetClass c, RenderReport& report);
// Copies each frame's edge pixels outward into its cell's border.
void bleedBorders(cairo_surface_t* sheet, const assets::Geometry& g, int pixelScale);
// A labelled overview of every frame of an entry's image (any class) for people to look at.
cairo_surface_t* contactSheet(const assets::Entry& e, assets::AssetClass c, cairo_surface_t* image);
// Writes a PNG, making its folder first; false with `error` set when it cannot.
bool writePng(cairo_surface_t* s, const std::filesystem::path& path, std::string& error);

}  // namespace zembrio::assetgen
