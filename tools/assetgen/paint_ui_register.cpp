// Hands the menu, headquarters and interface painters to the art tool's registry. They are
// plain functions of (context, size, frame name), so the drawing code needs nothing of the
// tool beyond a cairo context.
#include <cstdint>
#include <string>

#include "painter.h"
#include "paint_ui_painters.h"

namespace zembrio::assetgen {
namespace {

// A named frame left fully clear means its painter did not know the name: report it
// rather than ship an invisible button.
bool drewSomething(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return true;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0) return true;
    }
  }
  return false;
}

bool registerUiPainters() {
  bool ok = true;
  for (auto painters : {ui::interfacePainters(), ui::menuPainters(), ui::hqPainters()}) {
    for (const ui::UiPainter& p : painters) {
      const ui::UiPaintFn fn = p.paint;
      ok = registerPainter(std::string(p.name), [fn](const Frame& f) {
             cairo_save(f.cr);
             fn(f.cr, static_cast<int>(f.width), static_cast<int>(f.height), f.name);
             cairo_restore(f.cr);
             if (!drewSomething(f.cr)) f.unknown();
           }) && ok;
    }
  }
  return ok;
}

[[maybe_unused]] const bool kUiPaintersRegistered = registerUiPainters();

}  // namespace
}  // namespace zembrio::assetgen
