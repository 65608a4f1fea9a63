// A headless game and a player's hands on it: start a level, drag through cells, press the
// run controls, wait for the result. Every touch goes through the stage as a finger's would,
// so a control or cell that does not take a touch where the player sees it fails the test.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/headless/driver.h"
#include "rules/actions.h"

namespace zembrio::testing {

// A road path from one cell to another that a vehicle may drive, by the rules' own step
// test; empty when there is none.
std::vector<int> roadPath(const rules::Board& board, int vehicle, int from, int to);

// A hover board with a button put on the hoverboard's way, and its route over it drawn: it
// leaves the button by a line that is not its last, with no button under it on the two steps
// after. `tick` is that step of the run. (No shipped level puts a button in the hoverboard's
// reach; the level editor may.) `level` is 0 when no hover level has room for it.
struct HoverPress {
  int level = 0, vehicle = -1, tick = -1;
};
class Player;
HoverPress drawHoverPress(Player& p);

class Player {
 public:
  explicit Player(const std::string& device = "ipad", engine::Store store = engine::Store::Google,
                  const std::string& lang = "en", const std::string& platformVersion = "");

  core::GameContext& ctx() { return game_->context(); }
  engine::headless::HeadlessDriver& driver() { return *driver_; }
  const rules::LevelState& state();

  // Starts the level as its window in the level-set view does and waits for the drop-in.
  bool startLevel(int level);
  // One finger: down on the first cell's centre, through the others, up on the last.
  void drag(const std::vector<int>& cells);
  void tapCell(int cell) { drag({cell}); }
  // The hint's routes, drawn one vehicle at a time.
  bool drawHint(int level);
  // A run control by name ("playButton", "stopButton", "ffButton", "retryButton"), tapped at
  // its centre; false when it is not on the screen.
  bool press(const std::string& control);
  // Play, then fast-forward, then the wait for the result: false when no run started or no
  // result came.
  bool playFast();
  // Waits until a result shows (or `limitMs` passes); true when one does.
  bool waitForResult(long long limitMs = 60000);
  void wait(long long ms) { driver_->wait(ms); }
  // The game's own `dump` of the screen, read back; null when it could not be written.
  nlohmann::json dump();
  // The first object of that name in a dump's display tree; null when there is none.
  static const nlohmann::json* findNode(const nlohmann::json& dump, const std::string& name);
  std::filesystem::path dataDir() const { return dataDir_; }

 private:
  void touch(engine::TouchPhase phase, float x, float y);
  std::filesystem::path dataDir_;
  core::Game* game_ = nullptr;  // owned by the app
  std::unique_ptr<engine::headless::HeadlessDriver> driver_;
};

}  // namespace zembrio::testing
