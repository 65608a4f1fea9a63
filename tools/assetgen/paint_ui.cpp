// Interface art: run controls, settings fan, help button, result box, dialogs, tutorials,
// postcards, the coin card pictures and the level-editor buttons.
#include <algorithm>
#include <array>
#include <cmath>

#include "paint_ui_kit.h"
#include "paint_ui_painters.h"

namespace zembrio::assetgen::ui {

namespace {

// Paints the interface pictures with Cairo: buttons, dialogs, result and tutorial scenes,
// postcards and badges. Every painter gets the context, the frame's size and the frame's name,
// which selects colour, icon and state where there are variants. The button helpers draw a base
// and return a ButtonFace with its centre and radius, and icon functions then draw inside that
// face, so the base has to come first. dialogPanel and roadScene are shared backgrounds, and
// callers clip the scene. The table at the end links string keys to painters, and
// interfacePainters exposes it.
constexpr double kPi = 3.14159265358979323846;

// The state is read from the end of the name: "playdown" is pressed, "playup" is idle. A name with
// neither ending counts as active.
ButtonState stateOf(std::string_view frame) {
  if (endsWith(frame, "down")) return ButtonState::Down;
  if (endsWith(frame, "up")) return ButtonState::Idle;
  return ButtonState::Active;
}

// Every round button sheet shares one proportion: the face fills the frame's width less a
// margin, and the edge below it takes a tenth of the face.
ButtonFace standardButton(cairo_t* cr, int w, int h, Rgb face, ButtonState state) {
  // The radius is bounded by width and height. Face and edge together take 2.26 r, a little less
  // than the 2.3 divided by here, so at least 8 of the height stays free. In a 100 by 100 frame r
  // is 40 rather than 45, and the edge is 10.4 deep.
  const double r = std::min(w * 0.45, (h - 8) / 2.3);
  const double depth = r * 0.26;
  // About a third of the spare height goes above the button and the rest below it: 3.36 above in
  // the 100 by 100 example.
  const double top = (h - (2 * r + depth)) * 0.35;
  return roundButton(cr, w / 2.0, top, r, depth, face, state);
}

// The button is painted while the icon's argument is being evaluated, so the icon lands on top of
// it. A name that matches no prefix leaves the frame empty.
void paintControlButton(cairo_t* cr, int w, int h, std::string_view frame) {
  const ButtonState state = stateOf(frame);
  if (startsWith(frame, "play")) {
    iconPlay(cr, standardButton(cr, w, h, hex(0x43b649), state));
  } else if (startsWith(frame, "stop")) {
    iconStop(cr, standardButton(cr, w, h, hex(0xe04a3d), state));
  } else if (startsWith(frame, "ff")) {
    iconFastForward(cr, standardButton(cr, w, h, hex(0x3a8ee0), state));
  } else if (startsWith(frame, "retry")) {
    iconRetry(cr, standardButton(cr, w, h, hex(0xf1992a), state));
  }
}

void paintNextButton(cairo_t* cr, int w, int h, std::string_view frame) {
  const ButtonState state = stateOf(frame);
  // The prefix picks colour and icon, the ending picks the state through stateOf. As with the run
  // controls, an unknown prefix paints nothing.
  if (startsWith(frame, "next")) {
    iconPlay(cr, standardButton(cr, w, h, hex(0x43b649), state));
  } else if (startsWith(frame, "share")) {
    iconShare(cr, standardButton(cr, w, h, hex(0x8a5cc9), state));
  } else if (startsWith(frame, "mail")) {
    iconMail(cr, standardButton(cr, w, h, hex(0xf1992a), state));
  } else if (startsWith(frame, "facebook")) {
    iconLetterF(cr, standardButton(cr, w, h, hex(0x3f62b0), state));
  } else if (startsWith(frame, "twitter")) {
    iconBird(cr, standardButton(cr, w, h, hex(0x38a9e8), state));
  }
}

void paintSettingButton(cairo_t* cr, int w, int h, std::string_view frame) {
  const bool down = endsWith(frame, "down");
  // Unlike stateOf, this knows only pressed and active. The idle look is used by "settingsup" and
  // by the switches when they are off, and both are handled separately below.
  const ButtonState pressed = down ? ButtonState::Down : ButtonState::Active;
  if (startsWith(frame, "settings")) {
    const ButtonState s = frame == "settingsup" ? ButtonState::Idle : pressed;
    iconCog(cr, standardButton(cr, w, h, hex(0x5b7a99), s));
  } else if (startsWith(frame, "exit")) {
    iconExit(cr, standardButton(cr, w, h, hex(0xe04a3d), pressed));
  } else if (startsWith(frame, "sfx")) {
    // The switches compare the whole name, so any other name that starts with "sfx" is shown as
    // off. The flag goes to both the button's state and the icon, which keeps the two in step;
    // music and flag work the same way.
    const bool on = frame == "sfxon";
    iconSpeaker(cr, standardButton(cr, w, h, hex(0x1aa3a6), on ? ButtonState::Active : ButtonState::Idle), on);
  } else if (startsWith(frame, "music")) {
    const bool on = frame == "musicon";
    iconNote(cr, standardButton(cr, w, h, hex(0x8c5cc4), on ? ButtonState::Active : ButtonState::Idle), on);
  } else if (startsWith(frame, "flag")) {
    const bool on = frame == "flagon";
    iconFlag(cr, standardButton(cr, w, h, hex(0xf0b429), on ? ButtonState::Active : ButtonState::Idle), on);
  } else if (startsWith(frame, "thumb")) {
    iconThumb(cr, standardButton(cr, w, h, hex(0x3a8ee0), pressed));
  } else if (startsWith(frame, "trophy")) {
    iconTrophy(cr, standardButton(cr, w, h, hex(0xf0b429), pressed));
  } else if (startsWith(frame, "controller")) {
    iconController(cr, standardButton(cr, w, h, hex(0x43b649), pressed));
  }
}

void paintHelpButton(cairo_t* cr, int w, int h, std::string_view frame) {
  if (frame == "helpup") {
    iconBulb(cr, standardButton(cr, w, h, hex(0xf3c12c), ButtonState::Idle), false);
  } else if (frame == "helpdown") {
    iconBulb(cr, standardButton(cr, w, h, hex(0xf3c12c), ButtonState::Down), true);
  } else if (frame == "helpavailable") {
    // The hint of this level is unlocked: a glow and a green badge say "replay me".
    const ButtonFace f = standardButton(cr, w, h, hex(0xf3c12c), ButtonState::Active);
    cairo_arc(cr, f.cx, f.cy, f.r * 0.9, 0, 2 * kPi);
    // The bright centre is set a tenth of the radius higher than the outer circle, which makes the
    // glow look lit from above. It fades to zero alpha exactly at the edge of the filled disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(f.cx, f.cy - f.r * 0.1, 0, f.cx, f.cy, f.r * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference once the pattern is its source, so the one obtained at
    // creation has to be given back here or the pattern would leak.
    cairo_pattern_destroy(p);
    iconBulb(cr, f, true);
    // An offset of 0.66 r along both axes is about 0.93 r from the centre, so the badge straddles
    // the button's upper right rim.
    const double bx = f.cx + f.r * 0.66;
    const double by = f.cy - f.r * 0.66;
    cairo_arc(cr, bx, by, f.r * 0.3, 0, 2 * kPi);
    setColor(cr, hex(0x43b649));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    // No button is painted for this face; it only tells iconPlay where to draw and how large.
    iconPlay(cr, ButtonFace{bx, by, f.r * 0.3});
  } else {
    // The plain button is also the fallback for names not listed above.
    iconBulb(cr, standardButton(cr, w, h, hex(0xf3c12c), ButtonState::Active), false);
  }
}

// A round badge for the step counter line.
ButtonFace badge(cairo_t* cr, int w, int h, Rgb face) {
  // The radius follows the width alone, and the disc sits 2 above the middle to make room for the
  // shadow 3 below it. The returned face describes the disc without its shadow, so icons are
  // centred on what the eye sees.
  const double r = w * 0.42;
  const double cx = w / 2.0;
  const double cy = h / 2.0 - 2;
  cairo_arc(cr, cx, cy + 3, r, 0, 2 * kPi);
  setColor(cr, pal::kOutline, 0.35);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillVertical(cr, shade(face, 1.25), face, cy - r, cy + r);
  strokeOutline(cr, 2.5);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
  setColor(cr, pal::kWhite, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return {cx, cy, r};
}

void paintStepIcon(cairo_t* cr, int w, int h, std::string_view frame) {
  if (frame == "steps") {
    // A route that bends twice: the steps the trucks take.
    const ButtonFace f = badge(cr, w, h, hex(0x3a8ee0));
    const double s = f.r;
    // The points are fractions of the badge's radius: right, up, then right again. The line ends
    // at 0.3 s and its round cap reaches 0.4 s, which the arrowhead from 0.25 s to 0.62 s covers.
    cairo_move_to(cr, f.cx - s * 0.55, f.cy + s * 0.35);
    cairo_line_to(cr, f.cx - s * 0.1, f.cy + s * 0.35);
    cairo_line_to(cr, f.cx - s * 0.1, f.cy - s * 0.3);
    cairo_line_to(cr, f.cx + s * 0.3, f.cy - s * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::kWhite);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke(cr);
    cairo_move_to(cr, f.cx + s * 0.25, f.cy - s * 0.58);
    cairo_line_to(cr, f.cx + s * 0.62, f.cy - s * 0.3);
    cairo_line_to(cr, f.cx + s * 0.25, f.cy - s * 0.02);
    cairo_close_path(cr);
    // The white set for the line is still the current colour, so the arrowhead needs none of its
    // own.
    cairo_fill(cr);
  } else if (frame == "record") {
    const ButtonFace f = badge(cr, w, h, hex(0x8c5cc4));
    iconStar(cr, f.cx, f.cy, f.r * 0.62, pal::kGold);
  } else {
    // The last branch takes every remaining name, and only "parenabled" gets the coloured look;
    // the rest are grey.
    const bool enabled = frame == "parenabled";
    const ButtonFace f = badge(cr, w, h, enabled ? hex(0x43b649) : hex(0x9aa3ad));
    flagShape(cr, f.cx - f.r * 0.32, f.cy - f.r * 0.55, f.r * 1.1, f.r * 0.75, enabled ? hex(0xe8473c) : hex(0xd9dde3));
  }
}

void paintFlagPole(cairo_t* cr, int w, int h, std::string_view frame) {
  const double poleX = w * 0.22;
  // The shadow is the only difference between the two kinds of frame, and it has to be painted
  // before the pole to lie under it.
  if (frame == "flagpoleshadow") softShadow(cr, poleX + 8, h - 6, 16, 5, 0.45);
  // The pole starts at 6 and is h - 12 long. The cloth gets the width left to the right of the
  // pole, less 3 so that its outline is not cut.
  flagShape(cr, poleX, 6, h - 12, w - poleX - 3, hex(0xe8473c));
  cairo_arc(cr, poleX, h - 7, 4, 0, 2 * kPi);
  setColor(cr, hex(0x9aa3ad));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
}

// Rounded-square icons of the credits sheet, standing on an edge like the round buttons.
ButtonFace squareButton(cairo_t* cr, int w, int h, Rgb face, bool greyed) {
  // The side comes from the width alone, and face plus edge need 1.12 times that. A 100 by 100
  // frame gives a side of 86 and an edge of 10.3, which leaves 3.7 spare, so a frame clearly lower
  // than it is wide would cut the button.
  const double s = w * 0.86;
  const double x = (w - s) / 2;
  const double depth = s * 0.12;
  const double y = (h - s - depth) * 0.35;
  // The greyed look changes the base colour before any shading, so face, edge and gradient all
  // fade together.
  const Rgb f = greyed ? mix(grey(face), hex(0xb8bcc4), 0.4) : face;
  softShadow(cr, w / 2.0, y + s + depth, s * 0.5, s * 0.12, 0.3);
  roundedRectPath(cr, x, y + depth, s, s, s * 0.24);
  setColor(cr, shade(f, 0.55));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 3);
  roundedRectPath(cr, x, y, s, s, s * 0.24);
  fillVertical(cr, shade(f, 1.25), f, y, y + s);
  strokeOutline(cr, 3);
  // Half the side is returned as the radius, so icons made for round buttons fit inside the
  // square.
  return {w / 2.0, y + s / 2, s / 2};
}

void paintCreditsIcon(cairo_t* cr, int w, int h, std::string_view frame) {
  if (startsWith(frame, "ratestar")) {
    const bool off = frame == "ratestaroff";
    const ButtonFace f = standardButton(cr, w, h, hex(0x3a8ee0), off ? ButtonState::Idle : ButtonState::Active);
    iconStar(cr, f.cx, f.cy, f.r * 0.62, off ? hex(0xd9dde3) : pal::kGold);
  } else if (startsWith(frame, "vinterlo")) {
    // A winter game: snowy peaks under a pale sky.
    const ButtonFace f = squareButton(cr, w, h, hex(0x6fb8e8), frame == "vinterlooff");
    const double s = f.r;
    cairo_move_to(cr, f.cx - s * 0.8, f.cy + s * 0.55);
    cairo_line_to(cr, f.cx - s * 0.25, f.cy - s * 0.35);
    cairo_line_to(cr, f.cx + s * 0.05, f.cy + s * 0.05);
    cairo_line_to(cr, f.cx + s * 0.3, f.cy - s * 0.55);
    cairo_line_to(cr, f.cx + s * 0.8, f.cy + s * 0.55);
    cairo_close_path(cr);
    setColor(cr, hex(0x4e6d8c));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // The two snow caps start from the same summits as the mountain outline above, so moving a
    // peak means moving its cap as well.
    cairo_move_to(cr, f.cx - s * 0.37, f.cy - s * 0.15);
    cairo_line_to(cr, f.cx - s * 0.25, f.cy - s * 0.35);
    cairo_line_to(cr, f.cx - s * 0.1, f.cy - s * 0.12);
    cairo_close_path(cr);
    cairo_move_to(cr, f.cx + s * 0.15, f.cy - s * 0.3);
    cairo_line_to(cr, f.cx + s * 0.3, f.cy - s * 0.55);
    cairo_line_to(cr, f.cx + s * 0.46, f.cy - s * 0.28);
    cairo_close_path(cr);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      // Five flakes spread from -0.6 s to 0.6 s, every second one a little lower. Each is filled
      // on its own, since arcs in one path would be joined by lines, and the white of the snow
      // caps is still set.
      cairo_arc(cr, f.cx - s * 0.6 + i * s * 0.3, f.cy - s * 0.6 + (i % 2) * s * 0.16, s * 0.05, 0, 2 * kPi);
      cairo_fill(cr);
    }
  } else if (frame == "mokkalo") {
    // A cafe game: a steaming cup.
    const ButtonFace f = squareButton(cr, w, h, hex(0xe58f4f), false);
    const double s = f.r;
    roundedRectPath(cr, f.cx - s * 0.45, f.cy - s * 0.15, s * 0.7, s * 0.6, s * 0.15);
    setColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // A half circle open to the left, starting just outside the cup's right edge at 0.25 s, makes
    // the handle.
    cairo_arc(cr, f.cx + s * 0.3, f.cy + s * 0.12, s * 0.17, -kPi / 2, kPi / 2);
    setColor(cr, pal::kWhite);
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    ellipsePath(cr, f.cx - s * 0.1, f.cy - s * 0.12, s * 0.3, s * 0.07);
    setColor(cr, hex(0x7a4a2a));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
      const double x = f.cx - s * 0.22 + i * s * 0.24;
      cairo_move_to(cr, x, f.cy - s * 0.3);
      cairo_curve_to(cr, x - s * 0.1, f.cy - s * 0.45, x + s * 0.1, f.cy - s * 0.55, x, f.cy - s * 0.7);
    }
    setColor(cr, pal::kWhite, 0.85);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else if (frame == "tumblix") {
    // A block puzzle: three tumbling cubes.
    const ButtonFace f = squareButton(cr, w, h, hex(0x6a5acd), false);
    const double s = f.r;
    const Rgb colours[] = {hex(0xf6cb2f), hex(0xe2463a), hex(0x44b54a)};
    const double xs[] = {-0.55, 0.0, -0.28};
    const double ys[] = {0.1, 0.1, -0.45};
    for (int i = 0; i < 3; ++i) {
      cairo_save(cr);
      // With the offsets added, the lower cubes are centred at -0.28 s and 0.27 s and, being 0.5 s
      // wide, leave a narrow gap. The third sits over that gap and is the only one turned.
      cairo_translate(cr, f.cx + xs[i] * s + s * 0.27, f.cy + ys[i] * s + s * 0.22);
      cairo_rotate(cr, i == 2 ? 0.3 : 0.0);
      roundedRectPath(cr, -s * 0.25, -s * 0.25, s * 0.5, s * 0.5, s * 0.08);
      fillVertical(cr, shade(colours[i], 1.3), colours[i], -s * 0.25, s * 0.25);
      strokeOutline(cr, 2);
      cairo_restore(cr);
    }
  } else if (frame == "zelu") {
    // A sunny arcade game: a smiling sun.
    const ButtonFace f = squareButton(cr, w, h, hex(0x38b6a5), false);
    const double s = f.r;
    starPath(cr, f.cx, f.cy, s * 0.72, s * 0.52, 12, 0);
    setColor(cr, hex(0xffb627));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_arc(cr, f.cx, f.cy, s * 0.45, 0, 2 * kPi);
    fillVertical(cr, hex(0xffe36b), hex(0xffc22e), f.cy - s * 0.45, f.cy + s * 0.45);
    strokeOutline(cr, 2);
    setColor(cr, pal::kOutline);
    cairo_arc(cr, f.cx - s * 0.15, f.cy - s * 0.08, s * 0.06, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, f.cx + s * 0.15, f.cy - s * 0.08, s * 0.06, 0, 2 * kPi);
    cairo_fill(cr);
    // Angles grow downwards in Cairo's default axes, so the arc from 0.3 to pi - 0.3 runs through
    // the bottom and gives a smile.
    cairo_arc(cr, f.cx, f.cy + s * 0.04, s * 0.2, 0.3, kPi - 0.3);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
  }
}

// The dialogs' cream paper panel with a coloured header band, `headerShare` of its height.
void dialogPanel(cairo_t* cr, double x, double y, double w, double h, Rgb header, double headerShare = 0.2) {
  // Everything is placed relative to x and y, so the panel can sit anywhere in a frame. The clip
  // and the last outline both stop 10 above the given height.
  softShadow(cr, x + w / 2, y + h - 6, w * 0.5, 18, 0.35);
  panel(cr, x, y, w, h, 34, hex(0xfff4dc), 4);
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h - 10, 34);
  cairo_clip(cr);
  // The band is a share of the full height: a panel 400 high has a header of 80 with the default
  // share.
  const double band = h * headerShare;
  cairo_rectangle(cr, x, y, w, band);
  fillVertical(cr, shade(header, 1.2), header, y, y + band);
  cairo_new_path(cr);
  // A scalloped edge under the header, like an awning.
  const int n = static_cast<int>(w / 40);
  // The count is rounded down and the pitch stretched to fill the width: 630 gives 15 scallops of
  // 42. A panel less than 40 wide has none.
  const double step = w / n;
  for (int i = 0; i < n; ++i) {
    cairo_arc(cr, x + step * (i + 0.5), y + band, step / 2, 0, kPi);
    cairo_close_path(cr);
  }
  setColor(cr, header);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is drawn again at the very end, outside the clip, because the header band has
  // painted over the inner half of the first one.
  roundedRectPath(cr, x, y, w, h - 10, 34);
  strokeOutline(cr, 4);
}

// Only the background comes from here. The tinted circle is kept at 0.12 alpha so that whatever is
// placed over it stays readable.
void paintHintDialog(cairo_t* cr, int w, int h, std::string_view) {
  dialogPanel(cr, 16, 16, w - 32, h - 32, hex(0xf3b52c));
  // A soft bulb watermark behind the use button.
  cairo_arc(cr, w / 2.0, h * 0.58, w * 0.3, 0, 2 * kPi);
  setColor(cr, hex(0xf3b52c), 0.12);
  cairo_fill(cr);
}

void paintCounterBox(cairo_t* cr, int w, int h, std::string_view) {
  // Shown at alpha 0.4: a dark tile under the white counter.
  roundedRectPath(cr, 6, 6, w - 12, h - 12, 24);
  setColor(cr, hex(0x2b2a33));
  cairo_fill_preserve(cr);
  setColor(cr, pal::kWhite, 0.6);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void paintBigGreenButton(cairo_t* cr, int w, int h, std::string_view) {
  // The game draws its own shadow under this one, so it stands alone.
  const double r = w * 0.46;
  const double depth = r * 0.12;
  const double cx = w / 2.0;
  const double top = (h - 2 * r - depth) / 2;
  cairo_arc(cr, cx, top + r + depth, r, 0, 2 * kPi);
  setColor(cr, shade(hex(0x43b649), 0.55));
  cairo_fill_preserve(cr);
  strokeOutline(cr, w * 0.02);
  cairo_arc(cr, cx, top + r, r, 0, 2 * kPi);
  fillVertical(cr, shade(hex(0x43b649), 1.3), hex(0x3aa040), top, top + 2 * r);
  strokeOutline(cr, w * 0.02);
  cairo_arc(cr, cx, top + r, r * 0.84, 0, 2 * kPi);
  setColor(cr, pal::kWhite, 0.3);
  cairo_set_line_width(cr, w * 0.02);
  cairo_stroke(cr);
  ellipsePath(cr, cx, top + r * 0.5, r * 0.6, r * 0.3);
  setColor(cr, pal::kWhite, 0.3);
  cairo_fill(cr);
}

void paintVideoRow(cairo_t* cr, int w, int h, std::string_view) {
  // A radius of half the bar's own height turns the ends into full half circles. The darker bar
  // reaches 6 lower than the face painted over it, and that strip reads as the button's edge.
  roundedRectPath(cr, 3, 6, w - 6, h - 8, (h - 8) / 2.0);
  setColor(cr, shade(hex(0xf1992a), 0.6));
  cairo_fill(cr);
  roundedRectPath(cr, 3, 2, w - 6, h - 10, (h - 10) / 2.0);
  fillVertical(cr, hex(0xffc062), hex(0xf1992a), 2, h - 8);
  strokeOutline(cr, 3);
  ellipsePath(cr, w * 0.4, h * 0.28, w * 0.34, h * 0.14);
  setColor(cr, pal::kWhite, 0.3);
  cairo_fill(cr);
}

void paintVideoIcon(cairo_t* cr, int w, int h, std::string_view) {
  roundedRectPath(cr, 3, 4, w * 0.72, h - 8, 8);
  fillVertical(cr, hex(0x5a6572), hex(0x3b434d), 4, h - 4);
  strokeOutline(cr, 2.5);
  // The lens begins 3 inside the body's right edge and is painted after it, so there is no gap
  // between them.
  cairo_move_to(cr, w * 0.72, h * 0.5);
  cairo_line_to(cr, w - 3, h * 0.22);
  cairo_line_to(cr, w - 3, h * 0.78);
  cairo_close_path(cr);
  setColor(cr, hex(0x5a6572));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2.5);
  iconPlay(cr, ButtonFace{w * 0.38, h * 0.5, h * 0.3});
}

// A little scene of grass and road: the result panel and the postcards share it.
void roadScene(cairo_t* cr, double x, double y, double w, double h, double roadY, double roadH) {
  // The road's position is given in the same coordinates as y, not relative to the scene. Nothing
  // here stays inside the rectangle by itself, as road dashes may run over the right edge, so
  // every caller sets a clip first.
  cairo_rectangle(cr, x, y, w, h);
  fillVertical(cr, hex(0x9ed8f5), hex(0xd9f1ff), y, y + h * 0.35);
  cairo_new_path(cr);
  // Rolling hills on the horizon.
  cairo_move_to(cr, x, y + h * 0.36);
  for (int i = 0; i <= 8; ++i) {
    const double px = x + w * i / 8.0;
    // The ridge swings between 0.25 and 0.35 of the height. The meadow begins at 0.4, so even the
    // lowest dip leaves some dark hill visible above it.
    const double py = y + h * (0.3 + 0.05 * std::sin(i * 1.7));
    cairo_line_to(cr, px, py);
  }
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  setColor(cr, pal::kGrassDark);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + h * 0.4, w, h * 0.6);
  fillVertical(cr, pal::kGrassLight, pal::kGrass, y + h * 0.4, y + h);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, roadY - 3, w, roadH + 6);
  setColor(cr, pal::kSandDark);
  cairo_fill(cr);
  cairo_rectangle(cr, x, roadY, w, roadH);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  setColor(cr, pal::kMarking);
  for (double dx = x + 8; dx < x + w; dx += 34) {
    cairo_rectangle(cr, dx, roadY + roadH / 2 - 2, 18, 4);
  }
  cairo_fill(cr);
  // Grass tufts.
  setColor(cr, pal::kGrassDark, 0.6);
  for (int i = 0; i < 14; ++i) {
    // The wrap at w - 36 with an offset of 18 keeps tufts away from both sides. In a scene 408
    // wide tuft 6 gives 438, which wraps to 66 and lands 84 from the left. The width has to be
    // more than 36.
    const double tx = x + 18 + std::fmod(i * 73.0, w - 36);
    const double ty = (i % 2 == 0) ? roadY - 14 - (i % 3) * 9 : roadY + roadH + 12 + (i % 3) * 10;
    // Tufts that would stand on the hills or be cut by the lower edge are left out. On the
    // postcard the scene ends at 380, so the tufts at y 376 are dropped and those at 366 stay.
    if (ty > y + h - 6 || ty < y + h * 0.42) continue;
    tuftPath(cr, tx, ty, {-4, -1, 7, 1, 4, 6, 5});
  }
  cairo_fill(cr);
}

void paintResultBox(cairo_t* cr, int w, int h, std::string_view) {
  dialogPanel(cr, 8, 8, w - 16, h - 16, hex(0x43b649));
  // The scene window: bank on the far side of the road at y 151, truck on the road at 237.
  const double sx = 34;
  const double sy = 40;
  const double sw = w - 68;
  const double sh = 300;
  cairo_save(cr);
  roundedRectPath(cr, sx, sy, sw, sh, 22);
  cairo_clip(cr);
  roadScene(cr, sx, sy, sw, sh, 212, 50);
  cairo_restore(cr);
  // The rounded window is traced again after the clip is lifted. Inside the clip half of the
  // line's width would have been cut away.
  roundedRectPath(cr, sx, sy, sw, sh, 22);
  strokeOutline(cr, 4);
  // The card band at the bottom, where the coin card sits.
  roundedRectPath(cr, 40, 360, w - 80, 84, 20);
  setColor(cr, hex(0x3b3a45), 0.18);
  cairo_fill(cr);
}

void paintResultsFrame(cairo_t* cr, int w, int h, std::string_view) {
  // A white photo border with tape on two corners; the inside stays clear.
  const double m = 10;
  const double b = 26;
  roundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, 14);
  roundedRectPath(cr, m + b, m + b, w - 2 * (m + b), h - 2 * (m + b), 6);
  // Under the even-odd rule the area within both rectangles counts as outside, so only the border
  // between them is filled and the middle stays transparent. The stroke then lines both edges, and
  // the default rule is put back afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr, hex(0xfdfcf7));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 3, 0.6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    // The first strip lies on the upper left corner, the second on the lower right. The same turn
    // of -45 degrees crosses both corners, so no mirroring is needed.
    cairo_translate(cr, i == 0 ? 46 : w - 46, i == 0 ? 46 : h - 46);
    cairo_rotate(cr, -kPi / 4);
    cairo_rectangle(cr, -44, -14, 88, 28);
    setColor(cr, hex(0xf6e7a8), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void paintBank(cairo_t* cr, int w, int h, std::string_view) {
  // A little bank in the house style: the same footprint, columns and a coin on the gable.
  const double cx = w / 2.0;
  softShadow(cr, cx + 4, h - 12, w * 0.46, 8, 0.35);
  // All heights are counted upwards from this line. The gable's tip is 80 above it, so the frame
  // needs a height of at least 94.
  const double base = h - 14;
  cairo_rectangle(cr, 6, base - 8, w - 12, 8);
  setColor(cr, pal::kStoneDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  cairo_rectangle(cr, 10, base - 46, w - 20, 38);
  fillVertical(cr, hex(0xf4efe2), pal::kStone, base - 46, base - 8);
  strokeOutline(cr, 2);
  for (int i = 0; i < 4; ++i) {
    // The columns are spread so that the first begins at 14 and the last ends at w - 14. For a
    // width of 100 they start at 14, 35.3, 56.7 and 78.
    const double x = 14 + i * (w - 28 - 8) / 3.0;
    cairo_rectangle(cr, x, base - 44, 8, 36);
    setColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2, 0.5);
  }
  cairo_rectangle(cr, cx - 7, base - 28, 14, 20);
  setColor(cr, pal::kWoodDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  cairo_rectangle(cr, 6, base - 52, w - 12, 7);
  setColor(cr, pal::kStone);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  cairo_move_to(cr, 3, base - 52);
  cairo_line_to(cr, cx, base - 80);
  cairo_line_to(cr, w - 3, base - 52);
  cairo_close_path(cr);
  fillVertical(cr, hex(0x5ec46a), hex(0x3a9a4c), base - 80, base - 52);
  strokeOutline(cr, 2);
  coin(cr, cx, base - 62, 8);
}

void paintPostcard(cairo_t* cr, int w, int h, std::string_view frame) {
  // Red is both the red card's colour and the fallback for a name with no known ending. The
  // endings exclude one another, so the order of the tests does not matter.
  Rgb c = pal::kRed;
  if (endsWith(frame, "Green")) c = pal::kGreen;
  if (endsWith(frame, "Blue")) c = pal::kBlue;
  if (endsWith(frame, "Yellow")) c = pal::kYellow;
  if (endsWith(frame, "White")) c = hex(0xb9c2cc);
  if (endsWith(frame, "Pink")) c = pal::kPink;
  // From here on everything is drawn on a sheet 512 wide and scaled to the frame, line widths
  // included. A 256 by 256 frame gets a scale of 0.5 and H 512. The picture and stamp have fixed
  // places, so H has to stay close to that.
  const double s = w / 512.0;
  cairo_scale(cr, s, s);
  const double W = 512;
  const double H = 512 * h / static_cast<double>(w);
  roundedRectPath(cr, 12, 20, W - 24, H - 32, 22);
  setColor(cr, pal::kOutline, 0.3);
  cairo_fill(cr);
  roundedRectPath(cr, 12, 12, W - 24, H - 32, 22);
  fillVertical(cr, shade(c, 1.35), shade(c, 1.05), 12, H - 20);
  strokeOutline(cr, 4);
  // Airmail stripes around the edge.
  cairo_save(cr);
  roundedRectPath(cr, 12, 12, W - 24, H - 32, 22);
  roundedRectPath(cr, 34, 34, W - 68, H - 76, 12);
  // With both outlines in the path, the even-odd rule clips to the band 22 wide between them, so
  // the stripes cannot reach the card's middle. The rule is part of the saved state, and the
  // restore below resets it together with the clip.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // Each stripe moves left by H on its way down, so it leans at 45 degrees. The range goes well
  // past both sides for that reason: stripe 39 starts at 1092 on top and still ends at 580 for H
  // 512, beyond the right edge.
  for (int i = -20; i < 40; ++i) {
    cairo_move_to(cr, i * 28.0, 0);
    cairo_line_to(cr, i * 28.0 + 14, 0);
    cairo_line_to(cr, i * 28.0 + 14 - H, H);
    cairo_line_to(cr, i * 28.0 - H, H);
    cairo_close_path(cr);
  }
  setColor(cr, pal::kWhite, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
  // The picture: the road with a truck of the card's colour delivering to a house.
  cairo_save(cr);
  roundedRectPath(cr, 52, 130, W - 104, 250, 14);
  cairo_clip(cr);
  roadScene(cr, 52, 130, W - 104, 250, 300, 44);
  tree(cr, 110, 292, 70, pal::kGrass);
  tree(cr, 410, 292, 80, pal::kGrassDark);
  // Painted after the trees so that the truck passes in front of them; the crates follow and sit
  // on top of the truck.
  sideTruck(cr, 160, 336, 160, c);
  crate(cr, 178, 262, 34, pal::kRed);
  crate(cr, 216, 262, 34, pal::kBlue);
  cairo_restore(cr);
  roundedRectPath(cr, 52, 130, W - 104, 250, 14);
  setColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // A stamp and its postmark.
  cairo_save(cr);
  // The origin moves to the stamp's corner, so the stamp is drawn in its own 64 by 80 space and
  // tilted as one piece.
  cairo_translate(cr, W - 120, 402);
  cairo_rotate(cr, 0.06);
  for (int i = 0; i < 10; ++i) {
    for (int side = 0; side < 4; ++side) {
      const double t = i / 10.0 * 64 + 3.2;
      const double px = side == 0 ? t : side == 1 ? 64 : side == 2 ? 64 - t : 0;
      const double py = side == 0 ? 0 : side == 1 ? t : side == 2 ? 80 : 80 - t;
      // Without a new sub-path Cairo would join each circle to the one before it with a line, and
      // the fill would then cover more than the notches.
      cairo_new_sub_path(cr);
      cairo_arc(cr, px, py * 1.0, 4, 0, 2 * kPi);
    }
  }
  cairo_rectangle(cr, 0, 0, 64, 80);
  setColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_rectangle(cr, 6, 6, 52, 68);
  setColor(cr, shade(c, 0.8));
  cairo_fill(cr);
  crate(cr, 18, 24, 24, shade(c, 1.4));
  cairo_restore(cr);
  setColor(cr, pal::kOutline, 0.35);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, W - 250, 412 + i * 14);
    cairo_curve_to(cr, W - 220, 404 + i * 14, W - 200, 420 + i * 14, W - 140, 412 + i * 14);
  }
  // Stroking here empties the path, so the ring below starts fresh and is not tied to the last
  // wave. Colour and width carry over to it.
  cairo_stroke(cr);
  cairo_arc(cr, W - 196, 426, 26, 0, 2 * kPi);
  cairo_stroke(cr);
  // Address lines.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 60, 410 + i * 20);
    cairo_line_to(cr, 240, 410 + i * 20);
  }
  setColor(cr, pal::kOutline, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void paintTutorialHand(cairo_t* cr, int w, int h, std::string_view) {
  // A gloved hand, index finger up; its tip sits near the image's top-left corner, the
  // point the tutorials place.
  const double s = w / 248.0;
  cairo_scale(cr, s, s);
  (void)h;
  // The outline is needed for the shadow and for the glove, and each fill uses it up. The
  // fingertip curve peaks at about x 79, y 19 on the sheet, the spot to keep in place if the hand
  // is redrawn.
  auto handPath = [&] {
    cairo_move_to(cr, 58, 40);
    cairo_curve_to(cr, 58, 12, 100, 12, 100, 40);
    cairo_line_to(cr, 102, 128);
    cairo_curve_to(cr, 110, 112, 142, 112, 146, 134);
    cairo_curve_to(cr, 154, 120, 184, 122, 186, 146);
    cairo_curve_to(cr, 196, 136, 224, 142, 224, 166);
    cairo_line_to(cr, 222, 220);
    cairo_curve_to(cr, 220, 262, 190, 290, 150, 292);
    cairo_line_to(cr, 110, 292);
    cairo_curve_to(cr, 80, 290, 66, 270, 52, 244);
    cairo_line_to(cr, 20, 182);
    cairo_curve_to(cr, 10, 162, 36, 144, 52, 162);
    cairo_line_to(cr, 62, 176);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 8, 10);
  handPath();
  setColor(cr, pal::kOutline, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  handPath();
  fillVertical(cr, hex(0xffffff), hex(0xe2e6ee), 10, 292);
  strokeOutline(cr, 6, 1.0);
  // Knuckle creases and the cuff.
  setColor(cr, pal::kOutline, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 142, 136);
  cairo_line_to(cr, 144, 170);
  cairo_move_to(cr, 184, 150);
  cairo_line_to(cr, 184, 178);
  cairo_move_to(cr, 68, 70);
  cairo_line_to(cr, 90, 70);
  cairo_stroke(cr);
  // The cuff runs from 262 to 302 and is painted last, so it hides the palm's lower edge at 292.
  roundedRectPath(cr, 92, 262, 110, 40, 12);
  setColor(cr, hex(0x3a8ee0));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 5, 1.0);
}

void paintTutorialCargo(cairo_t* cr, int w, int h, std::string_view) {
  dialogPanel(cr, 8, 8, w - 16, h - 16, hex(0x3a8ee0));
  // Two little scenes: the top crate goes into its house, a crate under another cannot.
  auto scene = [&](double x0, bool ok) {
    // The clip rounds the corners of grass and road only. It is lifted before the truck and house
    // are painted, so those are not cut by it.
    cairo_save(cr);
    roundedRectPath(cr, x0, 92, 220, 200, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, x0, 92, 220, 200);
    fillVertical(cr, pal::kGrassLight, pal::kGrass, 92, 292);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, 236, 220, 34);
    setColor(cr, pal::kAsphalt);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectPath(cr, x0, 92, 220, 200, 16);
    strokeOutline(cr, 3);
    // The truck with its stack: the top crate is the one that leaves first.
    sideTruck(cr, x0 + 8, 266, 120, hex(0xeef0f2));
    const Rgb stack[] = {pal::kGreen, pal::kBlue, pal::kRed};
    // The stack is listed from the bottom up. With three crates red is on top and the house is
    // red; with two, the green one lies under the blue one while the house is green.
    const int n = ok ? 3 : 2;
    // Stacked on the bed (its top at y 237), each crate 33 above the one below.
    auto stackY = [](int i) { return 203.0 - i * 33; };
    for (int i = 0; i < n; ++i) crate(cr, x0 + 22, stackY(i), 30, stack[i]);
    const Rgb houseColour = ok ? pal::kRed : pal::kGreen;
    const double hx = x0 + 168;
    cairo_rectangle(cr, hx - 26, 170, 52, 56);
    fillVertical(cr, shade(houseColour, 1.2), houseColour, 170, 226);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, hx - 34, 172);
    cairo_line_to(cr, hx, 138);
    cairo_line_to(cr, hx + 34, 172);
    cairo_close_path(cr);
    setColor(cr, shade(houseColour, 0.65));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_rectangle(cr, hx - 8, 198, 16, 28);
    setColor(cr, ok ? pal::kWindowLit : pal::kWindowDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // The way the crate would go.
    const double fromX = x0 + 52;
    const double toY = ok ? 150 : 160;
    // The arrow starts at the crate that matches the house: at 147 for the top of three, at 213
    // for the bottom one of two.
    const double startY = (ok ? stackY(n - 1) : stackY(0)) + 10;
    cairo_move_to(cr, fromX, startY);
    cairo_curve_to(cr, fromX + 20, startY - 60, hx - 40, toY - 50, hx - 14, toY);
    setColor(cr, ok ? hex(0x2f8f38) : hex(0xc8372d));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cairo copies the dash lengths during the call, so the temporary array may vanish straight
    // after. The round caps add 3 at each end, which turns dashes of 12 and gaps of 10 into about
    // 18 and 4.
    cairo_set_dash(cr, std::array<double, 2>{12, 10}.data(), 2, 0);
    cairo_stroke(cr);
    // Dashes stay on in the context, so they are switched off before the sign and its outline are
    // drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (ok) {
      checkMark(cr, x0 + 110, 120, 40, hex(0x43b649));
    } else {
      const ButtonFace f{x0 + 110, 118, 26};
      cairo_arc(cr, f.cx, f.cy, f.r, 0, 2 * kPi);
      setColor(cr, hex(0xe04a3d));
      cairo_fill_preserve(cr);
      strokeOutline(cr, 3);
      iconClose(cr, f);
    }
  };
  scene(30, true);
  // The left scene begins at 30 and the right one ends at w - 30, as a scene is 220 wide. The
  // frame has to exceed 500 for the two not to touch.
  scene(w - 250, false);
}

void paintLicenseCoin(cairo_t* cr, int w, int h, std::string_view) { coin(cr, w / 2.0, h / 2.0 - 3, w * 0.4); }

void paintLicenseCheck(cairo_t* cr, int w, int h, std::string_view) {
  const ButtonFace f = badge(cr, w, h, hex(0x43b649));
  checkMark(cr, f.cx, f.cy + f.r * 0.05, f.r * 1.2, pal::kWhite);
}

void paintLock(cairo_t* cr, int w, int h, std::string_view) {
  const double cx = w / 2.0;
  const double bodyTop = h * 0.42;
  // The shackle: a steel hoop with its outline, both legs down into the body.
  auto shackle = [&] {
    // Both legs run 6 below the body's top. The body is painted afterwards and hides the open
    // ends.
    cairo_move_to(cr, cx - w * 0.28, bodyTop + 6);
    cairo_line_to(cr, cx - w * 0.28, bodyTop - 4);
    cairo_arc(cr, cx, bodyTop - 4, w * 0.28, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w * 0.28, bodyTop + 6);
  };
  shackle();
  setColor(cr, pal::kOutline);
  // The hoop is stroked wide in the outline colour, then narrower in steel, which leaves a dark
  // rim of 0.045 w on either side.
  cairo_set_line_width(cr, w * 0.2);
  cairo_stroke(cr);
  shackle();
  setColor(cr, hex(0xc9d1d9));
  cairo_set_line_width(cr, w * 0.11);
  cairo_stroke(cr);
  roundedRectPath(cr, 3, bodyTop, w - 6, h - bodyTop - 4, 7);
  fillVertical(cr, hex(0xffd75a), pal::kGoldDark, bodyTop, h - 4);
  strokeOutline(cr, 2.5);
  // Circle and slot form one keyhole in a single fill. The move_to starts a separate piece, and
  // Cairo closes the open slot by itself when filling.
  cairo_arc(cr, cx, bodyTop + (h - bodyTop) * 0.38, w * 0.1, 0, 2 * kPi);
  cairo_move_to(cr, cx - w * 0.05, bodyTop + (h - bodyTop) * 0.4);
  cairo_line_to(cr, cx - w * 0.07, bodyTop + (h - bodyTop) * 0.72);
  cairo_line_to(cr, cx + w * 0.07, bodyTop + (h - bodyTop) * 0.72);
  cairo_line_to(cr, cx + w * 0.05, bodyTop + (h - bodyTop) * 0.4);
  setColor(cr, pal::kOutline);
  cairo_fill(cr);
}

void paintCityFlag(cairo_t* cr, int w, int h, std::string_view) {
  softShadow(cr, w * 0.3, h - 4, 9, 3, 0.4);
  flagShape(cr, w * 0.3, 4, h - 8, w * 0.62, hex(0xe8473c));
  // The star is placed in fractions of the pole's length, so it stays on the cloth as the height
  // changes. For a height of 48 the pole is 40 and the star sits 12 right of the pole at y 12 with
  // size 4.
  iconStar(cr, w * 0.3 + (h - 8) * 0.3, 4 + (h - 8) * 0.2, (h - 8) * 0.1, pal::kGold);
}

void paintExpertWindow(cairo_t* cr, int w, int h, std::string_view) {
  // The game centres a two-line message 80 below the top: the band is deep enough to hold both.
  dialogPanel(cr, 8, 8, w - 16, h - 16, hex(0xf0b429), 0.25);
  // A podium flag between the message (top) and the OK button (bottom).
  const double cx = w / 2.0;
  cairo_arc(cr, cx, 232, 96, 0, 2 * kPi);
  setRadialGradient(cr, cx, 232, 10, 96, {{0.0, Color{1, 0.95, 0.6, 0.9}}, {1.0, Color{1, 0.95, 0.6, 0}}});
  cairo_fill(cr);
  // Twelve rays, one every 30 degrees. Each is a wedge with its point 60 from the centre, opening
  // to about 22 wide at 92. They are filled together after the glow and before the flag, which
  // covers their middle.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, cx + 60 * std::cos(a), 232 + 60 * std::sin(a));
    cairo_line_to(cr, cx + 92 * std::cos(a + 0.12), 232 + 92 * std::sin(a + 0.12));
    cairo_line_to(cr, cx + 92 * std::cos(a - 0.12), 232 + 92 * std::sin(a - 0.12));
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xffe27a), 0.7);
  cairo_fill(cr);
  flagShape(cr, cx - 30, 160, 130, 80, hex(0xe8473c));
  iconStar(cr, cx + 10, 186, 16, pal::kGold);
  for (int i = 0; i < 3; ++i) iconStar(cr, cx - 70 + i * 70, 312, 14, pal::kGold);
}

void paintCrown(cairo_t* cr, int w, int h, std::string_view) {
  // The crown rides on the truck's cab: it stands on the picture's lower edge, with its three
  // tips inside the frame so none is cut.
  const double left = 4.5, right = w - 4.5;
  const double top = h * 0.4;
  const double bottom = h - 2;
  cairo_move_to(cr, left, bottom);
  cairo_line_to(cr, left, top + 4);
  // The notches are 12 below the middle tip and have to stay above the lower edge, which needs a
  // height of at least 24.
  cairo_line_to(cr, w * 0.3, top + 12);
  cairo_line_to(cr, w * 0.5, top);
  cairo_line_to(cr, w * 0.7, top + 12);
  cairo_line_to(cr, right, top + 4);
  cairo_line_to(cr, right, bottom);
  cairo_close_path(cr);
  fillVertical(cr, hex(0xffe27a), pal::kGoldDark, top, bottom);
  strokeOutline(cr, 1.5);
  for (double x : {left, w * 0.5, right}) {
    // The exact comparison is sound here, because x is the very value w * 0.5 from the list and
    // not the result of another sum. The middle tip is 4 higher than the outer ones.
    cairo_arc(cr, x, x == w * 0.5 ? top : top + 4, 2.5, 0, 2 * kPi);
    setColor(cr, pal::kGold);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1);
  }
  cairo_arc(cr, w * 0.5, bottom - 5, 2.5, 0, 2 * kPi);
  setColor(cr, hex(0xe2463a));
  cairo_fill(cr);
}

// Flat rectangular buttons of the developer tools.
ButtonFace toolButton(cairo_t* cr, int w, int h, Rgb face) {
  // The darker shape reaches 4 lower than the face, which gives the pressed-out edge. The radius
  // returned follows the smaller side, so icons fit on wide buttons too.
  roundedRectPath(cr, 2, 4, w - 4, h - 6, 8);
  setColor(cr, shade(face, 0.55));
  cairo_fill(cr);
  roundedRectPath(cr, 2, 2, w - 4, h - 8, 8);
  fillVertical(cr, shade(face, 1.25), face, 2, h - 6);
  strokeOutline(cr, 2);
  return {w / 2.0, (h - 6) / 2.0, std::min(w, h) * 0.45};
}

void paintLevelButton(cairo_t* cr, int w, int h, std::string_view) {
  // A plain level button in the square style of the credits icons, left blank for a number.
  squareButton(cr, w, h, hex(0x3a8ee0), false);
}

void paintResetButton(cairo_t* cr, int w, int h, std::string_view) {
  iconRetry(cr, toolButton(cr, w, h, hex(0xe04a3d)));
}

void paintShareLevelButton(cairo_t* cr, int w, int h, std::string_view) {
  iconShare(cr, standardButton(cr, w, h, hex(0x8a5cc9), ButtonState::Active));
}

void floppy(cairo_t* cr, ButtonFace f) {
  // All parts are fractions of the given radius, so the caller sets the disk's size and place
  // through the face alone.
  const double s = f.r;
  roundedRectPath(cr, f.cx - s * 0.6, f.cy - s * 0.6, s * 1.2, s * 1.2, s * 0.12);
  setColor(cr, pal::kWhite);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.5);
  cairo_rectangle(cr, f.cx - s * 0.34, f.cy - s * 0.6, s * 0.68, s * 0.42);
  setColor(cr, hex(0x9aa3ad));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.2);
  cairo_rectangle(cr, f.cx - s * 0.4, f.cy + s * 0.05, s * 0.8, s * 0.45);
  setColor(cr, hex(0xe9edf2));
  cairo_fill_preserve(cr);
  strokeOutline(cr, 1.2);
}

void paintSaveButton(cairo_t* cr, int w, int h, std::string_view frame) {
  const bool hint = frame == "savehintbutton";
  const ButtonFace f = toolButton(cr, w, h, hint ? hex(0xf0b429) : hex(0x3a8ee0));
  // The hint version shares the button between two icons, moving the disk left by 0.7 r and
  // putting the bulb 0.8 r to the right. Without the hint the disk stays in the middle.
  floppy(cr, ButtonFace{f.cx - (hint ? f.r * 0.7 : 0), f.cy, f.r * 0.7});
  if (hint) iconBulb(cr, ButtonFace{f.cx + f.r * 0.8, f.cy, f.r * 0.9}, true);
}

void paintCreditsBg(cairo_t* cr, int w, int h, std::string_view) {
  dialogPanel(cr, 8, 8, w - 16, h - 16, setColour(9));
  // A ribbon under the logo and a faint road running along the foot of the panel.
  roundedRectPath(cr, 40, h - 120, w - 80, 12, 6);
  setColor(cr, pal::kAsphalt, 0.25);
  cairo_fill(cr);
  setColor(cr, pal::kWhite, 0.6);
  // The dashes lie at h - 115, within the ribbon from h - 120 to h - 108, and stop early enough to
  // stay clear of its rounded end.
  for (double x = 52; x < w - 60; x += 40) cairo_rectangle(cr, x, h - 115, 20, 2);
  cairo_fill(cr);
}

void paintHeart(cairo_t* cr, int w, int h, std::string_view) {
  // The outline runs from the lower point up the left side, dips at the middle and comes back down
  // the right, with x values mirrored about the centre. The offset only moves it down, so the
  // shadow has exactly the heart's shape.
  auto heartPath = [&](double dy) {
    const double cx = w / 2.0;
    cairo_move_to(cr, cx, h * 0.88 + dy);
    cairo_curve_to(cr, w * 0.1, h * 0.6 + dy, w * 0.0, h * 0.3 + dy, w * 0.25, h * 0.15 + dy);
    cairo_curve_to(cr, w * 0.38, h * 0.08 + dy, cx, h * 0.18 + dy, cx, h * 0.3 + dy);
    cairo_curve_to(cr, cx, h * 0.18 + dy, w * 0.62, h * 0.08 + dy, w * 0.75, h * 0.15 + dy);
    cairo_curve_to(cr, w * 1.0, h * 0.3 + dy, w * 0.9, h * 0.6 + dy, cx, h * 0.88 + dy);
    cairo_close_path(cr);
  };
  heartPath(3);
  setColor(cr, pal::kOutline, 0.3);
  cairo_fill(cr);
  heartPath(0);
  fillVertical(cr, hex(0xff7a7a), hex(0xd92f3a), 0, h);
  strokeOutline(cr, 2.5);
  ellipsePath(cr, w * 0.3, h * 0.3, w * 0.1, h * 0.07);
  setColor(cr, pal::kWhite, 0.6);
  cairo_fill(cr);
}

void paintCreditsText(cairo_t* cr, int w, int h, std::string_view) {
  // The team's picture: the delivery crew at their headquarters under a banner of hearts.
  const double s = w / 512.0;
  // The picture is laid out on a square sheet 512 wide. Only the width sets the scale, so the
  // frame is expected to be square.
  cairo_scale(cr, s, s);
  (void)h;
  roundedRectPath(cr, 16, 16, 480, 480, 30);
  setColor(cr, pal::kWhite);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 4);
  cairo_save(cr);
  roundedRectPath(cr, 36, 36, 440, 440, 22);
  cairo_clip(cr);
  roadScene(cr, 36, 36, 440, 440, 360, 56);
  // The building.
  for (int i = 0; i < 4; ++i) {
    // Floors rise from 300 in steps of 46, with their feet at 300, 254, 208 and 162, so the top
    // one ends at 116. The slab from 104 to 124 is painted afterwards and covers that edge.
    const double y = 300 - i * 46;
    cairo_rectangle(cr, 196, y - 46, 120, 46);
    fillVertical(cr, shade(setColour(i + 1), 1.2), setColour(i + 1), y - 46, y);
    strokeOutline(cr, 3);
    for (int k = 0; k < 3; ++k) {
      cairo_rectangle(cr, 208 + k * 36, y - 36, 24, 24);
      setColor(cr, pal::kWindowLit);
      cairo_fill_preserve(cr);
      strokeOutline(cr, 2);
    }
  }
  cairo_rectangle(cr, 188, 104, 136, 20);
  setColor(cr, pal::kStoneDark);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 3);
  sideTruck(cr, 52, 402, 130, pal::kRed);
  sideTruck(cr, 300, 410, 130, pal::kBlue);
  crate(cr, 66, 346, 30, pal::kYellow);
  crate(cr, 314, 354, 30, pal::kGreen);
  tree(cr, 120, 300, 90, pal::kGrass);
  tree(cr, 400, 300, 100, pal::kGrassDark);
  // The clip to the inner picture ends here, after everything that may reach over its edge has
  // been painted.
  cairo_restore(cr);
  // Hearts and stars over the sky.
  for (int i = 0; i < 5; ++i) iconStar(cr, 90 + i * 83, 70 + (i % 2) * 18, 14, pal::kGold);
}

// As in the menu's table, the string keys are what callers look up, and several painters can share
// one helper without that showing here. A new painter stays unused until it has a row.
constexpr UiPainter kPainters[] = {
    {"ui.control_button", paintControlButton},
    {"ui.next_button", paintNextButton},
    {"ui.setting_button", paintSettingButton},
    {"ui.help_button", paintHelpButton},
    {"ui.step_icon", paintStepIcon},
    {"ui.flag_pole", paintFlagPole},
    {"ui.credits_icon", paintCreditsIcon},
    {"ui.hint_dialog", paintHintDialog},
    {"ui.counter_box", paintCounterBox},
    {"ui.big_green_button", paintBigGreenButton},
    {"ui.video_row", paintVideoRow},
    {"ui.video_icon", paintVideoIcon},
    {"ui.result_box", paintResultBox},
    {"ui.results_frame", paintResultsFrame},
    {"ui.bank", paintBank},
    {"ui.postcard", paintPostcard},
    {"ui.tutorial_hand", paintTutorialHand},
    {"ui.tutorial_cargo", paintTutorialCargo},
    {"ui.license_coin", paintLicenseCoin},
    {"ui.license_check", paintLicenseCheck},
    {"ui.lock", paintLock},
    {"ui.city_flag", paintCityFlag},
    {"ui.expert_window", paintExpertWindow},
    {"ui.crown", paintCrown},
    {"ui.reset_button", paintResetButton},
    {"ui.level_button", paintLevelButton},
    {"ui.share_level_button", paintShareLevelButton},
    {"ui.save_button", paintSaveButton},
    {"ui.credits_bg", paintCreditsBg},
    {"ui.heart", paintHeart},
    {"ui.credits_text", paintCreditsText},
};

}  // namespace

// Returns a view, not a copy; the constant table behind it lives as long as the program.
std::span<const UiPainter> interfacePainters() { return kPainters; }

}  // namespace zembrio::assetgen::ui
