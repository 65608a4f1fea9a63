// The level on the board: its rules state (the one source of what is where), and the
// display objects that show it: tiles, houses, trees, bridges, buttons, crates, drop points
// and vehicles. A level is entered only through startLevel and left only through clearLevel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "engine/display.h"
#include "rules/actions.h"

namespace zembrio::board {

class Level {
 public:
  explicit Level(core::GameContext& ctx);
  ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // `startLevel` for `gameData.level`; false when the level's data is missing or broken (the
  // message is in lastError() and nothing is left on the board).
  bool startLevel();
  // `clearLevel`: idempotent; leaves no display object, timer, tween or listener behind.
  void clearLevel();
  // "top", "center", "centerrotated" or "hidden".
  void showLevelTitle(std::string_view mode);
  void animateBoardIn();
  void showDropPoints();
  // The vehicles' own timer and transition handles (the cancel-all helpers call these).
  void cancelVehicleTimers();
  void cancelVehicleTransitions();

  bool loaded() const { return loaded_; }
  const std::string& lastError() const { return lastError_; }
  rules::LevelState& state() { return state_; }
  const rules::LevelState& state() const { return state_; }

  // Where a cell's centre stands on the canvas once the board has dropped in (`tileLocations`).
  engine::Point cellCentre(int cell) const;
  struct VehicleInfo {
    int index = 0;  // run order, from 0
    int cell = 0;
    std::string colour;  // "red", ..., "pink"
    std::string kind;    // "truck" or "hoverboard"
    engine::Point centre;
  };
  std::vector<VehicleInfo> vehicles() const;

 private:
  core::GameContext& ctx_;
  rules::LevelState state_;
  bool loaded_ = false;
  std::string lastError_;
};

}  // namespace zembrio::board
