// Island ground: grass, the shore outside the island, roads, rivers and lakes, fixed bridges and
// the island's shadows. Every tile is drawn in a 68 x 96 design box: the face in the top 68 x 68,
// the island's front edge below (covered by the next row, seen only at the island's bottom).
#include <array>
#include <cmath>
#include <optional>

#include "board_style.h"
#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {
namespace {

using namespace board;

enum Side { kUp, kDown, kLeft, kRight };
enum Corner { kTL, kTR, kBR, kBL };

struct Open {
  std::array<bool, 4> side{};    // up, down, left, right
  std::array<bool, 4> corner{};  // filled corners of a wide water: TL, TR, BR, BL
};

std::optional<Open> roadSides(const std::string& shape) {
  struct Row {
    const char* name;
    bool u, d, l, r;
  };
  static const Row kRows[] = {{"horizontal", 0, 0, 1, 1}, {"vertical", 1, 1, 0, 0},   {"cross", 1, 1, 1, 1},
                              {"corner1", 0, 1, 0, 1},    {"corner2", 0, 1, 1, 0},    {"corner3", 1, 0, 1, 0},
                              {"corner4", 1, 0, 0, 1},    {"tripleup", 1, 0, 1, 1},   {"tripledown", 0, 1, 1, 1},
                              {"tripleleft", 1, 1, 1, 0}, {"tripleright", 1, 1, 0, 1}, {"up", 1, 0, 0, 0},
                              {"down", 0, 1, 0, 0},       {"left", 0, 0, 1, 0},       {"right", 0, 0, 0, 1},
                              {"", 0, 0, 0, 0}};
  for (const Row& r : kRows) {
    if (shape == r.name) {
      Open o;
      o.side = {r.u, r.d, r.l, r.r};
      return o;
    }
  }
  return std::nullopt;
}

// A water look: which sides the water reaches, and which corners between two of them it fills
// (wide water) rather than leaving as a grassy point (a river).
std::optional<Open> waterSides(const std::string& look) {
  auto with = [](Open o, std::initializer_list<Corner> cs) {
    for (Corner c : cs) o.corner[c] = true;
    return o;
  };
  const Open all = *roadSides("cross");
  if (look.empty()) return with(all, {kTL, kTR, kBR, kBL});
  if (auto r = roadSides(look)) return r;
  struct Row {
    const char* name;
    const char* sides;
    std::initializer_list<Corner> fill;
  };
  static const Row kRows[] = {
      {"corner1B", "corner1", {kBR}},       {"corner2B", "corner2", {kBL}},
      {"corner3B", "corner3", {kTL}},       {"corner4B", "corner4", {kTR}},
      {"fattripleup", "tripleup", {kTL, kTR}}, {"fattripledown", "tripledown", {kBL, kBR}},
      {"fattripleleft", "tripleleft", {kTL, kBL}}, {"fattripleright", "tripleright", {kTR, kBR}},
      {"smallcorner1", "cross", {kTL, kTR, kBL}}, {"smallcorner2", "cross", {kTL, kTR, kBR}},
      {"smallcorner3", "cross", {kTR, kBR, kBL}}, {"smallcorner4", "cross", {kTL, kBR, kBL}},
      {"fatright", "cross", {kTR, kBR}},     {"fatleft", "cross", {kTL, kBL}},
      {"fatup", "cross", {kTL, kTR}},        {"fatdown", "cross", {kBL, kBR}},
      {"horizontaldownright", "tripledown", {kBR}}, {"horizontaldownleft", "tripledown", {kBL}},
      {"horizontalupright", "tripleup", {kTR}},     {"horizontalupleft", "tripleup", {kTL}},
      {"verticalupright", "tripleright", {kTR}},    {"verticaldownright", "tripleright", {kBR}},
      {"verticalupleft", "tripleleft", {kTL}},      {"verticaldownleft", "tripleleft", {kBL}}};
  for (const Row& r : kRows) {
    if (look == r.name) return with(*roadSides(r.sides), r.fill);
  }
  return std::nullopt;
}

// The face of a tile, with one island corner rounded (0 none, 1 top-left, 2 top-right,
// 3 bottom-right, 4 bottom-left), slightly wider than the cell so neighbours never show a seam.
void facePath(cairo_t* cr, int corner, double dy = 0) {
  const double e = 1.5, x0 = -e, y0 = -e + dy, x1 = kCell + e, y1 = kCell + dy, r = kCornerRadius;
  cairo_new_sub_path(cr);
  if (corner == 1) {
    cairo_arc(cr, r, r + dy, r, M_PI, 1.5 * M_PI);
  } else {
    cairo_move_to(cr, x0, y0);
  }
  if (corner == 2) {
    cairo_arc(cr, kCell - r, r + dy, r, 1.5 * M_PI, 2 * M_PI);
  } else {
    cairo_line_to(cr, x1, y0);
  }
  if (corner == 3) {
    cairo_arc(cr, kCell - r, kCell - r + dy, r, 0, 0.5 * M_PI);
  } else {
    cairo_line_to(cr, x1, y1);
  }
  if (corner == 4) {
    cairo_arc(cr, r, kCell - r + dy, r, 0.5 * M_PI, M_PI);
  } else {
    cairo_line_to(cr, x0, y1);
  }
  cairo_close_path(cr);
}

// True where the face (with its rounded corner) and the front edge below it cover the point.
bool inSilhouette(int corner, double x, double y) {
  if (x < 0 || x > kCell || y < 0 || y > kFrameH) return false;
  const double r = kCornerRadius;
  double top = 0, bottom = kCell;
  auto bulge = [&](double cx) { return r - std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx))); };
  if (corner == 1 && x < r) top = bulge(r);
  if (corner == 2 && x > kCell - r) top = bulge(kCell - r);
  if (corner == 3 && x > kCell - r) bottom = kCell - bulge(kCell - r);
  if (corner == 4 && x < r) bottom = kCell - bulge(r);
  return y >= top && y <= bottom + kFront;
}

// Grass face with a light, fixed scatter of tufts (the same in every tile: no seams, no noise).
void drawGrassFace(cairo_t* cr, const Theme& t, int corner) {
  facePath(cr, corner);
  setSource(cr, t.grass);
  cairo_fill(cr);
  cairo_save(cr);
  facePath(cr, corner);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i) {
    double x = 5 + hash01(i, 1) * 58, y = 5 + hash01(i, 2) * 58;
    if (t.futu) {
      fillRoundedRect(cr, x - 3, y - 1, 6, 2, 1, t.grassLight.withAlpha(0.8));
      continue;
    }
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, i % 2 ? t.grassDark.withAlpha(0.7) : t.grassLight);
    cairo_move_to(cr, x - 2.5, y - 2);
    cairo_line_to(cr, x - 1, y + 1);
    cairo_line_to(cr, x + 0.5, y - 2.5);
    cairo_line_to(cr, x + 1.5, y + 1);
    cairo_line_to(cr, x + 3, y - 1.5);
    cairo_stroke(cr);
  }
  if (t.futu) {
    // A faint panel grid in the hover world.
    cairo_set_line_width(cr, 0.8);
    setSource(cr, t.grassDark.withAlpha(0.35));
    cairo_rectangle(cr, 1.5, 1.5, kCell - 3, kCell - 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The island's front edge: the face shape pushed down through the soil, with a lip of whatever
// covers the face along its bottom edge.
void drawFront(cairo_t* cr, const Theme& t, int corner, const std::function<int(double)>& surfaceAt) {
  cairo_save(cr);
  for (double dy = kFront; dy >= 1; dy -= 1) {  // the face itself covers dy = 0
    facePath(cr, corner, dy);
    double k = dy / kFront;
    setSource(cr, t.soil.mix(t.soilDark, k * 0.8));
    cairo_fill(cr);
  }
  // Strata lines give the cliff some body.
  cairo_rectangle(cr, -2, kCell, kCell + 4, kFront + 2);
  cairo_clip(cr);
  for (int i = 0; i < 2; ++i) {
    double y = kCell + 9 + i * 9;
    cairo_set_line_width(cr, 1.2);
    setSource(cr, t.soilLine.withAlpha(0.7));
    cairo_move_to(cr, -2, y);
    for (double x = -2; x <= kCell + 2; x += 4) cairo_line_to(cr, x, y + std::sin(x * 0.35 + i) * 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The lip: 3 units of the surface's own colour, and water falling over the edge.
  cairo_save(cr);
  cairo_rectangle(cr, -2, kCell - 0.5, kCell + 4, kFront + 2);
  cairo_clip(cr);
  for (double x = -2; x < kCell + 2; x += 0.5) {
    int s = surfaceAt(std::clamp(x, 0.0, kCell));
    if (s == 2) {
      setLinearGradient(cr, 0, kCell, 0, kCell + kFront,
                        {{0.0, t.water}, {0.55, t.waterLight}, {1.0, t.foam}});
      cairo_rectangle(cr, x, kCell - 0.5, 0.55, kFront + 2);
      cairo_fill(cr);
    } else {
      setSource(cr, s == 1 ? t.kerb.darker(0.25) : t.grassDark);
      cairo_rectangle(cr, x, kCell - 0.5, 0.55, 3.5);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Only the front of a rounded corner keeps its shape below the face.
  if (corner == 3 || corner == 4) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_new_path(cr);
    for (double dy = 0; dy <= kFront; dy += 1) facePath(cr, corner, dy);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, -10, -10, kCell + 20, kCell + 10);
    setSource(cr, {0, 0, 0, 1});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// --- roads ----------------------------------------------------------------------------------

void roadBandPath(cairo_t* cr, const Open& o, double half) {
  const double c = kCell / 2;
  int n = o.side[kUp] + o.side[kDown] + o.side[kLeft] + o.side[kRight];
  bool bend = n == 2 && !(o.side[kUp] && o.side[kDown]) && !(o.side[kLeft] && o.side[kRight]);
  if (bend) {
    double cx = o.side[kRight] ? kCell : 0, cy = o.side[kDown] ? kCell : 0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, c + half, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, std::max(0.1, c - half), 2 * M_PI, 0);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, half, 0, 2 * M_PI);
  if (n >= 2) {
    cairo_rectangle(cr, c - half, c - half, 2 * half, 2 * half);
  }
  const double far = 4;
  if (o.side[kUp]) cairo_rectangle(cr, c - half, -far, 2 * half, c + far);
  if (o.side[kDown]) cairo_rectangle(cr, c - half, c, 2 * half, c + far);
  if (o.side[kLeft]) cairo_rectangle(cr, -far, c - half, c + far, 2 * half);
  if (o.side[kRight]) cairo_rectangle(cr, c, c - half, c + far, 2 * half);
}

// Dashes of the centre line repeat every 17 units, centred on each tile, so straight roads line up.
void centreDashes(cairo_t* cr, const Theme& t, double x0, double y0, double x1, double y1, bool skipMiddle) {
  setSource(cr, t.marking);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  bool horizontal = y0 == y1;
  for (int i = 0; i < 4; ++i) {
    double a = 4 + 17 * i, b = a + 9;
    if (skipMiddle && (i == 1 || i == 2)) continue;
    double lo = horizontal ? std::max(a, x0) : std::max(a, y0), hi = horizontal ? std::min(b, x1) : std::min(b, y1);
    if (hi <= lo) continue;
    if (horizontal) {
      cairo_move_to(cr, lo, y0);
      cairo_line_to(cr, hi, y0);
    } else {
      cairo_move_to(cr, x0, lo);
      cairo_line_to(cr, x0, hi);
    }
  }
  cairo_stroke(cr);
}

void drawRoad(cairo_t* cr, const Theme& t, const Open& o) {
  const double c = kCell / 2;
  int n = o.side[kUp] + o.side[kDown] + o.side[kLeft] + o.side[kRight];
  bool bend = n == 2 && !(o.side[kUp] && o.side[kDown]) && !(o.side[kLeft] && o.side[kRight]);
  // A soft darker verge under the kerb.
  cairo_save(cr);
  roadBandPath(cr, o, kRoadHalf + 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setSource(cr, t.grassDark.withAlpha(0.55));
  cairo_fill(cr);
  roadBandPath(cr, o, kRoadHalf);
  setSource(cr, t.kerb);
  cairo_fill(cr);
  roadBandPath(cr, o, kRoadHalf - kKerb);
  setSource(cr, t.asphalt);
  cairo_fill(cr);
  if (t.futu) {
    // Glowing guide lines just inside the kerbs of the hover world.
    roadBandPath(cr, o, kRoadHalf - kKerb - 1.5);
    setSource(cr, t.kerb.withAlpha(0.55));
    cairo_fill(cr);
    roadBandPath(cr, o, kRoadHalf - kKerb - 2.5);
    setSource(cr, t.asphalt);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (bend) {
    double cx = o.side[kRight] ? kCell : 0, cy = o.side[kDown] ? kCell : 0;
    // Quarter arc from one open side to the other, gaps of 4 at both ends like the straights.
    double a0 = 0;
    if (cx == kCell && cy == kCell) a0 = M_PI;
    if (cx == 0 && cy == kCell) a0 = 1.5 * M_PI;
    if (cx == 0 && cy == 0) a0 = 0;
    if (cx == kCell && cy == 0) a0 = 0.5 * M_PI;
    double len = c * M_PI / 2, dash = 9, gap = (len - 8 - 3 * dash) / 2;
    double dashes[] = {dash, gap};
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, -4);
    cairo_set_line_width(cr, 2.2);
    setSource(cr, t.marking);
    cairo_arc(cr, cx, cy, c, a0, a0 + M_PI / 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  bool straightH = n == 2 && o.side[kLeft] && o.side[kRight];
  bool straightV = n == 2 && o.side[kUp] && o.side[kDown];
  bool junction = n >= 3;
  if (straightH) centreDashes(cr, t, -1, c, kCell + 1, c, false);
  if (straightV) centreDashes(cr, t, c, -1, c, kCell + 1, false);
  if (junction || n == 1) {
    if (o.side[kLeft]) centreDashes(cr, t, -1, c, c - kRoadHalf, c, false);
    if (o.side[kRight]) centreDashes(cr, t, c + kRoadHalf, c, kCell + 1, c, false);
    if (o.side[kUp]) centreDashes(cr, t, c, -1, c, c - kRoadHalf, false);
    if (o.side[kDown]) centreDashes(cr, t, c, c + kRoadHalf, c, kCell + 1, false);
  }
  if (n <= 1) {
    // A dead end or a lone patch: a turning circle with a ring.
    cairo_set_line_width(cr, 1.4);
    setSource(cr, t.marking.withAlpha(0.5));
    cairo_arc(cr, c, c, 7, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
}

// --- water ----------------------------------------------------------------------------------

bool inWater(const Open& o, double x, double y, double grow) {
  x = std::clamp(x, 0.0, kCell);
  y = std::clamp(y, 0.0, kCell);
  const double m = kRiverInset - grow, c = kCell / 2;
  int n = o.side[kUp] + o.side[kDown] + o.side[kLeft] + o.side[kRight];
  if (n == 2 && o.side[kUp] != o.side[kDown]) {
    // A bend flows round the corner between its two sides; a wide one fills the whole curve.
    double cx = o.side[kRight] ? kCell : 0, cy = o.side[kDown] ? kCell : 0;
    double d = std::hypot(x - cx, y - cy), half = c - kRiverInset + grow;
    bool wide = o.corner[kTL] || o.corner[kTR] || o.corner[kBR] || o.corner[kBL];
    return d <= c + half && (wide || d >= c - half);
  }
  if (n == 1) {
    // A river's end is round.
    double half = c - kRiverInset + grow;
    if (std::hypot(x - c, y - c) <= half) return true;
    if (o.side[kUp]) return std::fabs(x - c) <= half && y <= c;
    if (o.side[kDown]) return std::fabs(x - c) <= half && y >= c;
    if (o.side[kLeft]) return std::fabs(y - c) <= half && x <= c;
    return std::fabs(y - c) <= half && x >= c;
  }
  bool cx = x >= m && x <= kCell - m, cy = y >= m && y <= kCell - m;
  if (cx && cy) return true;
  if (o.side[kUp] && cx && y <= c) return true;
  if (o.side[kDown] && cx && y >= c) return true;
  if (o.side[kLeft] && cy && x <= c) return true;
  if (o.side[kRight] && cy && x >= c) return true;
  const double q = kRiverInset + grow;
  if (o.corner[kTL] && x <= q && y <= q) return true;
  if (o.corner[kTR] && x >= kCell - q && y <= q) return true;
  if (o.corner[kBR] && x >= kCell - q && y >= kCell - q) return true;
  if (o.corner[kBL] && x <= q && y >= kCell - q) return true;
  return false;
}

struct WaterFields {
  Field water{-16, -16, kCell + 16, kCell + 16, 0.5};
  Field bank{-16, -16, kCell + 16, kCell + 16, 0.5};
};

void buildWater(const Open& o, WaterFields& f) {
  f.water.fill([&](double x, double y) { return inWater(o, x, y, 0) ? 1.0 : 0.0; });
  f.water.blur(4);
  f.bank.fill([&](double x, double y) { return inWater(o, x, y, 4.5) ? 1.0 : 0.0; });
  f.bank.blur(4);
}

void drawWater(cairo_t* cr, const Theme& t, const WaterFields& f) {
  cairo_save(cr);
  cairo_rectangle(cr, -2, -2, kCell + 4, kCell + 2);
  cairo_clip(cr);
  paintPixels(cr, [&](double x, double y) -> Color {
    if (y > kCell) return {0, 0, 0, 0};
    double w = f.water.at(x, y), b = f.bank.at(x, y);
    double aw = smoothstep(0.42, 0.58, w), ab = smoothstep(0.42, 0.58, b);
    if (ab <= 0) return {0, 0, 0, 0};
    Color bank = t.bankDark.mix(t.bank, smoothstep(0.45, 0.8, b));
    if (aw <= 0) return bank.withAlpha(ab);
    double depth = smoothstep(0.55, 0.98, w);
    Color water = t.waterLight.mix(t.water, smoothstep(0.0, 0.35, depth)).mix(t.waterDeep, smoothstep(0.5, 1.0, depth));
    // A thin foam line just inside the bank, and gentle ripples keyed to the cell so they match.
    double foam = smoothstep(0.5, 0.56, w) * (1 - smoothstep(0.58, 0.66, w));
    water = water.mix(t.foam, foam * 0.55);
    double ripple = std::sin((x * 0.5 + y) * (2 * M_PI / 17.0));
    if (depth > 0.4 && ripple > 0.93) water = water.mix(t.waterLight, 0.35);
    Color out = bank.mix(water, aw);
    out.a = ab;
    return out;
  }, 3);
  cairo_restore(cr);
}

// --- shadows ---------------------------------------------------------------------------------

struct ShadowPiece {
  int ownerCorner = 0;    // the rounded corner of the tile casting the shadow
  double ownerX = 0;      // where the owner's silhouette lies in the piece (design units)
  bool above = false, below = false, left = false, right = false;  // the island goes on
  double fromY = 0, toY = kFrameH;
  bool fadeBottom = true;
};

void drawShadow(cairo_t* cr, const ShadowPiece& p) {
  Field f(-30, -30, kCell + 30, kFrameH + 30, 0.75);
  f.fill([&](double x, double y) {
    auto cast = [&](double ox, double oy, int corner) { return inSilhouette(corner, x - ox, y - oy); };
    bool in = cast(p.ownerX, 0, p.ownerCorner);
    if (p.above) in = in || cast(p.ownerX, -kCell, 0);
    if (p.below) in = in || cast(p.ownerX, kCell, 0);
    if (p.left) in = in || cast(p.ownerX - kCell, 0, 0);
    if (p.right) in = in || cast(p.ownerX + kCell, 0, 0);
    return in ? 1.0 : 0.0;
  });
  f.blur(9);
  const Color shade = Color::hex(0x0B2238);
  paintPixels(cr, [&](double x, double y) -> Color {
    if (x < -1 || x > kCell + 1) return {0, 0, 0, 0};
    // Pieces of one side meet at fromY and toY: soft joins there hide any sub-pixel misfit
    // between the piece spacing and the cell spacing of a layout.
    const double soft = 3;
    double window = (p.fromY <= 0 ? 1.0 : smoothstep(p.fromY - soft, p.fromY + soft, y)) *
                    (p.toY >= kFrameH ? 1.0 : 1 - smoothstep(p.toY - soft, p.toY + soft, y));
    if (window <= 0) return {0, 0, 0, 0};
    double a = 0.5 * std::min(1.0, f.at(x, y) * 1.4) * window;
    if (p.fadeBottom) a *= 1 - smoothstep(kFrameH - 14, kFrameH, y);
    return shade.withAlpha(a);
  }, 2);
}

bool paintShadow(const Frame& f, const std::string& name) {
  static const char* kKinds[] = {"sideshadowshort", "sideshadowmedium", "sideshadowlong", "sideshadow", "shadow"};
  for (const char* kind : kKinds) {
    std::string k = kind;
    if (name.rfind(k, 0) != 0) continue;
    std::string look = name.substr(k.size());
    ShadowPiece p;
    if (k == "shadow") {
      int corner = look == "horizontal" ? 0 : look.size() == 7 && look.rfind("corner", 0) == 0 ? look[6] - '0' : -1;
      if (corner < 0) return false;
      p.ownerCorner = corner;
      p.above = true;
      p.left = corner != 4;  // a bottom-left corner has island only to its right
      p.right = corner != 3;
    } else {
      bool shortStart = k == "sideshadowshort" || k == "sideshadowmedium";
      bool longEnd = k == "sideshadowmedium" || k == "sideshadowlong";
      p.fromY = shortStart ? 28 : 14;
      p.toY = longEnd ? kFrameH : 82;
      p.fadeBottom = longEnd;
      if (look == "left" || look == "corner1" || look == "corner4") {
        p.ownerX = kCell;
      } else if (look == "right" || look == "corner2" || look == "corner3") {
        p.ownerX = -kCell;
      } else {
        return false;
      }
      p.above = true;
      p.below = true;
      if (look.rfind("corner", 0) == 0) {
        p.ownerCorner = look[6] - '0';
        bool top = p.ownerCorner == 1 || p.ownerCorner == 2;
        if (top) {
          p.above = false;
          p.fromY = 0;
        } else {
          p.below = false;
          p.toY = kFrameH;
          p.fadeBottom = true;
        }
      }
    }
    cairo_save(f.cr);
    f.design(kCell, kFrameH);
    drawShadow(f.cr, p);
    cairo_restore(f.cr);
    return true;
  }
  return false;
}

// --- the painter ------------------------------------------------------------------------------

void drawShore(cairo_t* cr, const Theme& t) {
  // Outside the island: only a few glints on the water the level background shows (the hover
  // world floats in the sky: nothing at all).
  if (t.futu) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.4);
  setSource(cr, t.foam.withAlpha(0.28));
  for (int i = 0; i < 3; ++i) {
    double x = 12 + hash01(i, 7) * 40, y = 12 + hash01(i, 8) * 44;
    cairo_move_to(cr, x - 4, y);
    cairo_curve_to(cr, x - 2, y - 2, x + 2, y - 2, x + 4, y);
    cairo_stroke(cr);
  }
}

void drawRiverGround(cairo_t* cr, const Theme& t, const Open& under) {
  WaterFields w;
  buildWater(under, w);
  drawFront(cr, t, 0, [&](double x) { return w.water.at(x, kCell - 0.5) > 0.5 ? 2 : 0; });
  drawGrassFace(cr, t, 0);
  cairo_save(cr);
  facePath(cr, 0);
  cairo_clip(cr);
  drawWater(cr, t, w);
  cairo_restore(cr);
}

void paintTile(const Frame& f, const Theme& t) {
  const std::string& name = f.name;
  if (paintShadow(f, name)) return;
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(kCell, kFrameH);
  auto cornerOf = [](const std::string& s) { return s.size() == 7 && s.rfind("corner", 0) == 0 ? s[6] - '0' : 0; };
  // Road and water pieces name their island corner as "cornerNb"; the rest of the name is the look.
  auto takeCorner = [](std::string& s) {
    if (s.size() != 8 || s.back() != 'b' || s.rfind("corner", 0) != 0) return 0;
    s.pop_back();
    return s[6] - '0';
  };
  if (name == "grass2") {
    drawShore(cr, t);
  } else if (name.rfind("grass", 0) == 0) {
    std::string rest = name.substr(5);
    int corner = cornerOf(rest);
    if (!rest.empty() && corner == 0) {
      f.unknown();
    } else {
      drawFront(cr, t, corner, [](double) { return 0; });
      drawGrassFace(cr, t, corner);
    }
  } else if (name.rfind("road", 0) == 0) {
    std::string shape = name.substr(4);
    bool bridge = false;
    std::optional<Open> under;
    if (shape == "horizontalbridge" || shape == "verticalbridge") {
      bridge = true;
      shape = shape.substr(0, shape.size() - 6);
      under = roadSides(shape == "horizontal" ? "vertical" : "horizontal");
    }
    const int corner = takeCorner(shape);
    auto o = roadSides(shape);
    if (!o) {
      f.unknown();
    } else {
      Open road = *o;
      drawFront(cr, t, corner, [&](double x) {
        if (under && under->side[kDown] && x >= kRiverInset && x <= kCell - kRiverInset) return 2;
        return road.side[kDown] && std::fabs(x - kCell / 2) <= kRoadHalf ? 1 : 0;
      });
      drawGrassFace(cr, t, corner);
      cairo_save(cr);
      facePath(cr, corner);
      cairo_clip(cr);
      if (under) {
        WaterFields w;
        buildWater(*under, w);
        drawWater(cr, t, w);
        // The deck's shadow on the water.
        cairo_save(cr);
        const double a = kRiverInset - 2, span = kCell - 2 * a;
        if (shape == "horizontal") {
          cairo_rectangle(cr, a, kCell / 2 - kRoadHalf + 4, span, 2 * kRoadHalf + 2);
        } else {
          cairo_rectangle(cr, kCell / 2 - kRoadHalf + 2, a, 2 * kRoadHalf + 2, span);
        }
        setSource(cr, Color::hex(0x0B2238, 0.28));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      drawRoad(cr, t, road);
      if (bridge) {
        // Railings along both edges of the deck where it crosses the river.
        const double c = kCell / 2, a = kRiverInset - 4, b = kCell - kRiverInset + 4;
        for (double side : {-1.0, 1.0}) {
          double off = c + side * (kRoadHalf - 0.5);
          Color rail = t.futu ? t.kerb : Color::hex(0xF2EEE4);
          if (shape == "horizontal") {
            fillRoundedRect(cr, a, off - 2, b - a, 4, 2, rail.darker(0.35));
            fillRoundedRect(cr, a, off - 2.5, b - a, 3, 1.5, rail);
          } else {
            fillRoundedRect(cr, off - 2, a, 4, b - a, 2, rail.darker(0.35));
            fillRoundedRect(cr, off - 2.5, a, 3, b - a, 1.5, rail);
          }
        }
      }
      cairo_restore(cr);
    }
  } else if (name.rfind("water", 0) == 0) {
    std::string look = name.substr(5);
    const int corner = takeCorner(look);
    auto o = waterSides(look);
    if (!o) {
      f.unknown();
    } else {
      WaterFields w;
      buildWater(*o, w);
      drawFront(cr, t, corner, [&](double x) { return w.water.at(x, kCell - 0.5) > 0.5 ? 2 : 0; });
      drawGrassFace(cr, t, corner);
      cairo_save(cr);
      facePath(cr, corner);
      cairo_clip(cr);
      drawWater(cr, t, w);
      cairo_restore(cr);
    }
  } else {
    f.unknown();
  }
  cairo_restore(cr);
}

ZEMBRIO_PAINTER("board.tiles", [](const Frame& f) { paintTile(f, regularTheme()); });
ZEMBRIO_PAINTER("board.fututiles", [](const Frame& f) { paintTile(f, futuTheme()); });

}  // namespace

void board::drawBridgeGround(cairo_t* cr, const Theme& t, bool horizontalRoad, double spanFrom, double spanTo) {
  drawRiverGround(cr, t, *roadSides(horizontalRoad ? "vertical" : "horizontal"));
  for (int bank = 0; bank < 2; ++bank) {
    double from = bank == 0 ? -2 : spanTo, to = bank == 0 ? spanFrom : kCell + 2;
    cairo_save(cr);
    if (horizontalRoad) {
      cairo_rectangle(cr, from, -2, to - from, kCell + 4);
    } else {
      cairo_rectangle(cr, -2, from, kCell + 4, to - from);
    }
    cairo_clip(cr);
    drawRoad(cr, t, *roadSides(horizontalRoad ? "horizontal" : "vertical"));
    cairo_restore(cr);
  }
}

}  // namespace zembrio::assetgen
