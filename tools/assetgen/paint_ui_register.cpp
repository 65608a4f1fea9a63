// Hands the menu, headquarters and interface painters to the art tool's registry. They are
// plain functions of (context, size, frame name), so the drawing code needs nothing of the
// tool beyond a cairo context.
#include <string>

#include "painter.h"
#include "paint_ui_painters.h"

namespace zembrio::assetgen {
namespace {

bool registerUiPainters() {
  bool ok = true;
  for (auto painters : {ui::interfacePainters(), ui::menuPainters(), ui::hqPainters()}) {
    for (const ui::UiPainter& p : painters) {
      const ui::UiPaintFn fn = p.paint;
      ok = registerPainter(std::string(p.name), [fn](const Frame& f) {
             fn(f.cr, static_cast<int>(f.width), static_cast<int>(f.height), f.name);
           }) && ok;
    }
  }
  return ok;
}

[[maybe_unused]] const bool kUiPaintersRegistered = registerUiPainters();

}  // namespace
}  // namespace zembrio::assetgen
