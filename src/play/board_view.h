// The board's display objects as routes and runs move them: a vehicle's group and its
// sprites, a tile's sprites. The board builds and owns them; this is the one place play
// reaches for them, so a board without a display (a test, a level being torn down) is
// only a set of dead handles, harmless to write to.
#pragma once

#include <array>

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::play {

struct VehicleSprites {
  engine::Handle<engine::Group> group;
  engine::Handle<engine::Sprite> body, shadow, startArrow, ghost;
  std::array<engine::Handle<engine::Sprite>, 3> crates;  // [2] is the top slot
  float originalX = 0, originalY = 0, originalScale = 1;
};

struct TileSprites {
  engine::Handle<engine::Sprite> tile, house, tree, button, groundCrate, dropPoint, dropPointHelp;
};

class BoardView {
 public:
  explicit BoardView(core::GameContext& ctx) : ctx_(ctx) {}

  VehicleSprites vehicle(int index) const;
  TileSprites tile(int cell) const;
  // The group that draws a row's vehicles in depth order (rows 1-11).
  engine::Handle<engine::Group> rowGroup(int row) const;
  // Where a cell's centre stands on the canvas.
  engine::Point centre(int cell) const;

 private:
  core::GameContext& ctx_;
};

}  // namespace zembrio::play
