// Routes and driving: drawing routes by touch, the run controls, the run on the step timer
// and the level's end. The board's touches and the run controls come here; every decision
// is the rules' (ctx.level->state()): this class turns touches into player actions, applies
// what the rules allow and animates what they say happened.
//
//   drawing.cpp      touches on the board -> route decisions (select, draw, back up, cut)
//   selection.cpp    line edit mode, tile selector, ghost preview
//   route_view.cpp   route arrows and the step counter
//   run_controls.cpp play, fast-forward, stop, retry
//   run_step.cpp     the step timer: one rules tick, then its animation and sounds
//   level_end.cpp    the run's end: booking a win, the result, the failure highlight, next
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "engine/display.h"
#include "play/board_view.h"
#include "rules/actions.h"

namespace zembrio::services {
class ResultBox;
}

namespace zembrio::play {

class Play {
 public:
  explicit Play(core::GameContext& ctx);
  ~Play();
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // Touch handlers (board tiles, the board's background, the run controls).
  bool tileTouched(const engine::TouchEvent& event);
  bool backgroundTouched(const engine::TouchEvent& event);
  // The marker of a free crossing on `cell`: places the player's drop point there.
  bool dropPointHelpTouched(const engine::TouchEvent& event, int cell);
  bool gamePlayButtonTouched(const engine::TouchEvent& event);
  bool stopButtonTouched(const engine::TouchEvent& event);
  bool ffButtonTouched(const engine::TouchEvent& event);
  bool retryButtonTouched(const engine::TouchEvent& event);
  // The result box's buttons.
  bool nextLevelButtonTouched(const engine::TouchEvent& event);
  bool retryLevelButtonTouched(const engine::TouchEvent& event);

  // A run is under way (`timers.carMoverTimer` exists).
  bool runUnderWay() const;
  // Clears the drawing state a level leaves behind (selection, edit mode, armed taps) and
  // every route arrow.
  void resetDrawingState();

  // A hint replay draws through these (hint_drawing.cpp). `clearForHint` takes every route
  // and player drop point off and puts the vehicles home; `selectForHint` picks the vehicle
  // (`selectedCar`, -1 for none) whose route `appendRouteLine` extends by one cell, as a
  // finger's line would: a cell the vehicle may not enter is skipped.
  void clearForHint();
  void selectForHint(int vehicle);
  bool appendRouteLine(int cell);

  // Route display, called after anything changed a route (drawing, a hint replay).
  void refreshRoutes();
  void updateStepCounter(bool reset = false);
  // Selection display.
  void enterLineEditMode();
  void exitLineEditMode();
  void exitDrawingMode();
  void showGhostCars();
  void resetGhostCars();
  void placeTileSelector(int cell);
  void pulseTileSelector(bool stop);

  // One step of the run (the step timer's tick).
  void carMoverTick();

  // The level end.
  void checkRunFinished();
  bool showLevelResult();
  void showFailureHighlight();
  bool goToNextLevel();
  void exitToMainMenu(bool returnToLevelSet);
  // `playMenuMusic`: the menu music from its beginning.
  void playMenuMusic();

  // Read by tests and the other subsystems.
  int selectedCar() const { return selected_; }
  bool lineEditMode() const { return lineEditMode_; }
  int carVelocity() const { return ctx_.data.current.carVelocity; }
  services::ResultBox& resultBox();
  // The result box when it has been built, else null (never builds it).
  services::ResultBox* builtResultBox() const;

 private:
  struct LineArrow {
    int cell = 0;
    engine::Handle<engine::Sprite> sprite;
  };

  rules::LevelState& state();
  const rules::Board& board() const;
  bool loaded() const;
  bool resultBoxShowing() const;
  bool failMarkShowing() const;
  bool boardTouchesOff() const;
  int cellAt(float x, float y) const;

  // drawing.cpp
  bool drawRoute(const engine::TouchEvent& event, int cell);
  void drawBegan(int cell);
  void drawMoved(int cell, float fingerX, float fingerY);
  void drawEnded(int cell);
  void selectVehicle(int vehicle);
  void switchTo(int vehicle);
  void armRouteTap(int cell, int vehicle);
  void clearDoubleClick();
  void afterRouteChange(int vehicle);
  void tutorialPointsAtPlay(engine::Millis delay);

  // route_view.cpp
  void syncArrows(int vehicle);
  void setArrowAlphas(int vehicle, float alpha);
  void setStartArrow(int vehicle, bool show, float alpha);
  void faceVehicle(int vehicle, rules::Direction facing);

  // run_controls.cpp / run_step.cpp
  void startRun();
  void shakeCars();
  void animateEvents(const rules::RunEvents& events);
  void flyCrate(int vehicle, rules::Colour colour, int cell, bool intoHouse);
  void dipHoverboard(int vehicle, bool pressed);
  void popOnDelivery(int vehicle, bool lastCrate);
  void resetBoardLooks();
  void engineLoop(bool fast);
  void stopEngineSound();
  void setControls(const char* play, const char* stop, const char* ff);
  void dimRoutesForIdle();
  void collisionAfterTick(int a, int b);

  // level_end.cpp
  void bookWin();
  void showSuccess();
  void showFailure();

  core::GameContext& ctx_;
  BoardView view_;

  // Drawing state.
  int selected_ = -1;
  bool lineEditMode_ = false;
  bool drawingBusy_ = false;
  int activeTileId_ = 0;
  int tapStartId_ = 0;
  bool selectorHasMoved_ = false;
  // Where the latest touch that began on a crossing marker began, and on which marker.
  struct MarkerTouch {
    int cell = 0;
    float x = 0, y = 0;
  } markerTouch_;
  int doubleClickCell_ = 0;
  int doubleClickCar_ = -1;
  engine::TaskHandle selectorGlow_;

  // Route arrows per vehicle, one per route line.
  std::vector<std::vector<LineArrow>> arrows_;

  // Run state the screen keeps for its looks only.
  rules::RunEvents events_;
  std::vector<float> shakeY_;
  std::vector<int> shakePosition_;
  bool carsoundPlaying_ = false;
  bool hoverOnly_ = false;
  int lastFailVehicle_ = -1;
  bool hasFailed_ = false;
  int earnedCoins_ = 0;
  int oldMoney_ = 0;
  std::unique_ptr<services::ResultBox> resultBox_;
  engine::Handle<engine::Rect> whiteRect_;  // the dark cover of a won level's result
};

}  // namespace zembrio::play
