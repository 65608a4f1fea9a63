/*
 * Implements the drawing layer over cairo: path builders add to the current path, fill helpers set
 * a source and consume that path, and the gradient setters leave a pattern as the source for the
 * next fill. Blurring comes in two forms, on the pixels of an image surface for softShadow() and
 * on the float grid of Field, and both slide a running sum along rows and then columns.
 * paintPixels() takes the other route and evaluates a colour function for each pixel. Apart from
 * Field, state lives in the cairo context passed in, so the order of calls on one context matters.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zembrio::assetgen {

// The white target carries this colour's own alpha, so mixing changes only the colour channels: r
// = 0.2 with t = 0.5 gives 0.6 and alpha stays put.
Color Color::lighter(double t) const { return mix({1, 1, 1, a}, t); }
Color Color::darker(double t) const { return mix({0, 0, 0, a}, t); }
// t is not clamped; values outside 0..1 extrapolate past either colour.
Color Color::mix(const Color& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

namespace palette {
Color setColor(int n) {
  static constexpr Color kSets[] = {
      Color::hex(0xE8553E), Color::hex(0xF2A431), Color::hex(0xF2D43A), Color::hex(0x6CC24A),
      Color::hex(0x2FB5A5), Color::hex(0x3C8FE0), Color::hex(0x7A63D8), Color::hex(0xD85FB4),
      Color::hex(0x4C5A73), Color::hex(0x9A6B43)};
  // Sets count from 1, and a number outside 1..10 falls back to the first set instead of reading
  // past the table.
  if (n < 1 || n > 10) n = 1;
  return kSets[n - 1];
}

Color named(const std::string& name) {
  if (name == "red") return kRed;
  if (name == "yellow") return kYellow;
  if (name == "blue") return kBlue;
  if (name == "green") return kGreen;
  if (name == "white") return kWhite;
  if (name == "pink") return kPink;
  if (name == "violet") return kViolet;
  if (name == "bridgepink") return kBridgePink;
  if (name == "orange") return kOrange;
  if (name == "cream") return kCream;
  // An unknown name yields opaque magenta rather than an error, so a misspelt colour shows up in
  // the picture.
  return Color::hex(0xFF00FF);
}
}  // namespace palette

void setSource(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side so opposite corners cannot overlap: a 40 x 10 box
  // asked for radius 8 gets 5. A negative radius becomes 0, which gives square corners.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Without a new sub-path, cairo_arc would draw a line from the current point to the first
  // corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by zero would make the matrix singular and put the context into an error state, so a
  // flat ellipse adds nothing to the path.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore but the scale does not, so a later stroke has an even width
  // instead of one stretched by rx and ry.
  cairo_restore(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<double> xy) {
  const double* p = xy.begin();
  // Counts whole pairs; a leftover odd coordinate is ignored, and fewer than two values draw
  // nothing.
  size_t n = xy.size() / 2;
  if (n == 0) return;
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 1; i < n; ++i) cairo_line_to(cr, p[2 * i], p[2 * i + 1]);
  cairo_close_path(cr);
}

void tuftPath(cairo_t* cr, double x, double y, const TuftShape& shape) {
  cairo_move_to(cr, x + shape.leftRoot, y);
  cairo_line_to(cr, x + shape.leftTip, y - shape.leftHeight);
  cairo_line_to(cr, x + shape.middleRoot, y);
  cairo_line_to(cr, x + shape.rightTip, y - shape.rightHeight);
  cairo_line_to(cr, x + shape.rightRoot, y);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the outer and inner radius at equal angles. With five points
    // there are ten vertices 36 degrees apart, and the first, at -90 degrees, points up because y
    // grows downwards. turn is in radians.
    double a = turn - M_PI / 2 + i * M_PI / points;
    double r = i % 2 == 0 ? outer : inner;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c) {
  roundedRectPath(cr, x, y, w, h, r);
  setSource(cr, c);
  cairo_fill(cr);
}

void fillCircle(cairo_t* cr, double cx, double cy, double r, const Color& c) { fillEllipse(cr, cx, cy, r, r, c); }

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c) {
  ellipsePath(cr, cx, cy, rx, ry);
  setSource(cr, c);
  cairo_fill(cr);
}

void fillAndOutline(cairo_t* cr, const Color& fill, const Color& outline, double width) {
  setSource(cr, fill);
  // Preserving the path lets the stroke below reuse it. The stroke is centred on the edge, so half
  // of width covers the fill and half lies outside the shape.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setSource(cr, outline);
  cairo_stroke(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
  setLinearGradient(cr, 0, y0, 0, y1, {{0.0, top}, {1.0, bottom}});
}

namespace {
void applyPattern(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<std::pair<double, Color>> stops) {
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
  cairo_set_source(cr, p);
  // The context took its own reference in cairo_set_source, so this releases only the one from
  // creation and the pattern lives on as the source.
  cairo_pattern_destroy(p);
}
}  // namespace

void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                       std::initializer_list<std::pair<double, Color>> stops) {
  applyPattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1,
                       std::initializer_list<std::pair<double, Color>> stops) {
  applyPattern(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

void blurSurface(cairo_surface_t* s, int radius) {
  if (radius < 1) return;
  // Cairo needs a flush before its pixels are touched directly and a mark_dirty afterwards, or it
  // may work from stale contents.
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s);
  int h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Any format other than A8 is walked as four bytes per pixel, so only A8 and 32-bit surfaces fit
  // here. Channels are blurred independently, which is right for premultiplied data.
  int channels = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8 ? 1 : 4;
  // Holds the undivided sums of one row or column. Results go here first because the sliding
  // window still reads the unblurred neighbours.
  std::vector<int> line(std::max(w, h) * channels);
  // Three box passes of radius r/ sqrt(3)-ish approximate a Gaussian of the given radius.
  int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    for (int axis = 0; axis < 2; ++axis) {
      int n = axis == 0 ? w : h, lines = axis == 0 ? h : w;
      for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> unsigned char* {
          return axis == 0 ? data + l * stride + i * channels : data + i * stride + l * channels;
        };
        for (int ch = 0; ch < channels; ++ch) {
          int sum = 0;
          // The window starts centred on pixel 0, with positions beyond the edge repeating the
          // edge pixel. For the row 10, 20, 30 and r = 1 the sum is 10 + 10 + 20 = 40; sliding
          // adds 30 and drops 10, giving 60, so the first two results are 13 and 20. The cost per
          // pixel therefore does not grow with r.
          for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, n - 1))[ch];
          for (int i = 0; i < n; ++i) {
            line[i * channels + ch] = sum;
            sum += at(std::min(i + r + 1, n - 1))[ch] - at(std::max(i - r, 0))[ch];
          }
        }
        for (int i = 0; i < n; ++i) {
          for (int ch = 0; ch < channels; ++ch) at(i)[ch] = static_cast<unsigned char>(line[i * channels + ch] / (2 * r + 1));
        }
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                const Color& c) {
  // The shadow is drawn into a device-space alpha mask a little larger than the clip, blurred
  // there, and painted back, so it follows whatever transform the caller has set.
  double x1, y1, x2, y2;
  // The clip decides the size of the mask, so a tight clip keeps shadows cheap, while an unclipped
  // context gets a mask as large as its surface.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_user_to_device(cr, &x1, &y1);
  cairo_user_to_device(cr, &x2, &y2);
  // Measures the blur as a device length along the user x axis: blur 2 under a scale of 2 gives
  // radius 4. Under uneven scaling the x scale decides.
  double ux = blur, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  int radius = static_cast<int>(std::ceil(std::hypot(ux, uy)));
  // The margin leaves the blur room to fade out, and lets shapes just outside the clip still cast
  // into it. Radius 4 gives a pad of 10, so a clip 100 pixels wide needs a mask of 120.
  int pad = radius * 2 + 2;
  int ox = static_cast<int>(std::floor(std::min(x1, x2))) - pad;
  int oy = static_cast<int>(std::floor(std::min(y1, y2))) - pad;
  int w = static_cast<int>(std::ceil(std::fabs(x2 - x1))) + 2 * pad;
  int h = static_cast<int>(std::ceil(std::fabs(y2 - y1))) + 2 * pad;
  // An oversized mask is skipped without a report; the caller's drawing simply has no shadow.
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t mat;
  cairo_get_matrix(cr, &mat);
  // Cairo applies the last transform to points first: the shape is moved by (dx, dy) in user
  // units, then mapped by the caller's matrix, then shifted to the mask's origin. Swapping these
  // calls would put the offset in device pixels or misplace the mask.
  cairo_translate(m, -ox, -oy);
  cairo_transform(m, &mat);
  cairo_translate(m, dx, dy);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  shape(m);
  cairo_destroy(m);
  blurSurface(mask, radius);
  cairo_save(cr);
  // The mask is already in device pixels, so it must be placed with an identity matrix or the
  // caller's transform would apply twice.
  cairo_identity_matrix(cr);
  setSource(cr, c);
  cairo_mask_surface(cr, mask, ox, oy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, const Color& c, double align,
              bool bold, const char* family) {
  cairo_save(cr);
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Shifts left by a share of the advance width, so align 0.5 puts the middle of the text at x.
  // The advance includes side spacing, unlike the inked width.
  cairo_move_to(cr, x - (ext.x_advance * align), y);
  setSource(cr, c);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// Mixes the arguments one after another, so their order matters: (1, 2) and (2, 1) are different
// inputs. The arithmetic relies on unsigned wrap-around. Changing any constant or shift rearranges
// every pattern scattered with it.
double hash01(int a, int b, int c) {
  uint32_t h = 2166136261u;
  for (int v : {a, b, c}) {
    h ^= static_cast<uint32_t>(v);
    h *= 16777619u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
  }
  // Keeps 24 bits and divides by 2^24, so the largest result is 0xFFFFFF / 0x1000000, just under
  // 1.
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

void withSaved(cairo_t* cr, const std::function<void()>& fn) {
  cairo_save(cr);
  fn();
  cairo_restore(cr);
}

void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& fn) {
  // The group is flattened before alpha is applied, so overlapping shapes drawn by fn fade as one
  // picture instead of showing through each other.
  cairo_push_group(cr);
  fn();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace zembrio::assetgen

namespace zembrio::assetgen {

// Cell counts round up and are at least 1, so a width of 10 with step 4 gives 3 cells and the grid
// may reach past x1. v_ is sized from w_ and h_, which therefore have to stay declared before it.
// step must be above zero.
Field::Field(double x0, double y0, double x1, double y1, double step)
    : x0_(x0), y0_(y0), step_(step),
      w_(std::max(1, static_cast<int>(std::ceil((x1 - x0) / step)))),
      h_(std::max(1, static_cast<int>(std::ceil((y1 - y0) / step)))),
      v_(static_cast<size_t>(w_) * h_, 0.0f) {}

void Field::fill(const std::function<double(double, double)>& fn) {
  for (int j = 0; j < h_; ++j) {
    for (int i = 0; i < w_; ++i) v_[j * w_ + i] = static_cast<float>(fn(x0_ + (i + 0.5) * step_, y0_ + (j + 0.5) * step_));
  }
}

void Field::blur(double radius) {
  // Converts the radius to cells and spreads it over the three passes: radius 6.8 at step 1 gives
  // r = 4. The minimum of 1 means even a radius of 0 softens by one cell, unlike blurSurface(),
  // which then does nothing.
  int r = std::max(1, static_cast<int>(std::lround(radius / step_ / 1.7)));
  std::vector<float> line(std::max(w_, h_));
  for (int pass = 0; pass < 3; ++pass) {
    for (int axis = 0; axis < 2; ++axis) {
      int n = axis == 0 ? w_ : h_, lines = axis == 0 ? h_ : w_;
      for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return axis == 0 ? v_[l * w_ + i] : v_[i * w_ + l]; };
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, n - 1));
        for (int i = 0; i < n; ++i) {
          line[i] = static_cast<float>(sum / (2 * r + 1));
          sum += at(std::min(i + r + 1, n - 1)) - at(std::max(i - r, 0));
        }
        for (int i = 0; i < n; ++i) at(i) = line[i];
      }
    }
  }
}

double Field::at(double x, double y) const {
  // Samples sit at cell centres, hence the half-cell shift. With x0 = 0 and step 2, x = 2 gives
  // 0.5, halfway between the samples at 1 and 3. Clamping makes points outside take the edge
  // value.
  double fx = std::clamp((x - x0_) / step_ - 0.5, 0.0, w_ - 1.0);
  double fy = std::clamp((y - y0_) / step_ - 0.5, 0.0, h_ - 1.0);
  // Stopping one short of the last cell keeps a right and lower neighbour; at the far edge tx or
  // ty becomes 1 instead. A grid one cell wide uses that cell for both sides.
  int i = std::min(static_cast<int>(fx), w_ - 2 < 0 ? 0 : w_ - 2), j = std::min(static_cast<int>(fy), h_ - 2 < 0 ? 0 : h_ - 2);
  double tx = fx - i, ty = fy - j;
  int i1 = std::min(i + 1, w_ - 1), j1 = std::min(j + 1, h_ - 1);
  double a = v_[j * w_ + i] * (1 - tx) + v_[j * w_ + i1] * tx;
  double b = v_[j1 * w_ + i] * (1 - tx) + v_[j1 * w_ + i1] * tx;
  return a * (1 - ty) + b * ty;
}

double smoothstep(double e0, double e1, double x) {
  // The edges must differ, since their distance is the divisor. With e0 above e1 the ramp runs
  // downwards, from 1 at e1 to 0 at e0.
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

void paintPixels(cairo_t* cr, const std::function<Color(double, double)>& fn, int samples) {
  // The size is read through the image-surface calls, so the context must draw to an image
  // surface.
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(img));
  int stride = cairo_image_surface_get_stride(img) / 4;
  samples = std::max(1, samples);
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples lie at the centres of an even sub-grid, at 0.25 and 0.75 for two per side, and
          // are mapped back to user space so fn works in the caller's coordinates.
          double ux = px + (sx + 0.5) / samples, uy = py + (sy + 0.5) / samples;
          cairo_device_to_user(cr, &ux, &uy);
          Color c = fn(ux, uy);
          // Weighting by alpha keeps the colour of transparent samples out of the average and
          // yields the premultiplied values ARGB32 stores. One opaque red sample among four gives
          // alpha and red of 0.25 each, stored as 64.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      double n = samples * samples;
      auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      data[py * stride + px] = (byte(a / n) << 24) | (byte(r / n) << 16) | (byte(g / n) << 8) | byte(b / n);
    }
  }
  cairo_surface_mark_dirty(img);
  cairo_save(cr);
  // The image matches the target pixel for pixel, so it is painted without the user transform; the
  // caller's clip still applies.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

}  // namespace zembrio::assetgen
