// Touches on the board become route decisions. No object takes the touch focus, so each
// phase of a touch arrives on the tile under the finger at that moment; a "moved" is
// handled once per tile entered. What a finger entering a cell does to a route is the
// rules' decision (decideDraw); here it is only turned from touches into cells.
#include "rules/drawing.h"

#include <cmath>

#include "board/editor.h"
#include "board/level.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "play/play.h"
#include "rules/routes.h"
#include "services/services.h"

namespace zembrio::play {

namespace {
constexpr engine::Millis kRouteTapWindow = 600;

int vehicleOn(const rules::Board& board, int cell) {
  return rules::vehicleAt(board, static_cast<rules::Cell>(cell));
}
}  // namespace

bool Play::tileTouched(const engine::TouchEvent& event) {
  if (boardTouchesOff()) return true;
  int cell = ctx_.level->cellOfTile(event.target.get());
  if (cell == 0) cell = cellAt(event.x, event.y);
  if (cell == 0 && event.target) {
    const engine::Bounds b = event.target->contentBounds();
    cell = cellAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  if (cell == 0) return true;
  const rules::Tile& tile = board().tile(static_cast<rules::Cell>(cell));
  if (tile.dropPoint.kind == rules::DropPointKind::Player && event.phase == engine::TouchPhase::ended &&
      !selectorHasMoved_) {
    const rules::Action remove{rules::ActionKind::RemoveDropPoint, -1, static_cast<rules::Cell>(cell)};
    if (rules::applyAction(state(), remove) == rules::ActionFault::None) {
      ctx_.services->playSound("viuhsound");
      board::TileView& t = ctx_.level->tile(cell);
      if (t.dropPoint) {
        t.dropPoint->sprite->removeSelf();
        t.dropPoint.reset();
      }
      ctx_.level->showDropPoints();
      if (ctx_.screen->selectionCircle) ctx_.screen->selectionCircle->isVisible = false;
    }
    return true;
  }
  if (board::LevelEditor* editor = ctx_.level->editor(); editor && editor->toolPicked()) {
    return editor->paint(event, cell);
  }
  return drawRoute(event, cell);
}

bool Play::backgroundTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended || !ctx_.data.current.uiactive) return true;
  if (ctx_.screen->stopButton.active || failMarkShowing() || resultBoxShowing()) return true;
  if (board::LevelEditor* editor = ctx_.level->editor()) editor->unselectTool();
  if (ctx_.screen->selectionCircle) ctx_.screen->selectionCircle->isVisible = false;
  if (loaded() && board().vehicleCount() > 0) {
    exitLineEditMode();
    selected_ = -1;
    exitDrawingMode();
  }
  return true;
}

bool Play::dropPointHelpTouched(const engine::TouchEvent& event, int cell) {
  // A marker still falling in lies over another cell than its own: a touch that begins on
  // it is a tap on its own cell all the same.
  if (event.phase == engine::TouchPhase::began) {
    markerTouch_ = {cell, event.xStart, event.yStart};
    selectorHasMoved_ = false;
  }
  // Every phase but the end passes on to the tile beneath, which draws routes.
  if (event.phase != engine::TouchPhase::ended) return false;
  // Under a drop point the marker offers nothing: the tile takes the tap (and removes it).
  if (loaded() && board().tile(static_cast<rules::Cell>(cell)).dropPoint.kind != rules::DropPointKind::None) {
    return false;
  }
  if (boardTouchesOff()) return true;
  const bool beganHere =
      cell == tapStartId_ ||
      (cell == markerTouch_.cell && event.xStart == markerTouch_.x && event.yStart == markerTouch_.y);
  markerTouch_ = {};
  if (!beganHere || selectorHasMoved_) return true;
  const rules::Action place{rules::ActionKind::PlaceDropPoint, -1, static_cast<rules::Cell>(cell)};
  if (rules::applyAction(state(), place) != rules::ActionFault::None) return true;
  ctx_.timers.append(ctx_.scheduler().performWithDelay(
      50, [this](const engine::TimerEvent&) { ctx_.services->playSound("dropsound"); }));
  // Where the marker comes to rest, wherever it is now.
  const board::TileView& t = ctx_.level->tile(cell);
  const float x = t.sprite ? t.originalX : view_.centre(cell).x;
  const float y = (t.sprite ? t.originalY : view_.centre(cell).y) - ctx_.S(12);
  board::DropPointView& dp = ctx_.level->createDropPoint(cell, x, y, "white", false);
  dp.playerDropPoint = true;
  dp.sprite->xScale = dp.sprite->yScale = 1.2f * dp.originalScale;
  ctx_.transitions.append(engine::to(ctx_.scheduler(), dp.sprite,
                                     {.xScale = dp.originalScale, .yScale = dp.originalScale}, 150, 0,
                                     engine::easing::outQuad));
  if (ctx_.screen->selectionCircle) ctx_.screen->selectionCircle->isVisible = false;
  return true;
}

bool Play::drawRoute(const engine::TouchEvent& event, int cell) {
  if (drawingBusy_ || ctx_.data.current.exitingGame || !ctx_.data.current.uiactive) return true;
  drawingBusy_ = true;
  if (auto& circle = ctx_.screen->selectionCircle; circle) {
    circle->x = event.x;
    circle->y = event.y;
  }
  if (event.phase == engine::TouchPhase::moved && cell == activeTileId_) {
    drawingBusy_ = false;
    return true;
  }
  activeTileId_ = cell;
  switch (event.phase) {
    case engine::TouchPhase::began:
      drawBegan(cell);
      break;
    case engine::TouchPhase::moved:
      drawMoved(cell, event.x, event.y);
      break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
      drawEnded(cell);
      break;
  }
  drawingBusy_ = false;
  return true;
}

void Play::drawBegan(int cell) {
  const rules::Board& b = board();
  if (auto& circle = ctx_.screen->selectionCircle; circle) {
    circle->isVisible = true;
    circle->alpha = 0.12f;
    circle->toFront();
  }
  tutorialPointsAtPlay(800);
  tapStartId_ = cell;
  selectorHasMoved_ = false;
  // A second touch on the selected vehicle erases its route and deselects it.
  if (lineEditMode_ && selected_ >= 0 && cell == b.vehicles[selected_].start) {
    const int v = selected_;
    rules::applyAction(state(), {rules::ActionKind::EraseRoute, v, rules::kNoCell});
    syncArrows(v);
    setStartArrow(v, false, 0);
    activeTileId_ = 0;
    selected_ = -1;
    exitDrawingMode();
    exitLineEditMode();
    updateStepCounter();
    return;
  }
  pulseTileSelector(true);
  if (const int v = rules::vehicleForTouch(b, static_cast<rules::Cell>(cell)); v >= 0) {
    selected_ = v;
    selectVehicle(v);
    updateStepCounter();
    return;
  }
  if (b.tile(static_cast<rules::Cell>(cell)).line == 1) {
    const int v = rules::firstVehicleWithLineOn(b, static_cast<rules::Cell>(cell));
    switchTo(v);
    armRouteTap(cell, v);
  }
  updateStepCounter();
}

void Play::drawMoved(int cell, float fingerX, float fingerY) {
  const rules::Board& b = board();
  if (!selectorHasMoved_ && cell != tapStartId_) selectorHasMoved_ = true;
  if (selected_ < 0) {
    // Sliding onto a vehicle selects it; nothing is drawn by this event.
    if (const int v = vehicleOn(b, cell); v >= 0) {
      selected_ = v;
      selectVehicle(v);
    }
    return;
  }
  const int v = selected_;
  rules::Cell target = static_cast<rules::Cell>(cell);
  if (!b.tile(target).isRoad) {
    const engine::Point end = view_.centre(rules::routeEnd(b, v));
    target = rules::retarget(b, v, target, fingerX - end.x, fingerY - end.y, ctx_.gui.drawingSensitivity1,
                             ctx_.gui.drawingSensitivity2);
  }
  const rules::DrawDecision decision = rules::decideDraw(b, v, target);
  if (decision.kind == rules::DrawKind::Nothing) return;
  rules::applyDraw(state().board, v, decision);
  if (decision.kind == rules::DrawKind::BackOne || decision.kind == rules::DrawKind::BackTwo) {
    activeTileId_ = board().routes[v].empty() ? 0 : target;
  } else {
    activeTileId_ = target;
    ctx_.screen->playButton.active = true;
    if (ctx_.screen->playButton) ctx_.screen->playButton->setSequence("playactive");
  }
  afterRouteChange(v);
}

void Play::drawEnded(int cell) {
  const rules::Board& b = board();
  const rules::Cell c = static_cast<rules::Cell>(cell);
  if (ctx_.screen->tileSelector && ctx_.screen->tileSelector->isVisible) pulseTileSelector(false);
  if (auto& circle = ctx_.screen->selectionCircle; circle) circle->alpha = 0;
  tutorialPointsAtPlay(100);
  const bool vehicleHere = vehicleOn(b, cell) >= 0;
  // A tap on an empty cell leaves edit mode; the vehicle stays the one a drag extends.
  if (b.tile(c).line == 0 && cell == tapStartId_ && !vehicleHere) {
    exitLineEditMode();
    return;
  }
  if (selected_ >= 0 && cell == b.vehicles[selected_].start && b.routes[selected_].empty()) {
    selected_ = -1;
    activeTileId_ = 0;
    exitDrawingMode();
    exitLineEditMode();
    return;
  }
  if (doubleClickCell_ == cell && doubleClickCar_ >= 0) {
    const int v = doubleClickCar_;
    if (rules::cutBack(state().board, v, c) > 0) {
      syncArrows(v);
      if (board().routes[v].empty()) setStartArrow(v, false, 0);
      updateStepCounter();
    }
  }
  const int lines = board().tile(c).line;
  if (lines == 1 && !vehicleHere) {
    const int v = rules::firstVehicleWithLineOn(board(), c);
    switchTo(v);
    armRouteTap(cell, v);
    return;
  }
  if (lines == 2 && !vehicleHere) {
    // The two lines on this cell, in run order and route order.
    int found[2] = {-1, -1};
    int n = 0;
    for (int v = 0; v < b.vehicleCount() && n < 2; ++v) {
      for (const rules::Cell routeCell : b.routes[v]) {
        if (routeCell == c && n < 2) found[n++] = v;
      }
    }
    if (n == 2) {
      const rules::Colour c1 = b.vehicles[found[0]].colour, c2 = b.vehicles[found[1]].colour;
      if (c1 != c2) {
        if (selected_ < 0 || cell != tapStartId_) return;
        switchTo(selected_ == found[0] ? found[1] : found[0]);
      } else {
        switchTo(found[1]);
      }
      return;
    }
  }
  if (lineEditMode_) return;
  resetGhostCars();
  exitDrawingMode();
}

// On the first level, once the first truck's route is long enough, the hand shows the play
// button a moment after a touch.
void Play::tutorialPointsAtPlay(engine::Millis delay) {
  if (ctx_.data.current.level != 1 || board().vehicleCount() == 0 || board().routes[0].size() <= 9) return;
  ctx_.timers.cancel("tutorialStart");
  ctx_.timers.store("tutorial2Delayer",
                    ctx_.scheduler().performWithDelay(
                        delay, [this](const engine::TimerEvent&) { ctx_.services->showTutorial(2); }));
}

void Play::selectVehicle(int vehicle) {
  selected_ = vehicle;
  exitLineEditMode();
  enterLineEditMode();
}

void Play::switchTo(int vehicle) {
  exitDrawingMode();
  exitLineEditMode();
  selected_ = vehicle;
  if (vehicle >= 0) enterLineEditMode();
}

void Play::armRouteTap(int cell, int vehicle) {
  doubleClickCell_ = cell;
  doubleClickCar_ = vehicle;
  ctx_.timers.store("doubleClickTimer",
                    ctx_.scheduler().performWithDelay(
                        kRouteTapWindow, [this](const engine::TimerEvent&) { clearDoubleClick(); }));
}

void Play::clearDoubleClick() {
  doubleClickCell_ = 0;
  doubleClickCar_ = -1;
}

// A route changed: its arrows, the vehicle's facing, the selector on its end, the ghosts
// and the count follow.
void Play::afterRouteChange(int vehicle) {
  const rules::Board& b = board();
  syncArrows(vehicle);
  const auto& route = b.routes[vehicle];
  if (!route.empty()) {
    faceVehicle(vehicle, b.vehicles[vehicle].facing());
    setStartArrow(vehicle, true, ctx_.gui.lineEnabledAlpha);
  } else {
    setStartArrow(vehicle, false, 0);
  }
  placeTileSelector(rules::routeEnd(b, vehicle));
  if (!selectorGlow_.active()) pulseTileSelector(true);
  showGhostCars();
  updateStepCounter();
}

}  // namespace zembrio::play
