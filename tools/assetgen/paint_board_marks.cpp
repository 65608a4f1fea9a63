// Marks drawn over the board: route arrows in every colour, the tile selector, the fail mark,
// the check mark and the coin board; and the water the island floats in (level backgrounds).
#include <cmath>

#include "board_style.h"
#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {
namespace {

using namespace board;


// --- route arrows -------------------------------------------------------------------------
// A route is a band through the cells it takes: straights and bends join at the cell edges, the
// route's end carries an arrow head, and the start cell an arrow leaving the vehicle.

struct ArrowLook {
  Color fill, edge;
};

ArrowLook arrowLook(const std::string& color) {
  if (color == "white") return {Color::hex(0xFFFFFF), Color::hex(0x7D8796)};
  if (color == "pink") return {palette::kPink, Color::hex(0xFFFFFF)};
  return {vehicleColor(color), Color::hex(0xFFFFFF)};
}

constexpr double kBand = 7;  // half the band's width

void bandStroke(cairo_t* cr, const ArrowLook& look, const std::function<void()>& path, bool roundCaps) {
  cairo_set_line_cap(cr, roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  cairo_set_line_width(cr, 2 * kBand + 4);
  setSource(cr, look.edge);
  cairo_stroke(cr);
  path();
  cairo_set_line_width(cr, 2 * kBand);
  setSource(cr, look.fill);
  cairo_stroke(cr);
  path();
  cairo_set_line_width(cr, 3);
  setSource(cr, look.fill.lighter(0.35));
  cairo_stroke(cr);
}

void arrowHead(cairo_t* cr, const ArrowLook& look, double tipX, double tipY, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, -size, -size * 0.85);
  cairo_line_to(cr, -size * 0.75, 0);
  cairo_line_to(cr, -size, size * 0.85);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndOutline(cr, look.fill, look.edge, 2.4);
  cairo_restore(cr);
}

double angleOf(const std::string& d) {
  if (d == "right") return 0;
  if (d == "down") return M_PI / 2;
  if (d == "left") return M_PI;
  return -M_PI / 2;
}

void paintArrow(const Frame& f) {
  const std::string& n = f.name;
  std::string color, shape;
  for (const char* c : {"red", "yellow", "blue", "green", "white", "pink"}) {
    if (n.rfind(c, 0) == 0) {
      color = c;
      shape = n.substr(color.size());
    }
  }
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(kCell, kCell);
  const ArrowLook look = arrowLook(color);
  const double c = kCell / 2, e = 1;  // run a hair past the edge so neighbours join
  if (shape == "horizontal") {
    bandStroke(cr, look, [&] { cairo_move_to(cr, -e, c); cairo_line_to(cr, kCell + e, c); }, false);
  } else if (shape == "vertical") {
    bandStroke(cr, look, [&] { cairo_move_to(cr, c, -e); cairo_line_to(cr, c, kCell + e); }, false);
  } else if (shape.size() == 7 && shape.rfind("corner", 0) == 0) {
    // Bends between the same sides as the road corners of that number.
    int k = shape[6] - '0';
    double cx = (k == 1 || k == 4) ? kCell : 0, cy = (k == 1 || k == 2) ? kCell : 0;
    double a0 = k == 1 ? M_PI : k == 2 ? 1.5 * M_PI : k == 3 ? 0 : 0.5 * M_PI;
    bandStroke(cr, look, [&] { cairo_arc(cr, cx, cy, c, a0 - 0.03, a0 + M_PI / 2 + 0.03); }, false);
  } else if (shape == "up" || shape == "down" || shape == "left" || shape == "right") {
    // The route's end: the band comes in from behind and points on.
    double a = angleOf(shape), dx = std::cos(a), dy = std::sin(a);
    bandStroke(cr, look, [&] { cairo_move_to(cr, c - dx * (c + e), c - dy * (c + e)); cairo_line_to(cr, c + dx * 6, c + dy * 6); },
               false);
    arrowHead(cr, look, c + dx * 24, c + dy * 24, a, 20);
  } else if (shape == "startup" || shape == "startdown" || shape == "startleft" || shape == "startright") {
    // Leaves the vehicle's cell towards its first move; the vehicle covers the middle.
    double a = angleOf(shape.substr(5)), dx = std::cos(a), dy = std::sin(a);
    bandStroke(cr, look, [&] { cairo_move_to(cr, c, c); cairo_line_to(cr, c + dx * (c + e), c + dy * (c + e)); }, false);
    fillCircle(cr, c, c, kBand + 4, look.edge);
    fillCircle(cr, c, c, kBand + 2, look.fill);
    arrowHead(cr, look, c + dx * (c - 5), c + dy * (c - 5), a, 13);
  } else {
    f.unknown();
  }
  cairo_restore(cr);
}

// --- backgrounds --------------------------------------------------------------------------

void paintBackground(const Frame& f) {
  cairo_t* cr = f.cr;
  struct Sea {
    Color top, bottom, wave;
  };
  Sea sea;
  if (f.name == "backgroundimage2") {
    sea = {Color::hex(0x5CCFE0), Color::hex(0x2A9FD0), Color::hex(0xCFF5FA, 0.35)};
  } else if (f.name == "backgroundimage3") {
    sea = {Color::hex(0x3FA6E6), Color::hex(0x1E6FC2), Color::hex(0xBFE4FF, 0.3)};
  } else if (f.name == "backgroundimage5") {
    sea = {Color::hex(0x49B9C9), Color::hex(0x2C6FA6), Color::hex(0xE6F7D8, 0.3)};
  } else if (f.name == "backgroundimagefutu") {
    sea = {Color::hex(0x2A2F6B), Color::hex(0x121538), Color::hex(0x6FF2F0, 0.22)};
  } else {
    f.unknown();
    return;
  }
  const double w = f.width, h = f.height;
  setVerticalGradient(cr, 0, h, sea.top, sea.bottom);
  cairo_paint(cr);
  bool futu = f.name == "backgroundimagefutu";
  if (futu) {
    // The hover world floats over a softly glowing grid.
    cairo_set_line_width(cr, 1.2);
    for (double x = 0; x <= w; x += 48) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, h);
    }
    for (double y = 0; y <= h; y += 48) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y);
    }
    setSource(cr, sea.wave.withAlpha(0.12));
    cairo_stroke(cr);
    for (int i = 0; i < 60; ++i) {
      double x = hash01(i, 11) * w, y = hash01(i, 12) * h, r = 1 + hash01(i, 13) * 1.8;
      fillCircle(cr, x, y, r, Color::hex(0xFFFFFF, 0.25 + 0.4 * hash01(i, 14)));
    }
  } else {
    // Soft light patches and small wave crests, placed by a fixed scatter.
    for (int i = 0; i < 14; ++i) {
      double x = hash01(i, 21) * w, y = hash01(i, 22) * h, r = 60 + hash01(i, 23) * 90;
      setRadialGradient(cr, x, y, 0, r, {{0.0, Color::hex(0xFFFFFF, 0.07)}, {1.0, Color::hex(0xFFFFFF, 0.0)}});
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 70; ++i) {
      double x = hash01(i, 31) * w, y = hash01(i, 32) * h, s = 6 + hash01(i, 33) * 8;
      cairo_set_line_width(cr, 2.2);
      setSource(cr, sea.wave);
      cairo_move_to(cr, x - s, y);
      cairo_curve_to(cr, x - s / 2, y - s / 2.5, x + s / 2, y - s / 2.5, x + s, y);
      cairo_stroke(cr);
    }
  }
  // A gentle vignette keeps the eye on the board.
  setRadialGradient(cr, w / 2, h / 2, h * 0.3, h * 0.75, {{0.0, Color::hex(0x000000, 0.0)}, {1.0, Color::hex(0x000000, 0.18)}});
  cairo_paint(cr);
}

// --- single marks -------------------------------------------------------------------------

// The tile selector: a glowing frame with bold corners, drawn at one and a half cells.
void paintSelector(const Frame& f) {
  cairo_t* cr = f.cr;
  const double s = f.width, m = s * 0.16, r = s * 0.14;
  softShadow(cr, [&](cairo_t* k) {
    roundedRectPath(k, m, m, s - 2 * m, s - 2 * m, r);
    cairo_set_line_width(k, s * 0.06);
    cairo_stroke(k);
  }, 0, 0, s * 0.05, Color::hex(0xFFF6A8, 0.95));
  roundedRectPath(cr, m, m, s - 2 * m, s - 2 * m, r);
  cairo_set_line_width(cr, s * 0.035);
  setSource(cr, Color::hex(0xFFFFFF, 0.95));
  cairo_stroke(cr);
  // Corner brackets.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.06);
  setSource(cr, Color::hex(0xFFE04A));
  const double a = m * 0.6, l = s * 0.2;
  for (int i = 0; i < 4; ++i) {
    double x = i % 2 ? s - a : a, y = i / 2 ? s - a : a, dx = i % 2 ? -1 : 1, dy = i / 2 ? -1 : 1;
    cairo_move_to(cr, x, y + dy * l);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + dx * l, y);
    cairo_stroke(cr);
  }
}

void paintFailX(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(128, 128);
  cairo_translate(cr, 64, 64);
  cairo_rotate(cr, M_PI / 4);
  auto cross = [&](double t, double len) {
    roundedRectPath(cr, -len / 2, -t / 2, len, t, t / 2);
    roundedRectPath(cr, -t / 2, -len / 2, t, len, t / 2);
  };
  cross(34, 116);
  setSource(cr, Color::hex(0xFFFFFF));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cross(24, 106);
  setLinearGradient(cr, -50, -50, 50, 50, {{0.0, Color::hex(0xFF6A5C)}, {1.0, Color::hex(0xD42F2A)}});
  cairo_fill(cr);
  cross(8, 80);
  setSource(cr, Color::hex(0xFFFFFF, 0.25));
  cairo_fill(cr);
  cairo_restore(cr);
}

void checkPath(cairo_t* cr) {
  cairo_move_to(cr, 20, 66);
  cairo_line_to(cr, 50, 96);
  cairo_line_to(cr, 108, 32);
}

void paintCheck(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(128, 128);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  softShadow(cr, [](cairo_t* m) { checkPath(m); cairo_set_line_width(m, 30); cairo_stroke(m); }, 2, 5, 4,
             Color::hex(0x0B2238, 0.35));
  checkPath(cr);
  cairo_set_line_width(cr, 30);
  setSource(cr, Color::hex(0xFFFFFF));
  cairo_stroke(cr);
  checkPath(cr);
  cairo_set_line_width(cr, 19);
  setLinearGradient(cr, 0, 30, 0, 100, {{0.0, Color::hex(0x7EDB58)}, {1.0, Color::hex(0x2F9E3A)}});
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The coin board: a little wooden sign; the game writes the coin value on its middle.
void paintCoinBoard(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(88, 96);
  roundedRectPath(cr, 38, 56, 12, 38, 3);
  fillAndOutline(cr, palette::kWoodDark, kInk, 1.6);
  softShadow(cr, [](cairo_t* m) { roundedRectPath(m, 6, 10, 76, 54, 10); cairo_fill(m); }, 2, 4, 3,
             Color::hex(0x0B2238, 0.35));
  roundedRectPath(cr, 5, 8, 78, 56, 10);
  fillAndOutline(cr, palette::kWood, kInk, 2);
  roundedRectPath(cr, 10, 13, 68, 46, 7);
  setSource(cr, palette::kWood.lighter(0.12));
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  setSource(cr, palette::kWoodDark.withAlpha(0.5));
  for (double y : {26.0, 40.0}) {
    cairo_move_to(cr, 12, y);
    cairo_line_to(cr, 76, y);
  }
  cairo_stroke(cr);
  // A coin badge in the corner says what the number counts.
  fillCircle(cr, 74, 14, 11, kInk);
  fillCircle(cr, 74, 14, 9.6, palette::kGold);
  starPath(cr, 74, 14, 5.5, 2.4, 5);
  setSource(cr, palette::kGold.lighter(0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintMark(const Frame& f) {
  if (f.name == "selector") {
    paintSelector(f);
  } else if (f.name == "failx") {
    paintFailX(f);
  } else if (f.name == "check") {
    paintCheck(f);
  } else if (f.name == "coinboard") {
    paintCoinBoard(f);
  } else {
    f.unknown();
  }
}

ZEMBRIO_PAINTER("board.arrows", paintArrow);
ZEMBRIO_PAINTER("board.backgrounds", paintBackground);
ZEMBRIO_PAINTER("board.marks", paintMark);

}  // namespace
}  // namespace zembrio::assetgen
