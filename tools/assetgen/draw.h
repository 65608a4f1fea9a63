// Drawing helpers shared by every painter: colours and the game's palette, rounded shapes, soft
// shadows, outlines, gradients and deterministic patterns. All take a cairo context and draw in
// its current user space; none reads anything but its arguments.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zembrio::assetgen {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  static constexpr Color hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  Color lighter(double t) const;  // mix toward white by t (0..1)
  Color darker(double t) const;   // mix toward black by t (0..1)
  Color mix(const Color& o, double t) const;
};

// The game's palette: one place, so board, menu and headquarters art agree.
namespace palette {
inline constexpr Color kRed = Color::hex(0xE8453C);
inline constexpr Color kYellow = Color::hex(0xF7C531);
inline constexpr Color kBlue = Color::hex(0x3A7BE0);
inline constexpr Color kGreen = Color::hex(0x47B649);
inline constexpr Color kWhite = Color::hex(0xF4F4F0);
inline constexpr Color kPink = Color::hex(0xF06EB4);
// Bridge and button colours.
inline constexpr Color kViolet = Color::hex(0x8E5BD6);
inline constexpr Color kBridgePink = Color::hex(0xF27BB0);
inline constexpr Color kOrange = Color::hex(0xF28C28);
inline constexpr Color kCream = Color::hex(0xF3E2B3);
// Ground.
inline constexpr Color kGrass = Color::hex(0x7CC94E);
inline constexpr Color kGrassLight = Color::hex(0x93D761);
inline constexpr Color kGrassDark = Color::hex(0x5EAA3A);
inline constexpr Color kSoil = Color::hex(0xA8703F);
inline constexpr Color kSoilDark = Color::hex(0x7E5130);
inline constexpr Color kAsphalt = Color::hex(0x6B6F76);
inline constexpr Color kAsphaltDark = Color::hex(0x555960);
inline constexpr Color kKerb = Color::hex(0xC9CCC8);
inline constexpr Color kMarkingWhite = Color::hex(0xF7F7F2);
inline constexpr Color kMarkingYellow = Color::hex(0xF5C842);
inline constexpr Color kWater = Color::hex(0x3FA9E6);
inline constexpr Color kWaterDeep = Color::hex(0x2B8BD0);
inline constexpr Color kWaterLight = Color::hex(0x8ED6F5);
inline constexpr Color kBank = Color::hex(0xE9D9A0);
inline constexpr Color kSea = Color::hex(0x2E8FD8);
inline constexpr Color kWood = Color::hex(0xB77B46);
inline constexpr Color kWoodDark = Color::hex(0x8A5630);
inline constexpr Color kOutline = Color::hex(0x2D2A32);
inline constexpr Color kShadow = Color::hex(0x10243A, 0.35);
inline constexpr Color kGold = Color::hex(0xF6C343);
inline constexpr Color kGoldDark = Color::hex(0xC8921E);
// Hover world.
inline constexpr Color kFutuGround = Color::hex(0x9FD8C8);
inline constexpr Color kFutuGroundLight = Color::hex(0xC3EDE0);
inline constexpr Color kFutuGroundDark = Color::hex(0x6FB7A9);
inline constexpr Color kFutuRoad = Color::hex(0x4B5577);
inline constexpr Color kFutuGlow = Color::hex(0x5FF2F0);
inline constexpr Color kFutuWater = Color::hex(0x6A7CF0);
// Set colours "color1" ... "color10" of the menu and interface.
Color setColor(int n);
// A vehicle, crate or house colour by name ("red" ... "pink"); bridge and button colours too.
Color named(const std::string& name);
}  // namespace palette

void setSource(cairo_t* cr, const Color& c);

// Paths (they add to the current path; fill or stroke them yourself).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygonPath(cairo_t* cr, std::initializer_list<double> xy);  // x0, y0, x1, y1, ...
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A grass tuft of two blades, one closed zigzag from the left root over the middle root to the
// right one. Offsets are from the tuft's foot (x, y); tip heights count upwards.
struct TuftShape {
  double leftRoot, leftTip, leftHeight;
  double middleRoot;
  double rightTip, rightHeight, rightRoot;
};
void tuftPath(cairo_t* cr, double x, double y, const TuftShape& shape);

// Shapes.
void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c);
void fillCircle(cairo_t* cr, double cx, double cy, double r, const Color& c);
void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c);
// Fills the current path and strokes it with an outline, keeping the path cleared afterwards.
void fillAndOutline(cairo_t* cr, const Color& fill, const Color& outline, double width);
// A vertical gradient from top to bottom colour over [y0, y1] as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                       std::initializer_list<std::pair<double, Color>> stops);
void setRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1,
                       std::initializer_list<std::pair<double, Color>> stops);

// Draws `shape` (which builds a path and fills it in any colour) as a blurred shadow of colour c,
// offset by (dx, dy), blur radius in user units.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                const Color& c);
// Blurs an image surface in place (three box passes; a good Gaussian stand-in). Radius in pixels.
void blurSurface(cairo_surface_t* s, int radius);

// Text with cairo's own font machinery; align 0 left, 0.5 centre, 1 right; y is the baseline.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, const Color& c,
              double align = 0.5, bool bold = true, const char* family = "DejaVu Sans");

// Deterministic scatter: the same arguments always give the same number in [0, 1).
double hash01(int a, int b = 0, int c = 0);

// Runs fn with the context saved and restored around it.
void withSaved(cairo_t* cr, const std::function<void()>& fn);
// Draws fn into a group and paints it with the given alpha.
void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& fn);

}  // namespace zembrio::assetgen

namespace zembrio::assetgen {

// A scalar field sampled on a grid over a rectangle of user space: for shapes that are easier to
// describe per point than as paths (soft shadows, water with banks). Values are 0..1.
class Field {
 public:
  Field(double x0, double y0, double x1, double y1, double step);
  // Sets every sample to fn(x, y) (the sample's centre).
  void fill(const std::function<double(double, double)>& fn);
  // Box-blurs in three passes; radius in user units.
  void blur(double radius);
  // Bilinear sample; outside the grid the nearest edge sample.
  double at(double x, double y) const;

 private:
  double x0_, y0_, step_;
  int w_, h_;
  std::vector<float> v_;
};

// Paints every device pixel of the target by fn(user x, user y) (premultiplied over what is
// there), sampling each pixel `samples` x `samples` times for smooth edges.
void paintPixels(cairo_t* cr, const std::function<Color(double, double)>& fn, int samples = 2);

// Smooth step from 0 at e0 to 1 at e1.
double smoothstep(double e0, double e1, double x);

}  // namespace zembrio::assetgen
