// Vehicles and what they carry: the trucks in four colours and white, the hoverboard, their
// shadows for every stack height, the crates (on a vehicle for each facing, and on the ground)
// and the coins. Everything is drawn about the vehicle's centre, which is its cell's centre; the
// top face of a cell is 14 units above that.
#include <cmath>

#include "board_style.h"
#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {
namespace {

using namespace board;

const Color kGlass = Color::hex(0xBFE8FA);
const Color kTyre = Color::hex(0x2E3038);
const Color kChassis = Color::hex(0x464A55);


void box(cairo_t* cr, double x, double y, double w, double h, double r, const Color& fill, double line = 1.6) {
  roundedRectPath(cr, x, y, w, h, r);
  outlined(cr, fill, line);
}

bool splitColorDir(const std::string& name, std::string& color, std::string& dir) {
  for (const char* d : {"right", "left", "up", "down"}) {
    std::string s = d;
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
      color = name.substr(0, name.size() - s.size());
      dir = s;
      return true;
    }
  }
  return false;
}

// A white truck wears a band of the four crate colours: it delivers any of them.
void rainbowBand(cairo_t* cr, double x, double y, double w, double h) {
  const Color cs[] = {palette::kRed, palette::kYellow, palette::kGreen, palette::kBlue};
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, x + w * i / 4, y, w / 4 + 0.3, h);
    setSource(cr, cs[i]);
    cairo_fill(cr);
  }
}

// Truck seen from the side, facing right; the bed is over the centre where the crates ride.
void truckSide(cairo_t* cr, const Color& body, bool white) {
  const Color top = body.lighter(0.28), side = body, dark = body.darker(0.22);
  for (double wx : {-21.0, -7.0, 24.0}) {
    fillEllipse(cr, wx, 13, 7, 5.5, kTyre);
    fillEllipse(cr, wx, 12.5, 3, 2.3, Color::hex(0x9EA3AD));
  }
  box(cr, -31, 3, 67, 9, 3, kChassis);
  // Bed: top face and its side.
  box(cr, -31, -13, 44, 17, 3, top);
  box(cr, -31, 1, 44, 8, 2, dark);
  if (white) rainbowBand(cr, -28, 3.5, 38, 3);
  // Cab.
  roundedRectPath(cr, 13, -22, 24, 33, 6);
  outlined(cr, side);
  box(cr, 14.5, -22, 21, 10, 5, top, 1.2);
  box(cr, 17, -9, 12, 8, 2, kGlass, 1.2);
  box(cr, 32, -20, 4.5, 14, 2, kGlass, 1.2);  // windscreen seen edge-on
  fillCircle(cr, 35.5, 5.5, 2.2, Color::hex(0xFFE68A));
  fillRoundedRect(cr, 18, 3, 8, 1.6, 0.8, dark);
}

// Truck seen from behind (facing up) or from the front (facing down).
void truckEnd(cairo_t* cr, const Color& body, bool white, bool towardViewer) {
  const Color top = body.lighter(0.28), side = body, dark = body.darker(0.22);
  if (towardViewer) {
    for (double wx : {-17.0, 17.0}) fillRoundedRect(cr, wx - 4.5, 18, 9, 11, 3, kTyre);
    box(cr, -18, -34, 36, 38, 4, top);  // bed, seen from above
    cairo_set_line_width(cr, 1);
    setSource(cr, dark.withAlpha(0.6));
    for (double y : {-24.0, -14.0, -4.0}) {
      cairo_move_to(cr, -15, y);
      cairo_line_to(cr, 15, y);
    }
    cairo_stroke(cr);
    box(cr, -19, 1, 38, 11, 5, top);     // cab roof
    box(cr, -19, 9, 38, 19, 4, side);    // cab front
    box(cr, -15, 11, 30, 7, 2.5, kGlass, 1.2);
    fillRoundedRect(cr, -9, 21, 18, 4, 1.5, dark);
    fillCircle(cr, -14, 23, 2.4, Color::hex(0xFFE68A));
    fillCircle(cr, 14, 23, 2.4, Color::hex(0xFFE68A));
    if (white) rainbowBand(cr, -17, 26, 34, 1.8);
  } else {
    for (double wx : {-17.0, 17.0}) fillRoundedRect(cr, wx - 4.5, 14, 9, 10, 3, kTyre);
    box(cr, -18, -36, 36, 18, 5, top);   // cab roof
    box(cr, -18, -24, 36, 12, 3, side);  // the cab's back, above the bed
    box(cr, -13, -22, 26, 6, 2, kGlass, 1.2);
    box(cr, -19, -14, 38, 26, 3, top);   // bed
    box(cr, -19, 9, 38, 11, 2.5, dark);  // tailgate
    fillRoundedRect(cr, -17, 12, 5, 4, 1, Color::hex(0xFF5A4E));
    fillRoundedRect(cr, 12, 12, 5, 4, 1, Color::hex(0xFF5A4E));
    if (white) rainbowBand(cr, -10, 13, 20, 2.5);
  }
}

void hoverboard(cairo_t* cr, const std::string& dir) {
  const Color body = palette::kPink, top = body.lighter(0.3), dark = body.darker(0.25);
  const Color glow = Color::hex(0x7FF6FF);
  bool sideways = dir == "right" || dir == "left";
  cairo_save(cr);
  if (dir == "left") cairo_scale(cr, -1, 1);
  if (sideways) {
    softShadow(cr, [](cairo_t* m) { roundedRectPath(m, -30, 6, 62, 7, 3.5); cairo_fill(m); }, 0, 0, 4, glow.withAlpha(0.9));
    box(cr, -32, -12, 66, 22, 11, top);
    box(cr, -32, 2, 66, 9, 4.5, dark);
    fillRoundedRect(cr, -26, 9, 54, 2.2, 1.1, glow);
    // The nose and the rider's console.
    box(cr, 18, -17, 12, 12, 5, Color::hex(0xFFFFFF));
    box(cr, 21, -15, 7, 6, 2.5, kGlass, 1.0);
    fillRoundedRect(cr, -24, -9, 36, 3, 1.5, Color::hex(0xFFFFFF, 0.8));
  } else {
    bool down = dir == "down";
    softShadow(cr, [](cairo_t* m) { roundedRectPath(m, -15, 14, 30, 7, 3.5); cairo_fill(m); }, 0, 0, 4, glow.withAlpha(0.9));
    box(cr, -17, -32, 34, 48, 12, top);
    box(cr, -17, 10, 34, 9, 4.5, dark);
    fillRoundedRect(cr, -12, 17, 24, 2.2, 1.1, glow);
    double cy = down ? 2 : -30;
    box(cr, -7, cy, 14, 10, 4, Color::hex(0xFFFFFF));
    box(cr, -4.5, cy + 2, 9, 5, 2, kGlass, 1.0);
    fillRoundedRect(cr, -1.5, -24, 3, 26, 1.5, Color::hex(0xFFFFFF, 0.8));
  }
  cairo_restore(cr);
}

void paintVehicle(const Frame& f, bool hover) {
  std::string color, dir;
  bool known = splitColorDir(f.name, color, dir);
  // The hoverboard's frames answer to "copter" + direction as well as "pink" + direction.
  if (hover) {
    known = known && (color == "pink" || color == "copter");
  } else {
    known = known && (color == "red" || color == "yellow" || color == "blue" || color == "green" || color == "white");
  }
  if (!known) {
    f.unknown();
    return;
  }
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(128, 128);
  cairo_translate(cr, 64, 64);
  if (hover) {
    cairo_translate(cr, 0, -6);  // it floats
    hoverboard(cr, dir);
  } else {
    Color body = color == "white" ? Color::hex(0xF2F3F5) : vehicleColor(color);
    if (dir == "right" || dir == "left") {
      if (dir == "left") cairo_scale(cr, -1, 1);
      truckSide(cr, body, color == "white");
    } else {
      truckEnd(cr, body, color == "white", dir == "down");
    }
  }
  cairo_restore(cr);
}

// The ground shadow of a vehicle: its footprint, plus the stack of n crates casting to the
// lower right. A hoverboard's shadow lies further off, as it floats.
void paintVehicleShadow(const Frame& f, bool hover) {
  const std::string& n = f.name;
  size_t at = n.find("cargo");
  if (at == std::string::npos || at + 6 != n.size()) {
    f.unknown();
    return;
  }
  std::string dir = n.substr(0, at);
  int crates = n.back() - '0';
  bool sideways = dir == "right" || dir == "left";
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(128, 128);
  cairo_translate(cr, 64, 64);
  const double off = hover ? 10 : 4;
  softShadow(cr, [&](cairo_t* m) {
    if (sideways) {
      roundedRectPath(m, -30 + off, 2 + off, 66, 16, 8);
    } else {
      roundedRectPath(m, -18 + off, (dir == "down" ? -30 : -34) + off, 38, 58, 9);
    }
    cairo_fill(m);
    if (crates > 0) {
      double w = sideways ? 30 : 26, reach = 14.0 * crates, y0 = 4 + off, y1 = 12 + reach * 0.5 + off;
      cairo_move_to(m, -w / 2 + off, y0);
      cairo_line_to(m, w / 2 + off, y0);
      cairo_line_to(m, w / 2 + reach + off, y1);
      cairo_line_to(m, -w / 2 + reach + off, y1);
      cairo_close_path(m);
      cairo_fill(m);
    }
  }, 0, 0, hover ? 6 : 4, Color::hex(0x0B2238, hover ? 0.28 : 0.34));
  cairo_restore(cr);
}

// A crate: a taped cardboard box in its colour. Drawn so a stack of them 24 units apart sits
// one on the other, the lowest on the vehicle's bed.
void crate(cairo_t* cr, const Color& c, double w, bool longSide) {
  const Color top = c.lighter(0.3), front = c, tape = c.lighter(0.55);
  const double x = -w / 2;
  box(cr, x, 0, w, 11, 2.5, top, 1.5);
  box(cr, x, 10, w, 22, 2.5, front, 1.5);
  // Tape over the lid and down the front, and a small white label.
  fillRoundedRect(cr, -2.5, 0.8, 5, 9.4, 1, tape);
  fillRoundedRect(cr, -2.5, 10.8, 5, 8, 1, tape);
  if (longSide) {
    fillRoundedRect(cr, x + 3.5, 21, 8, 7, 1.5, Color::hex(0xFFFFFF, 0.85));
  } else {
    fillRoundedRect(cr, -4, 21, 8, 7, 1.5, Color::hex(0xFFFFFF, 0.85));
  }
}

void coin(cairo_t* cr, bool faceOn) {
  const Color gold = palette::kGold, dark = palette::kGoldDark;
  if (faceOn) {
    fillCircle(cr, 0, 0, 15, kInk);
    fillCircle(cr, 0, 0, 13.8, dark);
    fillCircle(cr, -0.6, -0.8, 12.2, gold);
    starPath(cr, -0.6, -0.8, 7.5, 3.4, 5);
    setSource(cr, gold.lighter(0.45));
    cairo_fill(cr);
    cairo_arc(cr, -0.6, -0.8, 10, M_PI * 1.05, M_PI * 1.45);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, Color::hex(0xFFFFFF, 0.7));
    cairo_stroke(cr);
  } else {
    // Lying flat, seen from the side: coins stack 10 units apart.
    ellipsePath(cr, 0, 3.5, 15, 5.5);
    outlined(cr, dark, 1.4);
    cairo_rectangle(cr, -15, 0, 30, 3.5);
    setSource(cr, dark);
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, 15, 5.5);
    outlined(cr, gold, 1.4);
    ellipsePath(cr, 0, 0, 9, 3.2);
    setSource(cr, gold.lighter(0.4));
    cairo_fill(cr);
  }
}

void paintCargo(const Frame& f) {
  cairo_t* cr = f.cr;
  cairo_save(cr);
  f.design(98, 98);
  cairo_translate(cr, 49, 49);
  const std::string& n = f.name;
  std::string color, dir;
  if (n == "coinright" || n == "coindown") {
    cairo_translate(cr, 0, 16);
    coin(cr, n == "coindown");
  } else if (n.size() > 6 && n.compare(n.size() - 6, 6, "shadow") == 0) {
    Color c = vehicleColor(n.substr(0, n.size() - 6));
    softShadow(cr, [](cairo_t* m) { roundedRectPath(m, -13, 24, 32, 10, 4); cairo_fill(m); }, 2, 2, 3,
               Color::hex(0x0B2238, 0.4));
    crate(cr, c, 28, true);
  } else if (splitColorDir(n, color, dir)) {
    bool longSide = dir == "right" || dir == "left";
    if (dir == "left") cairo_scale(cr, -1, 1);
    crate(cr, vehicleColor(color), longSide ? 28 : 24, longSide);
  } else {
    f.unknown();
  }
  cairo_restore(cr);
}

ZEMBRIO_PAINTER("board.trucks", [](const Frame& f) { paintVehicle(f, false); });
ZEMBRIO_PAINTER("board.hoverboard", [](const Frame& f) { paintVehicle(f, true); });
ZEMBRIO_PAINTER("board.truckshadows", [](const Frame& f) { paintVehicleShadow(f, false); });
ZEMBRIO_PAINTER("board.hovershadows", [](const Frame& f) { paintVehicleShadow(f, true); });
ZEMBRIO_PAINTER("board.cargos", paintCargo);

}  // namespace
}  // namespace zembrio::assetgen
