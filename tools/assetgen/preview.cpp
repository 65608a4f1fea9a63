// Board pictures: the sheets freshly drawn from the manifest, put together the way the game's
// loaders stack them (each cell's shadow pieces and then its tile, in cell order; button bases;
// hover-world trees; route arrows; button tops; then the rows, so that a nearer row covers the
// one above it). The hand-made sample board and the shipped levels go through the same drawing.
#include "preview.h"

#include <cmath>

#include "draw.h"
#include "render.h"
#include "rules/board_build.h"

namespace zembrio::assetgen {

using assets::AssetClass;
using rules::Board;
using rules::Cell;
using rules::Direction;
using rules::Material;
using rules::Tile;

// Renders the manifest's sheets and composes them into a PNG of one board. Sheets looks up a frame
// by table and name, renders its sheet on first use and keeps it. BoardPainter::write works out a
// look name for each tile, arrow, button, load and vehicle and hands it to Sheets::draw, which
// notes the names it can't find; write then returns false if there are any. sampleScene turns the
// character map kBoard into a level record and has rules::buildBoard make the board, and
// writePreview runs the two in turn.
struct BoardPainter::Sheets {
  // One frame ready to draw. The sheet pointer is borrowed: images_ owns the surface, so a Sprite
  // must not outlive its Sheets or destroy the sheet itself.
  struct Sprite {
    cairo_surface_t* sheet = nullptr;
    assets::Geometry g;
    int frame = 1;
  };

  explicit Sheets(const assets::Manifest& m) : m_(m) {}
  ~Sheets() {
    for (auto& [k, s] : images_) cairo_surface_destroy(s);
  }
  // Several names can share a sheet, so the cache is keyed by the entry's id rather than by the
  // name asked for. rec->start is the number of the name's first frame in that sheet.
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
  // Draws a frame with its centre at (x, y). A name no table holds draws nothing but is kept, so
  // that a picture with a hole says which look was missing.
  void draw(cairo_t* cr, const std::string& table, const std::string& name, double x, double y, double alpha = 1) {
    auto s = find(table, name);
    if (!s) {
      missing.insert(table + " \"" + name + "\"");
      return;
    }
    cairo_save(cr);
    double w = s->g.width, h = s->g.height;
    // The clip keeps the neighbouring frames of the sheet out of the picture, since the whole
    // sheet is the source.
    cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
    cairo_clip(cr);
    // The sheet is shifted so that the wanted frame lands on the clip. With a 68 wide frame at
    // frameX 70 and x = 44, the clip starts at 10 and the sheet at 44 - 34 - 70 = -60, which puts
    // sheet column 70 at 10.
    cairo_set_source_surface(cr, s->sheet, x - w / 2 - s->g.frameX(s->frame), y - h / 2 - s->g.frameY(s->frame));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  // Draws an entry's whole image from the canvas origin. The surface is rendered for this call
  // alone and bypasses images_, so it is destroyed here. An id the manifest lacks draws nothing
  // and adds nothing to missing.
  void paintImage(cairo_t* cr, const std::string& id) {
    const assets::Entry* e = m_.find(id);
    if (!e) return;
    RenderReport report;
    cairo_surface_t* img = renderVariant(*e, AssetClass::Regular, report);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(img);
  }

  // A set, so a look that many cells ask for is reported once. write() clears it at the start of
  // each picture.
  std::set<std::string> missing;

 private:
  const assets::Manifest& m_;
  std::map<std::string, cairo_surface_t*> images_;
};

namespace {

// The shape name of the sides a road, a river or a route line touches.
std::string shapeOf(bool u, bool d, bool l, bool r) {
  // One bit per side: up 8, down 4, left 2, right 1. Down and right give 5, "corner1", the bend at
  // the top left of a loop; up and left give 10, "corner3". The order of kShapes must follow these
  // weights.
  int key = u * 8 + d * 4 + l * 2 + r;
  static const char* kShapes[16] = {"",        "right",      "left",       "horizontal", "down",     "corner1",
                                    "corner2", "tripledown", "up",         "corner4",    "corner3",  "tripleup",
                                    "vertical", "tripleright", "tripleleft", "cross"};
  return kShapes[key];
}

// Rows and columns run from 1 to 11; anything beyond gives null, so callers may ask for a
// neighbour without checking the edge first.
const Tile* tileAt(const Board& b, int r, int c) {
  return r < 1 || r > 11 || c < 1 || c > 11 ? nullptr : &b.tile(static_cast<Cell>(rules::cellOf(r, c)));
}
// True for a grass2 tile on the board only. A position off the board gives false, which is why
// write() tests for the first and last row and column separately.
bool outside(const Board& b, int r, int c) {
  const Tile* t = tileAt(b, r, c);
  return t && t->material == Material::Grass2;
}

// The material and shape as the level files name them, which is what the looks are built from.
std::string materialOf(const Tile& t) {
  // A house yields its colour instead of a material, so comparing the result with "grass", "road"
  // or "water" leaves houses out.
  return t.material == Material::House ? std::string(rules::colourName(t.houseColour))
                                       : std::string(rules::materialName(t.material));
}
std::string directionOf(const Tile& t) {
  if (t.material == Material::Road) return std::string(rules::shapeName(t.shape));
  if (t.material == Material::Water) return std::string(rules::kWaterShapeNames[t.waterShape]);
  return "";
}

// A plain road over a river that runs across it shows the fixed bridge.
std::string fixedBridgeLook(const Board& b, int r, int c, const Tile& t) {
  // True if the neighbour is water with one of the given shapes. The callers list shapes that open
  // towards the road: above a horizontal road that includes "corner1" (down and right), below it
  // "corner4" (up and right). A match on one side of the road is enough.
  auto water = [&](int rr, int cc, std::initializer_list<const char*> shapes) {
    const Tile* n = tileAt(b, rr, cc);
    if (!n || n->material != Material::Water) return false;
    for (const char* s : shapes) {
      if (directionOf(*n) == s) return true;
    }
    return false;
  };
  if (t.shape == rules::Shape::Horizontal &&
      (water(r - 1, c, {"vertical", "corner1", "corner2", "cross", "tripledown"}) ||
       water(r + 1, c, {"vertical", "corner3", "corner4", "cross", "tripleup"}))) {
    return "roadhorizontalbridge";
  }
  if (t.shape == rules::Shape::Vertical && (water(r, c - 1, {"horizontal", "corner1", "corner4", "cross"}) ||
                                            water(r, c + 1, {"horizontal", "corner2", "corner3", "cross"}))) {
    return "roadverticalbridge";
  }
  return "";
}

std::string vehicleColour(const rules::Vehicle& v) { return std::string(rules::colourName(v.colour)); }

}  // namespace

// Sheets keeps a reference to the manifest, so the manifest must outlive the painter. Rendered
// sheets stay cached between calls of write().
BoardPainter::BoardPainter(const assets::Manifest& m) : sheets_(std::make_unique<Sheets>(m)) {}
BoardPainter::~BoardPainter() = default;

// Returns false with a message in error if the PNG can't be written or a look had no frame. A
// scale between 0 and 1 shrinks the finished picture; other values leave it at full size.
bool BoardPainter::write(const BoardScene& scene, const std::string& path, std::string& error, double scale) {
  const Board& board = scene.board;
  const bool hover = board.hoverWorld;
  // Eleven cells of 68 make 748, which leaves a margin of 10 on both sides of the 768 wide canvas.
  // The centre of cell (1, 1) is at (44, 184).
  const double T = 68, left = 10, top = 150;
  const int W = 768, H = 1024;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(out);
  Sheets& sheets = *sheets_;
  sheets.missing.clear();
  const std::string tiles = hover ? "tileSequenceDataFuture" : "tileSequenceDataRegular";
  sheets.paintImage(cr, hover ? "backgroundimagefutu" : "backgroundimage2");
  auto cx = [&](int c) { return left + T * (c - 0.5); };
  auto cy = [&](int r) { return top + T * (r - 0.5); };
  auto rowOf = [](int cell) { return rules::cellRow(cell); };
  auto colOf = [](int cell) { return rules::cellColumn(cell); };

  // Island corners and the bends on them.
  std::map<int, std::string> mode;
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    int r = rowOf(cell), c = colOf(cell);
    const Tile& t = board.tile(static_cast<Cell>(cell));
    bool leftOut = c == 1 || outside(board, r, c - 1), rightOut = c == 11 || outside(board, r, c + 1);
    bool upOut = r == 1 || outside(board, r - 1, c), downOut = r == 11 || outside(board, r + 1, c);
    std::string md;
    // A grass tile at an island corner gets that corner's name, numbered clockwise from the top
    // left. If the tile is open both above and below, the lower corner wins because it is assigned
    // last.
    if (t.material == Material::Grass) {
      if (leftOut) {
        if (upOut) md = "corner1";
        if (downOut) md = "corner4";
      } else if (rightOut) {
        if (upOut) md = "corner2";
        if (downOut) md = "corner3";
      }
    }
    const std::string sh = directionOf(t);
    // A road or river bend gets "b" when the two sides it does not open to are both outside, so
    // that it follows the island's rounded corner.
    if ((sh == "corner1" && leftOut && upOut) || (sh == "corner2" && rightOut && upOut) ||
        (sh == "corner3" && rightOut && downOut) || (sh == "corner4" && leftOut && downOut)) {
      md = "b";
    }
    mode[cell] = md;
  }

  // Marks the cells that drew a shadow at their lower edge. The side pieces below read the entries
  // of the row above, so this loop has to run in ascending cell order; a cell without an entry
  // reads as false.
  std::map<int, bool> shadowed;
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    int r = rowOf(cell), c = colOf(cell);
    const Tile& t = board.tile(static_cast<Cell>(cell));
    const std::string mat = materialOf(t), sh = directionOf(t), &md = mode[cell];
    double x = cx(c), y = cy(r), s32 = 32;
    bool leftOut = c == 1 || outside(board, r, c - 1), rightOut = c == 11 || outside(board, r, c + 1);
    bool downOut = r == 11 || outside(board, r + 1, c);
    bool cornerSide = false;
    if (md == "corner3" || md == "corner4") {
      sheets.draw(cr, tiles, "shadow" + md, x, y + s32);
      shadowed[cell] = true;
      // cell - 10 is the upper right neighbour and cell - 12 the upper left: from (5, 9), cell 53,
      // they are 43 at (4, 10) and 41 at (4, 8). Without the tests on r and c the subtraction
      // would wrap to another row or leave the board. If that neighbour has a shadow, it already
      // reaches into the space beside this cell, so the short piece is used.
      bool shortOne = r != 1 && (md == "corner3" ? c != 11 && shadowed[cell - 10] : c != 1 && shadowed[cell - 12]);
      sheets.draw(cr, tiles, std::string(shortOne ? "sideshadowshort" : "sideshadow") + md,
                  md == "corner3" ? x + T : x - T, y + s32);
      // Keeps sidePiece from adding another side shadow to a corner that has just drawn its own.
      cornerSide = true;
    } else if ((mat == "grass" || mat == "water") && downOut) {
      sheets.draw(cr, tiles, "shadowhorizontal", x, y + s32);
      shadowed[cell] = true;
    } else if (mat == "road" && downOut) {
      sheets.draw(cr, tiles, "shadow" + (md == "b" ? sh : std::string("horizontal")), x, y + s32);
      shadowed[cell] = true;
    }
    bool deadEnd = sh == "up" || sh == "down" || sh == "left" || sh == "right";
    // A side piece where the island ends to the left or right; the two sides mirror each other.
    auto sidePiece = [&](bool edge, const char* side, const std::string& topCorner, const std::string& bottomCorner,
                         int diagonal, int edgeColumn, double dx) {
      // Order matters here: a top corner is settled before the diagonal neighbour is looked at, so
      // it keeps the full-length piece. Grass at a bottom corner has already returned through
      // cornerSide, which leaves the bottomCorner cases to bends marked "b".
      if (mat == "grass2" || cornerSide || !edge) return;
      std::string kind = "sideshadow", look = side;
      if (md == topCorner || (sh == topCorner && md == "b")) {
        look = topCorner;
      } else if (r != 1 && c != edgeColumn && shadowed[diagonal]) {
        kind = "sideshadowshort";
        if (sh == bottomCorner && md == "b") look = bottomCorner;
      } else if (sh == bottomCorner && md == "b") {
        look = bottomCorner;
      }
      // A road or river end at the lower edge takes a longer piece: short becomes medium, full
      // becomes long. The next line overrides this for water in the bottom corners of the board,
      // whatever was chosen before.
      if (deadEnd && downOut) kind = kind == "sideshadowshort" ? "sideshadowmedium" : "sideshadowlong";
      if (mat == "water" && c == edgeColumn && r == 11) kind = "sideshadowlong";
      sheets.draw(cr, tiles, kind + look, x + dx, y + s32);
    };
    sidePiece(leftOut, "left", "corner1", "corner4", cell - 12, 1, -T);
    sidePiece(rightOut, "right", "corner2", "corner3", cell - 10, 11, T);
    // The look is material, shape and mode joined, such as "roadcorner1b" or "grasscorner2". The
    // order of these parts must match the names in the tile table, or draw() records the look as
    // missing.
    std::string look = mat + sh + md;
    if (t.material == Material::House) {
      // A house cell gets only its ground here; the house itself is drawn later with its row, so
      // that it can overlap the row above.
      look = "grass" + md;
    } else if (t.hasBridge()) {
      look = mat + "bridge" + sh + (t.bridgeOpen ? "open" : "closed") + std::string(rules::keyColourName(t.bridgeColour));
    } else if (t.isRoad && !t.hasButton()) {
      if (std::string fixed = fixedBridgeLook(board, r, c, t); !fixed.empty()) look = fixed;
    }
    sheets.draw(cr, tiles, look, x, y);
  }
  auto plain = [&](int cell) {
    // Trees are dropped on cells that hold a house, a bridge or a button, even if the scene lists
    // one there.
    const Tile& t = board.tile(static_cast<Cell>(cell));
    return t.material != Material::House && !t.hasBridge() && !t.hasButton();
  };
  auto drawTree = [&](int cell) {
    auto tree = scene.trees.find(cell);
    if (tree != scene.trees.end() && plain(cell)) {
      sheets.draw(cr, "treeSequenceData", tree->second, cx(colOf(cell)), cy(rowOf(cell)) - 25);
    }
  };
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    if (board.tile(static_cast<Cell>(cell)).hasButton()) sheets.draw(cr, tiles, "buttonbase", cx(colOf(cell)), cy(rowOf(cell)));
  }
  // Hover-world trees lie under everything that moves; elsewhere they stand in their row.
  if (hover) {
    for (int cell = 1; cell <= rules::kCellCount; ++cell) drawTree(cell);
  }
  auto arrowTable = [](const rules::Vehicle& v) { return v.isCopter() ? "copterArrowSequenceData" : "arrowSequenceData"; };
  // routes may be shorter than the vehicle list, so both bounds are checked.
  for (int i = 0; i < board.vehicleCount() && i < static_cast<int>(board.routes.size()); ++i) {
    const rules::Vehicle& v = board.vehicles[i];
    const std::vector<Cell>& route = board.routes[i];
    // A route does not contain the start cell, so the first step is measured from v.start.
    Cell prev = v.start;
    for (size_t j = 0; j < route.size(); ++j) {
      Cell cell = route[j];
      std::string shape;
      // The last cell shows an arrowhead in the direction of arrival. The others join the cells
      // before and after: on the way (7, 3), (7, 4), (6, 4) the middle cell touches left and up,
      // which gives "corner3".
      if (j + 1 == route.size()) {
        shape = rules::directionName(rules::stepDirection(prev, cell));
      } else {
        Cell next = route[j + 1];
        auto touches = [&](Direction d) { return rules::neighbour(cell, d) == prev || rules::neighbour(cell, d) == next; };
        shape = shapeOf(touches(Direction::Up), touches(Direction::Down), touches(Direction::Left),
                        touches(Direction::Right));
      }
      sheets.draw(cr, arrowTable(v), vehicleColour(v) + shape, cx(colOf(cell)), cy(rowOf(cell)) - 11, 0.8);
      prev = cell;
    }
  }
  // Button tops come after the arrows so that a route crossing a button does not hide it.
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    const Tile& t = board.tile(static_cast<Cell>(cell));
    if (!t.hasButton()) continue;
    sheets.draw(cr, tiles, "button" + std::string(t.buttonUp ? "up" : "down") + std::string(rules::keyColourName(t.buttonColour)),
                cx(colOf(cell)), cy(rowOf(cell)));
  }
  // The rows, nearest last: houses and trees, then crates on the ground, drop points, vehicles.
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) {
      int cell = rules::cellOf(r, c);
      const Tile& t = board.tile(static_cast<Cell>(cell));
      if (t.material == Material::House) {
        sheets.draw(cr, tiles, materialOf(t) + (scene.litHouses.count(cell) ? "on" : ""), cx(c), cy(r) - 20);
      }
      if (!hover) drawTree(cell);
    }
    for (int c = 1; c <= 11; ++c) {
      const Tile& t = *tileAt(board, r, c);
      if (t.groundCargo != rules::Colour::None) {
        sheets.draw(cr, "cargoSequenceData", std::string(rules::colourName(t.groundCargo)) + "shadow", cx(c), cy(r) - 24);
      }
    }
    for (int c = 1; c <= 11; ++c) {
      const Tile& t = *tileAt(board, r, c);
      if (t.dropPoint.kind != rules::DropPointKind::None) {
        sheets.draw(cr, "dropPointSequenceData", std::string(rules::colourName(t.dropPoint.colour)), cx(c), cy(r));
      }
    }
    for (int i = 0; i < board.vehicleCount(); ++i) {
      const rules::Vehicle& v = board.vehicles[i];
      if (rules::cellRow(v.start) != r) continue;
      const std::vector<Cell>* route = i < static_cast<int>(board.routes.size()) ? &board.routes[i] : nullptr;
      bool driven = route && !route->empty();
      // A vehicle with a route faces its first move, as route drawing turns it.
      Direction facing = driven ? rules::stepDirection(v.start, route->front()) : v.facing();
      // Covers a vehicle whose facing is still None after the choice above.
      if (facing == Direction::None) facing = v.originalDirection;
      const std::string dir(rules::directionName(facing));
      double x = cx(rules::cellColumn(v.start)), y = cy(r);
      // The number of the highest filled slot, not the count of crates: loads in slots 0 and 2
      // give 3, so the shadow fits the full height of the stack.
      int highest = 0;
      for (int s = 0; s < 3; ++s) {
        if (v.cargo[s] != rules::Colour::None) highest = s + 1;
      }
      sheets.draw(cr, v.isCopter() ? "hoverboardShadowSequenceData" : "truckShadowSequenceData",
                  dir + "cargo" + std::to_string(highest), x, y);
      sheets.draw(cr, "truckSequenceData", vehicleColour(v) + dir, x, y);
      for (int s = 0; s < 3; ++s) {
        if (v.cargo[s] == rules::Colour::None) continue;
        // Slots rise by 24 pixels, to 28, 52 and 76 above the cell centre, and are drawn from the
        // bottom up so that each crate overlaps the one beneath.
        sheets.draw(cr, "cargoSequenceData", std::string(rules::colourName(v.cargo[s])) + dir, x, y - 28 - 24 * s);
      }
      if (driven) sheets.draw(cr, arrowTable(v), vehicleColour(v) + "start" + dir, x, y - 11, 0.8);
    }
  }
  cairo_destroy(cr);
  // The board is drawn at full size and then reduced as one image, so the layout numbers above
  // hold for every scale. A scale of 0.5 gives 384 x 512.
  if (scale > 0 && scale < 1) {
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(W * scale),
                                                        static_cast<int>(H * scale));
    cairo_t* sc = cairo_create(small);
    cairo_scale(sc, scale, scale);
    cairo_set_source_surface(sc, out, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is chosen; a
    // new source would start with the default filter again.
    cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
    cairo_paint(sc);
    cairo_destroy(sc);
    cairo_surface_destroy(out);
    // out takes over the small surface, so the single destroy after writing serves both sizes.
    out = small;
  }
  bool ok = writePng(out, path, error);
  cairo_surface_destroy(out);
  // The picture is written even when looks are missing, so the holes can be seen. A failed write
  // keeps the message from writePng.
  if (ok && !sheets.missing.empty()) {
    error = path + ": no frame for";
    for (const std::string& name : sheets.missing) error += " " + name;
    ok = false;
  }
  return ok;
}

namespace {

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

// Off the board this gives '\0', which isRoad() rejects but the river code takes as more water:
// roads end at the edge while rivers run on.
char at(int r, int c) { return r < 1 || r > 11 || c < 1 || c > 11 ? '\0' : kBoard[r - 1][c - 1]; }
bool isRoad(char ch) { return ch == 'r' || ch == 'v' || ch == 'b'; }
std::string houseColour(char ch) {
  return ch == 'R' ? "red" : ch == 'Y' ? "yellow" : ch == 'B' ? "blue" : ch == 'G' ? "green" : "";
}

// The sample as a level record, so it is built into a board by the same code as every level.
rules::Parsed<BoardScene> sampleScene(bool hoverWorld) {
  rules::LongLevelRecord record;
  BoardScene scene;
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) {
      char ch = at(r, c);
      int cell = rules::cellOf(r, c);
      rules::LongTile tile;
      if (ch == '~') {
        tile.material = "grass2";
      } else if (isRoad(ch)) {
        tile.material = "road";
        // Only neighbouring road characters count, so the road at (7, 1) becomes the dead end
        // "right". An opening bridge always counts as joined above and below.
        tile.direction = shapeOf(isRoad(at(r - 1, c)) || ch == 'v', isRoad(at(r + 1, c)) || ch == 'v',
                                 isRoad(at(r, c - 1)), isRoad(at(r, c + 1)));
      } else if (ch == 'w') {
        // A river goes on under a fixed bridge and past the board's edge.
        auto wet = [&](int rr, int cc, bool vertical) {
          char n = at(rr, cc);
          if (n == 'w' || n == 'v' || n == '\0') return true;
          // A road counts as water if the cell one step further in the same direction is 'w'. From
          // (6, 7), the road at (7, 7) has water beyond it at (8, 7), so the river stays
          // "vertical" and fixedBridgeLook can find the crossing.
          return isRoad(n) && (vertical ? at(rr + (rr - r), cc) == 'w' : at(rr, cc + (cc - c)) == 'w');
        };
        tile.material = "water";
        tile.direction = shapeOf(wet(r - 1, c, true), wet(r + 1, c, true), wet(r, c - 1, false), wet(r, c + 1, false));
      } else if (!houseColour(ch).empty()) {
        tile.material = houseColour(ch);
        // cell + 11 is the cell directly below, so a house in kBoard needs a road beneath it and
        // can't stand in the last row. The house at (2, 9), cell 20, has its drop point on 31, at
        // (3, 9).
        record.dropPoints[cell + 11] = houseColour(ch);
        if (ch == 'G') scene.litHouses.insert(cell);
      } else {
        tile.material = "grass";
      }
      if (ch == 'v') {
        tile.bridgeColor = "orange";
        tile.bridgeStatus = "closed";
      } else if (ch == 'b') {
        tile.buttonColor = "orange";
        tile.buttonStatus = "up";
      } else if (ch == 'T') {
        // The tree is picked from its position, so each run gives the same picture. Regular boards
        // use tree1 to tree12 and hover boards tree13 to tree16; the one at (4, 2) is tree3 or
        // tree15.
        scene.trees[cell] = "tree" + std::to_string(hoverWorld ? 13 + (r + c) % 4 : 1 + (r * 3 + c) % 12);
      }
      record.tiles.push_back(tile);
    }
  }
  // Both lists need an entry for every cell, as they are filled by cell number minus one below.
  record.cars.assign(rules::kCellCount, std::nullopt);
  record.cargo.assign(rules::kCellCount, "");
  struct Car {
    int r, c;
    const char* color;
    const char* dir;
    const char* cargo;
  };
  const Car cars[] = {{7, 2, hoverWorld ? "pink" : "red", "right", "blue"},
                      {3, 6, "blue", "left", ""},
                      {10, 5, "white", "up", "red"},
                      {6, 9, "yellow", "down", ""},
                      {9, 10, "green", "up", "green"}};
  for (const Car& car : cars) record.cars[rules::cellOf(car.r, car.c) - 1] = rules::LongVehicle{car.color, car.dir, car.cargo, "", ""};
  record.cargo[rules::cellOf(3, 8) - 1] = "red";
  record.cargo[rules::cellOf(10, 8) - 1] = "yellow";
  // The level number is all that tells buildBoard which world is wanted; write() later goes by the
  // board's own hoverWorld.
  auto built = rules::buildBoard(record, hoverWorld ? rules::kLastPackedLevel + 1 : 1, "sample board");
  if (!built) return rules::Parsed<BoardScene>::fail(built.error);
  scene.board = std::move(*built.value);
  int first = rules::vehicleAt(scene.board, static_cast<Cell>(rules::cellOf(7, 2)));
  // The route lists the cells after the start at (7, 2), as write() expects. It includes a turn at
  // (7, 4) and the opening bridge at (5, 4), so straight, bend and end arrows all appear.
  for (auto [r, c] : {std::pair{7, 3}, {7, 4}, {6, 4}, {5, 4}, {4, 4}}) {
    scene.board.routes[first].push_back(static_cast<Cell>(rules::cellOf(r, c)));
  }
  return rules::Parsed<BoardScene>::ok(std::move(scene));
}

}  // namespace

// Builds a new painter for each call, so the sheets are rendered again for every preview. An error
// from building the sample is passed on before anything is drawn.
bool writePreview(const assets::Manifest& m, const std::string& path, bool hoverWorld, std::string& error) {
  auto scene = sampleScene(hoverWorld);
  if (!scene) {
    error = scene.error;
    return false;
  }
  BoardPainter painter(m);
  return painter.write(*scene.value, path, error);
}

}  // namespace zembrio::assetgen
