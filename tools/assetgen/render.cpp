/*
 * Keeps a table of painters by name and uses it to turn a manifest entry into one sheet of frames.
 * renderVariant looks up the entry's painter, which must be registered by then, draws each named
 * frame on a surface of its own, copies it to its place in the sheet and ends with bleedBorders.
 * Painting problems go into the report and do not stop the run. contactSheet lays out the frames
 * of such a sheet with labels, and writePng stores a picture. Geometry is in layout units, and
 * pixelScale turns them into file pixels.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {

namespace {
// Built on first use, so painters may register while other globals are still being initialised.
std::map<std::string, PainterFn>& registry() {
  static std::map<std::string, PainterFn> painters;
  return painters;
}
}  // namespace

// A name already taken keeps its first painter, and the result is false.
bool registerPainter(const std::string& name, PainterFn fn) {
  return registry().emplace(name, std::move(fn)).second;
}

// The pointer stays valid as more painters register, since a map does not move its entries.
const PainterFn* findPainter(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> painterNames() {
  std::vector<std::string> out;
  for (const auto& [k, v] : registry()) out.push_back(k);
  return out;
}

// Cairo applies the last call first: the design's centre moves to the origin, is scaled, then
// lands on the frame's centre. With width 100, scale 0.5 and w 200, x = 200 becomes (200 - 100) *
// 0.5 + 50 = 100, the right edge.
void Frame::design(double w, double h) const {
  cairo_translate(cr, width / 2, height / 2);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -w / 2, -h / 2);
}

cairo_surface_t* renderVariant(const assets::Entry& e, assets::AssetClass c, RenderReport& report) {
  const assets::Variant& v = e.variant(c);
  const assets::Geometry& g = v.geometry;
  const int ps = v.pixelScale;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, v.fileWidth(), v.fileHeight());
  const PainterFn* painter = findPainter(e.painter);
  if (!painter) {
    // The caller still gets a surface to destroy, only a blank one.
    report.problems.push_back(e.id + ": no painter \"" + e.painter + "\"");
    return sheet;
  }
  cairo_t* sheetCr = cairo_create(sheet);
  static const std::vector<std::string> kNoNames;
  for (int n = 1; n <= g.numFrames; ++n) {
    std::string name = e.frameName(n);
    if (name.empty()) continue;
    // A surface per frame cuts off whatever is drawn past its edges, so it cannot spill into
    // neighbouring frames.
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, g.width * ps, g.height * ps);
    cairo_t* cr = cairo_create(frame);
    cairo_scale(cr, ps, ps);
    Frame f;
    f.cr = cr;
    f.name = name;
    f.names = n <= static_cast<int>(e.frames.size()) ? &e.frames[n - 1] : &kNoNames;
    f.entry = &e;
    f.assetClass = c;
    f.index = n;
    f.width = g.width;
    f.height = g.height;
    f.scale = v.scale;
    (*painter)(f);
    // A cairo context keeps its first error, so one check after painting covers every call made on
    // it.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      report.problems.push_back(e.id + " frame " + name + ": cairo " + cairo_status_to_string(cairo_status(cr)));
    }
    if (f.reportedUnknown) {
      report.problems.push_back(e.id + " (" + assets::className(c) + "): painter \"" + e.painter +
                                "\" does not draw \"" + name + "\"");
    }
    cairo_destroy(cr);
    cairo_set_source_surface(sheetCr, frame, g.frameX(n) * ps, g.frameY(n) * ps);
    cairo_paint(sheetCr);
    cairo_surface_destroy(frame);
  }
  cairo_destroy(sheetCr);
  bleedBorders(sheet, g, ps);
  return sheet;
}

void bleedBorders(cairo_surface_t* sheet, const assets::Geometry& g, int ps) {
  if (g.border == 0) return;
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(sheet);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(sheet));
  const int stride = cairo_image_surface_get_stride(sheet) / 4;
  const int sw = cairo_image_surface_get_width(sheet), sh = cairo_image_surface_get_height(sheet);
  const int b = g.border * ps, fw = g.width * ps, fh = g.height * ps;
  for (int n = 1; n <= g.numFrames; ++n) {
    const int x0 = g.frameX(n) * ps, y0 = g.frameY(n) * ps;
    for (int y = y0 - b; y < y0 + fh + b; ++y) {
      for (int x = x0 - b; x < x0 + fw + b; ++x) {
        if (x >= x0 && x < x0 + fw && y >= y0 && y < y0 + fh) continue;
        if (x < 0 || y < 0 || x >= sw || y >= sh) continue;
        // The nearest pixel of the frame is the source. With x0 = 2 and fw = 10, columns 0 and 1
        // copy column 2, and 12 and 13 copy column 11; corners repeat the corner pixel.
        int cx = std::clamp(x, x0, x0 + fw - 1), cy = std::clamp(y, y0, y0 + fh - 1);
        data[y * stride + x] = data[cy * stride + cx];
      }
    }
  }
  cairo_surface_mark_dirty(sheet);
}

cairo_surface_t* contactSheet(const assets::Entry& e, assets::AssetClass c, cairo_surface_t* image) {
  const assets::Variant& v = e.variant(c);
  const assets::Geometry& g = v.geometry;
  const int ps = v.pixelScale;
  // Small frames are enlarged so a person can judge them; large ones are shrunk to fit.
  double zoom = std::clamp(150.0 / std::max(g.width, g.height), 0.25, 3.0);
  const double cellW = std::max(g.width * zoom, 120.0) + 12, cellH = g.height * zoom + 30;
  // A 50x50 frame gets zoom 3 and a cell 162 wide, so 8 columns fit in 1400; 20 frames then take
  // (20 + 7) / 8 = 3 rows.
  const int cols = std::max(1, std::min(g.numFrames, static_cast<int>(1400 / cellW)));
  const int rows = (g.numFrames + cols - 1) / cols;
  const int w = std::max(460, static_cast<int>(cols * cellW)), h = static_cast<int>(rows * cellH) + 30;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  setSource(cr, Color::hex(0x3A3F47));
  cairo_paint(cr);
  drawText(cr, e.id + "  (" + assets::className(c) + ", " + std::to_string(g.width) + "x" + std::to_string(g.height) +
                   ", " + v.file + ")",
           8, 20, 14, Color::hex(0xFFFFFF), 0);
  for (int n = 1; n <= g.numFrames; ++n) {
    int col = (n - 1) % cols, row = (n - 1) / cols;
    double x = col * cellW + (cellW - g.width * zoom) / 2, y = 30 + row * cellH;
    // A light checkerboard shows transparency.
    for (int cy = 0; cy < g.height * zoom; cy += 8) {
      for (int cx = 0; cx < g.width * zoom; cx += 8) {
        bool dark = ((cx / 8) + (cy / 8)) % 2;
        setSource(cr, dark ? Color::hex(0xB9BEC6) : Color::hex(0xD6DAE0));
        cairo_rectangle(cr, x + cx, y + cy, std::min(8.0, g.width * zoom - cx), std::min(8.0, g.height * zoom - cy));
        cairo_fill(cr);
      }
    }
    cairo_save(cr);
    // Without the clip the rest of the sheet would be painted around this frame.
    cairo_rectangle(cr, x, y, g.width * zoom, g.height * zoom);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    // The image is in file pixels, so its scale is divided by ps: zoom 3 at ps 2 draws each file
    // pixel 1.5 wide.
    cairo_scale(cr, zoom / ps, zoom / ps);
    cairo_set_source_surface(cr, image, -g.frameX(n) * ps, -g.frameY(n) * ps);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), zoom >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    std::string label = std::to_string(n) + " " + e.frameName(n);
    drawText(cr, label, col * cellW + cellW / 2, y + g.height * zoom + 16, 11, Color::hex(0xFFFFFF), 0.5, false);
  }
  cairo_destroy(cr);
  return out;
}

bool writePng(cairo_surface_t* s, const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = path.parent_path().string() + ": " + ec.message();
    return false;
  }
  // Written beside and renamed, so a stopped build never leaves half a picture behind.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = tmp.string() + ": cannot be written";
    return false;
  }
  // The temporary file is in the same folder, so this is a rename within one directory and not a
  // copy.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace zembrio::assetgen
