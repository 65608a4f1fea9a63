// Headquarters art: the island, the growing building with its silos and shadows, the
// helicopter and its pad, the late landmarks, the billboard and statue, and the fireworks
// particles (white on clear: the game tints them and adds them to the picture).
#include <cmath>
#include <string>

#include "paint_ui_island.h"
#include "paint_ui_kit.h"
#include "paint_ui_painters.h"

namespace zembrio::assetgen::ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The last digit of a frame name ("castle3" gives 3).
int stepOf(std::string_view name) {
  // Scans from the end and stops at the first digit met, so "landingpadshadow2" gives 2 and a name
  // ending in "12" also gives 2. A name with no digit counts as step 1, which is what
  // "helicopterstopped" gets.
  for (auto it = name.rbegin(); it != name.rend(); ++it) {
    if (*it >= '0' && *it <= '9') return *it - '0';
  }
  return 1;
}

// The arguments give the inner paving; the pale kerb is added 4 outside it on each side. A yard of
// 270 by 130 at (282, 318) therefore covers 278 to 556 across and 314 to 452 down.
void paved(cairo_t* cr, double x, double y, double w, double h, double r) {
  roundedRectPath(cr, x - 4, y - 4, w + 8, h + 8, r + 4);
  setColor(cr, hex(0xdcd6c8));
  cairo_fill(cr);
  roundedRectPath(cr, x, y, w, h, r);
  setColor(cr, hex(0xc9c2b3));
  cairo_fill(cr);
  // The clip keeps the square grid from running over the rounded corners. It has to be undone
  // before returning, or whatever the caller paints next would be cut to this shape.
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, r);
  cairo_clip(cr);
  setColor(cr, hex(0xb5ad9c), 0.7);
  cairo_set_line_width(cr, 1);
  for (double gx = x; gx < x + w; gx += 16) {
    cairo_move_to(cr, gx, y);
    cairo_line_to(cr, gx, y + h);
  }
  for (double gy = y; gy < y + h; gy += 16) {
    cairo_move_to(cr, x, gy);
    cairo_line_to(cr, x + w, gy);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintHqIsland(cairo_t* cr, int w, int h, std::string_view) {
  // The island stands where a menu page stands, so the road leaves the screen on the right
  // at the height of the menu's road and meets the bridge tiles beyond.
  const double top = h / 2.0 - 240;
  // The shift applies to the page alone. After the restore, drawing is back in frame coordinates,
  // which is why top is added by hand to the road's edges below.
  cairo_save(cr);
  cairo_translate(cr, 0, top);
  paintIslandPage(cr, IslandCorners{1, 2, 2, 1}, IslandStyle::Ground, IslandOptions{false, true, 240});
  cairo_restore(cr);
  const double roadTop = top + kRoadTop;
  const double roadBottom = top + kRoadBottom;
  // Parking lot with five bays, one per truck row (66 apart around the road).
  const double lotX = 112;
  const double lotW = 150;
  // The lot is laid out around y0, so moving this one value moves the border, the asphalt and the
  // bay lines together. The border box is 6 larger than the asphalt on each side.
  const double y0 = h / 2.0 - 8;
  roundedRectPath(cr, lotX - 6, y0 - 172, lotW + 12, 344, 18);
  setColor(cr, hex(0xdcd6c8));
  cairo_fill(cr);
  roundedRectPath(cr, lotX, y0 - 166, lotW, 332, 14);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  setColor(cr, pal::kMarking);
  // Five bays need six lines, hence the <=. They run from y0 - 165 to y0 + 165 in steps of 66, and
  // each stops 32 short of the lot's right side to leave a driving lane.
  for (int i = 0; i <= 5; ++i) {
    const double y = y0 - 165 + i * 66;
    cairo_rectangle(cr, lotX + 8, y, lotW - 40, 3);
  }
  cairo_fill(cr);
  // The road into the lot.
  cairo_rectangle(cr, lotX + lotW - 10, roadTop - 6, 60, roadBottom - roadTop + 12);
  setColor(cr, hex(0xdcd6c8));
  cairo_fill(cr);
  cairo_rectangle(cr, lotX + lotW - 12, roadTop, 70, roadBottom - roadTop);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  // The yard the building, silos and bank stand on, and the path down to the statue.
  paved(cr, 282, 318, 270, 130, 22);
  paved(cr, 356, roadBottom + 4, 56, 76, 10);
  // A lawn edge of hedges along the top of the yard.
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, 300 + i * 29, 314, 11, 0, 2 * kPi);
  }
  setColor(cr, pal::kGrassDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5, 0.5);
  // Trees on the lawns the company leaves free (clear of the pad, pond and landmarks).
  struct Spot {
    double x, y, size;
  };
  const Spot trees[] = {{300, 660, 54}, {336, 704, 44}, {468, 688, 50}, {640, 700, 46}, {716, 664, 40},
                        {64, 372, 40},  {66, 640, 46}};
  // The colour follows from the position: an even x such as 300 gives the dark grass colour, an
  // odd one the plain grass colour. Moving a tree sideways by one can therefore change its colour.
  for (const Spot& t : trees) tree(cr, t.x, t.y, t.size, (static_cast<int>(t.x) % 2 == 0) ? pal::kGrassDark : pal::kGrass);
  (void)w;
}

// Matches on how the name starts, so the rest of a building frame's name can carry its other
// traits. A name with none of the four colours gets the pale grey.
Rgb floorColour(std::string_view name) {
  if (startsWith(name, "red")) return pal::kRed;
  if (startsWith(name, "green")) return pal::kGreen;
  if (startsWith(name, "blue")) return pal::kBlue;
  if (startsWith(name, "yellow")) return pal::kYellow;
  return hex(0xe9edf2);
}

void paintBuilding(cairo_t* cr, int w, int, std::string_view frame) {
  // One storey: a front wall 23 high (the step between storeys) under a top face that the
  // next storey or the roof covers.
  const double x0 = 6;
  const double x1 = w - 6;
  const double faceTop = 18;
  const double wallTop = 41;
  const double wallBottom = 64;
  // Roof frames are finished here and return before any storey is drawn, so the colour and window
  // rules further down do not apply to them.
  if (startsWith(frame, "ceiling")) {
    const bool second = frame == "ceiling2";
    cairo_rectangle(cr, x0 - 3, 34, x1 - x0 + 6, 8);
    setColor(cr, hex(0x8e96a3));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    cairo_rectangle(cr, x0 - 3, 14, x1 - x0 + 6, 20);
    fillVertical(cr, hex(0xd9dee6), hex(0xb7bfcb), 14, 34);
    strokeOutline(cr, 1.5);
    // The railing is one path: posts 2 wide at every 8 and a thin bar across their tops. The posts
    // reach from 10 to 16, so their feet overlap the roof slab that starts at 14.
    setColor(cr, hex(0x8e96a3));
    for (double x = x0; x < x1; x += 8) cairo_rectangle(cr, x, 10, 2, 6);
    cairo_rectangle(cr, x0 - 3, 9, x1 - x0 + 6, 2);
    cairo_fill(cr);
    if (second) {
      // A rooftop lounge: a glass dome, an antenna and the company flag.
      ellipsePath(cr, w / 2.0, 24, 14, 8);
      setColor(cr, pal::kDiamond, 0.9);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.5);
      // The mast ends at y 2 and its red tip has radius 2, so the tip just touches the top of the
      // frame. There is no room to make either taller.
      cairo_move_to(cr, x0 + 6, 26);
      cairo_line_to(cr, x0 + 6, 2);
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_arc(cr, x0 + 6, 2, 2, 0, 2 * kPi);
      setColor(cr, pal::kRed);
      cairo_fill(cr);
      flagShape(cr, x1 - 8, 2, 22, 12, pal::kRed);
    }
    return;
  }
  // The name is read in three parts: the colour from its start, "base" from anywhere, and the lit
  // state from its end. A diamond storey counts as lit too.
  const Rgb c = floorColour(frame);
  const bool base = frame.find("base") != std::string_view::npos;
  const bool lit = endsWith(frame, "on") || endsWith(frame, "diamond");
  const bool diamond = endsWith(frame, "diamond");
  // The top face is 23 deep (18 to 41), the same as the wall below it (41 to 64). Changing one of
  // these heights alone would break the match between stacked storeys.
  cairo_rectangle(cr, x0, faceTop, x1 - x0, wallTop - faceTop);
  setColor(cr, shade(c, 1.25));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  cairo_rectangle(cr, x0, wallTop, x1 - x0, wallBottom - wallTop);
  fillVertical(cr, shade(c, 1.05), shade(c, 0.85), wallTop, wallBottom);
  strokeOutline(cr, 1.5);
  // A darker strip 3 high marks the edge where the top face turns down into the wall.
  cairo_rectangle(cr, x0, wallTop, x1 - x0, 3);
  setColor(cr, shade(c, 0.65));
  cairo_fill(cr);
  // The windows use fixed positions and not a share of w: they start at 10 and the last ends at
  // 59.4. A change of frame width needs a new spacing here.
  for (int i = 0; i < 5; ++i) {
    const double wx = x0 + 4 + i * 10.6;
    // On the ground floor the middle window, starting at 31.2, makes way for the door.
    if (base && i == 2) continue;
    roundedRectPath(cr, wx, wallTop + 6, 7, 12, 1.5);
    setColor(cr, lit ? pal::kWindowLit : pal::kWindowDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1, 0.7);
  }
  if (base) {
    roundedRectPath(cr, w / 2.0 - 6, wallTop + 5, 12, wallBottom - wallTop - 5, 2);
    setColor(cr, lit ? hex(0x9fd6ff) : pal::kWindowDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2);
    // The plinth lies below the wall, from 64 to 69, and sticks out 2 at each side, so the ground
    // floor is drawn lower in its frame than the other storeys.
    cairo_rectangle(cr, x0 - 2, wallBottom, x1 - x0 + 4, 5);
    setColor(cr, pal::kStoneDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2);
  }
  if (diamond) {
    // The finished top storey carries the company's diamond.
    const double cx = w / 2.0;
    // The middle of the top face is 29.5, so the diamond spans 20.5 to 38.5 and stays inside the
    // face's 18 to 41.
    const double cy = (faceTop + wallTop) / 2;
    cairo_move_to(cr, cx, cy - 9);
    cairo_line_to(cr, cx + 9, cy);
    cairo_line_to(cr, cx, cy + 9);
    cairo_line_to(cr, cx - 9, cy);
    cairo_close_path(cr);
    fillVertical(cr, hex(0xe6fbff), pal::kDiamond, cy - 9, cy + 9);
    strokeOutline(cr, 1.5);
  }
}

void paintBuildingShadow(cairo_t* cr, int w, int h, std::string_view frame) {
  // The building's foot is just above this frame; a taller building throws a longer shadow.
  const double len = std::min(h - 2.0, 8.0 + 8.0 * stepOf(frame));
  cairo_move_to(cr, 6, 0);
  cairo_line_to(cr, w - 6, 0);
  // The far edge slides right, the left corner more than the right, so the shadow leans and
  // narrows. At length 24 the right corner moves 4.8 and the left 13.2.
  cairo_line_to(cr, w - 6 + len * 0.2, len);
  cairo_line_to(cr, 6 + len * 0.55, len);
  cairo_close_path(cr);
  setLinearGradient(cr, 0, 0, 0, len, {{0.0, Color{0, 0, 0, 0.35}}, {1.0, Color{0, 0, 0, 0.12}}});
  cairo_fill(cr);
}

void paintSilo(cairo_t* cr, int w, int h, std::string_view frame) {
  const bool noShadow = startsWith(frame, "noshadow");
  // "noshadow" has 8 letters, so dropping 8 leaves the colour name at the front, where it stands
  // in frames that do have a shadow.
  const std::string_view colourName = noShadow ? frame.substr(8) : frame;
  const Rgb c = vehicleColour(colourName);
  const bool full = endsWith(frame, "phase2");
  // The opening is where the crates fall in: right of the middle, at (w/2 + 11, h/2 - 9).
  const double cx = w / 2.0 + 9;
  // The radius and the top are fixed while the bottom follows h, so a taller frame gives a taller
  // silo of the same width.
  const double rx = 22;
  const double top = 30;
  const double bottom = h - 16;
  if (!noShadow) softShadow(cr, cx - 6, bottom + 4, rx + 8, 8, 0.4);
  cairo_rectangle(cr, cx - rx, top, 2 * rx, bottom - top);
  fillVertical(cr, hex(0xf2f4f7), hex(0xc5ccd6), top, bottom);
  // fillVertical leaves the shaft's path in place, which other shapes use to outline it straight
  // away. Here it is dropped so that the base ellipse is filled alone.
  cairo_new_path(cr);
  ellipsePath(cr, cx, bottom, rx, 6);
  setColor(cr, hex(0xc5ccd6));
  cairo_fill(cr);
  // Hoops in the silo's colour.
  for (double y : {top + 14.0, bottom - 14.0}) {
    cairo_rectangle(cr, cx - rx, y - 4, 2 * rx, 8);
    setColor(cr, c);
    cairo_fill(cr);
  }
  // The coloured strip starts 4 below the upper hoop and ends at the centre line of the lower one,
  // at bottom - 14.
  if (full) {
    cairo_rectangle(cr, cx - rx + 4, top + 22, 6, bottom - top - 36);
    setColor(cr, shade(c, 0.8));
    cairo_fill(cr);
  }
  // Just the two sides are outlined. A full rectangle would put straight lines across the curved
  // base and the open top.
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, bottom);
  cairo_move_to(cr, cx + rx, top);
  cairo_line_to(cr, cx + rx, bottom);
  strokeOutline(cr, 2);
  cairo_save(cr);
  cairo_translate(cr, cx, bottom);
  // A unit half circle is stretched into the base's curve, and the angles 0 to pi give its lower
  // half because y grows downwards. The scale is undone before the stroke, otherwise the outline
  // would be squashed along with the shape.
  cairo_scale(cr, rx, 6);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  strokeOutline(cr, 2);
  // The open top, filled with the colour once its crate has arrived.
  ellipsePath(cr, cx, top, rx, 8);
  setColor(cr, hex(0xe1e6ed));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  ellipsePath(cr, cx, top + 1, rx - 5, 5);
  setColor(cr, full ? c : hex(0x4a5260));
  cairo_fill(cr);
  if (full) {
    ellipsePath(cr, cx - 5, top - 1, 6, 2);
    setColor(cr, pal::kWhite, 0.6);
    cairo_fill(cr);
  }
}

// Seen from above with the nose towards the top of the frame. s scales the shapes about (cx, cy),
// but the outlines keep their width at any scale.
void copterBody(cairo_t* cr, double cx, double cy, double s) {
  // Tail boom and tail rotor, skids, cabin.
  cairo_rectangle(cr, cx - 4 * s, cy + 20 * s, 8 * s, 62 * s);
  setColor(cr, shade(pal::kRed, 0.85));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  cairo_rectangle(cr, cx - 14 * s, cy + 78 * s, 28 * s, 6 * s);
  setColor(cr, pal::kRed);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  for (int side = -1; side <= 1; side += 2) {
    roundedRectPath(cr, cx + side * 26 * s - 3 * s, cy - 30 * s, 6 * s, 58 * s, 3 * s);
    setColor(cr, hex(0x5a6572));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
  ellipsePath(cr, cx, cy, 22 * s, 32 * s);
  fillVertical(cr, shade(pal::kRed, 1.25), pal::kRed, cy - 32 * s, cy + 32 * s);
  strokeOutline(cr, 2.5);
  ellipsePath(cr, cx, cy - 14 * s, 14 * s, 12 * s);
  setColor(cr, hex(0xbfe8ff));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  ellipsePath(cr, cx - 4 * s, cy - 18 * s, 5 * s, 3 * s);
  setColor(cr, pal::kWhite, 0.8);
  cairo_fill(cr);
}

// blur is both the strength of the spinning disc and the switch for it: 0 gives four solid blades
// and no disc, anything above 0 adds the disc and makes the blades partly clear.
void rotor(cairo_t* cr, double cx, double cy, double r, double angle, double blur) {
  if (blur > 0) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, hex(0xdfe5ec), blur);
    cairo_fill(cr);
  }
  for (int i = 0; i < 4; ++i) {
    // The blades stand a quarter turn apart, so the rotor looks the same after 90 degrees, and a
    // turn of 45 degrees is the largest visible change between two frames.
    const double a = angle + i * kPi / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    roundedRectPath(cr, 0, -3, r, 6, 3);
    setColor(cr, hex(0x3b434d), blur > 0 ? 0.75 : 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
  setColor(cr, hex(0x5a6572));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
}

// The sizes are fixed, so the frame must leave 54 on every side of the centre.
void landingPad(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 54, 0, 2 * kPi);
  setColor(cr, hex(0xdcd6c8));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 50, 0, 2 * kPi);
  setColor(cr, hex(0x5a6572));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2.5);
  cairo_arc(cr, cx, cy, 38, 0, 2 * kPi);
  setColor(cr, pal::kYellowLine);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Landing marks: a ring of lights and a cross in the middle.
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_arc(cr, cx + 46 * std::cos(a), cy + 46 * std::sin(a), 2.5, 0, 2 * kPi);
    setColor(cr, i % 2 == 0 ? pal::kWhite : hex(0x9ff4ff));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - 16, cy - 4, 32, 8);
  cairo_rectangle(cr, cx - 4, cy - 16, 8, 32);
  setColor(cr, pal::kWhite);
  cairo_fill(cr);
}

void paintHelicopter(cairo_t* cr, int w, int h, std::string_view frame) {
  const double cx = w / 2.0;
  const double cy = 62;
  // This must be an exact match, because the shadow frames also start with "landingpad" and would
  // otherwise be painted as the pad.
  if (frame == "landingpad") {
    landingPad(cr, cx, h / 2.0);
    return;
  }
  if (startsWith(frame, "landingpadshadow")) {
    // 1: the wide soft shadow of a hovering helicopter; 2: the small shadow of a parked one.
    const bool parked = frame == "landingpadshadow2";
    softShadow(cr, cx + 8, h / 2.0 + 10, parked ? 34 : 50, parked ? 40 : 56, parked ? 0.45 : 0.25);
    return;
  }
  const int phase = stepOf(frame);
  const bool landing = startsWith(frame, "helicopterlandinganim") || startsWith(frame, "helicopterslowlandinganim");
  const bool stopped = frame == "helicopterstopped";
  // The body is centred at y 70 whatever the frame height, and its tail rotor ends at 154, so the
  // frame has to be taller than that. The rotor hub comes 4 above the body's centre and is drawn
  // last to lie on top.
  copterBody(cr, cx, cy + 8, 1.0);
  if (stopped) {
    rotor(cr, cx, cy + 4, 56, kPi / 4, 0);
  } else {
    // Even phases turn the blades by 45 degrees and odd ones leave them straight, so alternating
    // frames read as spinning. Landing frames add 0.2 radians and a weaker disc, which sets them
    // apart from the flying ones.
    const double angle = (phase % 2 == 0 ? kPi / 4 : 0) + (landing ? 0.2 : 0);
    rotor(cr, cx, cy + 4, 58, angle, landing ? 0.3 : 0.45);
  }
}

// base is the ground line and everything is measured up from it. Each step keeps what earlier
// steps drew and adds to it, so a change to the gate wall shows in every step.
void castle(cairo_t* cr, double cx, double base, int step) {
  const Rgb stone = pal::kStone;
  softShadow(cr, cx + 6, base, 56, 10, 0.35);
  // Step 1: the foundation and gate wall; 2: the keep; 3: towers; 4: roofs and flags.
  cairo_rectangle(cr, cx - 44, base - 30, 88, 30);
  fillVertical(cr, shade(stone, 1.1), stone, base - 30, base);
  strokeOutline(cr, 2);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, cx - 44 + i * 16, base - 36, 10, 7);
  }
  setColor(cr, stone);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  // From pi to 2 pi the arc runs over the top from left to right, since y grows downwards. The
  // lines then carry it down to the ground and close the gate.
  cairo_arc(cr, cx, base - 12, 10, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 10, base);
  cairo_line_to(cr, cx - 10, base);
  cairo_close_path(cr);
  setColor(cr, pal::kWoodDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  if (step >= 2) {
    cairo_rectangle(cr, cx - 22, base - 78, 44, 44);
    fillVertical(cr, shade(stone, 1.15), stone, base - 78, base - 34);
    strokeOutline(cr, 2);
    // Three battlements 17 apart and 10 wide fill the keep's width of 44 exactly: 2 x 17 + 10.
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, cx - 22 + i * 17, base - 84, 10, 7);
    setColor(cr, stone);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    roundedRectPath(cr, cx - 4, base - 66, 8, 14, 4);
    setColor(cr, pal::kWindowDark);
    cairo_fill(cr);
  }
  if (step >= 3) {
    for (int side = -1; side <= 1; side += 2) {
      // The towers are centred 46 out and are 24 wide, so they overlap the last 10 of the gate
      // wall at each end. They are drawn after it to cover those ends.
      const double tx = cx + side * 46;
      cairo_rectangle(cr, tx - 12, base - 64, 24, 64);
      fillVertical(cr, shade(stone, 1.15), shade(stone, 0.9), base - 64, base);
      strokeOutline(cr, 2);
      roundedRectPath(cr, tx - 3, base - 50, 6, 10, 3);
      setColor(cr, pal::kWindowDark);
      cairo_fill(cr);
    }
  }
  if (step >= 4) {
    for (int side = -1; side <= 1; side += 2) {
      const double tx = cx + side * 46;
      // The roof is 3 wider than the tower at each side, which gives it eaves.
      cairo_move_to(cr, tx - 15, base - 64);
      cairo_line_to(cr, tx, base - 92);
      cairo_line_to(cr, tx + 15, base - 64);
      cairo_close_path(cr);
      setColor(cr, pal::kBlue);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 2);
      flagShape(cr, tx, base - 110, 20, 14, side < 0 ? pal::kRed : pal::kYellow);
    }
    flagShape(cr, cx, base - 112, 28, 18, pal::kGreen);
  }
}

void clockTower(cairo_t* cr, double cx, double base, int step) {
  softShadow(cr, cx + 6, base, 30, 7, 0.35);
  const double height = step == 1 ? 40 : 78;
  // Step 1 is a picture of its own and returns early: the scaffolding is gone in later steps. Step
  // 2 brings the tower with a red roof, step 3 the clock, and step 4 a taller gold roof with a
  // star.
  if (step == 1) {
    // Scaffolding on the foundation.
    cairo_rectangle(cr, cx - 20, base - 12, 40, 12);
    setColor(cr, pal::kStone);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    setColor(cr, pal::kWood);
    cairo_set_line_width(cr, 3);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, cx + side * 18, base - 12);
      cairo_line_to(cr, cx + side * 18, base - 60);
    }
    cairo_move_to(cr, cx - 18, base - 28);
    cairo_line_to(cr, cx + 18, base - 44);
    cairo_move_to(cr, cx - 18, base - 44);
    cairo_line_to(cr, cx + 18, base - 28);
    cairo_move_to(cr, cx - 20, base - 58);
    cairo_line_to(cr, cx + 20, base - 58);
    cairo_stroke(cr);
    return;
  }
  cairo_rectangle(cr, cx - 18, base - height, 36, height);
  fillVertical(cr, hex(0xe8c9a0), hex(0xc99b6c), base - height, base);
  strokeOutline(cr, 2);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, cx - 18, base - 20 - i * 22, 36, 3);
  }
  setColor(cr, hex(0xa87b52));
  cairo_fill(cr);
  roundedRectPath(cr, cx - 5, base - 18, 10, 18, 5);
  setColor(cr, pal::kWoodDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.2);
  if (step >= 3) {
    // The face is centred 56 above the ground and covers 42 to 70, so it hides the middle of the
    // top band at 64. That is why the bands are drawn before it.
    const double fy = base - height + 22;
    cairo_arc(cr, cx, fy, 14, 0, 2 * kPi);
    setColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx, fy - 10);
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx + 7, fy + 2);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The line cap is part of the drawing state and there is no save around this block, so it is
    // put back by hand before the roof is outlined.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  cairo_move_to(cr, cx - 22, base - height);
  cairo_line_to(cr, cx, base - height - (step >= 4 ? 24 : 16));
  cairo_line_to(cr, cx + 22, base - height);
  cairo_close_path(cr);
  setColor(cr, step >= 4 ? pal::kGold : pal::kRed);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  if (step >= 4) {
    iconStar(cr, cx, base - height - 28, 6, pal::kGold);
  }
}

void pond(cairo_t* cr, double cx, double cy, int step) {
  // 1: the dug hollow; 2: water; 3: water with lilies, reeds and stones.
  ellipsePath(cr, cx, cy, 54, 30);
  setColor(cr, step == 1 ? hex(0x9c7a4e) : pal::kSandDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  ellipsePath(cr, cx, cy + 1, 46, 24);
  if (step == 1) {
    setColor(cr, hex(0x7a5c38));
    cairo_fill(cr);
    return;
  }
  fillVertical(cr, pal::kSeaLight, pal::kSea, cy - 24, cy + 25);
  // Drops the water's path, which fillVertical leaves behind; otherwise the pale highlight would
  // fill the whole pond.
  cairo_new_path(cr);
  ellipsePath(cr, cx - 14, cy - 8, 16, 5);
  setColor(cr, pal::kWhite, 0.4);
  cairo_fill(cr);
  if (step >= 3) {
    for (int i = 0; i < 3; ++i) {
      const double lx = cx - 26 + i * 22;
      const double ly = cy + 8 - (i % 2) * 12;
      // Starting the arc at 0.4 radians and closing it through the centre leaves out a wedge of
      // about 23 degrees, the notch of a lily leaf. The three leaves stand at cx - 26, cx - 4 and
      // cx + 18, the middle one 12 higher.
      cairo_arc(cr, lx, ly, 7, 0.4, 2 * kPi);
      cairo_line_to(cr, lx, ly);
      cairo_close_path(cr);
      setColor(cr, pal::kGreen);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.2);
    }
    cairo_arc(cr, cx + 6, cy + 4, 3, 0, 2 * kPi);
    setColor(cr, pal::kPink);
    cairo_fill(cr);
    // Four reeds start 4 apart on the right bank. Their tops spread by 5 instead, and every second
    // one is 6 taller, so they fan out slightly.
    for (int i = 0; i < 4; ++i) {
      const double rx = cx + 40 + i * 4;
      cairo_move_to(cr, rx, cy + 10);
      cairo_line_to(cr, rx - 2 + i, cy - 14 - (i % 2) * 6);
    }
    setColor(cr, pal::kGrassDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      ellipsePath(cr, cx - 50 + i * 9, cy + 18 - i * 3, 6, 4);
      setColor(cr, pal::kStone);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 1.2);
    }
  }
}

void garden(cairo_t* cr, double cx, double cy, int step) {
  // Flower beds round a path; each step plants more.
  for (int k = 0; k < 4; ++k) {
    const double bx = cx + (k % 2 == 0 ? -18 : 18);
    const double by = cy + (k < 2 ? -16 : 16);
    roundedRectPath(cr, bx - 14, by - 11, 28, 22, 6);
    setColor(cr, hex(0x8a6a44));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    // Step 1 shows bare soil, step 2 sprouts and step 3 full flowers. Step 4 keeps the flowers and
    // adds the basin in the middle.
    const int plants = step == 1 ? 0 : 3;
    for (int p = 0; p < plants; ++p) {
      const double px = bx - 8 + p * 8;
      if (step == 2) {
        cairo_arc(cr, px, by, 2.5, 0, 2 * kPi);
        setColor(cr, pal::kGrassLight);
        cairo_fill(cr);
      } else {
        cairo_arc(cr, px, by + 2, 4, 0, 2 * kPi);
        setColor(cr, pal::kGrassDark);
        cairo_fill(cr);
        const Rgb petals[] = {pal::kRed, pal::kYellow, pal::kPink, pal::kWhite};
        cairo_arc(cr, px, by - 2, 3, 0, 2 * kPi);
        // Adding the bed number shifts the colours from bed to bed: the first has red, yellow,
        // pink and the last white, red, yellow.
        setColor(cr, petals[(k + p) % 4]);
        cairo_fill(cr);
      }
    }
  }
  if (step >= 4) {
    // The gaps between the beds are 8 and 10 wide, so this basin, 18 across, fills the crossing
    // and has to be painted after the beds.
    cairo_arc(cr, cx, cy, 9, 0, 2 * kPi);
    setColor(cr, pal::kStone);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
    setColor(cr, pal::kSeaLight);
    cairo_fill(cr);
  }
}

void paintLandmark(cairo_t* cr, int w, int h, std::string_view frame) {
  const int step = stepOf(frame);
  if (startsWith(frame, "castle")) {
    castle(cr, w / 2.0, h - 10, step);
  } else if (startsWith(frame, "clocktower")) {
    clockTower(cr, w / 2.0, h - 10, step);
  } else if (startsWith(frame, "pond")) {
    pond(cr, w / 2.0, h / 2.0 + 14, step);
  } else if (startsWith(frame, "garden")) {
    garden(cr, w / 2.0, h / 2.0, step);
  }
}

void paintBillboard(cairo_t* cr, int w, int h, std::string_view) {
  for (double px : {w * 0.3, w * 0.7}) {
    // The posts start at 100 but the board reaches down to 112, so the board, drawn later, hides
    // their tops.
    cairo_rectangle(cr, px - 4, 100, 8, h - 112);
    setColor(cr, hex(0x8e96a3));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
  }
  softShadow(cr, w / 2.0 + 4, h - 10, w * 0.36, 7, 0.35);
  roundedRectPath(cr, 4, 8, w - 8, 104, 10);
  setColor(cr, pal::kWhite);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 3);
  // The company's picture: coloured floors, a truck and crates.
  cairo_save(cr);
  roundedRectPath(cr, 12, 16, w - 24, 88, 6);
  cairo_clip(cr);
  cairo_rectangle(cr, 12, 16, w - 24, 88);
  fillVertical(cr, hex(0x9ed8f5), hex(0xd9f1ff), 16, 104);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 18 + i * 27, 84, 25, 20);
    // setColour is asked for numbers 1 to 4 here, not 0 to 3.
    setColor(cr, setColour(i + 1));
    cairo_fill(cr);
  }
  sideTruck(cr, 26, 78, 60, pal::kRed);
  crate(cr, 32, 46, 14, pal::kYellow);
  crate(cr, 48, 46, 14, pal::kBlue);
  iconStar(cr, w - 32, 38, 14, pal::kGold);
  cairo_restore(cr);
}

void paintStatue(cairo_t* cr, int w, int h, std::string_view) {
  const double cx = w / 2.0;
  softShadow(cr, cx + 4, h - 6, w * 0.45, 6, 0.4);
  // Pedestal.
  cairo_rectangle(cr, cx - 26, h - 30, 52, 24);
  fillVertical(cr, hex(0xeae5da), pal::kStoneDark, h - 30, h - 6);
  strokeOutline(cr, 2);
  cairo_rectangle(cr, cx - 30, h - 36, 60, 8);
  setColor(cr, pal::kStone);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  // A bronze courier lifting a crate over their head.
  const Rgb bronze = hex(0xc08a4a);
  // Builds the body, head and both raised arms as one path, so they share one gradient and one
  // outline. It only adds to the path; the caller does the painting.
  auto part = [&](double dy) {
    cairo_move_to(cr, cx - 10, h - 36 + dy);
    cairo_line_to(cr, cx - 7, h - 62 + dy);
    cairo_line_to(cr, cx + 7, h - 62 + dy);
    cairo_line_to(cr, cx + 10, h - 36 + dy);
    cairo_close_path(cr);
    // Without a new sub-path, cairo_arc would draw a line from the body to the start of the head.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, h - 69 + dy, 7, 0, 2 * kPi);
    cairo_move_to(cr, cx - 8, h - 60 + dy);
    cairo_line_to(cr, cx - 16, h - 82 + dy);
    cairo_line_to(cr, cx - 11, h - 84 + dy);
    cairo_line_to(cr, cx - 3, h - 62 + dy);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + 8, h - 60 + dy);
    cairo_line_to(cr, cx + 16, h - 82 + dy);
    cairo_line_to(cr, cx + 11, h - 84 + dy);
    cairo_line_to(cr, cx + 3, h - 62 + dy);
    cairo_close_path(cr);
  };
  part(0);
  fillVertical(cr, shade(bronze, 1.3), shade(bronze, 0.8), h - 90, h - 36);
  strokeOutline(cr, 1.5);
  // The crate ends at h - 82 and the hands reach h - 84, so it is drawn after the figure to cover
  // the fingertips and look held.
  roundedRectPath(cr, cx - 18, h - 100, 36, 18, 3);
  fillVertical(cr, shade(bronze, 1.35), bronze, h - 100, h - 82);
  strokeOutline(cr, 1.5);
  cairo_move_to(cr, cx - 18, h - 91);
  cairo_line_to(cr, cx + 18, h - 91);
  setColor(cr, shade(bronze, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The light falls to 60 percent of alpha at about a third of the radius and to nothing at the rim,
// so the disc has no visible edge. An alpha of 0.9 gives 0.54 there.
void glowDisc(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setRadialGradient(
      cr, cx, cy, 0, r,
      {{0.0, Color{1, 1, 1, alpha}}, {0.35, Color{1, 1, 1, alpha * 0.6}}, {1.0, Color{1, 1, 1, 0}}});
  cairo_fill(cr);
}

// The bar may be given in either direction, but the gradient follows the caller's order: with
// brightEnd set it is solid at y0 and clear at y1, otherwise the other way round.
void streak(cairo_t* cr, double x, double y0, double y1, double width, bool brightEnd) {
  roundedRectPath(cr, x - width / 2, std::min(y0, y1), width, std::fabs(y1 - y0), width / 2);
  setLinearGradient(
      cr, 0, y0, 0, y1,
      {{0.0, Color{1, 1, 1, brightEnd ? 1.0 : 0.0}}, {1.0, Color{1, 1, 1, brightEnd ? 0.0 : 1.0}}});
  cairo_fill(cr);
}

void paintParticle(cairo_t* cr, int w, int h, std::string_view frame) {
  if (frame == "fireworks_rocket") {
    // A bright head at the top trailing a fading tail down to its anchor.
    streak(cr, w / 2.0, 10, h, w * 0.4, true);
    glowDisc(cr, w / 2.0, 10, w / 2.0, 1.0);
  } else if (frame == "fireworks_explosion2") {
    streak(cr, w / 2.0, 0, h, w * 0.5, true);
    // The centre lies w/2 below the top, so the disc touches the top edge and both sides without
    // being cut off.
    glowDisc(cr, w / 2.0, w / 2.0, w / 2.0, 0.9);
  } else if (frame == "fireworks_explosion") {
    glowDisc(cr, w / 2.0, h / 2.0, w / 2.0, 1.0);
  } else if (frame == "sparks1") {
    for (int i = 0; i < 16; ++i) {
      // Sixteen rays stand 22.5 degrees apart. The odd ones are shorter and turned a little
      // further, which breaks the regular pattern. In a frame 100 wide, a long ray runs from 10 to
      // 48 and stays inside.
      const double a = i * kPi / 8 + (i % 2) * 0.12;
      const double r0 = w * 0.1;
      const double r1 = w * (i % 2 == 0 ? 0.48 : 0.36);
      cairo_save(cr);
      cairo_translate(cr, w / 2.0, h / 2.0);
      cairo_rotate(cr, a);
      roundedRectPath(cr, r0, -1.5, r1 - r0, 3, 1.5);
      // The gradient is set while the drawing is rotated, so it turns with its ray. It is
      // brightest at 70 percent of the length and fades out at the tip.
      setLinearGradient(cr, r0, 0, r1, 0,
                        {{0.0, Color{1, 1, 1, 0.2}}, {0.7, Color{1, 1, 1, 1}}, {1.0, Color{1, 1, 1, 0}}});
      cairo_fill(cr);
      cairo_restore(cr);
    }
    glowDisc(cr, w / 2.0, h / 2.0, w * 0.15, 0.8);
  } else if (frame == "fireworks_stars") {
    for (int i = 0; i < 9; ++i) {
      // Turning by the golden angle, about 137.5 degrees, spreads the stars without lining them
      // up. The distance comes from i * 37 modulo 100, so the scatter looks random yet is the same
      // on every run: i = 3 gives 11, or 0.153 of w.
      const double a = i * 2.39996;
      const double r = w * 0.12 + (i * 37 % 100) / 100.0 * w * 0.3;
      const double x = w / 2.0 + r * std::cos(a);
      const double y = h / 2.0 + r * std::sin(a);
      const double s = 5 + (i % 3) * 3;
      glowDisc(cr, x, y, s * 1.6, 0.5);
      starPath(cr, x, y, s, s * 0.3, 4, 0);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  } else if (frame == "smoke3") {
    // Seven faint puffs overlap round the centre, and the smoke is densest where several of them
    // add up. Sideways they reach 0.16 + 0.24 = 0.4 of w, which leaves a clear margin.
    for (int i = 0; i < 7; ++i) {
      const double a = i * 0.9;
      const double x = w / 2.0 + std::cos(a) * w * 0.16;
      const double y = h / 2.0 + std::sin(a) * h * 0.12;
      cairo_arc(cr, x, y, w * 0.24, 0, 2 * kPi);
      setRadialGradient(cr, x, y, 0, w * 0.24,
                        {{0.0, Color{0.75, 0.75, 0.75, 0.22}}, {1.0, Color{0.75, 0.75, 0.75, 0}}});
      cairo_fill(cr);
    }
  }
}

// Ties each sheet name to its painter. The painters share one signature so they fit the table,
// which is why some take a size or frame name they leave unnamed.
constexpr UiPainter kPainters[] = {
    {"hq.island", paintHqIsland},
    {"hq.building", paintBuilding},
    {"hq.building_shadow", paintBuildingShadow},
    {"hq.silo", paintSilo},
    {"hq.helicopter", paintHelicopter},
    {"hq.landmark", paintLandmark},
    {"hq.billboard", paintBillboard},
    {"hq.statue", paintStatue},
    {"hq.particle", paintParticle},
};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const UiPainter> hqPainters() { return kPainters; }

}  // namespace zembrio::assetgen::ui
