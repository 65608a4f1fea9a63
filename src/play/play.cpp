/*
 * Gathers what Play's touch handlers and the run share: predicates over the level, the screen
 * flags and the timers, the step from a canvas point to a board cell, and the reset of drawing
 * state. The rules state belongs to the level and is fetched through ctx_ on each call, so no copy
 * of it is kept here. state() and board() dereference the level unchecked and need loaded() to
 * hold. resultBox() builds the box on demand, while builtResultBox() only looks.
 */
#include "play/play.h"

#include <cmath>

#include "board/level.h"
#include "core/game_screen.h"
#include "services/result_box.h"
#include "services/services.h"

namespace zembrio::play {

Play::Play(core::GameContext& ctx) : ctx_(ctx), view_(ctx) {}
Play::~Play() = default;

// The object and its display are made apart: the box exists after the first call, but create()
// waits for the screen's background group. A call made before that returns a box not yet created,
// and a later call finishes it.
services::ResultBox& Play::resultBox() {
  if (!resultBox_) resultBox_ = std::make_unique<services::ResultBox>(ctx_);
  if (!resultBox_->created() && ctx_.screen != nullptr && ctx_.screen->backgroundGroup) {
    // Built with the coin card that sits on it (the first main menu builds both otherwise).
    ctx_.services->createLicenseGroup();
    resultBox_->create([this](const engine::TouchEvent& e) { return nextLevelButtonTouched(e); },
                       [this](const engine::TouchEvent& e) { return retryLevelButtonTouched(e); });
  }
  return *resultBox_;
}

services::ResultBox* Play::builtResultBox() const {
  return resultBox_ && resultBox_->created() ? resultBox_.get() : nullptr;
}

rules::LevelState& Play::state() { return ctx_.level->state(); }
const rules::Board& Play::board() const { return ctx_.level->state().board; }
bool Play::loaded() const { return ctx_.level != nullptr && ctx_.level->loaded(); }

bool Play::runUnderWay() const { return ctx_.timers.contains("carMoverTimer"); }

bool Play::resultBoxShowing() const { return ctx_.data.current.resultShowing; }

bool Play::failMarkShowing() const {
  const auto& failX = ctx_.screen->levelStartTitle.failX;
  if (failX) return failX->isVisible;
  // levelComplete is also unset between results, so comparing with false matches a recorded
  // failure and not a run that has no outcome yet.
  return ctx_.data.current.resultShowing && ctx_.data.current.levelComplete == false;
}

// Touches on the board count only between runs, with no result, dialog or hint replay on.
bool Play::boardTouchesOff() const {
  const core::LevelFlags& current = ctx_.data.current;
  return !loaded() || current.drawingHint || ctx_.screen->stopButton.active || resultBoxShowing() ||
         !current.uiactive || current.exitingGame || ctx_.services->hintDialogOpen() ||
         ctx_.level->state().phase != rules::Phase::Drawing;
}

// The cell under a point of the canvas, 0 off the board.
int Play::cellAt(float x, float y) const {
  const core::Metrics& g = ctx_.gui;
  const engine::Point first = ctx_.level->cellCentre(1);
  const float left = first.x - g.halfscaledtilesize;
  const float top = first.y - g.halfscaledtilesize;
  // floor, unlike a plain cast, keeps a point just left of the board off it: a quotient of -0.2
  // floors to -1 and gives column 0, which is rejected, where a cast would give column 1.
  const int column = static_cast<int>(std::floor((x - left) / g.scaledtilewidth)) + 1;
  const int row = static_cast<int>(std::floor((y - top) / g.scaledtilesize)) + 1;
  if (column < 1 || column > 11 || row < 1 || row > 11) return 0;
  return rules::cellOf(row, column);
}

void Play::resetDrawingState() {
  clearDoubleClick();
  ctx_.timers.cancel("doubleClickTimer");
  selectorGlow_.cancel();
  selected_ = -1;
  lineEditMode_ = false;
  drawingBusy_ = false;
  activeTileId_ = 0;
  tapStartId_ = 0;
  selectorHasMoved_ = false;
  markerTouch_ = {};
  for (auto& arrows : arrows_) {
    for (LineArrow& a : arrows) a.sprite->removeSelf();
  }
  arrows_.clear();
  shakeY_.clear();
  shakePosition_.clear();
  carsoundPlaying_ = false;
  lastFailVehicle_ = -1;
  hasFailed_ = false;
  if (resultBox_) resultBox_->hide();
  whiteRect_->removeSelf();
}

}  // namespace zembrio::play
