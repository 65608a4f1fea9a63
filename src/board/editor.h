// The developer level editor (editor builds only): a toolbar across the top of the game screen
// with eight painting tools, the road tool's draw mode, the player drop-point toggle and the
// buttons that write the board as a level file and its routes as a hint file into the documents
// folder, and mail both. With a tool picked, a touch on the board paints (editor_design.h); with
// none, routes are drawn and runs tested as in the game.
//
// The rules' board stays the one source of truth: a paint turns the board into its long-form
// record, paints the record, builds the board again from it and has the level show that.
#pragma once

#include <string>

#include "board/editor_design.h"
#include "core/context.h"
#include "engine/display.h"
#include "engine/scheduler.h"

namespace zembrio::board {

class LevelEditor {
 public:
  explicit LevelEditor(core::GameContext& ctx);
  LevelEditor(const LevelEditor&) = delete;
  LevelEditor& operator=(const LevelEditor&) = delete;

  // `createLevelEditorToolbar`: everything built, hidden.
  void createToolbar();
  // The level start: the toolbar shows on levels above 360 only.
  void levelStarted(int level);
  // A board was loaded: the drops label follows its allowance.
  void boardLoaded(const rules::Board& board);
  // The teardown: toolbar hidden, no tool picked.
  void levelCleared();
  // Play and a touch on the board's background unpick the tool.
  void unselectTool();
  bool toolPicked() const { return !selected_.empty(); }
  const std::string& selected() const { return selected_; }

  // The painting step of a board tile's touch; always consumes the touch.
  bool paint(const engine::TouchEvent& event, int cell);

  // Touch listeners of the toolbar.
  bool drawModeButtonTouched(const engine::TouchEvent& event);
  bool dropPointAmountTouched(const engine::TouchEvent& event);
  bool saveButtonTouched(const engine::TouchEvent& event);
  bool saveHintButtonTapped(const engine::TouchEvent& event);
  bool shareLevelButtonTouched(const engine::TouchEvent& event);

  // The saves themselves: true when the file was written.
  bool saveLevel();
  bool saveHint();
  // Opens the mail composer with both files; false (and an alert) when it cannot.
  bool shareLevel();

  // The files of the current level in the documents folder.
  std::string levelFileName() const;
  std::string hintFileName() const;
  // The design as the level file would hold it now.
  rules::LongLevelRecord design() const;

  const PaintState& paintState() const { return paint_; }
  int maxPlayerDropPoints() const { return maxPlayerDropPoints_; }
  engine::Handle<engine::Group> toolBar() const { return toolBar_; }
  // The alert on screen, if any (for tests).
  engine::Handle<engine::Group> alert() const { return alert_; }

 private:
  bool buttonsAllowed() const;
  engine::Handle<engine::Sprite> newToolSprite(const std::string& table, const std::string& sequence,
                                               float x, float y, const char* name);
  void pickTool(const std::string& tool, float x, float y);
  bool houseToolTouched(const engine::TouchEvent& event);
  bool carToolTouched(const engine::TouchEvent& event);
  bool cargoToolTouched(const engine::TouchEvent& event);
  void showAlert(const std::string& title, const std::string& message);
  float s(float units) const { return ctx_.gui.s(units); }

  core::GameContext& ctx_;
  PaintState paint_;
  std::string selected_;
  std::string houseColour_, carColour_, cargoColour_;  // the colours chosen last; "" none yet
  int maxPlayerDropPoints_ = 0;
  int lastPaintedCell_ = 0;
  float selectorTargetX_ = -1e9f;

  engine::Handle<engine::Group> toolBar_;
  engine::Handle<engine::Rect> toolBarBg_;
  engine::Handle<engine::Sprite> grasstool_, grass2tool_, watertool_, watertool2_, roadtool_, redhousetool_,
      redcartool_, redcargotool_, copterTool_;
  engine::Handle<engine::Image> selector_, shareLevelButton_, saveButton_, saveHintButton_;
  engine::Handle<engine::Text> drawModeText_, dropPointAmountSelector_;
  engine::TaskHandle selectorSlide_;
  engine::Handle<engine::Group> alert_;
  float toolsize_ = 0, toolscale_ = 0.6f, cargoXoffset_ = 0, cargoYoffset_ = 0;
};

// Builds the editor's toolbar; the game-screen build calls it once when the editor is on.
void createLevelEditorToolbar(core::GameContext& ctx);

}  // namespace zembrio::board
