#include "paint_ui_island.h"

#include <cmath>
#include <vector>

#include "paint_ui_kit.h"

namespace zembrio::assetgen::ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x, y;
};

// A coast segment: a start point followed by cubic Bezier triples.
using Segment = std::vector<Pt>;

// Each corner's coast starts and ends on fixed points with a straight lead-in, so the
// neighbouring tiles (whatever their variant) see the same coast near their shared edges.
// Every coast keeps 32 pixels from the page's edges: the surf around it must not be cut
// off where the next page or the screen's edge begins.
Segment upLeftCoast(int variant) {
  switch (variant) {
    case 2:  // a bay with a small point
      return {{36, 255}, {36, 245}, {36, 235}, {36, 225}, {36, 170}, {50, 120}, {96, 112},
              {140, 104}, {150, 60}, {190, 42}, {205, 38}, {215, 38}, {226, 38}, {236, 38}, {246, 38}, {256, 38}};
    case 3:  // a headland reaching out to the north-west
      return {{36, 255}, {36, 245}, {36, 235}, {36, 225}, {36, 150}, {40, 66}, {80, 44},
              {112, 30}, {170, 30}, {226, 38}, {236, 38}, {246, 38}, {256, 38}};
    default:  // a round corner
      return {{36, 255}, {36, 245}, {36, 235}, {36, 225}, {36, 110}, {100, 38}, {226, 38},
              {236, 38}, {246, 38}, {256, 38}};
  }
}

Segment downLeftCoast(int variant) {
  switch (variant) {
    case 2:  // a cove on the west side
      return {{256, 462}, {246, 462}, {236, 462}, {226, 462}, {150, 462}, {100, 440}, {92, 400},
              {86, 360}, {40, 340}, {36, 285}, {36, 275}, {36, 265}, {36, 255}};
    case 3:  // a long sandy tongue to the south-west
      return {{256, 462}, {246, 462}, {236, 462}, {226, 462}, {140, 470}, {48, 478}, {40, 420},
              {36, 380}, {36, 320}, {36, 285}, {36, 275}, {36, 265}, {36, 255}};
    default:
      return {{256, 462}, {246, 462}, {236, 462}, {226, 462}, {120, 462}, {36, 400}, {36, 285},
              {36, 275}, {36, 265}, {36, 255}};
  }
}

Segment mirrored(Segment s) {
  for (Pt& p : s) p.x = kIslandPageWidth - p.x;
  return {s.rbegin(), s.rend()};
}

void appendSegment(cairo_t* cr, const Segment& s, bool first) {
  if (first) cairo_move_to(cr, s[0].x, s[0].y);
  for (std::size_t i = 1; i + 2 < s.size(); i += 3) {
    cairo_curve_to(cr, s[i].x, s[i].y, s[i + 1].x, s[i + 1].y, s[i + 2].x, s[i + 2].y);
  }
}

struct IslandColours {
  Rgb grass, grassLight, grassDark, beach, beachDark, cliff, halo, road, roadEdge, marking;
};

IslandColours coloursOf(IslandStyle style) {
  if (style == IslandStyle::Hover) {
    return {pal::kFutuGrass, hex(0x9be8d8), pal::kFutuGrassDark, hex(0xd8d2f0), hex(0xa89fd0),
            hex(0x5b4f94), hex(0x9ff4ff), pal::kFutuRoad, hex(0x8d93c8), pal::kFutuGlow};
  }
  return {pal::kGrass,     pal::kGrassLight, pal::kGrassDark, pal::kSand, pal::kSandDark,
          rgbOf(palette::kSoil), pal::kSeaLight, pal::kAsphalt, hex(0xdcd6c8), pal::kMarking};
}

void bridge(cairo_t* cr, double x0, double x1, IslandStyle style) {
  const bool hover = style == IslandStyle::Hover;
  // Shadow on the water, pillars, deck and railings.
  cairo_rectangle(cr, x0, kRoadBottom + 2, x1 - x0, 10);
  setColor(cr, pal::kSeaDeep, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, kRoadTop - 2, x1 - x0, kRoadBottom - kRoadTop + 4);
  setColor(cr, hover ? hex(0x9aa0c8) : pal::kWood);
  cairo_fill(cr);
  setColor(cr, hover ? hex(0x6c71a0) : pal::kWoodDark);
  cairo_set_line_width(cr, 1.5);
  for (double x = std::floor(x0 / 8) * 8; x < x1; x += 8) {
    cairo_move_to(cr, x, kRoadTop - 2);
    cairo_line_to(cr, x, kRoadBottom + 2);
  }
  cairo_stroke(cr);
  for (double y : {kRoadTop - 4.0, kRoadBottom}) {
    cairo_rectangle(cr, x0, y, x1 - x0, 5);
    setColor(cr, hover ? pal::kFutuGlow : pal::kWhite);
    cairo_fill_preserve(cr);
    setColor(cr, pal::kOutline, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void roadBand(cairo_t* cr, double x0, double x1, IslandStyle style) {
  const IslandColours c = coloursOf(style);
  cairo_rectangle(cr, x0, kRoadTop - 6, x1 - x0, kRoadBottom - kRoadTop + 12);
  setColor(cr, c.roadEdge);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, kRoadTop, x1 - x0, kRoadBottom - kRoadTop);
  setColor(cr, c.road);
  cairo_fill(cr);
  setColor(cr, c.marking, style == IslandStyle::Hover ? 0.9 : 1.0);
  const double mid = (kRoadTop + kRoadBottom) / 2;
  // Dashes repeat every 32 pixels from the page's origin, so neighbours line up.
  for (double x = std::floor(x0 / 32) * 32 + 6; x < x1; x += 32) cairo_rectangle(cr, x, mid - 2, 18, 4);
  cairo_fill(cr);
  if (style == IslandStyle::Hover) {
    cairo_rectangle(cr, x0, kRoadTop + 3, x1 - x0, 2);
    cairo_rectangle(cr, x0, kRoadBottom - 5, x1 - x0, 2);
    setColor(cr, pal::kFutuAccent, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace

void islandOutline(cairo_t* cr, const IslandCorners& corners) {
  cairo_move_to(cr, 256, 38);
  cairo_curve_to(cr, 330, 38, 350, 30, 384, 30);
  cairo_curve_to(cr, 418, 30, 438, 38, 512, 38);
  appendSegment(cr, mirrored(upLeftCoast(corners.upRight)), false);
  appendSegment(cr, mirrored(downLeftCoast(corners.downRight)), false);
  cairo_curve_to(cr, 440, 462, 420, 470, 384, 470);
  cairo_curve_to(cr, 348, 470, 328, 462, 256, 462);
  appendSegment(cr, downLeftCoast(corners.downLeft), false);
  appendSegment(cr, upLeftCoast(corners.upLeft), false);
  cairo_close_path(cr);
}

void paintIslandPage(cairo_t* cr, const IslandCorners& corners, IslandStyle style,
                     const IslandOptions& options) {
  const IslandColours c = coloursOf(style);
  islandOutline(cr, corners);
  cairo_path_t* coast = cairo_copy_path(cr);
  cairo_new_path(cr);
  auto withCoast = [&] {
    cairo_new_path(cr);
    cairo_append_path(cr, coast);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Shallow water and surf around the shore.
  withCoast();
  setColor(cr, c.halo, 0.45);
  cairo_set_line_width(cr, 60);
  cairo_stroke(cr);
  withCoast();
  setColor(cr, pal::kWhite, 0.55);
  cairo_set_line_width(cr, 38);
  cairo_stroke(cr);
  // The island's front face, seen a little from the south.
  cairo_save(cr);
  cairo_translate(cr, 0, 16);
  withCoast();
  fillVertical(cr, c.cliff, shade(c.cliff, 0.75), 300, 490);
  cairo_new_path(cr);
  cairo_restore(cr);
  withCoast();
  fillVertical(cr, c.grassLight, c.grass, 30, 300);
  cairo_new_path(cr);
  // Lighter meadows and tufts, inside the part of the page every variant keeps as land.
  cairo_save(cr);
  withCoast();
  cairo_clip(cr);
  for (int i = 0; i < 26; ++i) {
    const double x = 70 + hash01(i, 1) * 628;
    const double y = 70 + hash01(i, 2) * 360;
    ellipsePath(cr, x, y, 30 + hash01(i, 3) * 40, 12 + hash01(i, 4) * 14);
    setColor(cr, c.grassLight, 0.35);
    cairo_fill(cr);
  }
  for (int i = 0; i < 90; ++i) {
    const double x = 60 + hash01(i, 5) * 648;
    const double y = 60 + hash01(i, 6) * 390;
    if (y > kRoadTop - 10 && y < kRoadBottom + 14) continue;
    setColor(cr, c.grassDark, 0.55);
    tuftPath(cr, x, y, {-4, -2, 7, 0, 2, 8, 4});
    cairo_fill(cr);
    if (i % 6 == 0) {
      cairo_arc(cr, x + 9, y - 3, 2.5, 0, 2 * kPi);
      setColor(cr, i % 12 == 0 ? pal::kWhite : (style == IslandStyle::Hover ? pal::kFutuAccent : pal::kYellow));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // A few bushes on the southern meadow, below the signs, where every coastline keeps land.
  const double bushes[][2] = {{120, 336}, {206, 414}, {334, 444}, {468, 338}, {584, 424}, {662, 352}};
  for (const auto& b : bushes) {
    const double r = 9 + hash01(static_cast<int>(b[0]), 9) * 5;
    softShadow(cr, b[0] + 3, b[1] + r * 0.7, r * 1.3, r * 0.45, 0.25);
    for (int k = 0; k < 3; ++k) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, b[0] - r * 0.7 + k * r * 0.7, b[1] - (k == 1 ? r * 0.4 : 0), r * (k == 1 ? 0.85 : 0.7), 0, 2 * kPi);
    }
    setColor(cr, c.grassDark);
    cairo_fill_preserve(cr);
    setColor(cr, pal::kOutline, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, b[0] - r * 0.1, b[1] - r * 0.6, r * 0.35, 0, 2 * kPi);
    setColor(cr, c.grassLight, 0.8);
    cairo_fill(cr);
  }
  // Grass rim, wet sand and beach.
  withCoast();
  setColor(cr, c.grassDark, 0.45);
  cairo_set_line_width(cr, 30);
  cairo_stroke(cr);
  withCoast();
  setColor(cr, c.beachDark);
  cairo_set_line_width(cr, 25);
  cairo_stroke(cr);
  withCoast();
  setColor(cr, c.beach);
  cairo_set_line_width(cr, 21);
  cairo_stroke(cr);
  // The road: bridge stubs over the water at both edges, asphalt across the land.
  if (options.bridgeLeft) bridge(cr, 0, 60, style);
  if (options.bridgeRight) bridge(cr, kIslandPageWidth - 60, kIslandPageWidth, style);
  cairo_save(cr);
  withCoast();
  cairo_clip(cr);
  roadBand(cr, options.bridgeLeft ? 0 : options.roadStart,
           options.bridgeRight ? kIslandPageWidth : kIslandPageWidth - 60, style);
  cairo_restore(cr);
  if (!options.bridgeLeft && options.roadStart <= 60) {
    // A turning circle where the road ends.
    cairo_arc(cr, 80, (kRoadTop + kRoadBottom) / 2, 34, 0, 2 * kPi);
    setColor(cr, c.roadEdge);
    cairo_fill(cr);
    cairo_arc(cr, 80, (kRoadTop + kRoadBottom) / 2, 28, 0, 2 * kPi);
    setColor(cr, c.road);
    cairo_fill(cr);
    cairo_rectangle(cr, 80, kRoadTop, 40, kRoadBottom - kRoadTop);
    cairo_fill(cr);
  }
  cairo_path_destroy(coast);
}

void paintCauseway(cairo_t* cr, bool intoHoverWorld) {
  if (!intoHoverWorld) {
    bridge(cr, 0, kIslandTile, IslandStyle::Ground);
  } else {
    bridge(cr, 0, kIslandTile / 2, IslandStyle::Ground);
    bridge(cr, kIslandTile / 2, kIslandTile, IslandStyle::Hover);
    // A glowing gate marks the way into the hover world.
    for (double y : {kRoadTop - 14.0, kRoadBottom + 8.0}) {
      roundedRectPath(cr, kIslandTile / 2 - 8, y - 24, 16, 30, 6);
      setColor(cr, hex(0x5b4f94));
      cairo_fill_preserve(cr);
      strokeOutline(cr, 2);
      cairo_arc(cr, kIslandTile / 2, y - 16, 4, 0, 2 * kPi);
      setColor(cr, pal::kFutuGlow);
      cairo_fill(cr);
    }
  }
  // Pillars under the deck every 64 pixels.
  for (double x = 32; x < kIslandTile; x += 64) {
    cairo_rectangle(cr, x - 5, kRoadBottom + 5, 10, 8);
    setColor(cr, intoHoverWorld && x > kIslandTile / 2 ? hex(0x6c71a0) : pal::kWoodDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
}

void paintWorldsEnd(cairo_t* cr) {
  const IslandColours c = coloursOf(IslandStyle::Hover);
  // Land from edge to edge with a coast above and below, so the columns join.
  auto land = [&] {
    cairo_move_to(cr, 0, 38);
    cairo_curve_to(cr, 80, 30, 170, 46, kIslandTile, 38);
    cairo_line_to(cr, kIslandTile, 462);
    cairo_curve_to(cr, 170, 470, 80, 454, 0, 462);
    cairo_close_path(cr);
  };
  land();
  setColor(cr, c.halo, 0.45);
  cairo_set_line_width(cr, 60);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 12);
  land();
  setColor(cr, c.cliff);
  cairo_fill(cr);
  cairo_restore(cr);
  land();
  fillVertical(cr, c.grassLight, c.grass, 30, 300);
  cairo_new_path(cr);
  for (int i = 0; i < 30; ++i) {
    const double x = 10 + hash01(i, 7) * 236;
    const double y = 70 + hash01(i, 8) * 370;
    if (y > kRoadTop - 10 && y < kRoadBottom + 14) continue;
    cairo_arc(cr, x, y, 2.5, 0, 2 * kPi);
    setColor(cr, i % 2 == 0 ? pal::kWhite : pal::kFutuAccent, 0.8);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 38);
  cairo_curve_to(cr, 80, 30, 170, 46, kIslandTile, 38);
  cairo_move_to(cr, kIslandTile, 462);
  cairo_curve_to(cr, 170, 470, 80, 454, 0, 462);
  setColor(cr, c.beach);
  cairo_set_line_width(cr, 21);
  cairo_stroke(cr);
  roadBand(cr, 0, kIslandTile, IslandStyle::Hover);
}

}  // namespace zembrio::assetgen::ui
