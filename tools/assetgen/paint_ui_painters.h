// The menu, headquarters and interface painters, listed by the painter name the manifest
// entries of assets/manifest/ui.json, menu.json and hq.json give. A painter draws one frame
// of w x h pixels, picked by its frame name; single images are called with their key.
#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

namespace zembrio::assetgen::ui {

using UiPaintFn = void (*)(cairo_t* cr, int w, int h, std::string_view frame);

struct UiPainter {
  std::string_view name;
  UiPaintFn paint;
};

std::span<const UiPainter> interfacePainters();  // paint_ui.cpp
std::span<const UiPainter> menuPainters();       // paint_menu.cpp
std::span<const UiPainter> hqPainters();         // paint_hq.cpp

}  // namespace zembrio::assetgen::ui
