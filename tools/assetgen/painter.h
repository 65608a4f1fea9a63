// Painters: how assetgen draws the game's images.
//
// Every manifest entry (assets/manifest/*.json) names a painter. For each asset class and each
// frame of the entry, assetgen makes a transparent cairo surface of the frame's size, calls the
// painter once, and copies the result into the frame's cell of the sheet; it then bleeds the
// frame's edge pixels into the cell's border, writes the PNG and, with --contact DIR, a labelled
// contact sheet. Frames that no name uses are left transparent and the painter is not called.
//
// Writing a painter:
//
//   #include "painter.h"
//   #include "draw.h"
//   namespace zembrio::assetgen {
//   namespace {
//   void paintLock(const Frame& f) {
//     cairo_t* cr = f.cr;
//     f.design(68, 68);   // optional: work in a 68 x 68 design box centred in the frame
//     fillRoundedRect(cr, 10, 20, 48, 40, 8, palette::kGold);
//   }
//   ZEMBRIO_PAINTER("lock", paintLock);
//   }  // namespace
//   }  // namespace zembrio::assetgen
//
// Rules: draw only from the Frame (no clock, no random source, no files), so every build makes
// the same bytes; the context is already scaled so that one unit is one base pixel of the frame
// (a "pixelScale" of 2 makes a file twice the size with the same drawing code); f.scale says how
// many base pixels one design unit is in this asset class (phone tiles are 56/68 of the regular
// ones), so draw sizes as design units times f.scale, or call f.design(). Keep the painter's name
// equal to the entry's "painter" field. A painter that does not know a frame's name should draw
// nothing and call f.unknown(), so the tool reports the gap instead of shipping a wrong picture.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/manifest.h"

namespace zembrio::assetgen {

struct Frame {
  cairo_t* cr = nullptr;
  std::string name;                    // the frame's first name ("redup"), see Entry::frameName
  const std::vector<std::string>* names = nullptr;  // every name of the frame (may be empty)
  const assets::Entry* entry = nullptr;
  assets::AssetClass assetClass = assets::AssetClass::Regular;
  int index = 1;                       // frame number, from 1
  double width = 0, height = 0;        // frame size in base pixels
  double scale = 1;                    // base pixels per design unit
  mutable bool reportedUnknown = false;

  // Scales and centres the context so that a box of design units (w x h, regular class) fills
  // the frame the way it does in the regular class.
  void design(double w, double h) const;
  void unknown() const { reportedUnknown = true; }
  bool is(const std::string& n) const { return name == n; }
  bool startsWith(const std::string& p) const { return name.rfind(p, 0) == 0; }
};

using PainterFn = std::function<void(const Frame&)>;

// The registry: painters register themselves at start-up through ZEMBRIO_PAINTER.
bool registerPainter(const std::string& name, PainterFn fn);
const PainterFn* findPainter(const std::string& name);
std::vector<std::string> painterNames();

#define ZEMBRIO_PAINTER_CAT2(a, b) a##b
#define ZEMBRIO_PAINTER_CAT(a, b) ZEMBRIO_PAINTER_CAT2(a, b)
#define ZEMBRIO_PAINTER(name, fn) \
  [[maybe_unused]] static const bool ZEMBRIO_PAINTER_CAT(kRegistered, __LINE__) = \
      ::zembrio::assetgen::registerPainter(name, fn)

}  // namespace zembrio::assetgen
