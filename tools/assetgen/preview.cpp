// `assetgen --preview FILE`: a sample board put together from the freshly drawn regular sheets,
// stacked the way the game stacks them (tiles and the island's shadow pieces in cell order, then
// the rows), so seams, shadows and proportions can be judged on one picture.
#include "preview.h"

#include <cmath>
#include <map>

#include "draw.h"
#include "render.h"

namespace zembrio::assetgen {
namespace {

using assets::AssetClass;

struct Sprite {
  cairo_surface_t* sheet = nullptr;
  assets::Geometry g;
  int frame = 1;
};

class Sheets {
 public:
  explicit Sheets(const assets::Manifest& m) : m_(m) {}
  ~Sheets() {
    for (auto& [k, s] : images_) cairo_surface_destroy(s);
  }
  std::optional<Sprite> find(const std::string& table, const std::string& name) {
    auto rec = m_.resolve(table, name);
    if (!rec) return std::nullopt;
    const assets::Entry* e = m_.find(rec->sheet);
    auto it = images_.find(e->id);
    if (it == images_.end()) {
      RenderReport report;
      it = images_.emplace(e->id, renderVariant(*e, AssetClass::Regular, report)).first;
    }
    return Sprite{it->second, e->variant(AssetClass::Regular).geometry, rec->start};
  }
  // Draws a frame with its centre at (x, y).
  void draw(cairo_t* cr, const std::string& table, const std::string& name, double x, double y, double alpha = 1) {
    auto s = find(table, name);
    if (!s) return;
    cairo_save(cr);
    double w = s->g.width, h = s->g.height;
    cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s->sheet, x - w / 2 - s->g.frameX(s->frame), y - h / 2 - s->g.frameY(s->frame));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }

 private:
  const assets::Manifest& m_;
  std::map<std::string, cairo_surface_t*> images_;
};

// '.' grass, '~' outside the island, 'r' road, 'w' water, 'R' 'Y' 'B' 'G' houses, 'T' a tree,
// 'v' an opening bridge, 'b' a road with a button.
const char* kBoard[11] = {
    "~~.......~~",
    "~..R....G.~",
    "...rrrrrr..",
    ".T.r..w.r.T",
    "wwwvwwwTr..",
    "...r..w.r..",
    "rrrrrrrbrrr",
    "...r..w..r.",
    ".B.r..w..rY",
    ".r.rrrrrrrr",
    "Trrr..w...T",
};

char at(int r, int c) { return r < 1 || r > 11 || c < 1 || c > 11 ? '\0' : kBoard[r - 1][c - 1]; }
bool isRoad(char ch) { return ch == 'r' || ch == 'v' || ch == 'b'; }
bool outside(int r, int c) { return at(r, c) == '~'; }

std::string shapeOf(bool u, bool d, bool l, bool r) {
  int key = u * 8 + d * 4 + l * 2 + r;
  static const char* kShapes[16] = {"",        "right",      "left",       "horizontal", "down",     "corner1",
                                    "corner2", "tripledown", "up",         "corner4",    "corner3",  "tripleup",
                                    "vertical", "tripleright", "tripleleft", "cross"};
  return kShapes[key];
}

}  // namespace

bool writePreview(const assets::Manifest& m, const std::string& path, bool hoverWorld, std::string& error) {
  const double T = 68, left = 10, top = 150;
  const int W = 768, H = 1024;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(out);
  Sheets sheets(m);
  const std::string tiles = hoverWorld ? "tileSequenceDataFuture" : "tileSequenceDataRegular";
  if (const assets::Entry* bg = m.find(hoverWorld ? "backgroundimagefutu" : "backgroundimage2")) {
    RenderReport report;
    cairo_surface_t* img = renderVariant(*bg, AssetClass::Regular, report);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(img);
  }
  auto cx = [&](int c) { return left + T * (c - 0.5); };
  auto cy = [&](int r) { return top + T * (r - 0.5); };
  std::map<int, bool> shadowed;
  std::map<int, std::string> material, shape, mode;
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) {
      char ch = at(r, c);
      int cell = (r - 1) * 11 + c;
      std::string mat = ch == '~' ? "grass2" : isRoad(ch) ? "road" : ch == 'w' ? "water" : "grass";
      std::string sh;
      if (mat == "road") {
        sh = shapeOf(isRoad(at(r - 1, c)) || (ch == 'v'), isRoad(at(r + 1, c)) || (ch == 'v'), isRoad(at(r, c - 1)),
                     isRoad(at(r, c + 1)));
      } else if (mat == "water") {
        // A river goes on under a fixed bridge and past the board's edge.
        auto wet = [&](int rr, int cc, bool vertical) {
          char n = at(rr, cc);
          if (n == 'w' || n == 'v' || n == '\0') return true;
          return isRoad(n) && (vertical ? at(rr + (rr - r), cc) == 'w' : at(rr, cc + (cc - c)) == 'w');
        };
        sh = shapeOf(wet(r - 1, c, true), wet(r + 1, c, true), wet(r, c - 1, false), wet(r, c + 1, false));
      }
      material[cell] = mat;
      shape[cell] = sh;
      std::string md;
      bool leftOut = c == 1 || outside(r, c - 1), rightOut = c == 11 || outside(r, c + 1);
      bool upOut = r == 1 || outside(r - 1, c), downOut = r == 11 || outside(r + 1, c);
      if (mat == "grass") {
        if (leftOut) {
          if (upOut) md = "corner1";
          if (downOut) md = "corner4";
        } else if (rightOut) {
          if (upOut) md = "corner2";
          if (downOut) md = "corner3";
        }
      }
      if ((sh == "corner1" && leftOut && upOut) || (sh == "corner2" && rightOut && upOut) ||
          (sh == "corner3" && rightOut && downOut) || (sh == "corner4" && leftOut && downOut)) {
        md = "b";
      }
      mode[cell] = md;
    }
  }
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) {
      int cell = (r - 1) * 11 + c;
      const std::string &mat = material[cell], &sh = shape[cell], &md = mode[cell];
      double x = cx(c), y = cy(r), s32 = 32;
      bool leftOut = c == 1 || outside(r, c - 1), rightOut = c == 11 || outside(r, c + 1);
      bool downOut = r == 11 || outside(r + 1, c);
      bool cornerSide = false;
      if (md == "corner3" || md == "corner4") {
        sheets.draw(cr, tiles, "shadow" + md, x, y + s32);
        shadowed[cell] = true;
        bool shortOne = r != 1 && (md == "corner3" ? c != 11 && shadowed[cell - 10] : c != 1 && shadowed[cell - 12]);
        sheets.draw(cr, tiles, std::string(shortOne ? "sideshadowshort" : "sideshadow") + md,
                    md == "corner3" ? x + T : x - T, y + s32);
        cornerSide = true;
      } else if ((mat == "grass" || mat == "water") && downOut) {
        sheets.draw(cr, tiles, "shadowhorizontal", x, y + s32);
        shadowed[cell] = true;
      } else if (mat == "road" && downOut) {
        sheets.draw(cr, tiles, "shadow" + (md == "b" ? sh : std::string("horizontal")), x, y + s32);
        shadowed[cell] = true;
      }
      bool deadEnd = sh == "up" || sh == "down" || sh == "left" || sh == "right";
      if (mat != "grass2" && !cornerSide && leftOut) {
        std::string kind = "sideshadow", look = "left";
        if (md == "corner1" || (sh == "corner1" && md == "b")) {
          look = "corner1";
        } else if (r != 1 && c != 1 && shadowed[cell - 12]) {
          kind = "sideshadowshort";
          if (sh == "corner4" && md == "b") look = "corner4";
        } else if (sh == "corner4" && md == "b") {
          look = "corner4";
        }
        if (deadEnd && downOut) kind = kind == "sideshadowshort" ? "sideshadowmedium" : "sideshadowlong";
        if (mat == "water" && c == 1 && r == 11) kind = "sideshadowlong";
        sheets.draw(cr, tiles, kind + look, x - T, y + s32);
      }
      if (mat != "grass2" && !cornerSide && rightOut) {
        std::string kind = "sideshadow", look = "right";
        if (md == "corner2" || (sh == "corner2" && md == "b")) {
          look = "corner2";
        } else if (r != 1 && c != 11 && shadowed[cell - 10]) {
          kind = "sideshadowshort";
          if (sh == "corner3" && md == "b") look = "corner3";
        } else if (sh == "corner3" && md == "b") {
          look = "corner3";
        }
        if (deadEnd && downOut) kind = kind == "sideshadowshort" ? "sideshadowmedium" : "sideshadowlong";
        if (mat == "water" && c == 11 && r == 11) kind = "sideshadowlong";
        sheets.draw(cr, tiles, kind + look, x + T, y + s32);
      }
      char ch = at(r, c);
      std::string look = (mat == "road" || mat == "water") ? mat + sh + md : mat + md;
      if (ch == 'v') look = "roadbridgeverticalclosedorange";
      if (ch == 'r' && sh == "vertical" && at(r, c - 1) == 'w') look = "roadverticalbridge";
      if (ch == 'r' && sh == "horizontal" && at(r - 1, c) == 'w') look = "roadhorizontalbridge";
      if (ch == 'r' && sh == "vertical" && at(r, c - 1) == 'v') look = "roadverticalbridge";
      sheets.draw(cr, tiles, look, x, y);
      if (ch == 'b') {
        sheets.draw(cr, tiles, "buttonbase", x, y);
        sheets.draw(cr, tiles, "buttonuporange", x, y);
      }
    }
  }
  // The rows: houses, trees, crates, drop points, vehicles, arrows.
  struct Car {
    int r, c;
    const char* color;
    const char* dir;
    const char* cargo;
  };
  const Car cars[] = {{7, 2, hoverWorld ? "pink" : "red", "right", "blue"}, {3, 6, "blue", "left", ""}, {10, 5, "white", "up", "red"},
                      {6, 9, "yellow", "down", ""},  {9, 10, "green", "up", "green"}};
  const std::string arrows = hoverWorld ? "copterArrowSequenceData" : "arrowSequenceData";
  const std::string routeColor = hoverWorld ? "pink" : "red";
  const std::pair<int, int> route[] = {{7, 3}, {7, 4}, {6, 4}, {5, 4}, {4, 4}};
  for (int i = 0; i < 5; ++i) {
    const char* shapes[] = {"horizontal", "corner3", "vertical", "vertical", "up"};
    sheets.draw(cr, arrows, routeColor + shapes[i], cx(route[i].second), cy(route[i].first) - 11, 0.8);
  }
  sheets.draw(cr, arrows, routeColor + "startright", cx(2), cy(7) - 11, 0.8);
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) {
      char ch = at(r, c);
      double x = cx(c), y = cy(r);
      std::string house = ch == 'R' ? "red" : ch == 'Y' ? "yellow" : ch == 'B' ? "blue" : ch == 'G' ? "green" : "";
      if (!house.empty()) sheets.draw(cr, tiles, house + (ch == 'G' ? "on" : ""), x, y - 20);
      if (ch == 'T') {
        int tree = hoverWorld ? 13 + (r + c) % 4 : 1 + (r * 3 + c) % 12;
        sheets.draw(cr, "treeSequenceData", "tree" + std::to_string(tree), x, y - 25);
      }
      std::string below = at(r - 1, c) == 'R' ? "red" : at(r - 1, c) == 'Y' ? "yellow" : at(r - 1, c) == 'B' ? "blue"
                          : at(r - 1, c) == 'G' ? "green" : "";
      if (!below.empty()) sheets.draw(cr, "dropPointSequenceData", below, x, y);
      if ((r == 3 && c == 8) || (r == 10 && c == 8)) {
        sheets.draw(cr, "cargoSequenceData", r == 3 ? "redshadow" : "yellowshadow", x, y - 24);
      }
      for (const Car& car : cars) {
        if (car.r != r || car.c != c) continue;
        std::string dir = car.dir;
        bool hover = std::string(car.color) == "pink";
        sheets.draw(cr, hover ? "hoverboardShadowSequenceData" : "truckShadowSequenceData",
                    dir + "cargo" + (*car.cargo ? "1" : "0"), x, y);
        sheets.draw(cr, "truckSequenceData", std::string(car.color) + dir, x, y);
        if (*car.cargo) sheets.draw(cr, "cargoSequenceData", std::string(car.cargo) + dir, x, y - 28);
      }
    }
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) error = path + ": cannot be written";
  cairo_surface_destroy(out);
  return ok;
}

}  // namespace zembrio::assetgen
