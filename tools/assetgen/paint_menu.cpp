// Main menu and title art: the island pages, cities with their signs and lights, the set
// view, the island navigator, sky and ocean strips, clouds, the title road and the logo.
#include <array>
#include <cmath>
#include <string>

#include "paint_ui_island.h"
#include "paint_ui_kit.h"
#include "paint_ui_painters.h"

namespace zembrio::assetgen::ui {

namespace {

// Paints the menu pictures with Cairo, one frame per call. Every painter takes the context, the
// frame's size and the frame's name, and reads the variant to draw (colour number, lit, row, side)
// out of that name. The ground and hover versions of cities and signs share one body,
// paintCityImage and signBoard, and differ by a flag. Cairo keeps path, colour, line width and
// clip between calls, so painting order matters and clips or moved origins are wrapped in save and
// restore. The table at the end ties string keys to painters, and menuPainters hands it out.
constexpr double kPi = 3.14159265358979323846;

// The digit after a piece name ("upleft3" gives 3), 1 when there is none.
int variantOf(std::string_view name) {
  // The scan stops at the first digit from 1 to 9, so "upleft12" would give 1, and a 0 is passed
  // over as if it were a letter.
  for (char c : name) {
    if (c >= '1' && c <= '9') return c - '0';
  }
  return 1;
}

// A frame is one tile cut out of a larger page. The whole page is painted with its origin moved
// left by the tile's column and up by its row, so the wanted tile lands on the picture. For
// "downright2" the origin moves by two tiles and one row step, and the lower right corner gets
// variant 2.
void paintIsland(cairo_t* cr, int, int, std::string_view frame) {
  const bool futu = frame.find("futu") != std::string_view::npos;
  const IslandStyle style = futu ? IslandStyle::Hover : IslandStyle::Ground;
  // The row word may stand at either end of the name, so both ends are tested; a name without
  // "down" belongs to the upper row.
  const bool lower = startsWith(frame, "down") || endsWith(frame, "down");
  const double rowY = lower ? kIslandRowStep : 0;
  // These names have to be caught before the general page below: "fututrans" and "grassfutu" also
  // contain "futu" and would otherwise be painted as an ordinary hover page. Both special cases
  // span the row without a column shift.
  if (startsWith(frame, "road") || startsWith(frame, "fututrans")) {
    const bool trans = startsWith(frame, "fututrans");
    cairo_translate(cr, 0, -rowY);
    paintCauseway(cr, trans);
    return;
  }
  if (startsWith(frame, "grassfutu")) {
    cairo_translate(cr, 0, -rowY);
    paintWorldsEnd(cr);
    return;
  }
  IslandCorners corners;
  // A name with neither "left" nor "right" is the middle column, and then no corner variant is set
  // at all. Otherwise only the corner named by the frame is changed; the other three keep their
  // defaults.
  int column = 1;
  if (frame.find("left") != std::string_view::npos) {
    column = 0;
    (lower ? corners.downLeft : corners.upLeft) = variantOf(frame);
  } else if (frame.find("right") != std::string_view::npos) {
    column = 2;
    (lower ? corners.downRight : corners.upRight) = variantOf(frame);
  }
  cairo_translate(cr, -column * kIslandTile, -rowY);
  paintIslandPage(cr, corners, style);
}

// --- cities

struct CityLook {
  // paintCity and paintHoverCity fill this struct by position, so the order of the fields matters:
  // swapping the two flags would still compile and would turn lit cities into hover cities.
  Rgb colour;
  // Switches the halo, the lit windows and the socket colour together, so a city is either wholly
  // lit or wholly dark.
  bool lit = false;
  bool hover = false;
  int variety = 1;  // the set colour's number: each city gets its own skyline
};

// Draws one box house with its top left corner at x, y. The ledge sticks out 2 on each side and 4
// above y, so a caller has to leave that much room. The seed only moves the pattern of dark
// windows.
void building(cairo_t* cr, double x, double y, double w, double h, Rgb wall, bool lit, int seed) {
  cairo_rectangle(cr, x, y, w, h);
  fillVertical(cr, shade(wall, 1.15), shade(wall, 0.9), y, y + h);
  strokeOutline(cr, 2);
  // A roof ledge and a row of small windows.
  cairo_rectangle(cr, x - 2, y - 4, w + 4, 6);
  setColor(cr, shade(wall, 0.6));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  // At least one column and one row are kept however small the wall is, which also keeps the
  // division by cols below valid. A wall 26 wide and 53 high gets 2 columns and 3 rows.
  const int cols = std::max(1, static_cast<int>((w - 6) / 10));
  const int rows = std::max(1, static_cast<int>((h - 10) / 13));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Columns share the width left after a margin of 4 on both sides. With w 26 and 2 columns
      // the pitch is 9, so windows start at x + 5 and x + 14 and are 6 wide.
      const double wx = x + 4 + c * ((w - 8) / cols) + 1;
      const double wy = y + 6 + r * 13;
      // A fixed rule instead of a random one, so each build paints the same lights. About one
      // window in four stays dark: with seed 1 the first row gives 1 and 4, so its second window
      // is dark, and the next row gives 8 and 11, so its first one is.
      const bool on = lit && ((r * 7 + c * 3 + seed) % 4 != 0);
      cairo_rectangle(cr, wx, wy, std::max(3.0, (w - 8) / cols - 3), 7);
      setColor(cr, on ? pal::kWindowLit : shade(pal::kWindowDark, 1.2), 0.95);
      cairo_fill(cr);
    }
  }
}

// Horizontal places follow the frame's middle, but the houses use fixed heights with their feet
// near y 120, while the window sockets hang on h / 2. The sockets run from 20 above the middle to
// 40 below it, so they stay inside the town hall's wall (44 to 122) only for a frame height
// between 128 and 164.
void paintCityImage(cairo_t* cr, int w, int h, const CityLook& look) {
  const double cx = w / 2.0;
  const Rgb c = look.colour;
  softShadow(cr, cx + 4, 122, 66, 12, 0.35);
  if (look.lit) {
    cairo_arc(cr, cx, 76, 68, 0, 2 * kPi);
    // The gradient reaches zero alpha at radius 68, the radius of the disc being filled, so the
    // halo fades out without a visible rim.
    setRadialGradient(cr, cx, 76, 10, 68, {{0.0, Color{1, 0.92, 0.5, 0.75}}, {1.0, Color{1, 0.92, 0.5, 0}}});
    cairo_fill(cr);
  }
  if (look.hover) {
    // Glass towers with domes and an antenna.
    for (int side = -1; side <= 1; side += 2) {
      // The side towers reach inwards to 30 from the middle, 2 under the main tower's edge at 32.
      // The main tower is painted after them and hides that overlap.
      const double x = cx + side * 44;
      // On the right the factor is 4, so the remainder is 0 and the top stays at 54. On the left
      // the factor is 2: an odd variety gives 66, an even one 54.
      const double top = 54 + ((look.variety * (side + 3)) % 4) * 6;
      roundedRectPath(cr, x - 14, top, 28, 120 - top, 12);
      fillVertical(cr, shade(c, 1.45), shade(c, 0.95), top, 120);
      strokeOutline(cr, 2);
      ellipsePath(cr, x, top, 14, 8);
      setColor(cr, pal::kFutuGlow, look.lit ? 0.95 : 0.55);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.5);
      // Slits are added every 11 until they would start at 116 or lower, which keeps them above
      // the foot at 120. A top of 54 gives five slits, from 66 to 110; a top of 66 gives four.
      for (int r = 0; top + 12 + r * 11 < 116; ++r) {
        cairo_rectangle(cr, x - 9, top + 12 + r * 11, 18, 3);
        setColor(cr, look.lit ? pal::kFutuGlow : shade(pal::kWindowDark, 1.3));
        cairo_fill(cr);
      }
    }
    cairo_move_to(cr, cx, 8);
    cairo_line_to(cr, cx, 34);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, 8, 4, 0, 2 * kPi);
    setColor(cr, pal::kFutuAccent);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    // The main tower carries the ten windows the lights sit on.
    roundedRectPath(cr, cx - 32, 34, 64, 88, 18);
    fillVertical(cr, shade(c, 1.3), shade(c, 0.85), 34, 122);
    strokeOutline(cr, 2.5);
  } else {
    // Side buildings and a pitched-roof town hall in the middle.
    // Heights and sides change with the set, so neighbouring cities differ at a glance.
    const int v = look.variety;
    // The remainders keep the left house between 40 and 63 high and the right one between 44 and
    // 65. Variety 1 gives 53 and 51, variety 2 gives 42 and 58.
    const double tallLeft = 40 + (v * 13) % 24;
    const double tallRight = 44 + (v * 7) % 22;
    // Each house's top is worked out from its height so that all four stand on y 120. The outer
    // two come first, then the pale ones that overlap them, and the town hall last in front. Each
    // gets its own seed so that their dark windows do not line up.
    building(cr, cx - 66, 120 - tallLeft, 26, tallLeft, shade(c, 0.85), look.lit, v);
    building(cr, cx + 40, 120 - tallRight, 28, tallRight, shade(c, 0.9), look.lit, v + 1);
    building(cr, cx - 50, 88 + (v % 3) * 4, 22, 32 - (v % 3) * 4, hex(0xf2ede2), look.lit, v + 2);
    building(cr, cx + 30, 92 - (v % 2) * 6, 24, 28 + (v % 2) * 6, hex(0xf2ede2), look.lit, v + 3);
    cairo_move_to(cr, cx - 36, 44);
    cairo_line_to(cr, cx, 18);
    cairo_line_to(cr, cx + 36, 44);
    cairo_close_path(cr);
    fillVertical(cr, shade(c, 0.75), shade(c, 0.55), 18, 44);
    strokeOutline(cr, 2.5);
    cairo_rectangle(cr, cx - 31, 44, 62, 78);
    fillVertical(cr, shade(c, 1.2), c, 44, 122);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, cx, 33, 5, 0, 2 * kPi);
    setColor(cr, look.lit ? pal::kWindowLit : pal::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
  // Window sockets at the places of the ten lights (three rows of three and one below).
  const double cy = h / 2.0;
  // Columns are centred 17 apart and rows 14 apart, at 13 above the middle, 1 below and 15 below.
  // All ten sockets are gathered in one path, so a single fill and a single stroke serve them.
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      cairo_rectangle(cr, cx + (k - 1) * 17 - 6, cy + r * 14 - 13 - 7, 12, 14);
    }
  }
  // The tenth socket is centred 32 below the middle and is 2 wider and 2 higher than the others.
  cairo_rectangle(cr, cx - 7, cy + 32 - 8, 14, 16);
  setColor(cr, look.lit ? shade(pal::kWindowLit, 0.9) : pal::kWindowDark);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kOutline, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The colour number is used twice, for the wall colour and as the skyline's variety. A name ending
// in "on" is the lit picture; other endings give the dark one.
void paintCity(cairo_t* cr, int w, int h, std::string_view frame) {
  paintCityImage(cr, w, h, {setColour(colourNumber(frame)), endsWith(frame, "on"), false, colourNumber(frame)});
}

void paintHoverCity(cairo_t* cr, int w, int h, std::string_view frame) {
  paintCityImage(cr, w, h, {setColour(colourNumber(frame)), endsWith(frame, "on"), true, colourNumber(frame)});
}

// Only the width adapts to the frame; the vertical places are fixed, which is why the two callers
// ignore their height.
void signBoard(cairo_t* cr, int w, Rgb c, bool hover) {
  // The board's text line lies 16 below the frame's middle; posts hold it above the ground.
  const double top = 54;
  const double bottom = 112;
  for (double px : {w * 0.28, w * 0.72}) {
    // Posts run from 106 to 126. The board is painted later and covers their top 6, so they seem
    // to be fixed behind it.
    cairo_rectangle(cr, px - 4, bottom - 6, 8, 20);
    setColor(cr, hover ? hex(0x8d93a8) : pal::kWoodDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
  softShadow(cr, w / 2.0 + 3, 124, w * 0.4, 5, 0.3);
  // The hover world's board is rounder and darker, with a glowing rim instead of a painted one.
  const double radius = hover ? 14 : 10;
  roundedRectPath(cr, 3, top, w - 6, bottom - top, radius);
  fillVertical(cr, shade(c, hover ? 0.75 : 1.15), shade(c, hover ? 0.45 : 0.85), top, bottom);
  strokeOutline(cr, 2.5);
  // The rim is inset by 5 and its radius is 4 smaller than the board's, which keeps the two curves
  // nearly parallel: 10 within 14 for hover, 6 within 10 on the ground.
  roundedRectPath(cr, 8, top + 5, w - 16, bottom - top - 10, radius - 4);
  setColor(cr, hover ? pal::kFutuGlow : pal::kWhite, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (!hover) {
    for (double bx : {12.0, w - 12.0}) {
      cairo_arc(cr, bx, top + 9, 2, 0, 2 * kPi);
      setColor(cr, hex(0xd9dde3));
      cairo_fill(cr);
    }
  }
}

void paintCitySign(cairo_t* cr, int w, int, std::string_view frame) {
  signBoard(cr, w, setColour(colourNumber(frame)), false);
}

void paintHoverCitySign(cairo_t* cr, int w, int, std::string_view frame) {
  signBoard(cr, w, setColour(colourNumber(frame)), true);
}

void paintCityLight(cairo_t* cr, int w, int h, std::string_view frame) {
  const bool big = endsWith(frame, "big");
  const Rgb c = setColour(colourNumber(frame));
  // The big light fills its whole frame, while the small one leaves a clear border of 1 on every
  // side.
  const double inset = big ? 0 : 1;
  cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
  setColor(cr, shade(c, 0.6));
  cairo_fill(cr);
  // The pane starts 1.5 inside the darker rectangle painted before it, and what stays uncovered of
  // that rectangle serves as the light's rim.
  cairo_rectangle(cr, inset + 1.5, inset + 1.5, w - 2 * inset - 3, h - 2 * inset - 3);
  fillVertical(cr, hex(0xfffbe0), mix(pal::kWindowLit, c, 0.35), inset, h - inset);
  if (big) {
    starPath(cr, w / 2.0, h / 2.0, 5, 2.3, 5, 0);
    setColor(cr, shade(c, 0.8));
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, w / 2.0 - 0.5, inset + 1.5, 1, h - 2 * inset - 3);
    setColor(cr, shade(c, 0.7), 0.6);
    cairo_fill(cr);
  }
}

// Three states come from the end of the name: dark, "on", and "onflag" for lit with a flag. The
// layers go from back to front: frame, pane, glazing bar, reflection, curtains, sill, flag.
void paintLevelWindow(cairo_t* cr, int w, int h, std::string_view frame) {
  const Rgb c = setColour(colourNumber(frame));
  // "onflag" has to be named as well, because it does not end in "on" and a flagged window would
  // otherwise be painted dark.
  const bool on = endsWith(frame, "on") || endsWith(frame, "onflag");
  const bool flag = endsWith(frame, "onflag");
  // Frame, sill and the pane; the level's name sits over the upper part.
  roundedRectPath(cr, 2, 2, w - 4, h - 10, 12);
  fillVertical(cr, shade(c, 1.1), shade(c, 0.75), 2, h - 8);
  strokeOutline(cr, 2.5);
  roundedRectPath(cr, 12, 12, w - 24, h - 30, 6);
  if (on) {
    fillVertical(cr, hex(0xfff6c4), hex(0xffd45e), 12, h - 18);
  } else {
    fillVertical(cr, hex(0x4d6389), pal::kWindowDark, 12, h - 18);
  }
  strokeOutline(cr, 2);
  // The glazing bar and a reflection.
  cairo_rectangle(cr, w / 2.0 - 2, 12, 4, h - 30);
  setColor(cr, shade(c, 0.8));
  cairo_fill(cr);
  // A slanted band 14 wide at both ends, from the lower left to the upper right. It is fainter on
  // the dark pane, 0.12 against 0.35.
  cairo_move_to(cr, 22, h - 24);
  cairo_line_to(cr, 46, 16);
  cairo_line_to(cr, 60, 16);
  cairo_line_to(cr, 36, h - 24);
  cairo_close_path(cr);
  setColor(cr, pal::kWhite, on ? 0.35 : 0.12);
  cairo_fill(cr);
  if (on) {
    // Curtains tied back.
    for (int side = 0; side < 2; ++side) {
      // One curtain shape serves both sides: x0 is the pane's edge and dir points towards the
      // middle. The cloth is 22 wide at the top and 4 at the foot.
      const double x0 = side == 0 ? 12 : w - 12;
      const double dir = side == 0 ? 1 : -1;
      cairo_move_to(cr, x0, 12);
      cairo_line_to(cr, x0 + dir * 22, 12);
      cairo_curve_to(cr, x0 + dir * 10, 40, x0 + dir * 14, 60, x0 + dir * 4, h - 18);
      cairo_line_to(cr, x0, h - 18);
      cairo_close_path(cr);
      setColor(cr, shade(c, 1.2), 0.85);
      cairo_fill(cr);
    }
  }
  // The sill starts at h - 14 and the window frame ends at h - 8, so painting the sill afterwards
  // hides the frame's lower edge.
  roundedRectPath(cr, 0, h - 14, w, 12, 4);
  fillVertical(cr, hex(0xf4efe2), pal::kStone, h - 14, h - 2);
  strokeOutline(cr, 2);
  // Painted last so that the flag lies over the right curtain and the pane.
  if (flag) flagShape(cr, w - 30, 16, 34, 20, hex(0xe8473c));
}

void paintCityPanel(cairo_t* cr, int w, int h, std::string_view frame) {
  const Rgb c = setColour(colourNumber(frame));
  // A tall house front in the set's colour: a cornice for the name, window sockets where
  // the ten windows go, a pavement for the arrows.
  roundedRectPath(cr, 4, 30, w - 8, h - 34, 18);
  fillVertical(cr, shade(c, 1.1), shade(c, 0.85), 30, h);
  strokeOutline(cr, 3);
  // The wall's outline is traced again as a clip, because the brick lines and the pavement are
  // drawn straight across to the frame's edges. The clip has to be lifted before the cornice,
  // which is wider than the wall.
  cairo_save(cr);
  roundedRectPath(cr, 4, 30, w - 8, h - 34, 18);
  cairo_clip(cr);
  setColor(cr, shade(c, 0.78), 0.5);
  cairo_set_line_width(cr, 1.5);
  for (double y = 110; y < h - 60; y += 18) {
    cairo_move_to(cr, 4, y);
    cairo_line_to(cr, w - 4, y);
    // Every second course is shifted by 22, half a brick. At y 110 the division gives 6 and no
    // shift, at 128 it gives 7 and a shift, so the joints alternate.
    const double off = (static_cast<int>(y / 18) % 2) * 22;
    for (double x = 4 + off; x < w; x += 44) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 18);
    }
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, h - 62, w, 62);
  fillVertical(cr, hex(0xd9d4c8), hex(0xb9b2a4), h - 62, h);
  // Cairo would add the pavement joints to whatever path is still there, so the path is emptied
  // before they are collected and filled in one go.
  cairo_new_path(cr);
  setColor(cr, pal::kOutline, 0.25);
  for (double x = 30; x < w; x += 60) cairo_rectangle(cr, x, h - 62, 2, 62);
  cairo_fill(cr);
  cairo_restore(cr);
  // Cornice band.
  roundedRectPath(cr, 0, 4, w, 88, 16);
  fillVertical(cr, shade(c, 0.8), shade(c, 0.55), 4, 92);
  strokeOutline(cr, 3);
  roundedRectPath(cr, 10, 14, w - 20, 68, 10);
  setColor(cr, pal::kWhite, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Sixteen blocks share the width between margins of 12, each 6 narrower than its pitch. For a
  // panel 638 wide the pitch is about 38.4 and a block about 32.4.
  for (int i = 0; i < 16; ++i) {
    cairo_rectangle(cr, 12 + i * (w - 24) / 16.0, 92, (w - 24) / 16.0 - 6, 10);
  }
  setColor(cr, shade(c, 0.6));
  cairo_fill(cr);
  // Sockets behind the windows: three rows of three, and the tenth below the middle. The
  // middle row stands 48 above the panel's centre, where the set view puts its windows.
  const double xs[] = {133, 319, 505};
  // Rows are centred at 192, 342, 492 and 642. The column centres are 186 apart around 319, so
  // these fixed numbers suit a panel 638 wide. A socket is 176 by 132, which leaves 10 between
  // neighbours.
  const double row0 = 192;
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 3; ++k) {
      // The fourth row keeps only its middle place, which makes nine sockets plus one.
      if (r == 3 && k != 1) continue;
      roundedRectPath(cr, xs[k] - 88, row0 + r * 150 - 64, 176, 132, 16);
      setColor(cr, shade(c, 0.6), 0.7);
      cairo_fill(cr);
    }
  }
  // Stone sills under the sockets and pilasters at the corners of the house.
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      // A sill begins at 66 below the row's centre, 2 above the socket's lower edge at 68, so no
      // wall shows between them. Only the three full rows get sills.
      roundedRectPath(cr, xs[k] - 94, row0 + r * 150 + 66, 188, 9, 3);
      fillVertical(cr, hex(0xf4efe2), pal::kStone, row0 + r * 150 + 66, row0 + r * 150 + 75);
      strokeOutline(cr, 1.5);
    }
  }
  for (double px : {6.0, w - 26.0}) {
    // The height h - 164 makes the pilaster run from 102, where the cornice's blocks end, to h -
    // 62, where the pavement begins.
    cairo_rectangle(cr, px, 102, 20, h - 164);
    fillVertical(cr, shade(c, 1.25), shade(c, 1.0), 102, h - 62);
    strokeOutline(cr, 1.5, 0.5);
  }
  // Lamps beside the tenth window.
  for (double lx : {190.0, 448.0}) {
    cairo_rectangle(cr, lx - 3, row0 + 400, 6, 40);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
    // The globe is painted after its post and covers the post's upper end. The two lamps stand 129
    // to either side of the middle at 319.
    cairo_arc(cr, lx, row0 + 396, 11, 0, 2 * kPi);
    setColor(cr, pal::kWindowLit);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
  }
}

void paintNavigation(cairo_t* cr, int w, int h, std::string_view frame) {
  const Rgb c = setColour(colourNumber(frame));
  const double r = w * 0.42;
  // The spare height is split evenly for an edge of 0.2 r, but the edge drawn is 0.16 r, so
  // slightly more room stays below. In a 100 by 100 frame r is 42 and the top is 3.8.
  const ButtonFace f = roundButton(cr, w / 2.0, (h - 2 * r - r * 0.2) / 2, r, r * 0.16, c, ButtonState::Active);
  if (endsWith(frame, "left")) {
    iconArrow(cr, f, kPi);
  } else if (endsWith(frame, "right")) {
    iconArrow(cr, f, 0);
  } else {
    // A name ending in neither "left" nor "right" gets the closing cross, so a misspelt arrow
    // frame shows up as a cross.
    iconClose(cr, f);
  }
}

struct MedalLook {
  Rgb ring;
  // Set for the four metal ranks: it widens the ring from 4 to 6 and adds the star badge at the
  // lower right.
  bool medal = false;
};

// A selector is only a ring with pointers and returns early, leaving its middle clear. For the
// other names the look is chosen by prefix, then disc, island, ring and badge are painted in that
// order.
void paintIslandIcon(cairo_t* cr, int w, int h, std::string_view frame) {
  const bool futu = endsWith(frame, "Futu");
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  const double r = w * 0.4;
  if (startsWith(frame, "islandSelector")) {
    const Rgb c = frame == "islandSelectorHome" ? hex(0xffffff) : hex(0xffd84a);
    // The same circle is stroked twice, 9 wide in the outline colour and then 5 wide in the ring's
    // colour, which leaves a dark rim of 2 on both sides.
    cairo_arc(cr, cx, cy, r + 3, 0, 2 * kPi);
    setColor(cr, pal::kOutline, 0.8);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r + 3, 0, 2 * kPi);
    setColor(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2 - kPi / 2;
      cairo_save(cr);
      cairo_translate(cr, cx + (r + 4) * std::cos(a), cy + (r + 4) * std::sin(a));
      // The four pointers sit at top, right, bottom and left. The extra quarter turn makes the
      // triangle's tip face the centre: at the top the angle is -90 degrees, the turn is 0 and the
      // tip points down.
      cairo_rotate(cr, a + kPi / 2);
      cairo_move_to(cr, -6, -6);
      cairo_line_to(cr, 6, -6);
      cairo_line_to(cr, 0, 3);
      cairo_close_path(cr);
      setColor(cr, c);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.5);
      cairo_restore(cr);
    }
    return;
  }
  const bool inactive = startsWith(frame, "islandInactive");
  MedalLook look{hex(0xffffff), false};
  if (startsWith(frame, "islandBronze")) look = {pal::kBronze, true};
  if (startsWith(frame, "islandSilver")) look = {pal::kSilver, true};
  if (startsWith(frame, "islandGold")) look = {pal::kGold, true};
  if (startsWith(frame, "islandDiamond")) look = {pal::kDiamond, true};
  if (inactive) look.ring = hex(0x9aa3ad);
  // Sea disc, island and its ring.
  cairo_arc(cr, cx, cy + 2, r, 0, 2 * kPi);
  setColor(cr, pal::kOutline, 0.35);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  const Rgb sea = futu ? hex(0x4b4f8f) : pal::kSea;
  fillVertical(cr, shade(inactive ? grey(sea) : sea, 1.2), inactive ? grey(sea) : sea, cy - r, cy + r);
  const Rgb land = futu ? pal::kFutuGrass : pal::kGrass;
  const Rgb beach = futu ? hex(0xd8d2f0) : pal::kSand;
  if (frame == "islandHome") {
    ellipsePath(cr, cx, cy + 6, r * 0.78, r * 0.5);
    setColor(cr, beach);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy + 4, r * 0.68, r * 0.42);
    setColor(cr, land);
    cairo_fill(cr);
    // The headquarters: a little tower of coloured floors.
    const Rgb floors[] = {pal::kRed, pal::kGreen, pal::kBlue};
    for (int i = 0; i < 3; ++i) {
      // Floors are stacked upwards from cy + 4 with tops at cy - 5, cy - 14 and cy - 23, and the
      // last one is where the roof's base lies. A change in floor height has to move the roof too.
      cairo_rectangle(cr, cx - 10, cy + 4 - (i + 1) * 9, 20, 9);
      setColor(cr, floors[i]);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.5);
    }
    cairo_move_to(cr, cx - 13, cy - 23);
    cairo_line_to(cr, cx, cy - 31);
    cairo_line_to(cr, cx + 13, cy - 23);
    cairo_close_path(cr);
    setColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  } else {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 3);
    cairo_move_to(cr, -r * 0.72, 0);
    cairo_curve_to(cr, -r * 0.7, -r * 0.5, -r * 0.2, -r * 0.6, r * 0.1, -r * 0.5);
    cairo_curve_to(cr, r * 0.5, -r * 0.55, r * 0.78, -r * 0.2, r * 0.7, r * 0.1);
    cairo_curve_to(cr, r * 0.62, r * 0.45, r * 0.1, r * 0.5, -r * 0.25, r * 0.42);
    cairo_curve_to(cr, -r * 0.6, r * 0.38, -r * 0.74, r * 0.2, -r * 0.72, 0);
    cairo_close_path(cr);
    // cairo_stroke empties the path, so a copy is kept for the fill that follows. The copy belongs
    // to this function and has to be destroyed here.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, inactive ? grey(beach) : beach);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, inactive ? grey(land) : land);
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
    // Two trees and a hut.
    tree(cr, cx - 10, cy + 2, 18, inactive ? grey(pal::kGrassDark) : (futu ? pal::kFutuGrassDark : pal::kGrassDark));
    cairo_rectangle(cr, cx + 2, cy - 4, 12, 9);
    setColor(cr, inactive ? hex(0xc0c4ca) : pal::kRed);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setColor(cr, look.ring);
  cairo_set_line_width(cr, look.medal ? 6 : 4);
  cairo_stroke_preserve(cr);
  strokeOutline(cr, 1.5);
  if (inactive) {
    // A small padlock: the island's cities are all locked.
    const double lx = cx + r * 0.55;
    const double ly = cy + r * 0.5;
    // The negative direction takes the arc from right to left over the top, which gives the raised
    // hoop. The body is painted next and covers its ends.
    cairo_arc_negative(cr, lx, ly - 4, 5, 0, kPi);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRectPath(cr, lx - 8, ly - 4, 16, 13, 3);
    setColor(cr, pal::kGold);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
  if (look.medal) {
    // The badge takes nearly the same place as the padlock. They cannot meet, because a name has
    // one prefix and the inactive look carries no medal.
    const double mx = cx + r * 0.62;
    const double my = cy + r * 0.58;
    cairo_arc(cr, mx, my, 11, 0, 2 * kPi);
    fillVertical(cr, shade(look.ring, 1.35), look.ring, my - 11, my + 11);
    strokeOutline(cr, 2);
    starPath(cr, mx, my, 7, 3.2, 5, 0);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
}

void paintCloud(cairo_t* cr, int w, int h, std::string_view frame) {
  // Names other than "cloud1" and "cloud2" fall through to the third shape.
  const int variant = frame == "cloud1" ? 0 : frame == "cloud2" ? 1 : 2;
  // The outer puffs reach 0.58 of the shape's width from its middle: 0.8 keeps them inside the
  // picture, so no cloud shows a cut edge.
  cloudShape(cr, w / 2.0, h / 2.0, w * 0.8, h * 0.6, variant);
}

// Seamless waves: every period divides the tile's width.
void waveLines(cairo_t* cr, double w, double y0, double y1, double step, double alpha) {
  setColor(cr, pal::kWhite, alpha);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int row = 0;
  for (double y = y0; y < y1; y += step, ++row) {
    const double shift = (row % 2) * w / 8;
    for (int k = 0; k < 4; ++k) {
      // Each crest is 24 long and drawn a second time one tile to the left, so one that runs over
      // the right edge comes in again at the left. With w 256, the last crest of row 1 starts at
      // 241 and ends at 265; its copy runs from -15 to 9.
      const double x = std::fmod(shift + k * w / 4 + row * 17, w);
      for (double dx : {0.0, -w}) {
        cairo_move_to(cr, x + dx, y);
        cairo_curve_to(cr, x + dx + 8, y - 5, x + dx + 16, y - 5, x + dx + 24, y);
      }
    }
    cairo_stroke(cr);
  }
  // The line cap stays set in the context, so Cairo's default is put back for whoever draws next.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void paintOceanStrip(cairo_t* cr, int w, int h, std::string_view frame) {
  // Deeper water towards the screen's edge, clear towards the middle where the islands are.
  const bool up = frame == "oceanup";
  cairo_rectangle(cr, 0, 0, w, h);
  // Clear a little before the inner edge, so no faint line shows against the background.
  setLinearGradient(cr, 0, up ? 0 : h, 0, up ? h : 0,
                    {{0.0, palette::kWaterDeep},
                     {0.55, palette::kWater.withAlpha(0.6)},
                     {0.97, palette::kWater.withAlpha(0)}});
  cairo_fill(cr);
  if (up) {
    // Crests stay in the deeper, outer part of the strip. With h 200 the upper strip has rows at
    // 24, 60 and 96, the lower one at 100, 136 and 172.
    waveLines(cr, w, 24, h * 0.55, 36, 0.35);
  } else {
    waveLines(cr, w, h * 0.5, h - 10, 36, 0.35);
  }
}

void paintBackground(cairo_t* cr, int w, int h, std::string_view) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, hex(0x56b8e2), hex(0x3a9ed3), 0, h);
  cairo_new_path(cr);
  // Sparse glints, placed on a fixed grid so the picture is the same on every build.
  setColor(cr, pal::kWhite, 0.22);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 60; ++i) {
    // Large steps wrapped by the picture's size scatter the glints without a random source. In a
    // 1024 by 768 picture glint 8 lands at x 101, y 281. They share one stroke, so crossing glints
    // do not get brighter.
    const double x = std::fmod(i * 137.0 + (i % 7) * 29.0, w);
    const double y = std::fmod(i * 211.0 + (i % 5) * 43.0, h);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 7, y - 4, x + 14, y - 4, x + 20, y);
  }
  cairo_stroke(cr);
}

void paintTitleSky(cairo_t* cr, int w, int h, std::string_view) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, hex(0x5fb6ec), hex(0xd7f0ff), 0, h);
  cairo_new_path(cr);
  // Soft streaks of high cloud, each drawn again one tile to the left so the wrap is clean.
  for (int i = 0; i < 5; ++i) {
    const double y = 40 + i * 38;
    // The streak's start is wrapped into the tile, but its length is not. In a tile 256 wide the
    // third streak runs from 214 to 306, and its copy from -42 to 50 supplies the missing end.
    const double x = std::fmod(i * 97.0 + 20, w);
    const double len = 120 - i * 14;
    for (double dx : {0.0, -static_cast<double>(w)}) {
      ellipsePath(cr, x + dx + len / 2, y, len / 2, 5 + (i % 2) * 2);
      setColor(cr, pal::kWhite, 0.35 + 0.05 * (i % 3));
      cairo_fill(cr);
      ellipsePath(cr, x + dx + len * 0.4, y - 3, len * 0.25, 4);
      setColor(cr, pal::kWhite, 0.35);
      cairo_fill(cr);
    }
  }
  // A haze along the horizon where the sky meets the sea.
  cairo_rectangle(cr, 0, h - 40, w, 40);
  setLinearGradient(cr, 0, h - 40, 0, h, {{0.0, Color{1, 1, 1, 0}}, {1.0, Color{1, 1, 1, 0.55}}});
  cairo_fill(cr);
}

void paintTitleRoad(cairo_t* cr, int w, int h, std::string_view) {
  // The land strip the title truck drives along: far verge, road, near verge, beach.
  const double top = 96;
  const double roadTop = 198;
  const double roadBottom = 292;
  const double landBottom = 452;
  cairo_move_to(cr, 0, top + 20);
  for (int i = 0; i <= 16; ++i) {
    const double x = w * i / 16.0;
    // The two sines repeat every 8 and every 4 steps, so over 16 steps both come back to zero. The
    // edge stands at 116 on both sides of the tile and the seam cannot be seen.
    cairo_line_to(cr, x, top + 20 - 14 * std::sin(i * 2 * kPi / 8) - 8 * std::sin(i * 2 * kPi / 4));
  }
  cairo_line_to(cr, w, landBottom);
  cairo_line_to(cr, 0, landBottom);
  cairo_close_path(cr);
  // The land's outline is filled twice, the first time moved down by 14, and each fill empties the
  // path. The copy is owned here and is freed after its second use.
  cairo_path_t* land = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 14);
  cairo_append_path(cr, land);
  setColor(cr, pal::kSand);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, land);
  fillVertical(cr, pal::kGrassLight, pal::kGrass, top, landBottom);
  cairo_new_path(cr);
  cairo_path_destroy(land);
  // The shore below the near verge, into the sea that the background shows.
  cairo_rectangle(cr, 0, landBottom, w, 26);
  fillVertical(cr, pal::kSand, pal::kSandDark, landBottom, landBottom + 26);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, landBottom + 26, w, 12);
  setColor(cr, pal::kWhite, 0.5);
  cairo_fill(cr);
  // Kerbs and asphalt.
  cairo_rectangle(cr, 0, roadTop - 8, w, roadBottom - roadTop + 16);
  setColor(cr, hex(0xdcd6c8));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, roadTop, w, roadBottom - roadTop);
  fillVertical(cr, pal::kAsphalt, pal::kAsphaltDark, roadTop, roadBottom);
  cairo_new_path(cr);
  setColor(cr, pal::kMarking);
  cairo_rectangle(cr, 0, roadTop + 6, w, 3);
  cairo_rectangle(cr, 0, roadBottom - 9, w, 3);
  // Dashes 32 long repeat every 64 and start at 16, so a tile whose width is a multiple of 64 has
  // half a gap at each edge and joins cleanly.
  for (double x = 16; x < w; x += 64) cairo_rectangle(cr, x, (roadTop + roadBottom) / 2 - 3, 32, 6);
  cairo_fill(cr);
  // Tufts, flowers and kerb stripes, all at positions that repeat with the tile.
  for (int i = 0; i < 12; ++i) {
    const double x = std::fmod(i * 43.0 + 11, w);
    // Even tufts grow on the far verge at y 168, 150 or 132, odd ones on the near verge at 348 or
    // 400, so none lands on the road.
    const double y = i % 2 == 0 ? roadTop - 30 - (i % 3) * 18 : roadBottom + 30 + (i % 4) * 26;
    setColor(cr, pal::kGrassDark, 0.7);
    tuftPath(cr, x, y, {-5, -2, 8, 0, 3, 9, 6});
    cairo_fill(cr);
    if (i % 3 == 0) {
      cairo_arc(cr, x + 14, y - 4, 3, 0, 2 * kPi);
      setColor(cr, i % 2 == 0 ? pal::kWhite : pal::kYellow);
      cairo_fill(cr);
    }
  }
  setColor(cr, hex(0xb7b0a2));
  for (double x = 0; x < w; x += 32) {
    // The near kerb's stripes are shifted by half a period against the far kerb's. The period is
    // 32, so the tile's width has to be a multiple of that.
    cairo_rectangle(cr, x, roadTop - 8, 16, 8);
    cairo_rectangle(cr, x + 16, roadBottom, 16, 8);
  }
  cairo_fill(cr);
  (void)h;
}

void paintLogo(cairo_t* cr, int w, int h, std::string_view) {
  // The name in round letters, each in a set colour, riding on a road with a truck.
  const double cx = w / 2.0;
  roundedRectPath(cr, 34, 210, w - 68, 56, 28);
  setColor(cr, pal::kOutline);
  cairo_fill(cr);
  roundedRectPath(cr, 40, 216, w - 80, 44, 22);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  setColor(cr, pal::kMarking);
  for (double x = 70; x < w - 80; x += 44) cairo_rectangle(cr, x, 236, 24, 5);
  cairo_fill(cr);
  // The same word is written out in the two measuring calls below, and its seven letters index the
  // seven colours. Changing it means changing all of these together.
  const std::string_view word = "Zembrio";
  cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 150);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "Zembrio", &ext);
  // As large as the picture allows with room for the outline.
  const double size = 150 * std::min(1.0, (w - 64) / ext.x_advance);
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, "Zembrio", &ext);
  double x = cx - ext.x_advance / 2;
  const Rgb letters[] = {setColour(1), setColour(5), setColour(3), setColour(2),
                         setColour(7), setColour(4), setColour(6)};
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::string ch(1, word[i]);
    cairo_text_extents_t le;
    cairo_text_extents(cr, ch.c_str(), &le);
    const double lift = (i % 2 == 0) ? 0 : -8;
    const double baseline = 178 + lift;
    cairo_save(cr);
    // The origin moves to the middle of the letter on its baseline, so the small tilt turns each
    // letter about its own foot and does not disturb the next one's place.
    cairo_translate(cr, x + le.x_advance / 2, baseline);
    cairo_rotate(cr, (i % 2 == 0 ? -0.04 : 0.05));
    // Three passes from back to front: a dark copy 8 lower with the widest outline, then a white
    // halo, then the letter with a thin dark line.
    outlinedText(cr, ch, 0, 8, size, pal::kOutline, pal::kOutline, 26);
    outlinedText(cr, ch, 0, 0, size, letters[i], pal::kWhite, 14);
    outlinedText(cr, ch, 0, 0, size, letters[i], pal::kOutline, 5);
    // A highlight on the upper half of the letter.
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Font and size are set again here, because the clip below has to match the letter just
    // painted whatever outlinedText left in the context.
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, -le.x_advance / 2, 0);
    cairo_text_path(cr, ch.c_str());
    cairo_clip(cr);
    // The clip is the letter itself, so this wide rectangle only brightens the glyph. It covers
    // from one font size above the baseline down to 0.58 of it.
    cairo_rectangle(cr, -le.x_advance, -size, le.x_advance * 2, size * 0.42);
    setColor(cr, pal::kWhite, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    x += le.x_advance;
  }
  sideTruck(cr, w - 150, 252, 96, pal::kRed);
  crate(cr, w - 146, 200, 22, pal::kYellow);
  (void)h;
}

void paintTitleSign(cairo_t* cr, int w, int h, std::string_view frame) {
  // A road-sign panel: the level's title is lettered over it by the game.
  const Rgb c = setColour(colourNumber(frame));
  roundedRectPath(cr, 4, 6, w - 8, h - 8, 18);
  // The same plate shape 4 lower, painted first, so only a strip of shadow shows under the sign.
  setColor(cr, pal::kOutline, 0.35);
  cairo_fill(cr);
  roundedRectPath(cr, 4, 2, w - 8, h - 8, 18);
  fillVertical(cr, shade(c, 1.15), shade(c, 0.85), 2, h - 6);
  strokeOutline(cr, 3);
  roundedRectPath(cr, 11, 9, w - 22, h - 22, 12);
  setColor(cr, pal::kWhite, 0.9);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 20, 14);
  cairo_line_to(cr, w - 20, 14);
  cairo_line_to(cr, w - 20, h * 0.38);
  cairo_curve_to(cr, w * 0.6, h * 0.3, w * 0.4, h * 0.5, 20, h * 0.42);
  cairo_close_path(cr);
  setColor(cr, pal::kWhite, 0.14);
  cairo_fill(cr);
  for (double bx : {22.0, w - 22.0}) {
    cairo_arc(cr, bx, h / 2.0 - 2, 3, 0, 2 * kPi);
    setColor(cr, hex(0xd9dde3));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1);
  }
}

// The keys are the outside names of the painters, so renaming one breaks whoever asks for it,
// while the function names are private to this namespace.
constexpr UiPainter kPainters[] = {
    {"menu.island", paintIsland},
    {"menu.title_sign", paintTitleSign},
    {"menu.city", paintCity},
    {"menu.hover_city", paintHoverCity},
    {"menu.city_sign", paintCitySign},
    {"menu.hover_city_sign", paintHoverCitySign},
    {"menu.city_light", paintCityLight},
    {"menu.level_window", paintLevelWindow},
    {"menu.city_panel", paintCityPanel},
    {"menu.navigation", paintNavigation},
    {"menu.island_icon", paintIslandIcon},
    {"menu.cloud", paintCloud},
    {"menu.ocean_strip", paintOceanStrip},
    {"menu.background", paintBackground},
    {"menu.title_sky", paintTitleSky},
    {"menu.title_road", paintTitleRoad},
    {"menu.logo", paintLogo},
};

}  // namespace

// The span only points at the table. The table is a constant with static lifetime, so the view
// stays valid for the whole run.
std::span<const UiPainter> menuPainters() { return kPainters; }

}  // namespace zembrio::assetgen::ui
