// Neighbouring board tiles must join without a seam: a road or a river leaving one cell arrives
// in the next at the same place and in the same colours.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

class Sheets {
 public:
  Sheets() {
    LoadResult r = loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest");
    if (!r.manifest) ADD_FAILURE() << r.error;
    manifest_ = std::move(r.manifest);
  }
  ~Sheets() {
    for (auto& [k, s] : images_) cairo_surface_destroy(s);
  }
  // The colour of pixel (x, y) of a tile frame in the regular class.
  uint32_t pixel(const std::string& name, int x, int y) {
    auto rec = manifest_->resolve("tileSequenceDataRegular", name);
    if (!rec) {
      ADD_FAILURE() << "no frame " << name;
      return 0;
    }
    const Variant& v = manifest_->find(rec->sheet)->variant(AssetClass::Regular);
    cairo_surface_t*& s = images_[v.file];
    if (!s) s = cairo_image_surface_create_from_png((std::string(ZEMBRIO_RES_DIR) + "/" + v.file).c_str());
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    int stride = cairo_image_surface_get_stride(s) / 4;
    return px[(v.geometry.frameY(rec->start) + y) * stride + v.geometry.frameX(rec->start) + x];
  }

 private:
  std::optional<Manifest> manifest_;
  std::map<std::string, cairo_surface_t*> images_;
};

int difference(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 32; shift += 8) d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  return d;
}

struct Pair {
  const char* first;   // left, or above
  const char* second;  // right, or below
};

// Along the shared edge, pixel by pixel: no more than a few pixels may differ by more than the
// anti-aliasing of an edge explains.
void expectJoins(Sheets& sheets, const Pair& p, bool sideBySide) {
  const int cell = 68;
  int bad = 0, worst = 0;
  for (int i = 0; i < cell; ++i) {
    uint32_t a = sideBySide ? sheets.pixel(p.first, cell - 1, i) : sheets.pixel(p.first, i, cell - 1);
    uint32_t b = sideBySide ? sheets.pixel(p.second, 0, i) : sheets.pixel(p.second, i, 0);
    int d = difference(a, b);
    worst = std::max(worst, d);
    if (d > 48) ++bad;
  }
  EXPECT_LE(bad, 3) << p.first << (sideBySide ? " | " : " / ") << p.second << " (worst " << worst << ")";
}

TEST(BoardSeams, TilesSideBySideJoin) {
  Sheets sheets;
  for (const Pair& p : {Pair{"grass", "grass"}, Pair{"grass", "roadright"}, Pair{"roadhorizontal", "roadhorizontal"},
                        Pair{"roadhorizontal", "roadcross"}, Pair{"roadcorner1", "roadhorizontal"},
                        Pair{"roadtripleup", "roadcorner2"}, Pair{"roadhorizontalbridge", "roadhorizontal"},
                        Pair{"waterhorizontal", "waterhorizontal"}, Pair{"watercorner1", "waterhorizontal"},
                        Pair{"watercorner1B", "waterfattripledown"}, Pair{"waterfattripledown", "watercorner2B"},
                        Pair{"waterhorizontal", "waterfatright"}, Pair{"waterfatright", "water"},
                        Pair{"waterhorizontaldownright", "watercorner2B"}, Pair{"roadverticalbridge", "waterhorizontal"}}) {
    expectJoins(sheets, p, true);
  }
}

TEST(BoardSeams, TilesAboveAndBelowJoin) {
  Sheets sheets;
  for (const Pair& p : {Pair{"roadvertical", "roadvertical"}, Pair{"roadcorner1", "roadvertical"},
                        Pair{"roadcross", "roadtripleup"}, Pair{"watervertical", "watercross"},
                        Pair{"watercorner1B", "waterfattripleright"}, Pair{"waterfattripleright", "watercorner4B"},
                        Pair{"water", "waterfatup"}, Pair{"waterverticaldownright", "watercorner4B"},
                        Pair{"grass", "roaddown"}}) {
    expectJoins(sheets, p, false);
  }
}

}  // namespace
}  // namespace zembrio::assets
