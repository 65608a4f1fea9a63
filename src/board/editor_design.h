// The level editor's painting and the records it writes, without any display: a design is a
// long-form level record of exactly 121 cells, painted one touch at a time, and turned back
// into the rules' Board that the screen shows. Going through the record keeps the painted
// board exactly what the level file will load as.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "rules/board.h"
#include "rules/level_format_result.h"
#include "rules/level_record.h"

namespace zembrio::board {

// The two fixed lists the water tools step through; each name is a tile look and the material
// written for the tile.
extern const std::array<std::string_view, 16> kEditorWaters;
extern const std::array<std::string_view, 24> kEditorWaters2;

// "A" .. "E": the road tool's behaviour, and the label the toolbar shows for it.
std::string nextDrawMode(std::string_view mode);
std::string drawModeLabel(std::string_view mode);

// The painting state that lives for the whole run (it survives level changes).
struct PaintState {
  std::string drawMode = "A";
  int waterIndex = 1, waterIndex2 = 1;  // 1-based positions in the two lists
  int editFirstClickTile = 0, editFirstClickTile2 = 0;
  std::string previousMaterial;  // the piece either water tool painted last
};

struct PaintOutcome {
  bool changed = false;      // the design is different now
  bool exitDrawing = false;  // the grass tools end any route drawing
  std::string waterPiece{};  // the piece a water tool painted: its icon shows it
};

// The board as a design: every tile, vehicle and crate in cell order, the drop point below
// every house, the allowance and the hoverboard flag. Routes and a player's drop points are
// not part of a level.
rules::LongLevelRecord designFromBoard(const rules::Board& board);

// One touch phase of `tool` on `cell` (1-121). `hoverWorld` says grass there is open to the
// hoverboard (it carries the crossing shape the road tool starts from).
PaintOutcome paintCell(rules::LongLevelRecord& design, PaintState& state, std::string_view tool, int cell,
                       engine::TouchPhase phase, bool hoverWorld);

// The drop points and hoverboard flag that follow from the tiles and vehicles.
void settleDesign(rules::LongLevelRecord& design);

// The design as the rules' board of `level`, with the routes of `previous` drawn again for the
// vehicles that still start where they did, each as far as the drawing rules still allow.
rules::Parsed<rules::Board> boardFromDesign(const rules::LongLevelRecord& design, int level,
                                            const rules::Board& previous);

// Why the design cannot be saved: the alert title for the first house (in cell order) on the
// last row or without a road below it; empty when every house is fine.
std::string houseFault(const rules::LongLevelRecord& design);

// The hint record of the routes drawn on `board`: the first three vehicles in run order that
// have a route. Nothing when the board has no vehicle, or no route and no hoverboard.
std::optional<rules::HintRecord> hintFromBoard(const rules::Board& board);

}  // namespace zembrio::board
