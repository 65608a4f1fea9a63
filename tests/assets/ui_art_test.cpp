// The menu, headquarters and interface pictures the build made: pieces that the game lays
// side by side meet without a seam, the road lies where the menu truck drives, repeating
// strips wrap, and the pictures the game tints stay colourless.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

// A PNG of the resource folder, read once per test program.
class Picture {
 public:
  explicit Picture(const std::string& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}
  bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  Pixel at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t v;
    std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff),
            static_cast<int>(v >> 24)};
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

const Manifest& shipped() {
  static const LoadResult r = loadManifest(std::string(ZEMBRIO_RES_DIR) + "/manifest");
  EXPECT_TRUE(r.manifest) << r.error;
  return *r.manifest;
}

const Picture& picture(const std::string& id) {
  static std::map<std::string, std::unique_ptr<Picture>> cache;
  auto& slot = cache[id];
  if (!slot) {
    const Entry* e = shipped().find(id);
    EXPECT_NE(e, nullptr) << id;
    slot = std::make_unique<Picture>(std::string(ZEMBRIO_RES_DIR) + "/" + e->variant(AssetClass::Regular).file);
    EXPECT_TRUE(slot->ok()) << id;
  }
  return *slot;
}

// One column or row of a named frame, in the frame's own coordinates.
struct Strip {
  std::string id;
  std::string frame;  // empty for a single image
  bool column = true;
  int index = 0;      // the column x or row y inside the frame
};

Pixel stripPixel(const Strip& s, int along) {
  const Entry* e = shipped().find(s.id);
  const Geometry& g = e->variant(AssetClass::Regular).geometry;
  int n = 1;
  if (!s.frame.empty()) {
    for (std::size_t i = 0; i < e->frames.size(); ++i) {
      for (const std::string& name : e->frames[i]) {
        if (name == s.frame) n = static_cast<int>(i) + 1;
      }
    }
  }
  const int x = g.frameX(n) + (s.column ? s.index : along);
  const int y = g.frameY(n) + (s.column ? along : s.index);
  return picture(s.id).at(x, y);
}

// Mean difference of two strips over [from, to): small where one picture runs on into
// the other, large at a seam.
double mismatch(const Strip& a, const Strip& b, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i) {
    const Pixel p = stripPixel(a, i);
    const Pixel q = stripPixel(b, i);
    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
  }
  return sum / (4.0 * (to - from));
}

constexpr double kSeamless = 10.0;

TEST(MenuIslandTiles, CornerPiecesMeetTheCentrePiecesWhateverTheirCoastline) {
  for (const std::string world : {"", "futu"}) {
    const int variants = world.empty() ? 3 : 2;
    for (int v = 1; v <= variants; ++v) {
      const std::string id = world.empty() ? "menuIslandSheet" : "futuMenuIslandSheet";
      const std::string k = std::to_string(v) + world;
      for (const std::string row : {"up", "down"}) {
        const std::string centre = row + "center" + world;
        EXPECT_LT(mismatch({id, row + "left" + k, true, 255}, {id, centre, true, 0}, 0, 256), kSeamless)
            << row << "left" << k;
        EXPECT_LT(mismatch({id, centre, true, 255}, {id, row + "right" + k, true, 0}, 0, 256), kSeamless)
            << row << "right" << k;
      }
    }
  }
}

TEST(MenuIslandTiles, UpperAndLowerRowsAgreeOnTheirSharedLine) {
  // The lower row stands 255 below the upper one: its first line covers the upper's last.
  const std::pair<const char*, const char*> pairs[] = {
      {"upcenter", "downcenter"}, {"upleft1", "downleft1"}, {"upleft2", "downleft3"},
      {"upleft3", "downleft2"},   {"upright2", "downright1"}, {"upright1", "downright2"},
      {"upright3", "downright3"}, {"roadup", "roaddown"}};
  for (const auto& [up, down] : pairs) {
    EXPECT_LT(mismatch({"menuIslandSheet", up, false, 255}, {"menuIslandSheet", down, false, 0}, 0, 256), 2.0)
        << up << " over " << down;
  }
}

TEST(MenuIslandTiles, ThePagesMeetTheirNeighboursAndTheStripsBetweenThem) {
  // Page p's right edge touches page p + 1's left edge, the bridge strips and the hover
  // world's pieces, in every combination the map uses.
  struct Join {
    const char* left;
    const char* right;
  };
  const Join joins[] = {{"upright1", "upleft2"}, {"upright2", "upleft3"}, {"upright3", "upleft1"},
                        {"roadup", "upleft1"},   {"upright1", "roadup"},  {"roadup", "roadup"}};
  for (const Join& j : joins) {
    EXPECT_LT(mismatch({"menuIslandSheet", j.left, true, 255}, {"menuIslandSheet", j.right, true, 0}, 0, 256),
              kSeamless)
        << j.left << " | " << j.right;
  }
  const Join futu[] = {{"upright1futu", "upleft2futu"}, {"grassfutuup", "grassfutuup"},
                       {"grassfutudown", "grassfutudown"}};
  for (const Join& j : futu) {
    EXPECT_LT(mismatch({"futuMenuIslandSheet", j.left, true, 255}, {"futuMenuIslandSheet", j.right, true, 0}, 0,
                       256),
              kSeamless)
        << j.left << " | " << j.right;
  }
}

TEST(MenuIslandTiles, TheRoadRunsWhereTheMenuTruckDrives) {
  // The truck's centre is 12 above the screen's middle: 100 below the upper row's centre. The
  // road there is asphalt on the island and planks on the bridges, never grass or water.
  const int truckRow = 128 + 100;
  for (const char* frame : {"upcenter", "upleft1", "upleft2", "upleft3", "upright1", "upright2", "upright3",
                            "roadup"}) {
    for (int x = 0; x < 256; x += 5) {
      const Pixel p = stripPixel({"menuIslandSheet", frame, false, truckRow}, x);
      EXPECT_EQ(p.a, 255) << frame << " x " << x;
      EXPECT_FALSE(p.g > p.r + 20 && p.g > p.b + 20) << frame << " x " << x << " is grass";
    }
  }
}

TEST(HeadquartersIsland, ItsRoadLeavesOnTheRightIntoTheBridgeTiles) {
  // The bridge tiles start at the screen's right edge, their rows aligned with the menu's.
  const Picture& island = picture("hqIsland");
  const int top = island.height() / 2 - 240;
  double sum = 0;
  for (int y = 0; y < 256; ++y) {
    const Pixel p = island.at(island.width() - 1, top + y);
    const Pixel q = stripPixel({"menuIslandSheet", "roadup", true, 0}, y);
    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
  }
  EXPECT_LT(sum / (4.0 * 256), kSeamless);
}

TEST(MenuCities, ShowAWindowWhereEachOfTheirLevelsLightsUp) {
  // The menu lays light i of a set over its city at these offsets from the city's centre;
  // an unsolved level must leave a dark window there, not a wall or the sky.
  const std::pair<int, int> lights[] = {{-17, -13}, {0, -13}, {17, -13}, {-17, 1}, {0, 1},
                                        {17, 1},    {-17, 15}, {0, 15},  {17, 15}, {0, 32}};
  for (const char* id : {"levelSetSheetA", "levelSetSheetC"}) {
    for (int n = 1; n <= 8; ++n) {
      const std::string frame = "color" + std::to_string(n);
      for (const auto& [dx, dy] : lights) {
        const Pixel p = stripPixel({id, frame, true, 70 + dx}, 70 + dy);
        EXPECT_EQ(p.a, 255) << id << " " << frame << " light at " << dx << "," << dy;
        EXPECT_LT(std::max({p.r, p.g, p.b}), 110) << id << " " << frame << " light at " << dx << "," << dy;
      }
    }
  }
}

TEST(HeadquartersIsland, TheFiveTrucksParkAndTheRedOneDrivesInOnTarmac) {
  // Trucks park 200 left of the middle in rows 66 apart around 8 above the middle; the red
  // one drives in from the right edge along the middle row.
  const Picture& island = picture("hqIsland");
  const int w = island.width();
  const int y0 = island.height() / 2 - 8;
  auto isTarmac = [](const Pixel& p) {
    return p.a == 255 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 24 && p.r < 140;
  };
  for (int row = -2; row <= 2; ++row) {
    for (int dx = -30; dx <= 30; dx += 10) {
      EXPECT_TRUE(isTarmac(island.at(w / 2 - 200 + dx, y0 + row * 66 + 12)))
          << "bay " << row << " at " << dx;
    }
  }
  for (int x = w / 2 - 140; x < w - 70; x += 7) {
    EXPECT_TRUE(isTarmac(island.at(x, y0 - 14))) << "road at x " << x;
  }
}

TEST(RepeatingStrips, WrapAroundWithoutASeam) {
  for (const char* id : {"titleroad", "titlesky", "oceanup", "oceandown"}) {
    const Picture& p = picture(id);
    EXPECT_LT(mismatch({id, "", true, p.width() - 1}, {id, "", true, 0}, 0, p.height()), kSeamless) << id;
  }
}

TEST(RepeatingStrips, OceanStripsFadeTowardsTheIslands) {
  // Deep water at the screen's edge, clear towards the middle where the background shows.
  const Picture& up = picture("oceanup");
  const Picture& down = picture("oceandown");
  for (int x = 0; x < up.width(); x += 16) {
    EXPECT_EQ(up.at(x, 0).a, 255);
    EXPECT_EQ(up.at(x, up.height() - 1).a, 0);
    EXPECT_EQ(down.at(x, 0).a, 0);
    EXPECT_EQ(down.at(x, down.height() - 1).a, 255);
  }
}

TEST(FreeStandingPictures, StayInsideTheirFrameSoNoEdgeLooksCut) {
  // Drawn on their own over the sky or the map: any ink on the outermost pixels shows as a
  // straight cut through the shape.
  for (const char* id : {"cloud1", "cloud2", "cloud3", "carCrown"}) {
    const Picture& p = picture(id);
    int worst = 0;
    for (int x = 0; x < p.width(); ++x) worst = std::max({worst, p.at(x, 0).a, p.at(x, p.height() - 1).a});
    for (int y = 0; y < p.height(); ++y) worst = std::max({worst, p.at(0, y).a, p.at(p.width() - 1, y).a});
    EXPECT_LE(worst, 8) << id;
  }
}

TEST(ParModeWindow, ItsHeaderBandHoldsTheTwoLinesOfTheMessage) {
  // The game centres the message 80 below the window's top at a size of 32: two lines reach from
  // about 40 to 120, and all of it must stand on the band, not on its scalloped edge or the paper.
  const Picture& p = picture("expertModeWindow");
  for (int y = 36; y <= 124; y += 4) {
    for (int x = 64; x <= 448; x += 32) {
      const Pixel q = p.at(x, y);
      EXPECT_TRUE(q.r > 200 && q.g > 140 && q.b < 120)
          << x << "," << y << ": " << q.r << " " << q.g << " " << q.b;
    }
  }
}

TEST(FireworksParticles, AreColourlessSoTheGameCanTintThem) {
  for (const char* id : {"fireworks_rocket", "fireworks_stars", "fireworks_explosion", "sparks1",
                         "fireworks_explosion2", "smoke3"}) {
    const Picture& p = picture(id);
    int lit = 0;
    for (int y = 0; y < p.height(); ++y) {
      for (int x = 0; x < p.width(); ++x) {
        const Pixel q = p.at(x, y);
        if (q.a == 0) continue;
        ++lit;
        ASSERT_LE(std::max({q.r, q.g, q.b}) - std::min({q.r, q.g, q.b}), 2) << id << " at " << x << "," << y;
      }
    }
    EXPECT_GT(lit, p.width() * p.height() / 50) << id << " is nearly empty";
  }
}

}  // namespace
}  // namespace zembrio::assets
