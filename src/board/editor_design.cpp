/*
 * Turns the rules' board into a long-form level record, changes that record one touch at a time
 * and builds a board from it again. designFromBoard starts the round trip, paintCell applies one
 * tool to one cell, and boardFromDesign settles the derived fields, rebuilds the board and replays
 * the routes drawn before. What has to outlast a touch, such as the draw mode and the position in
 * each water list, lives in the caller's PaintState. For saving, houseFault finds the first
 * misplaced house and hintFromBoard gathers the routes into a hint record.
 */
#include "board/editor_design.h"

#include <algorithm>

#include "rules/actions.h"
#include "rules/board_build.h"
#include "rules/run.h"

namespace zembrio::board {

// clang-format off
const std::array<std::string_view, 16> kEditorWaters = {
    "water", "watercross", "watervertical", "waterhorizontal", "watercorner1", "watercorner2", "watercorner3",
    "watercorner4", "waterright", "waterleft", "waterdown", "waterup", "watertripleup", "watertripledown",
    "watertripleleft", "watertripleright"};
// PaintState counts positions in both lists from 1, so position 24 is the last name here. A new
// name also needs the array size raised here and in the header.
const std::array<std::string_view, 24> kEditorWaters2 = {
    "watercorner1B", "watercorner2B", "watercorner3B", "watercorner4B", "waterfattripleup",
    "waterfattripledown", "waterfattripleleft", "waterfattripleright", "watersmallcorner1", "watersmallcorner2",
    "watersmallcorner3", "watersmallcorner4", "waterfatright", "waterfatleft", "waterfatup", "waterfatdown",
    "waterhorizontaldownright", "waterhorizontaldownleft", "waterhorizontalupright", "waterhorizontalupleft",
    "waterverticalupright", "waterverticaldownright", "waterverticalupleft", "waterverticaldownleft"};
// clang-format on

namespace {

using engine::TouchPhase;
using rules::LongLevelRecord;
using rules::LongTile;

constexpr int kCells = rules::kCellCount;

bool isHouse(std::string_view m) { return m == "red" || m == "yellow" || m == "blue" || m == "green"; }

// Cells count from 1 and the vector from 0, so cell 121 is tiles[120]. There is no range check
// here; paintCell makes it on entry.
LongTile& tileOf(LongLevelRecord& d, int cell) { return d.tiles[cell - 1]; }

bool isRoadAt(const LongLevelRecord& d, int cell) { return d.tiles[cell - 1].material == "road"; }

void clearBridge(LongTile& t) { t.bridgeColor.clear(), t.bridgeStatus.clear(); }
void clearButton(LongTile& t) { t.buttonColor.clear(), t.buttonStatus.clear(); }

// Only a road carries a bridge or a button.
void becomeOffRoad(LongTile& t, std::string material) {
  t.material = std::move(material);
  t.direction.clear();
  clearBridge(t);
  clearButton(t);
}

struct Neighbours {
  bool up = false, down = false, left = false, right = false;
  int count() const { return up + down + left + right; }
};

// The four cells around `cell` that exist on the board.
int above(int c) { return c > 11 ? c - 11 : 0; }
// Rows are 11 cells wide and 0 means no neighbour: cell 110 has 121 below it, while cell 111 is on
// the last row and gives 0.
int below(int c) { return c <= kCells - 11 ? c + 11 : 0; }
// Without the column test a sideways step would wrap into another row: 12 % 11 is 1, so cell 12
// has no left neighbour, as cell 11 ends the row above.
int leftOf(int c) { return c % 11 != 1 ? c - 1 : 0; }
int rightOf(int c) { return c % 11 != 0 ? c + 1 : 0; }

Neighbours roadNeighbours(const LongLevelRecord& d, int c, std::string_view material) {
  auto is = [&](int n) { return n != 0 && d.tiles[n - 1].material == material; };
  return {is(above(c)), is(below(c)), is(leftOf(c)), is(rightOf(c))};
}

// The corner, triple and crossing rules that both shapers share.
std::string joinedShape(const Neighbours& n, std::string shape) {
  // Later tests overwrite earlier ones, so their order matters. With roads up, right and down the
  // shape becomes corner4, then corner1, and ends as tripleright. One neighbour, or two opposite
  // ones, match nothing and leave the shape passed in.
  if (n.left && n.up) shape = "corner3";
  if (n.up && n.right) shape = "corner4";
  if (n.right && n.down) shape = "corner1";
  if (n.down && n.left) shape = "corner2";
  if (n.right && n.up && n.down) {
    shape = "tripleright";
  } else if (n.left && n.up && n.down) {
    shape = "tripleleft";
  } else if (n.left && n.right && n.up) {
    shape = "tripleup";
  } else if (n.left && n.right && n.down) {
    shape = "tripledown";
  }
  // Four neighbours also satisfy the first triple test, so the crossing has to be decided last.
  if (n.count() == 4) shape = "cross";
  return shape;
}

// The road tool in mode "A": the shape its road neighbours call for; a lone road and one
// between two opposite neighbours keep the shape they start from.
std::string shapeFromNeighbours(const Neighbours& n, std::string start) {
  if (n.count() == 1) start = n.up || n.down ? "vertical" : "horizontal";
  return joinedShape(n, std::move(start));
}

// `setEditorTileShape`: unlike the painted tile, a neighbour between two opposite roads
// becomes straight.
void setEditorTileShape(LongLevelRecord& d, int cell, std::string_view material, const Neighbours& n) {
  const std::string shape = joinedShape(n, n.up || n.down ? "vertical" : "horizontal");
  LongTile& t = tileOf(d, cell);
  // A neighbour whose shape stays the same keeps its bridge or button; one that takes a new shape
  // loses both.
  if (t.direction == shape && t.material == material) return;
  clearBridge(t);
  clearButton(t);
  t.direction = shape;
  t.material = std::string(material);
}

// Reshapes the matching tiles next to a painted cell, one step out and no further. Each Side pairs
// a neighbour with the flag that points back at the painted cell: for cell 60 the tile above is
// 49, whose down side faces 60.
void reshapeEditorNeighbours(LongLevelRecord& d, int cell, std::string_view material) {
  struct Side {
    int neighbour;
    bool Neighbours::*back;
  };
  for (const Side side : {Side{above(cell), &Neighbours::down}, Side{below(cell), &Neighbours::up},
                          Side{leftOf(cell), &Neighbours::right}, Side{rightOf(cell), &Neighbours::left}}) {
    if (side.neighbour == 0 || d.tiles[side.neighbour - 1].material != material) continue;
    Neighbours n = roadNeighbours(d, side.neighbour, material);
    n.*side.back = true;
    setEditorTileShape(d, side.neighbour, material, n);
  }
}

std::string nextInCycle(std::string_view current, std::initializer_list<std::string_view> cycle,
                        std::string_view otherwise) {
  for (auto it = cycle.begin(); it != cycle.end(); ++it) {
    if (*it == current) return std::string(std::next(it) == cycle.end() ? *cycle.begin() : *std::next(it));
  }
  return std::string(otherwise);
}

std::string nextKeyColour(std::string_view colour) {
  return nextInCycle(colour, {"violet", "pink", "orange", "cream"}, "violet");
}

// Mode "D" and "E": a tile runs through no key, then each colour open (up) and closed (down).
void stepKey(LongTile& t, std::string& colour, std::string& status, const char* on, const char* off) {
  // The status tells whether there is a key. The round has nine stops: none, violet open, violet
  // closed, pink open and so on up to cream closed, which clears both fields.
  if (status.empty()) {
    status = on;
  } else if (status == on) {
    status = off;
  } else if (colour == "cream") {
    status.clear();
    colour.clear();
  } else {
    status = on;
    colour = nextKeyColour(colour);
  }
  if (!status.empty() && colour.empty()) colour = "violet";
  t.material = "road";
}

PaintOutcome changed() { return PaintOutcome{.changed = true, .exitDrawing = false, .waterPiece = {}}; }

int advance(int index, std::size_t size) { return index >= static_cast<int>(size) ? 1 : index + 1; }

// Landing paints the piece at the current position, dragging repeats the piece painted last, and
// lifting may step on. It steps when the finger lifts on the same cell as this tool's previous
// lift: from position 1 with firstClick 0, a tap on cell 5 leaves water, and a second tap there
// gives watercross.
template <std::size_t N>
PaintOutcome paintWater(LongTile& t, PaintState& s, const std::array<std::string_view, N>& pieces, int& index,
                        int& firstClick, int cell, TouchPhase phase) {
  std::string piece;
  if (phase == TouchPhase::began) {
    piece = std::string(pieces[index - 1]);
  } else if (phase == TouchPhase::moved) {
    piece = s.previousMaterial.empty() ? std::string(pieces[index - 1]) : s.previousMaterial;
  } else if (phase == TouchPhase::ended) {
    if (firstClick == cell) index = advance(index, N);
    firstClick = cell;
    piece = std::string(pieces[index - 1]);
  } else {
    return {};
  }
  s.previousMaterial = piece;
  becomeOffRoad(t, piece);
  return {.changed = true, .exitDrawing = false, .waterPiece = piece};
}

const char* clockwise(std::string_view d) {
  if (d == "up") return "right";
  if (d == "right") return "down";
  if (d == "down") return "left";
  return "up";
}

bool isRoadShapeName(std::string_view name) {
  const auto shape = rules::parseShape(name);
  return shape && *shape != rules::Shape::None;
}

}  // namespace

std::string nextDrawMode(std::string_view mode) {
  if (mode == "A") return "B";
  if (mode == "B") return "C";
  if (mode == "C") return "D";
  if (mode == "D") return "E";
  return "A";
}

std::string drawModeLabel(std::string_view mode) {
  if (mode == "B") return "Mode B";
  if (mode == "C") return "Start";
  if (mode == "D") return "Bridges";
  if (mode == "E") return "Buttons";
  return "Mode A";
}

LongLevelRecord designFromBoard(const rules::Board& board) {
  LongLevelRecord d;
  // Sized up front so that each cell has its slot, even where the board holds nothing. paintCell
  // refuses a record with any other number of tiles.
  d.tiles.resize(kCells);
  d.cars.resize(kCells);
  d.cargo.resize(kCells);
  for (int c = 1; c <= kCells; ++c) {
    const rules::Tile& t = board.tile(static_cast<rules::Cell>(c));
    LongTile& out = d.tiles[c - 1];
    switch (t.material) {
      case rules::Material::Grass:
        out.material = "grass";
        break;
      case rules::Material::Grass2:
        out.material = "grass2";
        break;
      case rules::Material::Road:
        out.material = "road";
        out.direction = std::string(rules::shapeName(t.shape));
        break;
      case rules::Material::Water:
        out.material = "water";
        if (t.waterShape < std::size(rules::kWaterShapeNames)) out.material += rules::kWaterShapeNames[t.waterShape];
        break;
      case rules::Material::House:
        out.material = std::string(rules::colourName(t.houseColour));
        break;
    }
    if (t.material == rules::Material::Road) {
      if (t.hasBridge()) {
        out.bridgeColor = std::string(rules::keyColourName(t.bridgeColour));
        out.bridgeStatus = t.bridgeOpen ? "open" : "closed";
      }
      if (t.hasButton()) {
        out.buttonColor = std::string(rules::keyColourName(t.buttonColour));
        out.buttonStatus = t.buttonUp ? "up" : "down";
      }
    }
    d.cargo[c - 1] = t.groundCargo == rules::Colour::None ? "" : std::string(rules::colourName(t.groundCargo));
  }
  for (const rules::Vehicle& v : board.vehicles) {
    if (!rules::isCell(v.start)) continue;
    auto slot = [&](int s) {
      return v.cargo[s] == rules::Colour::None ? std::string() : std::string(rules::colourName(v.cargo[s]));
    };
    // A vehicle is filed under its start cell, so one starting on cell 60 goes to cars[59], and it
    // takes its original direction, as the level file describes the beginning of a run.
    d.cars[v.start - 1] = rules::LongVehicle{std::string(rules::colourName(v.colour)),
                                             std::string(rules::directionName(v.originalDirection)), slot(0),
                                             slot(1), slot(2)};
  }
  d.maxPlayerDropPoints = board.maxPlayerDropPoints;
  settleDesign(d);
  return d;
}

// Rebuilds both derived fields from nothing, so a house that was painted over leaves no drop point
// behind. A red house on cell 60 makes cell 71 a red drop point; a house on the last row gets
// none.
void settleDesign(LongLevelRecord& d) {
  d.dropPoints.clear();
  for (int c = 1; c <= kCells; ++c) {
    const std::string& m = d.tiles[c - 1].material;
    if (isHouse(m) && below(c) != 0) d.dropPoints[below(c)] = m;
  }
  d.copter = std::any_of(d.cars.begin(), d.cars.end(), [](const auto& v) { return v && v->color == "pink"; });
}

PaintOutcome paintCell(LongLevelRecord& d, PaintState& s, std::string_view tool, int cell, TouchPhase phase,
                       bool hoverWorld) {
  if (!rules::isCell(cell) || d.tiles.size() != kCells) return {};
  LongTile& t = tileOf(d, cell);
  if (tool == "water") return paintWater(t, s, kEditorWaters, s.waterIndex, s.editFirstClickTile, cell, phase);
  if (tool == "water2") {
    return paintWater(t, s, kEditorWaters2, s.waterIndex2, s.editFirstClickTile2, cell, phase);
  }
  // Every other tool paints as the finger lands and moves, never as it lifts.
  if (phase == TouchPhase::ended) return {};

  if (tool == "grass" || tool == "grass2") {
    // Grass doubles as the eraser: it also takes the crate and the vehicle off the cell, which
    // water and houses leave in place.
    becomeOffRoad(t, std::string(tool));
    d.cargo[cell - 1].clear();
    d.cars[cell - 1].reset();
    return {.changed = true, .exitDrawing = true, .waterPiece = {}};
  }
  const bool truck = tool.size() > 3 && tool.substr(tool.size() - 3) == "car";
  if (tool == "copter" || truck) {
    auto& car = d.cars[cell - 1];
    // The first touch places a vehicle facing up. On an occupied cell the touch turns the one
    // standing there and keeps its colour, whichever vehicle tool is picked.
    if (car && !car->direction.empty()) {
      car->direction = clockwise(car->direction);
    } else {
      const std::string colour = tool == "copter" ? "pink" : std::string(tool.substr(0, tool.size() - 3));
      car = rules::LongVehicle{colour, "up", "", "", ""};
    }
    return changed();
  }

  const std::string& mode = s.drawMode;
  if (mode == "A" || mode == "B") {
    clearBridge(t);
    clearButton(t);
  }
  if (tool == "road") {
    if (mode == "C") {
      // Each list is a closed loop: horizontal leads to right, left and back to horizontal, and
      // the other does the same with up and down. If the shape is in neither, both results are
      // empty and the tile is shaped from its neighbours further down.
      const std::string next =
          nextInCycle(t.direction, {"horizontal", "right", "left", "horizontal"}, "");
      const std::string nextVertical = nextInCycle(t.direction, {"vertical", "up", "down", "vertical"}, "");
      const std::string& shape = !next.empty() ? next : nextVertical;
      if (t.material == "road" && !shape.empty()) {
        t.direction = shape;
        return changed();
      }
    } else if (mode == "D" || mode == "E") {
      // One step for each landing; stepping on moves as well would run through the colours during
      // a drag.
      if (phase != TouchPhase::began) return {};
      if (t.material != "road") {
        // A key is laid on a road; a tile that was none keeps no shape of its own.
        const bool grassCross = hoverWorld && t.material == "grass";
        // This overwrites the material that grassCross tests, so the test has to come first.
        becomeOffRoad(t, "road");
        t.direction = grassCross ? "cross" : "";
      }
      if (mode == "D") {
        stepKey(t, t.bridgeColor, t.bridgeStatus, "open", "closed");
      } else {
        stepKey(t, t.buttonColor, t.buttonStatus, "up", "down");
      }
      return changed();
    }
    // Road shapes from the neighbours (modes "A" and "C"), or the next shape (mode "B").
    std::string start = t.direction;
    if (hoverWorld && t.material == "grass") start = "cross";
    if (!isRoadShapeName(start)) start = "horizontal";
    const Neighbours n = roadNeighbours(d, cell, "road");
    std::string shape;
    if (mode == "B") {
      // A tile that was no road starts at horizontal, as does a shape outside the list such as
      // cross, and tripleleft wraps round to it.
      shape = nextInCycle(t.material == "road" ? t.direction : "",
                          {"horizontal", "vertical", "corner1", "corner2", "corner3", "corner4", "tripleup",
                           "tripleright", "tripledown", "tripleleft"},
                          "horizontal");
    } else {
      shape = shapeFromNeighbours(n, start);
    }
    t.material = "road";
    t.direction = shape;
    if (mode == "A") reshapeEditorNeighbours(d, cell, "road");
    return changed();
  }
  if (tool.size() > 5 && tool.substr(tool.size() - 5) == "cargo") {
    std::string& crate = d.cargo[cell - 1];
    // A crate is not replaced; the cell has to be cleared with grass first.
    if (!crate.empty()) return {};
    crate = std::string(tool.substr(0, tool.size() - 5));
    return changed();
  }
  if (isHouse(tool)) {
    becomeOffRoad(t, std::string(tool));
    return changed();
  }
  return {};
}

rules::Parsed<rules::Board> boardFromDesign(const LongLevelRecord& design, int level,
                                            const rules::Board& previous) {
  LongLevelRecord settled = design;
  settleDesign(settled);
  auto built = rules::buildBoard(settled, level, "the painted level");
  if (!built) return built;
  rules::LevelState state{*built.value, rules::startRun(*built.value), rules::Phase::Drawing};
  for (int v = 0; v < previous.vehicleCount(); ++v) {
    const rules::Vehicle& old = previous.vehicles[v];
    // Adding or removing a vehicle can shift the numbers of the others, so the old one is looked
    // up by start cell and colour instead of by index.
    const int now = rules::vehicleAt(state.board, old.start);
    if (now < 0 || state.board.vehicles[now].colour != old.colour) continue;
    // The route is redrawn through the ordinary drawing action and ends at the first refusal: if
    // the third of five cells is refused, the first two stay.
    for (rules::Cell cell : previous.routes[v]) {
      const rules::Action step{rules::ActionKind::AppendCell, now, cell};
      if (rules::applyAction(state, step) != rules::ActionFault::None) break;
    }
  }
  return rules::Parsed<rules::Board>::ok(std::move(state.board));
}

std::string houseFault(const LongLevelRecord& d) {
  for (int c = 1; c <= kCells && c <= static_cast<int>(d.tiles.size()); ++c) {
    if (!isHouse(d.tiles[c - 1].material)) continue;
    // Must come before the road test, which would read tiles[-1] when there is no cell below.
    if (below(c) == 0) return "House on the last row";
    if (!isRoadAt(d, below(c))) return "No road to house";
  }
  return {};
}

std::optional<rules::HintRecord> hintFromBoard(const rules::Board& board) {
  rules::HintRecord hint;
  const bool copter =
      std::any_of(board.vehicles.begin(), board.vehicles.end(), [](const auto& v) { return v.isCopter(); });
  hint.copterKeys = copter;
  if (!copter && board.vehicles.empty()) return std::nullopt;
  int slot = 0;
  // Vehicles without a route take no slot: with routes on vehicles 0 and 2, slots 0 and 1 are
  // filled. hintCarId holds the start cell, not the vehicle's number.
  for (int v = 0; v < board.vehicleCount() && slot < rules::kHintVehicles; ++v) {
    if (board.routes[v].empty()) continue;
    hint.hintCarId[slot] = board.vehicles[v].start;
    hint.linesCar[slot].assign(board.routes[v].begin(), board.routes[v].end());
    ++slot;
  }
  // With a hoverboard on the board a record is returned even when no route is drawn.
  if (!copter && slot == 0) return std::nullopt;
  return hint;
}

}  // namespace zembrio::board
