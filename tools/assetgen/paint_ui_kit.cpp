/*
 * Paints the parts that interface pictures are put together from: shaded panels and round buttons,
 * white icons, and small props such as crates, trucks, trees and clouds. A painter builds a cairo
 * path, fills it with a flat colour or gradient while keeping the path, then strokes the outline,
 * which uses the path up. roundButton returns the centre and radius of the face it drew, and the
 * button icons take that ButtonFace and size themselves as fractions of its radius. The cairo
 * context is the shared state: a path left over by a caller would be painted along with the next
 * shape, and line widths, joins and colours stay set after a call.
 */
#include "paint_ui_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zembrio::assetgen::ui {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Blends channel by channel: t = 0 gives a and t = 1 gives b. t is not clamped here, so a value
// outside 0 to 1 runs past the two colours; shade() limits its own factor before calling.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Up to 1 the factor scales the colour towards black; above 1 the excess is the share of the way
// to white, not a multiplier. A channel of 0.4 becomes 0.3 with f = 0.75 and 0.4 + 0.6 * 0.25 =
// 0.55 with f = 1.25. Factors below 0 give black and factors above 2 give white.
Rgb shade(Rgb c, double f) {
  if (f <= 1.0) return mix(hex(0x000000), c, std::max(0.0, f));
  return mix(c, hex(0xffffff), std::min(1.0, f - 1.0));
}

// The weights add up to 1, so black, white and greys keep their brightness while colours lose
// their hue.
Rgb grey(Rgb c) {
  const double y = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {y, y, y};
}

// Replaces the context's current source, including a gradient set earlier, and serves the fills
// and strokes that follow until the next change.
void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Returns a palette entry and touches no cairo state; it differs by one letter from setColor,
// which sets the source.
Rgb setColour(int n) { return rgbOf(palette::setColor(n)); }

// substr cuts its count at the end of s, so a string shorter than the prefix simply compares
// unequal. An empty prefix matches everything.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The length test has to come first: the unsigned subtraction would wrap for a short s, and substr
// throws when its start lies past the end.
bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Reads the digits straight after the prefix and stops at the first other character, so
// "color12_x" gives 12. A name without the prefix, or without a digit behind it, gives 0, the same
// result as "color0".
int colourNumber(std::string_view name) {
  if (!startsWith(name, "color")) return 0;
  int n = 0;
  for (std::size_t i = 5; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) n = n * 10 + (name[i] - '0');
  return n;
}

// Looks at the start of the name only, in lower case, so whatever follows the colour word is
// ignored. Names with none of these prefixes get the truck white.
Rgb vehicleColour(std::string_view name) {
  if (startsWith(name, "red")) return pal::kRed;
  if (startsWith(name, "green")) return pal::kGreen;
  if (startsWith(name, "blue")) return pal::kBlue;
  if (startsWith(name, "yellow")) return pal::kYellow;
  if (startsWith(name, "pink")) return pal::kPink;
  return pal::kTruckWhite;
}

// Fills the current path with a gradient from top at y0 to bottom at y1 and keeps the path, so
// that strokeOutline can follow on the same shape. A caller that wants no outline must clear the
// path itself, or it joins the next shape.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
  setLinearGradient(
      cr, 0, y0, 0, y1,
      {{0.0, Color{top.r, top.g, top.b, alpha}}, {1.0, Color{bottom.r, bottom.g, bottom.b, alpha}}});
  cairo_fill_preserve(cr);
}

// Uses up the current path, so it comes last for a shape. The round join keeps sharp corners, such
// as star points, from growing long spikes; width and join stay set afterwards.
void strokeOutline(cairo_t* cr, double width, double alpha) {
  setColor(cr, pal::kOutline, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Draws a unit circle in a stretched coordinate system, so the round gradient becomes an ellipse
// with radii rx and ry. Neither radius may be 0, since cairo cannot invert such a scale and puts
// the context into an error state. With alpha 0.3 the shadow holds 0.21 at 60 percent of the
// radius and fades to nothing at the rim.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  setRadialGradient(
      cr, 0, 0, 0, 1,
      {{0.0, Color{0, 0, 0, alpha}}, {0.6, Color{0, 0, 0, alpha * 0.7}}, {1.0, Color{0, 0, 0, 0}}});
  // cairo_save does not set the path aside, so any path the caller still has open would be filled
  // with the shadow's gradient too.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Stacks a dark lip, the face and a light inner line, all inside the height h. With h = 100 and
// outline = 4 the lip runs from y + 4 to y + 100 and the face from y to y + 90, so 10 pixels of
// lip show below. The inner line runs from y + 8 to y + 82, two outlines inside the face. The
// panel must therefore be wider than 4 outlines and higher than 6.5.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb face, double outline) {
  roundedRectPath(cr, x, y + outline, w, h - outline, r);
  setColor(cr, shade(face, 0.62));
  cairo_fill(cr);
  roundedRectPath(cr, x, y, w, h - outline * 2.5, r);
  fillVertical(cr, shade(face, 1.18), face, y, y + h);
  strokeOutline(cr, outline);
  // The corner radius shrinks with the inset but stays at least 1, even where the outline is as
  // thick as r.
  roundedRectPath(cr, x + outline * 2, y + outline * 2, w - outline * 4, h - outline * 6.5, std::max(1.0, r - outline));
  setColor(cr, pal::kWhite, 0.25);
  cairo_set_line_width(cr, outline * 0.8);
  cairo_stroke(cr);
}

// Draws a round key standing on an edge of the given depth and returns where the face ended up.
// The returned centre includes the press, so an icon drawn from it sinks together with the button.
ButtonFace roundButton(cairo_t* cr, double cx, double top, double r, double depth, Rgb face,
                       ButtonState state) {
  const bool down = state == ButtonState::Down;
  // An idle button loses its hue and moves 40 percent towards a light grey; the edge and the face
  // both derive from this colour.
  const Rgb f = state == ButtonState::Idle ? mix(grey(face), hex(0xb8bcc4), 0.4) : face;
  // Pressing lowers the face by 70 percent of the depth while the edge stays put. With top = 0, r
  // = 50 and depth = 10 the face centre moves from 50 to 57 and the edge's centre stays at 60, so
  // 3 of the 10 pixels of edge remain visible.
  const double press = down ? depth * 0.7 : 0.0;
  const double cy = top + r + press;
  // Placed from the resting edge, not from the face, so the shadow stays still during a press and
  // only gets fainter.
  softShadow(cr, cx, top + r + depth + r * 0.15, r * 1.02, r * 0.5, down ? 0.18 : 0.28);
  // The edge the face stands on.
  cairo_arc(cr, cx, top + r + depth, r, 0, 2 * kPi);
  setColor(cr, shade(f, 0.55));
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(2.0, r * 0.06));
  // Closes the sides between the face's circle and the edge's circle, which have the same radius.
  // Its height is what is left of the depth after the press.
  cairo_rectangle(cr, cx - r, cy, 2 * r, top + r + depth - cy);
  setColor(cr, shade(f, 0.55));
  cairo_fill(cr);
  // The face.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillVertical(cr, shade(f, down ? 1.05 : 1.25), shade(f, down ? 0.85 : 0.95), cy - r, cy + r);
  strokeOutline(cr, std::max(2.0, r * 0.06));
  // Gloss.
  ellipsePath(cr, cx, cy - r * 0.45, r * 0.68, r * 0.36);
  // The gradient reaches full transparency at about the ellipse's lower end, so the gloss has no
  // visible bottom border.
  setLinearGradient(cr, 0, cy - r * 0.8, 0, cy - r * 0.1,
                    {{0.0, Color{1, 1, 1, down ? 0.25 : 0.45}}, {1.0, Color{1, 1, 1, 0.0}}});
  cairo_fill(cr);
  return {cx, cy, r};
}

namespace {

// Draws the current path as a white icon with a dark drop under it.
void iconFill(cairo_t* cr, ButtonFace f) {
  // Cairo fixes path points in place when they are added, so a later translate would not move
  // them. Copying the path and appending it again under the shifted matrix is what moves the drop;
  // the second append draws the icon itself in its proper position.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, f.r * 0.06);
  cairo_append_path(cr, path);
  setColor(cr, pal::kOutline, 0.35);
  // With this rule a sub-path inside another becomes a hole whichever way it was drawn, which is
  // how the cog gets its hub. An area covered by two sub-paths stays empty as well, so shapes that
  // should merge need separate calls.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  setColor(cr, pal::kWhite);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kOutline, 0.5);
  cairo_set_line_width(cr, std::max(1.0, f.r * 0.035));
  cairo_stroke(cr);
  // The fill rule outlives this call. Later fills, such as the overlapping puffs of a cloud, rely
  // on the winding rule to merge.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_path_destroy(path);
}

// Strokes the current path as a thick white line with a dark drop.
void iconStroke(cairo_t* cr, ButtonFace f, double width) {
  // Copied for the same reason as in iconFill: the drop needs the points appended again under the
  // shifted matrix.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 0, f.r * 0.06);
  cairo_append_path(cr, path);
  setColor(cr, pal::kOutline, 0.35);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  setColor(cr, pal::kOutline, 0.5);
  // The dark rim is a wider stroke under the white one, and half of the extra shows on each side.
  // With r = 40 and width = 8 the lower stroke is 10 wide, which leaves a rim of 1.
  cairo_set_line_width(cr, width + std::max(1.5, f.r * 0.05));
  cairo_stroke_preserve(cr);
  setColor(cr, pal::kWhite);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  // Later lines expect flat ends, so the cap goes back to cairo's default; the round join stays.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Only appends a closed triangle pointing right, s wide and 1.1 s high, and paints nothing, so a
// caller can gather several before one iconFill. It reaches further to the right of cx than to the
// left, which brings the heavy left side closer to the centre.
void triangle(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.55);
  cairo_line_to(cr, cx + s * 0.58, cy);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.55);
  cairo_close_path(cr);
}

// Strikes out a finished icon from lower left to upper right, so it has to be drawn after the
// icon. The red line lies on a wider dark one and leaves a rim of 0.04 r on each side.
void crossLine(cairo_t* cr, ButtonFace f) {
  cairo_move_to(cr, f.cx - f.r * 0.5, f.cy + f.r * 0.5);
  cairo_line_to(cr, f.cx + f.r * 0.5, f.cy - f.r * 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, pal::kOutline, 0.6);
  cairo_set_line_width(cr, f.r * 0.2);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xe8473c));
  cairo_set_line_width(cr, f.r * 0.12);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace

void iconPlay(cairo_t* cr, ButtonFace f) {
  triangle(cr, f.cx + f.r * 0.04, f.cy, f.r * 0.95);
  iconFill(cr, f);
}

void iconStop(cairo_t* cr, ButtonFace f) {
  roundedRectPath(cr, f.cx - f.r * 0.4, f.cy - f.r * 0.4, f.r * 0.8, f.r * 0.8, f.r * 0.1);
  iconFill(cr, f);
}

void iconFastForward(cairo_t* cr, ButtonFace f) {
  triangle(cr, f.cx - f.r * 0.22, f.cy, f.r * 0.7);
  triangle(cr, f.cx + f.r * 0.3, f.cy, f.r * 0.7);
  iconFill(cr, f);
}

void iconRetry(cairo_t* cr, ButtonFace f) {
  // A ring that runs clockwise from the top right round to the top left, with its head there
  // pointing on along the ring.
  const double rr = f.r * 0.42;
  const double cy = f.cy + f.r * 0.04;
  // Angles grow clockwise on screen because y points down. The ring runs from -54 to 216 degrees,
  // a sweep of 270, and leaves a quarter open at the top for the head.
  const double start = -kPi * 0.3;
  const double end = kPi * 1.2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, f.cx, cy, rr, start, end);
  iconStroke(cr, f, f.r * 0.16);
  const double px = f.cx + rr * std::cos(end);
  const double py = cy + rr * std::sin(end);
  const double tx = -std::sin(end);  // the ring's direction at its end
  const double ty = std::cos(end);
  // At a point of a circle the outward direction is the cosine and sine of its angle. The head's
  // base lies along it and reaches 0.24 r to either side of the ring's middle line, well beyond
  // the stroke's own 0.08 r.
  const double nx = std::cos(end);
  const double ny = std::sin(end);
  const double len = f.r * 0.3;
  const double half = f.r * 0.24;
  cairo_move_to(cr, px + tx * len, py + ty * len);
  cairo_line_to(cr, px + nx * half, py + ny * half);
  cairo_line_to(cr, px - nx * half, py - ny * half);
  cairo_close_path(cr);
  // Filled after the ring, so the head covers the ring's rounded end.
  iconFill(cr, f);
}

// The angle is in radians: 0 points right and a positive angle turns clockwise on screen, so half
// of pi points down.
void iconArrow(cairo_t* cr, ButtonFace f, double angle) {
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.cy);
  cairo_rotate(cr, angle);
  const double s = f.r;
  cairo_move_to(cr, -s * 0.5, -s * 0.17);
  cairo_line_to(cr, s * 0.02, -s * 0.17);
  cairo_line_to(cr, s * 0.02, -s * 0.45);
  cairo_line_to(cr, s * 0.55, 0);
  cairo_line_to(cr, s * 0.02, s * 0.45);
  cairo_line_to(cr, s * 0.02, s * 0.17);
  cairo_line_to(cr, -s * 0.5, s * 0.17);
  cairo_close_path(cr);
  // The rotation ends before the fill. The points already placed keep their turn, while the drop
  // in iconFill falls straight down whatever the angle.
  cairo_restore(cr);
  iconFill(cr, f);
}

void iconClose(cairo_t* cr, ButtonFace f) {
  const double s = f.r * 0.36;
  cairo_move_to(cr, f.cx - s, f.cy - s);
  cairo_line_to(cr, f.cx + s, f.cy + s);
  cairo_move_to(cr, f.cx + s, f.cy - s);
  cairo_line_to(cr, f.cx - s, f.cy + s);
  // Both bars go through one call, so their dark rims are laid down before the white and do not
  // cut across the crossing.
  iconStroke(cr, f, f.r * 0.2);
}

void iconShare(cairo_t* cr, ButtonFace f) {
  const double s = f.r;
  const double ax = f.cx - s * 0.3;
  const double ay = f.cy;
  const double bx = f.cx + s * 0.3;
  const double by = f.cy - s * 0.32;
  const double dy = f.cy + s * 0.32;
  cairo_move_to(cr, bx, by);
  cairo_line_to(cr, ax, ay);
  cairo_line_to(cr, bx, dy);
  iconStroke(cr, f, s * 0.1);
  // Without a new sub-path cairo would draw a line from the last point to the start of the next
  // arc. The dots are painted after the links and cover their ends.
  cairo_new_sub_path(cr);
  cairo_arc(cr, ax, ay, s * 0.16, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, bx, by, s * 0.16, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, bx, dy, s * 0.16, 0, 2 * kPi);
  iconFill(cr, f);
}

void iconMail(cairo_t* cr, ButtonFace f) {
  const double w = f.r * 1.1;
  const double h = f.r * 0.74;
  const double x = f.cx - w / 2;
  const double y = f.cy - h / 2;
  roundedRectPath(cr, x, y, w, h, f.r * 0.06);
  iconFill(cr, f);
  cairo_move_to(cr, x + f.r * 0.04, y + f.r * 0.06);
  cairo_line_to(cr, f.cx, f.cy + f.r * 0.08);
  cairo_line_to(cr, x + w - f.r * 0.04, y + f.r * 0.06);
  // The flap is a dark line, since the white of iconStroke would not show on the white envelope.
  setColor(cr, pal::kOutline, 0.7);
  cairo_set_line_width(cr, f.r * 0.07);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void iconLetterF(cairo_t* cr, ButtonFace f) {
  // A lower-case f built from strokes: a hooked stem and a cross bar.
  const double s = f.r;
  cairo_move_to(cr, f.cx - s * 0.08, f.cy + s * 0.55);
  cairo_line_to(cr, f.cx - s * 0.08, f.cy - s * 0.2);
  cairo_curve_to(cr, f.cx - s * 0.08, f.cy - s * 0.5, f.cx + s * 0.05, f.cy - s * 0.56, f.cx + s * 0.3,
                 f.cy - s * 0.52);
  cairo_move_to(cr, f.cx - s * 0.3, f.cy - s * 0.05);
  cairo_line_to(cr, f.cx + s * 0.22, f.cy - s * 0.05);
  iconStroke(cr, f, s * 0.2);
}

void iconBird(cairo_t* cr, ButtonFace f) {
  // A small round songbird in flight.
  const double s = f.r;
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.cy);
  cairo_move_to(cr, -s * 0.5, -s * 0.22);
  cairo_curve_to(cr, -s * 0.3, s * 0.05, -s * 0.05, s * 0.08, s * 0.08, s * 0.02);
  cairo_curve_to(cr, -s * 0.1, s * 0.25, -s * 0.35, s * 0.3, -s * 0.55, s * 0.22);
  cairo_curve_to(cr, -s * 0.2, s * 0.5, s * 0.3, s * 0.45, s * 0.38, -s * 0.1);
  cairo_line_to(cr, s * 0.56, -s * 0.26);
  cairo_line_to(cr, s * 0.38, -s * 0.24);
  cairo_curve_to(cr, s * 0.3, -s * 0.42, s * 0.08, -s * 0.42, s * 0.02, -s * 0.2);
  cairo_curve_to(cr, -s * 0.18, -s * 0.15, -s * 0.35, -s * 0.2, -s * 0.5, -s * 0.22);
  cairo_close_path(cr);
  cairo_restore(cr);
  iconFill(cr, f);
}

void iconCog(cairo_t* cr, ButtonFace f) {
  const int teeth = 8;
  const double ro = f.r * 0.56;
  const double ri = f.r * 0.42;
  for (int i = 0; i < teeth * 2; ++i) {
    // Sixteen steps of 22.5 degrees alternate between the outer and the inner radius. Each flat
    // covers 9 degrees to either side of its step's angle, so 4.5 degrees remain between flats for
    // the sloping flank.
    const double a0 = i * kPi / teeth - kPi / (teeth * 2) * 0.8;
    const double a1 = i * kPi / teeth + kPi / (teeth * 2) * 0.8;
    const double rad = (i % 2 == 0) ? ro : ri;
    if (i == 0) cairo_move_to(cr, f.cx + rad * std::cos(a0), f.cy + rad * std::sin(a0));
    cairo_line_to(cr, f.cx + rad * std::cos(a0), f.cy + rad * std::sin(a0));
    cairo_line_to(cr, f.cx + rad * std::cos(a1), f.cy + rad * std::sin(a1));
  }
  cairo_close_path(cr);
  // The hub circle lies inside the outline, and the even-odd rule of iconFill cuts it out as a
  // hole.
  cairo_new_sub_path(cr);
  cairo_arc(cr, f.cx, f.cy, f.r * 0.18, 0, 2 * kPi);
  iconFill(cr, f);
}

void iconExit(cairo_t* cr, ButtonFace f) {
  const double s = f.r;
  // A door frame, open side right, with an arrow leaving through it.
  cairo_move_to(cr, f.cx + s * 0.05, f.cy - s * 0.45);
  cairo_line_to(cr, f.cx - s * 0.4, f.cy - s * 0.45);
  cairo_line_to(cr, f.cx - s * 0.4, f.cy + s * 0.45);
  cairo_line_to(cr, f.cx + s * 0.05, f.cy + s * 0.45);
  iconStroke(cr, f, s * 0.13);
  cairo_move_to(cr, f.cx - s * 0.12, f.cy);
  cairo_line_to(cr, f.cx + s * 0.5, f.cy);
  cairo_move_to(cr, f.cx + s * 0.3, f.cy - s * 0.2);
  cairo_line_to(cr, f.cx + s * 0.52, f.cy);
  cairo_line_to(cr, f.cx + s * 0.3, f.cy + s * 0.2);
  iconStroke(cr, f, s * 0.13);
}

void iconSpeaker(cairo_t* cr, ButtonFace f, bool on) {
  const double s = f.r;
  // The body sits left of the centre to make room for the waves: it starts at -0.48 r and the
  // outer wave ends at 0.44 r. The body keeps this place when the sound is off.
  const double x = f.cx - s * 0.14;
  cairo_move_to(cr, x - s * 0.34, f.cy - s * 0.16);
  cairo_line_to(cr, x - s * 0.14, f.cy - s * 0.16);
  cairo_line_to(cr, x + s * 0.12, f.cy - s * 0.4);
  cairo_line_to(cr, x + s * 0.12, f.cy + s * 0.4);
  cairo_line_to(cr, x - s * 0.14, f.cy + s * 0.16);
  cairo_line_to(cr, x - s * 0.34, f.cy + s * 0.16);
  cairo_close_path(cr);
  iconFill(cr, f);
  if (on) {
    cairo_new_sub_path(cr);
    // Each wave covers 0.8 radians, about 46 degrees, above and below the horizontal.
    cairo_arc(cr, x + s * 0.14, f.cy, s * 0.24, -0.8, 0.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.14, f.cy, s * 0.44, -0.8, 0.8);
    iconStroke(cr, f, s * 0.09);
  } else {
    crossLine(cr, f);
  }
}

void iconNote(cairo_t* cr, ButtonFace f, bool on) {
  const double s = f.r;
  ellipsePath(cr, f.cx - s * 0.24, f.cy + s * 0.3, s * 0.17, s * 0.13);
  ellipsePath(cr, f.cx + s * 0.26, f.cy + s * 0.2, s * 0.17, s * 0.13);
  cairo_rectangle(cr, f.cx - s * 0.13, f.cy - s * 0.42, s * 0.08, s * 0.72);
  cairo_rectangle(cr, f.cx + s * 0.37, f.cy - s * 0.52, s * 0.08, s * 0.72);
  iconFill(cr, f);
  // The beam is filled on its own because it overlaps the tops of the stems, and in one path the
  // even-odd rule would leave those overlaps empty.
  cairo_move_to(cr, f.cx - s * 0.13, f.cy - s * 0.42);
  cairo_line_to(cr, f.cx + s * 0.45, f.cy - s * 0.52);
  cairo_line_to(cr, f.cx + s * 0.45, f.cy - s * 0.34);
  cairo_line_to(cr, f.cx - s * 0.13, f.cy - s * 0.24);
  cairo_close_path(cr);
  iconFill(cr, f);
  if (!on) crossLine(cr, f);
}

// When on, the cloth is red; when off, it is white like the other icons and struck out. The pole
// is painted first, so the cloth lies over its edge.
void iconFlag(cairo_t* cr, ButtonFace f, bool on) {
  const double s = f.r;
  cairo_move_to(cr, f.cx - s * 0.32, f.cy + s * 0.52);
  cairo_line_to(cr, f.cx - s * 0.32, f.cy - s * 0.5);
  iconStroke(cr, f, s * 0.1);
  cairo_move_to(cr, f.cx - s * 0.28, f.cy - s * 0.5);
  cairo_curve_to(cr, f.cx, f.cy - s * 0.62, f.cx + s * 0.15, f.cy - s * 0.38, f.cx + s * 0.48, f.cy - s * 0.46);
  cairo_line_to(cr, f.cx + s * 0.48, f.cy - s * 0.02);
  cairo_curve_to(cr, f.cx + s * 0.15, f.cy + s * 0.06, f.cx, f.cy - s * 0.18, f.cx - s * 0.28, f.cy - s * 0.06);
  cairo_close_path(cr);
  if (on) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColor(cr, hex(0xe8473c));
    cairo_fill_preserve(cr);
    strokeOutline(cr, std::max(1.5, s * 0.05));
    cairo_path_destroy(path);
  } else {
    iconFill(cr, f);
    crossLine(cr, f);
  }
}

void iconThumb(cairo_t* cr, ButtonFace f) {
  const double s = f.r;
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.cy);
  // The cuff ends at -0.28 r and the hand begins at -0.22 r; the narrow gap keeps them apart as
  // two shapes.
  roundedRectPath(cr, -s * 0.5, -s * 0.05, s * 0.22, s * 0.52, s * 0.05);
  cairo_move_to(cr, -s * 0.22, -s * 0.02);
  cairo_line_to(cr, -s * 0.05, -s * 0.25);
  cairo_line_to(cr, -s * 0.02, -s * 0.52);
  cairo_curve_to(cr, s * 0.12, -s * 0.55, s * 0.18, -s * 0.35, s * 0.1, -s * 0.12);
  cairo_line_to(cr, s * 0.4, -s * 0.12);
  cairo_curve_to(cr, s * 0.55, -s * 0.1, s * 0.55, s * 0.08, s * 0.42, s * 0.1);
  cairo_curve_to(cr, s * 0.52, s * 0.16, s * 0.5, s * 0.3, s * 0.38, s * 0.32);
  cairo_curve_to(cr, s * 0.44, s * 0.4, s * 0.38, s * 0.5, s * 0.28, s * 0.5);
  cairo_line_to(cr, -s * 0.22, s * 0.47);
  cairo_close_path(cr);
  // Ends the shift to the button's centre before iconFill; the path keeps its position, and
  // iconFill applies its own offset.
  cairo_restore(cr);
  iconFill(cr, f);
}

void iconTrophy(cairo_t* cr, ButtonFace f) {
  const double s = f.r;
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.cy);
  cairo_move_to(cr, -s * 0.34, -s * 0.48);
  cairo_line_to(cr, s * 0.34, -s * 0.48);
  cairo_curve_to(cr, s * 0.34, -s * 0.05, s * 0.2, s * 0.1, s * 0.08, s * 0.12);
  cairo_line_to(cr, s * 0.08, s * 0.3);
  cairo_line_to(cr, s * 0.26, s * 0.3);
  cairo_line_to(cr, s * 0.26, s * 0.48);
  cairo_line_to(cr, -s * 0.26, s * 0.48);
  cairo_line_to(cr, -s * 0.26, s * 0.3);
  cairo_line_to(cr, -s * 0.08, s * 0.3);
  cairo_line_to(cr, -s * 0.08, s * 0.12);
  cairo_curve_to(cr, -s * 0.2, s * 0.1, -s * 0.34, -s * 0.05, -s * 0.34, -s * 0.48);
  cairo_close_path(cr);
  cairo_restore(cr);
  iconFill(cr, f);
  cairo_new_sub_path(cr);
  cairo_arc(cr, f.cx - s * 0.34, f.cy - s * 0.28, s * 0.16, kPi * 0.5, kPi * 1.5);
  cairo_new_sub_path(cr);
  // Runs against the clock from the bottom over the right side to the top, the mirror image of the
  // left handle. A plain cairo_arc with these angles would go round the left side, into the cup.
  cairo_arc_negative(cr, f.cx + s * 0.34, f.cy - s * 0.28, s * 0.16, kPi * 0.5, -kPi * 0.5);
  iconStroke(cr, f, s * 0.08);
}

void iconController(cairo_t* cr, ButtonFace f) {
  const double s = f.r;
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.cy);
  cairo_move_to(cr, -s * 0.3, -s * 0.28);
  cairo_line_to(cr, s * 0.3, -s * 0.28);
  cairo_curve_to(cr, s * 0.55, -s * 0.28, s * 0.62, s * 0.1, s * 0.58, s * 0.3);
  cairo_curve_to(cr, s * 0.55, s * 0.45, s * 0.38, s * 0.45, s * 0.28, s * 0.18);
  cairo_line_to(cr, -s * 0.28, s * 0.18);
  cairo_curve_to(cr, -s * 0.38, s * 0.45, -s * 0.55, s * 0.45, -s * 0.58, s * 0.3);
  cairo_curve_to(cr, -s * 0.62, s * 0.1, -s * 0.55, -s * 0.28, -s * 0.3, -s * 0.28);
  cairo_close_path(cr);
  cairo_restore(cr);
  iconFill(cr, f);
  setColor(cr, pal::kOutline, 0.75);
  // The two bars of the pad cross in one path and merge under the winding rule that iconFill has
  // put back; under even-odd their middle would be a hole.
  cairo_rectangle(cr, f.cx - s * 0.38, f.cy - s * 0.05, s * 0.24, s * 0.07);
  cairo_rectangle(cr, f.cx - s * 0.295, f.cy - s * 0.14, s * 0.07, s * 0.25);
  cairo_fill(cr);
  cairo_arc(cr, f.cx + s * 0.22, f.cy - s * 0.08, s * 0.055, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, f.cx + s * 0.34, f.cy + s * 0.03, s * 0.055, 0, 2 * kPi);
  cairo_fill(cr);
}

void iconBulb(cairo_t* cr, ButtonFace f, bool lit) {
  const double s = f.r;
  if (lit) {
    for (int i = 0; i < 8; ++i) {
      // Spreads the eight rays evenly around straight up. The outermost lie 3.5 * 0.42 = 1.47
      // radians, about 84 degrees, to either side, so none points down towards the socket.
      const double a = -kPi / 2 + (i - 3.5) * 0.42;
      cairo_move_to(cr, f.cx + s * 0.5 * std::cos(a), f.cy - s * 0.12 + s * 0.5 * std::sin(a));
      cairo_line_to(cr, f.cx + s * 0.72 * std::cos(a), f.cy - s * 0.12 + s * 0.72 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0xfff6b0));
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
  }
  // The glass runs from 144 degrees at the lower left over the top to 36 degrees at the lower
  // right; the lines that follow narrow it to the neck.
  cairo_arc(cr, f.cx, f.cy - s * 0.14, s * 0.36, kPi * 0.8, kPi * 2.2);
  cairo_line_to(cr, f.cx + s * 0.15, f.cy + s * 0.3);
  cairo_line_to(cr, f.cx - s * 0.15, f.cy + s * 0.3);
  cairo_close_path(cr);
  // Repeats the drop and face steps of iconFill because that function paints white, while a lit
  // bulb needs yellow glass.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, s * 0.06);
  cairo_append_path(cr, path);
  setColor(cr, pal::kOutline, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  setColor(cr, lit ? hex(0xfff3a0) : hex(0xffffff));
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.5, s * 0.05), 0.6);
  cairo_path_destroy(path);
  roundedRectPath(cr, f.cx - s * 0.17, f.cy + s * 0.3, s * 0.34, s * 0.22, s * 0.06);
  setColor(cr, hex(0x9aa3ad));
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.5, s * 0.04), 0.6);
  cairo_move_to(cr, f.cx - s * 0.16, f.cy + s * 0.41);
  cairo_line_to(cr, f.cx + s * 0.16, f.cy + s * 0.41);
  setColor(cr, pal::kOutline, 0.5);
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
  // Filament.
  cairo_move_to(cr, f.cx - s * 0.1, f.cy + s * 0.08);
  cairo_line_to(cr, f.cx - s * 0.05, f.cy - s * 0.12);
  cairo_line_to(cr, f.cx, f.cy + s * 0.02);
  cairo_line_to(cr, f.cx + s * 0.05, f.cy - s * 0.12);
  cairo_line_to(cr, f.cx + s * 0.1, f.cy + s * 0.08);
  setColor(cr, lit ? hex(0xf08a24) : hex(0x9aa3ad));
  cairo_set_line_width(cr, s * 0.045);
  cairo_stroke(cr);
}

// Takes a centre, a radius and a colour instead of a ButtonFace, so it can stand anywhere. The
// star path is built twice because the fill of the drop uses up the first.
void iconStar(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
  starPath(cr, cx, cy + r * 0.08, r, r * 0.48, 5, 0);
  setColor(cr, pal::kOutline, 0.3);
  cairo_fill(cr);
  starPath(cr, cx, cy, r, r * 0.48, 5, 0);
  fillVertical(cr, shade(fill, 1.3), fill, cy - r, cy + r);
  strokeOutline(cr, std::max(1.5, r * 0.08));
}

// Paints from back to front: a darker disc 0.1 r lower that shows as the coin's thickness, the
// face, an engraved ring, a star and a glint. The coin therefore reaches 1.1 r below cy, plus its
// outline.
void coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy + r * 0.1, r, 0, 2 * kPi);
  setColor(cr, pal::kGoldDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.5, r * 0.08));
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillVertical(cr, hex(0xffe487), pal::kGold, cy - r, cy + r);
  strokeOutline(cr, std::max(1.5, r * 0.08));
  cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
  setColor(cr, pal::kGoldDark, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_stroke(cr);
  starPath(cr, cx, cy, r * 0.42, r * 0.2, 5, 0);
  setColor(cr, pal::kGoldDark, 0.9);
  cairo_fill(cr);
  ellipsePath(cr, cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12);
  setColor(cr, pal::kWhite, 0.7);
  cairo_fill(cr);
}

void checkMark(cairo_t* cr, double cx, double cy, double size, Rgb fill) {
  const double s = size;
  // Builds the tick shifted down by dy, so the drop and the face share one set of points.
  auto path = [&](double dy) {
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.02 + dy);
    cairo_line_to(cr, cx - s * 0.28, cy - s * 0.2 + dy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.0 + dy);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.42 + dy);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.25 + dy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.38 + dy);
    cairo_close_path(cr);
  };
  path(s * 0.06);
  setColor(cr, pal::kOutline, 0.35);
  cairo_fill(cr);
  path(0);
  fillVertical(cr, shade(fill, 1.3), fill, cy - s * 0.4, cy + s * 0.4);
  strokeOutline(cr, std::max(1.5, s * 0.05));
}

// Measures are in units of size / 28, and the crate is 32 units high, so it is taller than size: a
// size of 56 gives 2 pixels per unit and a height of 64. The front starts one unit above the lid's
// lower end and covers it.
void crate(cairo_t* cr, double x, double y, double size, Rgb colour) {
  // The board's crate: a lid and a front with tape over both and a white label, so the
  // pictures show the same crates the trucks carry.
  const double k = size / 28.0;
  // Keeps outlines at least one pixel wide: a crate of size 14 would otherwise get 0.75.
  const double line = std::max(1.0, 1.5 * k);
  roundedRectPath(cr, x, y, size, 11 * k, 2.5 * k);
  setColor(cr, shade(colour, 1.3));
  cairo_fill_preserve(cr);
  strokeOutline(cr, line, 1.0);
  roundedRectPath(cr, x, y + 10 * k, size, 22 * k, 2.5 * k);
  setColor(cr, colour);
  cairo_fill_preserve(cr);
  strokeOutline(cr, line, 1.0);
  const Rgb tape = shade(colour, 1.55);
  // The tape is in two pieces, ending at 10.2 units on the lid and starting again at 10.8 on the
  // front, so the dark seam between them stays visible.
  roundedRectPath(cr, x + size / 2 - 2.5 * k, y + 0.8 * k, 5 * k, 9.4 * k, k);
  roundedRectPath(cr, x + size / 2 - 2.5 * k, y + 10.8 * k, 5 * k, 8 * k, k);
  setColor(cr, tape);
  cairo_fill(cr);
  roundedRectPath(cr, x + 3.5 * k, y + 21 * k, 8 * k, 7 * k, 1.5 * k);
  setColor(cr, pal::kWhite, 0.85);
  cairo_fill(cr);
}

// Draws a truck facing right, with x at its rear end and base on the ground line; the other
// measures follow from length.
void sideTruck(cairo_t* cr, double x, double base, double length, Rgb cab) {
  const double L = length;
  const double wheelR = L * 0.11;
  // The body's underside lies slightly below the axles. With a length of 100 the wheels have
  // radius 11, the axles are 11 above the ground and the underside is 9.9 above it.
  const double bodyBottom = base - wheelR * 0.9;
  softShadow(cr, x + L * 0.5, base + 1, L * 0.55, L * 0.07, 0.3);
  // Cargo bed.
  roundedRectPath(cr, x, bodyBottom - L * 0.14, L * 0.66, L * 0.14, L * 0.02);
  setColor(cr, shade(cab, 0.75));
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.5, L * 0.02));
  // Cab.
  cairo_move_to(cr, x + L * 0.64, bodyBottom);
  // The cab starts at 0.64 of the length and the bed ends at 0.66, so the cab, painted later,
  // hides the joint.
  cairo_line_to(cr, x + L * 0.64, bodyBottom - L * 0.34);
  cairo_line_to(cr, x + L * 0.84, bodyBottom - L * 0.34);
  cairo_line_to(cr, x + L * 0.98, bodyBottom - L * 0.16);
  cairo_line_to(cr, x + L * 1.0, bodyBottom);
  cairo_close_path(cr);
  fillVertical(cr, shade(cab, 1.2), cab, bodyBottom - L * 0.34, bodyBottom);
  strokeOutline(cr, std::max(1.5, L * 0.02));
  cairo_move_to(cr, x + L * 0.72, bodyBottom - L * 0.17);
  cairo_line_to(cr, x + L * 0.72, bodyBottom - L * 0.29);
  cairo_line_to(cr, x + L * 0.83, bodyBottom - L * 0.29);
  cairo_line_to(cr, x + L * 0.93, bodyBottom - L * 0.17);
  cairo_close_path(cr);
  setColor(cr, hex(0xbfe8ff));
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.0, L * 0.012));
  // The wheels come last, because they overlap the body and must lie in front of it.
  for (double wx : {x + L * 0.18, x + L * 0.8}) {
    cairo_arc(cr, wx, base - wheelR, wheelR, 0, 2 * kPi);
    setColor(cr, hex(0x2d2f36));
    cairo_fill_preserve(cr);
    strokeOutline(cr, std::max(1.0, L * 0.012));
    cairo_arc(cr, wx, base - wheelR, wheelR * 0.45, 0, 2 * kPi);
    setColor(cr, hex(0xc9ced6));
    cairo_fill(cr);
  }
}

void tree(cairo_t* cr, double cx, double base, double size, Rgb leaf) {
  const double s = size;
  softShadow(cr, cx + s * 0.05, base, s * 0.38, s * 0.12, 0.3);
  cairo_rectangle(cr, cx - s * 0.07, base - s * 0.35, s * 0.14, s * 0.35);
  setColor(cr, pal::kWoodDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, std::max(1.0, s * 0.03));
  const double cy = base - s * 0.62;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - s * 0.12, s * 0.27, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx - s * 0.2, cy + s * 0.06, s * 0.22, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + s * 0.2, cy + s * 0.06, s * 0.22, 0, 2 * kPi);
  // The crown's three overlapping circles are painted three times, and fill and stroke each use up
  // the path, so it is kept here and appended again.
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, shade(leaf, 0.8));
  cairo_fill(cr);
  cairo_append_path(cr, path);
  strokeOutline(cr, std::max(1.0, s * 0.035));
  // The stroke also drew the arcs where the circles overlap. Filling once more hides those and the
  // inner half of the line, which leaves one outline around the whole crown.
  cairo_append_path(cr, path);
  setColor(cr, shade(leaf, 0.8));
  cairo_fill(cr);
  cairo_path_destroy(path);
  cairo_arc(cr, cx - s * 0.06, cy - s * 0.16, s * 0.17, 0, 2 * kPi);
  setColor(cr, shade(leaf, 1.15));
  cairo_fill(cr);
}

void cloudShape(cairo_t* cr, double cx, double cy, double w, double h, int variant) {
  // Puffs along a flat bottom; the variant moves and sizes them so the three clouds differ.
  struct Puff {
    // x and r are fractions of the cloud's width and y is a fraction of its height, so the puffs
    // stay round and only move closer together when the cloud is flatter.
    double x, y, r;
  };
  static constexpr Puff kA[] = {{-0.3, 0.1, 0.26}, {-0.05, -0.12, 0.34}, {0.25, 0.02, 0.28}, {0.38, 0.16, 0.2}};
  static constexpr Puff kB[] = {{-0.34, 0.14, 0.2}, {-0.14, -0.04, 0.28}, {0.12, -0.14, 0.3}, {0.34, 0.1, 0.22}};
  static constexpr Puff kC[] = {{-0.28, 0.06, 0.3}, {0.06, -0.1, 0.36}, {0.34, 0.12, 0.22}};
  const Puff* puffs = variant == 0 ? kA : variant == 1 ? kB : kC;
  // The count goes with the chosen table: kC holds three puffs, the other two hold four. Adding or
  // removing a puff means changing this line as well.
  const int n = variant == 2 ? 3 : 4;
  auto shapePath = [&](double dy) {
    for (int i = 0; i < n; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + puffs[i].x * w, cy + puffs[i].y * h + dy, puffs[i].r * w, 0, 2 * kPi);
    }
    roundedRectPath(cr, cx - w * 0.42, cy + h * 0.02 + dy, w * 0.84, h * 0.3, h * 0.15);
  };
  // The shadow is the whole shape once more, 8 percent of the height lower, painted before the
  // cloud covers its upper part.
  shapePath(h * 0.08);
  setColor(cr, hex(0x9fb8cf), 0.45);
  cairo_fill(cr);
  shapePath(0);
  setLinearGradient(
      cr, 0, cy - h * 0.5, 0, cy + h * 0.35,
      {{0.0, Color{1, 1, 1, 1}}, {0.7, Color{0.96, 0.98, 1, 1}}, {1.0, Color{0.84, 0.9, 0.97, 1}}});
  cairo_fill(cr);
}

// The pole stands at poleX from top down to top + height, and the cloth hangs to its right over
// the upper part.
void flagShape(cairo_t* cr, double poleX, double top, double height, double clothWidth, Rgb cloth) {
  const double h = height;
  const double cw = clothWidth;
  cairo_move_to(cr, poleX, top + h);
  cairo_line_to(cr, poleX, top);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, std::max(3.0, h * 0.08));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is kept so that the lighter, thinner line runs along the same pole and leaves a dark
  // rim.
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xd9dde3));
  cairo_set_line_width(cr, std::max(1.5, h * 0.04));
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, poleX + 1, top + h * 0.04);
  // The lower edge repeats this wave 0.38 h further down, drawn in the opposite direction, so the
  // cloth is equally high along its length. A change to one curve needs the same change in the
  // other.
  cairo_curve_to(cr, poleX + cw * 0.4, top - h * 0.04, poleX + cw * 0.65, top + h * 0.1, poleX + cw,
                 top + h * 0.04);
  cairo_line_to(cr, poleX + cw, top + h * 0.42);
  cairo_curve_to(cr, poleX + cw * 0.65, top + h * 0.48, poleX + cw * 0.4, top + h * 0.34, poleX + 1, top + h * 0.42);
  cairo_close_path(cr);
  fillVertical(cr, shade(cloth, 1.25), cloth, top, top + h * 0.45);
  strokeOutline(cr, std::max(1.5, h * 0.035));
  // Painted last, so the knob covers the pole's upper end and the cloth's corner.
  cairo_arc(cr, poleX, top, std::max(2.0, h * 0.05), 0, 2 * kPi);
  setColor(cr, pal::kGold);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.2);
}

void outlinedText(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Rgb fill,
                  Rgb outline, double outlineWidth) {
  // Cairo expects text that ends in a zero byte, which a string_view does not promise, hence the
  // copy.
  const std::string s(text);
  cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Centres by the advance, the distance the pen moves, so the spacing at both ends of the text
  // counts as part of its width. It is measured after font and size are set, since it depends on
  // both.
  const double x = cx - ext.x_advance / 2;
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, s.c_str());
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  setColor(cr, outline);
  // The stroke lies half inside the letters and the fill then covers that half, so an outlineWidth
  // of 6 shows as 3 pixels around them. Filling first would make the letters thinner.
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_path_destroy(path);
}

}  // namespace zembrio::assetgen::ui
