// The level on the board: its rules state (the one source of what is where), and the
// display objects that show it: tiles, houses, trees, bridges, buttons, crates, drop points
// and vehicles. A level is entered only through startLevel and left only through clearLevel.
//
// The display can always be rebuilt from the rules' Board: the loader reads nothing else
// (besides the random draws of the trees), so what the screen shows never disagrees with
// what the rules judge.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_objects.h"
#include "core/context.h"
#include "engine/display.h"
#include "engine/handle_registry.h"
#include "engine/transition.h"
#include "rules/actions.h"

namespace zembrio::board {

class LevelEditor;

// The board's left edge, centred on the screen (`gridLeftMargin`).
float gridLeftMarginFor(const core::Metrics& metrics);
// The centre of a cell (1 to 121) once the board has dropped in.
engine::Point tileLocation(const core::Metrics& metrics, int cell);

class Level {
 public:
  explicit Level(core::GameContext& ctx);
  ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // `startLevel` for `gameData.level`; `keepMusic` keeps a playing track running. False when
  // the level's data is missing or broken (the message is in lastError() and nothing is left
  // on the board).
  bool startLevel(bool keepMusic = false);
  // The board's display for `board`, standing one screen height above its place, as a level
  // start builds it for `gameData.level` (whose range picks the tile look and the trees).
  void showBoard(const rules::Board& board);
  // The editor's painting: the display of a changed board, built at once where it rests, with
  // the routes it holds; the trees stay where they stood, but for `clearedTreeCell`'s.
  void showPaintedBoard(const rules::Board& board, int clearedTreeCell);
  // `clearLevel`: idempotent; leaves no display object, timer, tween or listener behind.
  void clearLevel();
  // "top", "center", "centerrotated" or "hidden".
  void showLevelTitle(std::string_view mode);
  void animateBoardIn();
  // Shows every drop point and the markers no drop point covers; the player's drop points
  // are made or removed first so that they are those the rules' board holds.
  void showDropPoints();
  void resetGroundCargo();
  void removeAnimCargos();
  // The vehicles' own timer and transition handles (the cancel-all helpers call these).
  void cancelVehicleTimers();
  void cancelVehicleTransitions();

  // Factories and looks the route and run code use.
  DropPointView& createDropPoint(int cell, float x, float y, const std::string& color, bool forced);
  engine::Handle<engine::Sprite> createGroundCargo(engine::Group& parent, float x, float y,
                                                   const std::string& color);
  engine::Handle<engine::Sprite> createRouteArrow(int ownerId, int cell, float x, float y,
                                                  const std::string& color, const std::string& shape);
  void moveCarToRowGroup(VehicleView& vehicle, int fromCell, int toCell);
  void updateCarShadow(VehicleView& vehicle);
  void updateStartArrow(VehicleView& vehicle, bool show, bool enabled);
  void bobDropPoint(DropPointView& dropPoint);
  // The markers of free crossings where the player may place a drop point.
  void createDropPointHelpMarkers();
  // Grey over the background and every board object (1 grey, 0 full colour).
  void setBoardDesaturation(float intensity);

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

  // The display objects (cells 1 to 121; [0] unused), valid while loaded.
  std::array<TileView, 122>& tiles() { return tiles_; }
  const std::array<TileView, 122>& tiles() const { return tiles_; }
  TileView& tile(int cell) { return tiles_[cell]; }
  std::vector<VehicleView>& cars() { return cars_; }
  const std::vector<VehicleView>& cars() const { return cars_; }
  const std::vector<Placed>& shadowTiles() const { return shadowTiles_; }
  // The cell of a board tile sprite, 0 when it is none.
  int cellOfTile(const engine::Node* node) const;
  // `gui.copter`: a hoverboard stands on the board.
  bool copter() const { return copter_; }
  // The tile sequence table of the level's range.
  const std::string& tileTable() const { return tileTable_; }

  // The level editor (editor builds only; null otherwise), made with its toolbar.
  LevelEditor& createEditor();
  LevelEditor* editor() const { return editor_.get(); }

 private:
  // Loader: the display of the rules' board (tiles.cpp, vehicles.cpp, marks.cpp, loader.cpp).
  // `keptTrees`: the trees to show instead of fresh random ones.
  void buildBoard(const std::array<std::string, 122>* keptTrees = nullptr);
  // Removes every board object (tiles, houses, trees, crates, drop points, vehicles, shadows).
  void removeBoardObjects();
  // Puts every board object where the drop-in would bring it, at once.
  void settleBoard();
  void computeTileLocations();
  TileView& createTile(int cell, float originalX, float originalY, float x, float y,
                       const std::string& material, const std::string& direction, const std::string& mode,
                       const rules::Tile* rulesTile, const std::string& tree);
  Placed createShadowPiece(int cell, float x, float y, const std::string& kind, const std::string& look);
  VehicleView& createCar(int cell, const rules::Vehicle& vehicle);
  void removeDropPoint(TileView& tile);
  void syncPlayerDropPoints();
  void introduceLevelTitle();
  // One move of the drop-in.
  void move_(const engine::Handle<engine::Node>& target, const engine::Props& props, engine::Millis time,
             engine::Millis delay, engine::Easing easing, std::function<void()> done = {});
  void titleChecks();
  std::string levelName() const;
  void playLevelMusic(bool keepMusic);
  engine::Group& rowGroup(int cell) const;
  float s(float units) const { return ctx_.gui.s(units); }
  float tileScale() const { return ctx_.gui.noScaling ? 1.0f : ctx_.gui.scaler; }

  core::GameContext& ctx_;
  rules::LevelState state_;
  bool loaded_ = false;
  std::string lastError_;
  std::array<TileView, 122> tiles_{};
  std::array<engine::Point, 122> tileLocations_{};
  std::vector<Placed> shadowTiles_;
  std::vector<VehicleView> cars_;
  bool copter_ = false;
  std::string tileTable_ = "tileSequenceDataRegular";
  engine::ListenerId backgroundListener_ = 0;
  engine::Handle<engine::Image> listenedBackground_;
  // The drop-in's moves: they run to their end whatever the cancel-all helpers do, and only
  // the teardown stops them.
  engine::HandleRegistry dropIn_;
  std::unique_ptr<LevelEditor> editor_;
};

}  // namespace zembrio::board
