// The board's display, built from the rules' Board of the level: the cells' places, the
// island's corners and shadows, one tile per cell, the crates, the level's drop points, the
// vehicles and the bridge looks of roads over rivers. Both level formats arrive here as the
// same Board; they differ only in the trees they draw and in the row groups' stacking.
#include <algorithm>

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "rules/board_build.h"

namespace zembrio::board {

namespace {

// Cells are numbered from 1, row by row, 11 to a row: cell 13 gives (13 - 1) / 11 + 1 = row 2 and
// (13 - 1) % 11 + 1 = column 2.
int rowOf(int cell) { return (cell - 1) / 11 + 1; }
int columnOf(int cell) { return (cell - 1) % 11 + 1; }

// A house goes by its colour's name, so none of the tests for "grass", "road" or "water" in
// buildBoard match it.
std::string materialOf(const rules::Tile& t) {
  if (t.material == rules::Material::House) return std::string(rules::colourName(t.houseColour));
  switch (t.material) {
    case rules::Material::Grass:
      return "grass";
    case rules::Material::Grass2:
      return "grass2";
    case rules::Material::Road:
      return "road";
    case rules::Material::Water:
      return "water";
    case rules::Material::House:
      break;
  }
  return "grass";
}

// The water shape is an index into a name table and is checked against its size first. Grass,
// houses and an index beyond the table give "", which matches no direction test later on.
std::string directionOf(const rules::Tile& t) {
  if (t.material == rules::Material::Road) return std::string(rules::shapeName(t.shape));
  if (t.material == rules::Material::Water && t.waterShape < std::size(rules::kWaterShapeNames)) {
    return std::string(rules::kWaterShapeNames[t.waterShape]);
  }
  return "";
}

bool isDeadEnd(const std::string& d) { return d == "up" || d == "down" || d == "left" || d == "right"; }

bool oneOf(const std::string& v, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return v == n; });
}

}  // namespace

// The spare width is halved to centre the field; on a screen narrower than the field max() keeps
// it at 0, so the board never starts left of its own margin.
float gridLeftMarginFor(const core::Metrics& g) {
  return g.grassfieldmargin + std::max(0.0f, (g.screenW - g.grassfieldwidth) / 2);
}

// T * c - 0.5 * T is the middle of column c: 0.5 T for column 1, 1.5 T for column 2, less one unit
// on both axes. The field's margin is added to y here, while x already has it from
// gridLeftMarginFor.
engine::Point tileLocation(const core::Metrics& g, int cell) {
  const float T = g.scaledtilewidth;
  const float r = static_cast<float>(rowOf(cell)), c = static_cast<float>(columnOf(cell));
  return {gridLeftMarginFor(g) - 0.5f * T + (T * c - 1),
          g.gridTopMargin - 0.5f * T + (T * r - 1) + g.grassfieldmargin};
}

// Besides filling the table, this stores the left margin in the shared metrics. Place 0 stays
// unused, as in the other arrays indexed by cell.
void Level::computeTileLocations() {
  ctx_.gui.gridLeftMargin = gridLeftMarginFor(ctx_.gui);
  for (int cell = 1; cell <= 121; ++cell) tileLocations_[cell] = tileLocation(ctx_.gui, cell);
}

// Works in passes over a scratch table: material and direction first, then trees, then island
// corners and bends, because the edge tests read the materials of neighbouring cells. Only then
// are sprites made, and crates, drop points and bridge looks need the tiles to be there. The
// rules' board and the current level number must be set before the call.
void Level::buildBoard(const std::array<std::string, 122>* keptTrees) {
  const rules::Board& board = state_.board;
  const int level = ctx_.data.current.level;
  const bool hover = level > rules::kLastPackedLevel;
  computeTileLocations();

  struct Entry {
    std::string material, direction, mode, tree;
  };
  std::array<Entry, 122> e{};
  for (int cell = 1; cell <= 121; ++cell) {
    e[cell].material = materialOf(board.tile(cell));
    e[cell].direction = directionOf(board.tile(cell));
  }

  // Trees: decoration only, drawn afresh on every start; never in row 1, never on the cell
  // below a vehicle's start.
  if (keptTrees) {
    // A kept tree returns only where the cell is still grass, so painting a road or river over it
    // drops the tree.
    for (int cell = 1; cell <= 121; ++cell) {
      if (e[cell].material == "grass") e[cell].tree = (*keptTrees)[cell];
    }
  } else if (ctx_.flags.releaseMode) {
    // Row 1 is ruled out before the cell above is looked up, so cell - 11 is at least 1 when
    // vehicleAt gets it.
    auto treeAllowed = [&](int cell) {
      return e[cell].material == "grass" && rowOf(cell) != 1 && rules::vehicleAt(board, cell - 11) < 0;
    };
    if (hover) {
      // A number is drawn for all 121 cells before any is tested, so the count of draws does not
      // depend on the board. The other branch draws only for cells that may hold a tree.
      std::array<int, 122> draws{};
      // Only 13 to 16 give a tree, so the narrower range up to level 360 makes trees more frequent
      // than the range to 108.
      const int top = level <= 360 ? 40 : 108;
      for (int cell = 1; cell <= 121; ++cell) draws[cell] = ctx_.randomInt(1, top);
      for (int cell = 1; cell <= 121; ++cell) {
        if (treeAllowed(cell) && draws[cell] >= 13 && draws[cell] <= 16) {
          e[cell].tree = "tree" + std::to_string(draws[cell]);
        }
      }
    } else {
      for (int cell = 1; cell <= 121; ++cell) {
        if (!treeAllowed(cell)) continue;
        const int n = ctx_.randomInt(1, 108);
        if (n < 17) e[cell].tree = "tree" + std::to_string(n);
      }
    }
  }

  // "grass2" counts as off the island, so an island edge is either the board's rim or a neighbour
  // of that material. The rim is tested first: it keeps cell + 11 from running past 121, and cell
  // - 1 in column 1 from reading the end of the row above.
  auto outside = [&](int cell) { return e[cell].material == "grass2"; };
  auto leftEdge = [&](int cell) { return columnOf(cell) == 1 || outside(cell - 1); };
  auto rightEdge = [&](int cell) { return columnOf(cell) == 11 || outside(cell + 1); };
  auto topEdge = [&](int cell) { return rowOf(cell) == 1 || outside(cell - 11); };
  auto bottomEdge = [&](int cell) { return rowOf(cell) == 11 || outside(cell + 11); };

  // Island corners on grass, then bends of roads and rivers that turn on an island corner.
  for (int cell = 1; cell <= 121; ++cell) {
    Entry& t = e[cell];
    if (t.material != "grass") continue;
    // Corners are numbered clockwise from the top left. On a strip one cell high the later test
    // wins, so a left end gets "corner4"; on one a single cell wide the left side wins over the
    // right.
    if (leftEdge(cell)) {
      if (topEdge(cell)) t.mode = "corner1";
      if (bottomEdge(cell)) t.mode = "corner4";
    } else if (rightEdge(cell)) {
      if (topEdge(cell)) t.mode = "corner2";
      if (bottomEdge(cell)) t.mode = "corner3";
    }
  }
  for (int cell = 1; cell <= 121; ++cell) {
    Entry& t = e[cell];
    const std::string& d = t.direction;
    if ((d == "corner1" && leftEdge(cell) && topEdge(cell)) ||
        (d == "corner2" && rightEdge(cell) && topEdge(cell)) ||
        (d == "corner3" && rightEdge(cell) && bottomEdge(cell)) ||
        (d == "corner4" && leftEdge(cell) && bottomEdge(cell))) {
      t.mode = "b";
    }
  }

  // Shadow pieces and tiles, cell by cell: a cell reads whether the cells above it are
  // shadowed, so those are made first.
  for (Placed& piece : shadowTiles_) piece.sprite->removeSelf();
  // The sprites are removed before the list is emptied, since afterwards no handle is left here to
  // remove them by.
  shadowTiles_.clear();
  const float S = ctx_.gui.scaledtilesize;
  const float below = s(32);
  for (int cell = 1; cell <= 121; ++cell) {
    const Entry& t = e[cell];
    const auto [x, y] = tileLocations_[cell];
    const int r = rowOf(cell), c = columnOf(cell);
    bool shadowed = false;
    bool cornerSide = false;
    if (t.mode == "corner3" || t.mode == "corner4") {
      createShadowPiece(cell, x, y + below, "shadow", t.mode);
      shadowed = true;
      const bool three = t.mode == "corner3";
      // The neighbour one row up on the open side casts its shadow into the same column, so the
      // side piece is shortened. For cell 50 (row 5, column 6), "corner3" reads cell 40 and
      // "corner4" cell 38. The row and column guards stop the index from leaving the board or
      // wrapping to its other side.
      const bool shortSide = r != 1 && (three ? (c != 11 && tiles_[cell - 10].hasShadow)
                                              : (c != 1 && tiles_[cell - 12].hasShadow));
      createShadowPiece(cell, three ? x + S : x - S, y + below, shortSide ? "sideshadowshort" : "sideshadow",
                        t.mode);
      // The corner has its side piece already, so the loop over both sides below must not add
      // another.
      cornerSide = true;
    } else if ((t.material == "grass" || t.material == "water") && bottomEdge(cell)) {
      createShadowPiece(cell, x, y + below, "shadow", "horizontal");
      shadowed = true;
    } else if (t.material == "road" && bottomEdge(cell)) {
      createShadowPiece(cell, x, y + below, "shadow", t.mode == "b" ? t.direction : "horizontal");
      shadowed = true;
    }
    const bool deadEndAtBottom = isDeadEnd(t.direction) && bottomEdge(cell);
    // The side pieces of the island's left and right edges mirror each other.
    struct Side {
      bool edge;
      int edgeColumn, upNeighbour;
      const char *look, *topCorner, *bottomCorner;
      float dx;
    };
    // Each entry holds what differs between the two sides: the rim's column, the offset of the
    // neighbour one row up, the looks and the sign of the shift. A cell open on both sides gets a
    // piece from each.
    for (const Side& side : {Side{leftEdge(cell), 1, -12, "left", "corner1", "corner4", -S},
                             Side{rightEdge(cell), 11, -10, "right", "corner2", "corner3", S}}) {
      if (t.material == "grass2" || cornerSide || !side.edge) continue;
      std::string kind = "sideshadow", look = side.look;
      const bool upShadowed = r != 1 && c != side.edgeColumn && tiles_[cell + side.upNeighbour].hasShadow;
      // A top corner keeps the full-length kind even when the neighbour above is shadowed; only
      // the other looks are shortened.
      if (t.mode == side.topCorner || (t.direction == side.topCorner && t.mode == "b")) {
        look = side.topCorner;
      } else {
        if (t.direction == side.bottomCorner && t.mode == "b") look = side.bottomCorner;
        if (upShadowed) kind = "sideshadowshort";
      }
      // A dead end on the bottom edge lengthens whatever was chosen: short becomes medium, full
      // becomes long.
      if (deadEndAtBottom) kind = kind == "sideshadowshort" ? "sideshadowmedium" : "sideshadowlong";
      // Water in the bottom corners of the board, cells 111 and 121, takes the long piece. The
      // test comes last so that it overrides the choices above.
      if (t.material == "water" && c == side.edgeColumn && r == 11) kind = "sideshadowlong";
      createShadowPiece(cell, x + side.dx, y + below, kind, look);
    }
    // The tile is given its resting place and, as its present one, the point one screen height
    // above it.
    TileView& tile =
        createTile(cell, x, y, x, y - ctx_.H(), t.material, t.direction, t.mode, &board.tile(cell), t.tree);
    // Cells 10 and 12 further on read this flag for their side pieces, so it has to be set before
    // the loop moves on.
    tile.hasShadow = shadowed;
  }

  // Crates lying on the roads, the level's drop points, then the vehicles in run order.
  for (int cell = 1; cell <= 121; ++cell) {
    const rules::Tile& rt = board.tile(cell);
    if (rt.groundCargo == rules::Colour::None) continue;
    TileView& tile = tiles_[cell];
    const std::string colour(rules::colourName(rt.groundCargo));
    // The crate is placed from the tile's sprite, not from the location table, so it hangs above
    // the screen together with its tile.
    tile.groundCargoTexture.sprite =
        createGroundCargo(rowGroup(cell), tile.sprite->x, tile.sprite->y - s(24), colour);
    tile.groundCargoTexture.originalX = tile.sprite->x;
    tile.groundCargoTexture.originalY = tile.sprite->y - s(24);
    tile.groundCargoTexture.sprite->name = "crate" + std::to_string(cell);
    // groundCargo is what lies there now; originalGroundCargo stays as the record resetGroundCargo
    // restores from.
    tile.groundCargo = tile.originalGroundCargo = colour;
  }
  for (int cell = 1; cell <= 121; ++cell) {
    const rules::DropPoint& dp = board.tile(cell).dropPoint;
    // The player's drop points are left out here; showDropPoints brings those in from the rules.
    if (dp.kind != rules::DropPointKind::Level) continue;
    createDropPoint(cell, tiles_[cell].sprite->x, tiles_[cell].sprite->y,
                    std::string(rules::colourName(dp.colour)), true);
  }
  cars_.clear();
  // Room is taken for all vehicles at once, so adding up to that many leaves references to earlier
  // entries of cars_ valid.
  cars_.reserve(board.vehicles.size());
  for (const rules::Vehicle& v : board.vehicles) createCar(v.start, v);

  // Roads over rivers show a fixed bridge.
  auto waterAt = [&](int cell, std::initializer_list<const char*> shapes) {
    return cell >= 1 && cell <= 121 && e[cell].material == "water" && oneOf(e[cell].direction, shapes);
  };
  for (int cell = 1; cell <= 121; ++cell) {
    const rules::Tile& rt = board.tile(cell);
    // Tiles with a bridge or button of their own keep the look they have.
    if (rt.material != rules::Material::Road || rt.hasBridge() || rt.hasButton()) continue;
    const int r = rowOf(cell), c = columnOf(cell);
    const std::string& d = e[cell].direction;
    if (d == "horizontal") {
      // The lists name the river shapes that open towards the road: "corner1" and "corner2" above
      // it run downwards, "corner3" and "corner4" below it run upwards. One such neighbour is
      // enough.
      if ((r > 1 && waterAt(cell - 11, {"vertical", "corner1", "corner2", "cross", "tripledown"})) ||
          (r < 11 && waterAt(cell + 11, {"vertical", "corner3", "corner4", "cross", "tripleup"}))) {
        tiles_[cell].sprite->setSequence("roadhorizontalbridge");
      }
    } else if (d == "vertical") {
      // Here the row and column are checked by the caller because waterAt only checks the range:
      // cell 22 + 1 is a valid cell, but in the next row.
      if ((c > 1 && waterAt(cell - 1, {"horizontal", "corner1", "corner4", "cross"})) ||
          (c < 11 && waterAt(cell + 1, {"horizontal", "corner2", "corner3", "cross"}))) {
        tiles_[cell].sprite->setSequence("roadverticalbridge");
      }
    }
  }

  // Raising the rows from 1 to 11 leaves row 11 in front, so lower rows overlap the ones above
  // them.
  if (!hover) {
    for (int row = 1; row <= 11; ++row) ctx_.screen->rowGroups[row]->toFront();
  }
}

}  // namespace zembrio::board
