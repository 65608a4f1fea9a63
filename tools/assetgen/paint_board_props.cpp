// What stands on the board: houses (unlit and lit) and the masks crates vanish into, trees of
// both worlds, drop points, opening bridges and floor buttons.
#include <cmath>

#include "board_style.h"
#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {
namespace {

using namespace board;



bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// --- houses --------------------------------------------------------------------------------
// The house frame (68 x 100) stands 20 units above its cell's centre: its walls rest on the
// cell's top face and its roof rises above the row behind.

constexpr double kRoofTop = 14, kEaves = 46, kWallBottom = 84;
constexpr double kChimneyX = 42, kChimneyTop = 8, kChimneyW = 9;

void roofPath(cairo_t* cr) {
  cairo_move_to(cr, 6, kEaves);
  cairo_line_to(cr, 14, kRoofTop + 4);
  cairo_curve_to(cr, 15, kRoofTop, 17, kRoofTop, 20, kRoofTop);
  cairo_line_to(cr, 48, kRoofTop);
  cairo_curve_to(cr, 51, kRoofTop, 53, kRoofTop, 54, kRoofTop + 4);
  cairo_line_to(cr, 62, kEaves);
  cairo_close_path(cr);
}

void paintHouse(const Frame& f) {
  bool lit = endsWith(f.name, "on");
  std::string color = lit ? f.name.substr(0, f.name.size() - 2) : f.name;
  Color c = vehicleColor(color);
  if (color != "red" && color != "yellow" && color != "blue" && color != "green") {
    f.unknown();
    return;
  }
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(68, 100);
  softShadow(cr, [](cairo_t* m) { roundedRectPath(m, 8, 74, 56, 16, 6); cairo_fill(m); }, 2, 3, 4,
             Color::hex(0x0B2238, 0.35));
  // Chimney behind the roof.
  roundedRectPath(cr, kChimneyX, kChimneyTop, kChimneyW, 18, 2);
  outlined(cr, Color::hex(0xC9725A));
  // Walls: a light tint of the house colour, so the colour reads from both roof and walls.
  Color wall = c.mix(Color::hex(0xFFF6E6), 0.72);
  roundedRectPath(cr, 10, kEaves - 4, 48, kWallBottom - kEaves + 4, 3);
  outlined(cr, wall);
  roofPath(cr);
  outlined(cr, c, 1.8);
  // Roof tiles and its lit edge.
  cairo_save(cr);
  roofPath(cr);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.1);
  setSource(cr, c.darker(0.2));
  for (double y = kRoofTop + 8; y < kEaves; y += 8) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 68, y);
  }
  cairo_stroke(cr);
  fillRoundedRect(cr, 14, kRoofTop + 1, 40, 3, 1.5, c.lighter(0.35));
  cairo_restore(cr);
  fillRoundedRect(cr, 5, kEaves - 2, 58, 5, 2.5, c.darker(0.25));
  // Door (facing the drop point below) and two windows.
  Color glass = lit ? Color::hex(0xFFE37A) : Color::hex(0x52657D);
  if (lit) {
    softShadow(cr, [](cairo_t* m) {
      roundedRectPath(m, 13, 54, 12, 12, 2);
      roundedRectPath(m, 43, 54, 12, 12, 2);
      roundedRectPath(m, 28, 60, 12, 24, 5);
      cairo_fill(m);
    }, 0, 0, 5, Color::hex(0xFFD640, 0.9));
  }
  for (double x : {14.0, 44.0}) {
    roundedRectPath(cr, x, 55, 10, 10, 1.5);
    outlined(cr, glass, 1.4);
    cairo_set_line_width(cr, 1.2);
    setSource(cr, wall);
    cairo_move_to(cr, x + 5, 55.5);
    cairo_line_to(cr, x + 5, 64.5);
    cairo_move_to(cr, x + 0.5, 60);
    cairo_line_to(cr, x + 9.5, 60);
    cairo_stroke(cr);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 34, 66, 6, M_PI, 2 * M_PI);
  cairo_line_to(cr, 40, kWallBottom);
  cairo_line_to(cr, 28, kWallBottom);
  cairo_close_path(cr);
  outlined(cr, lit ? Color::hex(0xFFE9A0) : c.darker(0.3), 1.4);
  fillCircle(cr, 37.5, 75, 1.2, kInk);
  fillRoundedRect(cr, 26, kWallBottom - 1, 16, 3, 1, Color::hex(0xBFB5A5));
  if (lit) {
    // A little sparkle over the roof: a delivery made it home.
    starPath(cr, 20, 10, 5, 2, 4);
    setSource(cr, Color::hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The mask a crate flies into: opaque white shows, transparent hides (read by alpha or by
// brightness, the answer is the same). The game centres it 49 units above the house's centre
// (45 above the crate's target, itself 4 above the house), so the house's outline sits 49 units
// lower in the mask than in the house frame: the crate, falling 11 units right of the middle,
// vanishes down the chimney and behind the roof.
constexpr double kMaskShift = 49;

void paintHouseMask(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(68, 100);
  cairo_rectangle(cr, 2, 2, 64, 96);
  cairo_clip(cr);
  cairo_push_group(cr);
  setSource(cr, Color::hex(0xFFFFFF));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_translate(cr, 0, kMaskShift);
  roofPath(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, kChimneyX, kChimneyTop, kChimneyW, kEaves);  // the chimney
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kEaves - 2, 68, 100);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

// --- trees ---------------------------------------------------------------------------------
// A tree frame stands 25 units above its cell's centre; trunks rest near the cell's middle.

void blob(cairo_t* cr, double cx, double cy, double r, const Color& c, const Color& light) {
  fillCircle(cr, cx, cy, r + 1.6, kInk);
  fillCircle(cr, cx, cy, r, c);
  fillCircle(cr, cx - r * 0.3, cy - r * 0.32, r * 0.45, light);
}

void trunk(cairo_t* cr, double x, double top, double bottom, double w, const Color& c = Color::hex(0x8A5A36)) {
  roundedRectPath(cr, x - w / 2, top, w, bottom - top, w / 2.5);
  outlined(cr, c, 1.4);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  softShadow(cr, [&](cairo_t* m) { ellipsePath(m, cx, cy, rx, ry); cairo_fill(m); }, 3, 1, 4,
             Color::hex(0x0B2238, 0.32));
}

void roundTree(cairo_t* cr, const Color& leaf, double scale, bool fruit, const Color& fruitColor) {
  groundShadow(cr, 63, 86, 22 * scale, 7 * scale);
  trunk(cr, 63, 62, 87, 8 * scale);
  Color light = leaf.lighter(0.25), dark = leaf.darker(0.15);
  blob(cr, 50, 58, 15 * scale, dark, dark.lighter(0.15));
  blob(cr, 76, 58, 15 * scale, dark, dark.lighter(0.15));
  blob(cr, 63, 46, 20 * scale, leaf, light);
  if (fruit) {
    for (int i = 0; i < 6; ++i) {
      double a = i * 1.1, r = 12 * scale;
      fillCircle(cr, 63 + std::cos(a) * r, 50 + std::sin(a) * r * 0.8, 2.6, fruitColor);
    }
  }
}

void pineTree(cairo_t* cr, const Color& leaf, double scale) {
  groundShadow(cr, 63, 87, 16 * scale, 6 * scale);
  trunk(cr, 63, 74, 88, 7);
  for (int i = 0; i < 3; ++i) {
    double w = (26 - i * 6) * scale, y = 80 - i * 16 * scale;
    cairo_move_to(cr, 63 - w, y);
    cairo_line_to(cr, 63, y - 26 * scale);
    cairo_line_to(cr, 63 + w, y);
    cairo_close_path(cr);
    outlined(cr, i % 2 ? leaf.lighter(0.12) : leaf);
  }
}

void bush(cairo_t* cr, const Color& leaf, bool flowers) {
  groundShadow(cr, 63, 86, 22, 6);
  blob(cr, 50, 76, 11, leaf.darker(0.1), leaf);
  blob(cr, 76, 76, 11, leaf.darker(0.1), leaf);
  blob(cr, 63, 70, 14, leaf, leaf.lighter(0.25));
  if (flowers) {
    for (int i = 0; i < 7; ++i) {
      double x = 48 + hash01(i, 3) * 30, y = 64 + hash01(i, 4) * 16;
      fillCircle(cr, x, y, 2.6, i % 2 ? Color::hex(0xFFFFFF) : Color::hex(0xFF8FC4));
      fillCircle(cr, x, y, 1, Color::hex(0xFFD640));
    }
  }
}

void palmTree(cairo_t* cr) {
  groundShadow(cr, 63, 86, 20, 6);
  cairo_move_to(cr, 60, 88);
  cairo_curve_to(cr, 58, 70, 66, 56, 70, 40);
  cairo_line_to(cr, 76, 41);
  cairo_curve_to(cr, 72, 58, 66, 72, 67, 88);
  cairo_close_path(cr);
  outlined(cr, Color::hex(0xB98A55));
  const Color leaf = Color::hex(0x3FAE4A);
  for (int i = 0; i < 5; ++i) {
    double a = -M_PI * (0.1 + i * 0.2);
    double ex = 73 + std::cos(a) * 30, ey = 40 - std::sin(a) * 6 + 10;
    cairo_move_to(cr, 73, 40);
    cairo_curve_to(cr, 73 + std::cos(a) * 14, 30, ex - 4, ey - 10, ex, ey);
    cairo_curve_to(cr, ex - 8, ey - 4, 73 + std::cos(a) * 10, 38, 73, 44);
    cairo_close_path(cr);
    outlined(cr, i % 2 ? leaf : leaf.lighter(0.15), 1.4);
  }
  fillCircle(cr, 70, 44, 3.4, Color::hex(0x8A5A36));
  fillCircle(cr, 76, 45, 3.4, Color::hex(0x8A5A36));
}

// Hover-world trees: topiary and glowing crystal shapes on a tidy stem.
void futuTree(cairo_t* cr, int kind) {
  groundShadow(cr, 63, 86, 18, 6);
  const Color stem = Color::hex(0xD9E1F2);
  switch (kind) {
    case 13: {
      trunk(cr, 63, 58, 88, 5, stem);
      fillCircle(cr, 63, 46, 19, Color::hex(0x7FF6FF, 0.35));
      blob(cr, 63, 46, 16, Color::hex(0x4FD8E8), Color::hex(0xB8FBFF));
      break;
    }
    case 14: {
      trunk(cr, 63, 70, 88, 5, stem);
      cairo_move_to(cr, 63, 18);
      cairo_line_to(cr, 80, 52);
      cairo_line_to(cr, 63, 76);
      cairo_line_to(cr, 46, 52);
      cairo_close_path(cr);
      outlined(cr, Color::hex(0xFF8FD8));
      cairo_move_to(cr, 63, 18);
      cairo_line_to(cr, 70, 52);
      cairo_line_to(cr, 63, 76);
      cairo_close_path(cr);
      setSource(cr, Color::hex(0xFFFFFF, 0.35));
      cairo_fill(cr);
      break;
    }
    case 15: {
      trunk(cr, 63, 40, 88, 5, stem);
      for (int i = 0; i < 3; ++i) blob(cr, 63, 66 - i * 16, 11 - i * 2.5, Color::hex(0x8C7CF0), Color::hex(0xD2CCFF));
      break;
    }
    default: {
      trunk(cr, 63, 56, 88, 5, stem);
      roundedRectPath(cr, 45, 26, 36, 34, 10);
      outlined(cr, Color::hex(0x6FE3A8));
      fillRoundedRect(cr, 50, 30, 14, 8, 4, Color::hex(0xFFFFFF, 0.5));
      for (int i = 0; i < 4; ++i) fillCircle(cr, 52 + i * 7.5, 50, 2, Color::hex(0xFFF27A));
      break;
    }
  }
}

void paintTree(const Frame& f) {
  if (f.name.rfind("tree", 0) != 0) {
    f.unknown();
    return;
  }
  int n = std::atoi(f.name.c_str() + 4);
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(126, 126);
  switch (n) {
    case 1: roundTree(cr, Color::hex(0x5DBB4A), 1.0, false, {}); break;
    case 2: roundTree(cr, Color::hex(0x4CA94A), 0.85, false, {}); break;
    case 3: roundTree(cr, Color::hex(0x63B84A), 1.0, true, Color::hex(0xE8453C)); break;
    case 4: pineTree(cr, Color::hex(0x2F8F55), 1.0); break;
    case 5: pineTree(cr, Color::hex(0x3A9E5C), 0.8); break;
    case 6: bush(cr, Color::hex(0x5CB85A), false); break;
    case 7: bush(cr, Color::hex(0x4FAE55), true); break;
    case 8: roundTree(cr, Color::hex(0xF08FB5), 0.95, false, {}); break;  // blossom
    case 9: roundTree(cr, Color::hex(0xEE9A3A), 0.95, false, {}); break;  // autumn
    case 10: palmTree(cr); break;
    case 11: roundTree(cr, Color::hex(0x7CC24C), 0.75, true, Color::hex(0xF6C343)); break;
    case 12: bush(cr, Color::hex(0x6BBF4E), true); break;
    case 13: case 14: case 15: case 16: futuTree(cr, n); break;
    default: f.unknown();
  }
  cairo_restore(cr);
}

// --- drop points ---------------------------------------------------------------------------

void paintDropPoint(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(68, 76);
  const std::string& n = f.name;
  const double cx = 34, cy = 32;
  if (n == "help") {
    // Where the player may put a drop point: a dashed ring with a plus.
    double dash[] = {5, 3.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    ellipsePath(cr, cx, cy, 20, 15);
    setSource(cr, Color::hex(0xFFFFFF, 0.9));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    fillRoundedRect(cr, cx - 8, cy - 2, 16, 4, 2, Color::hex(0xFFFFFF, 0.9));
    fillRoundedRect(cr, cx - 2, cy - 8, 4, 16, 2, Color::hex(0xFFFFFF, 0.9));
    cairo_restore(cr);
    return;
  }
  if (n != "red" && n != "yellow" && n != "blue" && n != "green" && n != "white") {
    f.unknown();
    cairo_restore(cr);
    return;
  }
  Color c = n == "white" ? Color::hex(0xFFFFFF) : vehicleColor(n);
  softShadow(cr, [&](cairo_t* m) { ellipsePath(m, cx, cy + 4, 23, 15); cairo_fill(m); }, 1, 3, 3,
             Color::hex(0x0B2238, 0.35));
  ellipsePath(cr, cx, cy, 23, 16);
  outlined(cr, c.darker(0.2), 1.6);
  ellipsePath(cr, cx, cy - 1.5, 19, 12.5);
  setSource(cr, c);
  cairo_fill(cr);
  ellipsePath(cr, cx, cy - 1.5, 13, 8);
  setSource(cr, c.lighter(0.35));
  cairo_fill(cr);
  // An arrow pointing to the house above.
  cairo_move_to(cr, cx, cy - 12);
  cairo_line_to(cr, cx + 8, cy - 3);
  cairo_line_to(cr, cx + 3.5, cy - 3);
  cairo_line_to(cr, cx + 3.5, cy + 6);
  cairo_line_to(cr, cx - 3.5, cy + 6);
  cairo_line_to(cr, cx - 3.5, cy - 3);
  cairo_line_to(cr, cx - 8, cy - 3);
  cairo_close_path(cr);
  fillAndOutline(cr, n == "white" ? Color::hex(0x8A93A3) : Color::hex(0xFFFFFF), c.darker(0.35), 1.2);
  cairo_restore(cr);
}

// --- opening bridges and buttons ----------------------------------------------------------

struct BridgeName {
  bool horizontal = true, open = true;
  std::string color;
};

bool parseBridge(const std::string& n, BridgeName& b) {
  const std::string head = "roadbridge";
  if (n.rfind(head, 0) != 0) return false;
  std::string rest = n.substr(head.size());
  if (rest.rfind("horizontal", 0) == 0) {
    rest = rest.substr(10);
  } else if (rest.rfind("vertical", 0) == 0) {
    b.horizontal = false;
    rest = rest.substr(8);
  } else {
    return false;
  }
  if (rest.rfind("open", 0) == 0) {
    rest = rest.substr(4);
  } else if (rest.rfind("closed", 0) == 0) {
    b.open = false;
    rest = rest.substr(6);
  } else {
    return false;
  }
  b.color = rest;
  return rest == "violet" || rest == "pink" || rest == "orange" || rest == "cream";
}

// An opening bridge: a deck in the bridge's colour over the river. Open, the deck is down and the
// road runs on; closed, its two leaves stand raised and the river shows between them.
void paintBridge(const Frame& f, const Theme& t) {
  BridgeName b;
  if (!parseBridge(f.name, b)) {
    f.unknown();
    return;
  }
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(70, 126);
  cairo_translate(cr, 1, 15);  // the cell's top face, as on a tile frame
  const double c = kCell / 2, h = kRoadHalf, a = kRiverInset - 4, e = kCell - a;
  drawBridgeGround(cr, t, b.horizontal, a, e);
  const Color col = bridgeColor(b.color), dark = col.darker(0.3);
  // Rectangles given along the road (u across the span, v across the road) land the right way
  // for either direction of the road.
  auto rect = [&](double u, double v, double du, double dv, double r) {
    if (b.horizontal) {
      roundedRectPath(cr, u, v, du, dv, r);
    } else {
      roundedRectPath(cr, v, u, dv, du, r);
    }
  };
  if (b.open) {
    softShadow(cr, [&](cairo_t* m) {
      if (b.horizontal) {
        cairo_rectangle(m, a, c - h + 5, e - a, 2 * h);
      } else {
        cairo_rectangle(m, c - h + 3, a, 2 * h, e - a);
      }
      cairo_fill(m);
    }, 0, 0, 3, Color::hex(0x0B2238, 0.35));
    rect(a - 1, c - h, e - a + 2, 2 * h, 2);
    outlined(cr, col, 1.4);
    rect(a, c - h + kKerb, e - a, 2 * (h - kKerb), 1);
    setSource(cr, t.asphalt);
    cairo_fill(cr);
    for (double u = a + 4; u < e - 2; u += 6) {
      rect(u, c - h + kKerb, 1, 2 * (h - kKerb), 0);
      setSource(cr, t.asphaltDark);
      cairo_fill(cr);
    }
    for (double v : {c - h - 1.5, c + h - 2.5}) {
      rect(a - 1, v, e - a + 2, 4, 2);
      setSource(cr, dark);
      cairo_fill(cr);
    }
  } else {
    // The two leaves stand up on their banks; seen from above they are tall slabs casting a
    // shadow on the water, striped so a closed bridge reads at a glance.
    for (int side = 0; side < 2; ++side) {
      double u = side == 0 ? a : e - 9;
      if (b.horizontal) {
        softShadow(cr, [&](cairo_t* m) { cairo_rectangle(m, u + (side ? -5 : 5), c - h, 9, 2 * h); cairo_fill(m); }, 0,
                   5, 3, Color::hex(0x0B2238, 0.3));
        roundedRectPath(cr, u, c - h - 18, 9, 2 * h + 16, 3);
        outlined(cr, col, 1.4);
        fillRoundedRect(cr, u + 2, c - h - 14, 5, 2 * h + 8, 2, dark);
        for (double y = c - h - 11; y < c + h - 6; y += 7) fillRoundedRect(cr, u + 2.5, y, 4, 3, 1, Color::hex(0xFFFFFF, 0.9));
      } else {
        double y = side == 0 ? a - 12 : e - 16;
        softShadow(cr, [&](cairo_t* m) { cairo_rectangle(m, c - h, y + 14, 2 * h, 6); cairo_fill(m); }, 0, 0, 3,
                   Color::hex(0x0B2238, 0.3));
        roundedRectPath(cr, c - h, y, 2 * h, 16, 3);
        outlined(cr, col, 1.4);
        fillRoundedRect(cr, c - h + 3, y + 3, 2 * h - 6, 10, 2, dark);
        for (double x = c - h + 5; x < c + h - 5; x += 7) fillRoundedRect(cr, x, y + 6.5, 3.5, 3, 1, Color::hex(0xFFFFFF, 0.9));
      }
    }
  }
  // Posts at the four corners in the bridge's colour.
  for (double u : {a - 3.0, e - 2.0}) {
    for (double v : {c - h - 3.5, c + h - 1.5}) {
      rect(u, v, 5, 5, 2);
      outlined(cr, col, 1.2);
    }
  }
  cairo_restore(cr);
}

// A floor button: a socket in the road ("buttonbase") and a coloured cap, up or pressed.
void paintButton(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(70, 98);
  cairo_translate(cr, 1, 1);
  const double cx = kCell / 2, cy = kCell / 2;
  const std::string& n = f.name;
  if (n == "buttonbase") {
    ellipsePath(cr, cx, cy + 2, 17, 13);
    outlined(cr, Color::hex(0x8D939C), 1.4);
    ellipsePath(cr, cx, cy + 2, 13, 9.5);
    setSource(cr, Color::hex(0x3C3F47));
    cairo_fill(cr);
  } else if (n.rfind("buttonup", 0) == 0 || n.rfind("buttondown", 0) == 0) {
    bool up = n.rfind("buttonup", 0) == 0;
    std::string color = n.substr(up ? 8 : 10);
    Color c = bridgeColor(color);
    double lift = up ? 5 : 1;
    ellipsePath(cr, cx, cy + 2, 12.5, 9);
    setSource(cr, c.darker(0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 12.5, cy + 2 - lift, 25, lift);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy + 2 - lift, 12.5, 9);
    outlined(cr, up ? c : c.darker(0.12), 1.3);
    ellipsePath(cr, cx - 3, cy - lift, 5, 3);
    setSource(cr, Color::hex(0xFFFFFF, up ? 0.55 : 0.25));
    cairo_fill(cr);
  } else {
    f.unknown();
  }
  cairo_restore(cr);
}

ZEMBRIO_PAINTER("board.houses", paintHouse);
ZEMBRIO_PAINTER("board.housemasks", paintHouseMask);
ZEMBRIO_PAINTER("board.trees", paintTree);
ZEMBRIO_PAINTER("board.droppoints", paintDropPoint);
ZEMBRIO_PAINTER("board.bridges", [](const Frame& f) { paintBridge(f, regularTheme()); });
ZEMBRIO_PAINTER("board.futubridges", [](const Frame& f) { paintBridge(f, futuTheme()); });
ZEMBRIO_PAINTER("board.buttons", paintButton);

}  // namespace
}  // namespace zembrio::assetgen
