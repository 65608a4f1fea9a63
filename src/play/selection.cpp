// The selection on the board: the selected vehicle enlarged with its arrows stronger, the
// tile selector on its route end, and a ghost of every other vehicle where it will stand
// when the selected one reaches its route end.
#include <string>

#include "board/level.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "play/play.h"
#include "rules/drawing.h"
#include "rules/routes.h"

namespace zembrio::play {

namespace {
// Entering line edit mode enlarges the selected vehicle, places the tile selector and shows the
// ghosts. Leaving it shrinks enlarged vehicles and hides ghosts and selector, but keeps selected_;
// exitDrawingMode is the step that clears it, after restoring that vehicle. Animations are stored
// in ctx_.transitions under a name plus the vehicle index, such as selectionGrower3, so one
// vehicle's animation can be cancelled without touching another's.
std::string vehicleKey(const char* what, int vehicle) { return std::string(what) + std::to_string(vehicle); }
}  // namespace

void Play::enterLineEditMode() {
  if (!loaded() || selected_ < 0 || selected_ >= board().vehicleCount()) return;
  const int v = selected_;
  lineEditMode_ = true;
  placeTileSelector(rules::routeEnd(board(), v));
  // A glow that is already running is left alone; otherwise passing true puts the selector back at
  // scale 1 and alpha 0.9.
  if (!selectorGlow_.active()) pulseTileSelector(true);
  VehicleSprites s = view_.vehicle(v);
  // The target is built from originalScale, not the current scale, so entering twice does not grow
  // the vehicle further: an original of 0.8 gives 1.2 both times.
  ctx_.transitions.store(
      vehicleKey("selectionGrower", v),
      engine::to(ctx_.scheduler(), s.group,
                 {.xScale = 1.5f * s.originalScale, .yScale = 1.5f * s.originalScale}, 100));
  setArrowAlphas(v, ctx_.gui.lineEnabledAlpha);
  const bool hasRoute = !board().routes[v].empty();
  setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineEnabledAlpha : 0);
  s.group->toFront();
  showGhostCars();
}

void Play::exitLineEditMode() {
  clearDoubleClick();
  ctx_.timers.cancel("doubleClickTimer");
  if (loaded()) {
    // Goes through the whole board rather than just selected_, so a vehicle enlarged under an
    // earlier selection shrinks as well.
    for (int v = 0; v < board().vehicleCount(); ++v) {
      // The grower must stop before the scale is compared and the shrinker starts, or both would
      // drive the same group's scale.
      ctx_.transitions.cancel(vehicleKey("selectionGrower", v));
      VehicleSprites s = view_.vehicle(v);
      if (s.group && s.group->xScale != s.originalScale) {
        ctx_.transitions.store(vehicleKey("carshrinker", v),
                               engine::to(ctx_.scheduler(), s.group,
                                          {.xScale = s.originalScale, .yScale = s.originalScale}, 60));
      }
      setArrowAlphas(v, ctx_.gui.lineDisabledAlpha);
      const bool hasRoute = !board().routes[v].empty();
      setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineDisabledAlpha : 0);
    }
  }
  lineEditMode_ = false;
  resetGhostCars();
  if (ctx_.screen->tileSelector) ctx_.screen->tileSelector->isVisible = false;
}

void Play::exitDrawingMode() {
  bool anyRoute = false;
  if (loaded()) {
    for (const auto& route : board().routes) anyRoute = anyRoute || !route.empty();
  }
  ctx_.screen->playButton.active = anyRoute;
  if (ctx_.screen->playButton) ctx_.screen->playButton->setSequence(anyRoute ? "playactive" : "playup");
  if (loaded() && selected_ >= 0 && selected_ < board().vehicleCount()) {
    const int v = selected_;
    VehicleSprites s = view_.vehicle(v);
    ctx_.transitions.store(
        vehicleKey("carShrinker2", v),
        engine::to(ctx_.scheduler(), s.group, {.xScale = s.originalScale, .yScale = s.originalScale}, 60));
    setArrowAlphas(v, ctx_.gui.lineDisabledAlpha);
    const bool hasRoute = !board().routes[v].empty();
    setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineDisabledAlpha : 0);
  }
  // Cleared only after the block above, which needs the index to find the vehicle to restore.
  selected_ = -1;
  if (ctx_.screen->tileSelector) ctx_.screen->tileSelector->isVisible = false;
  updateStepCounter();
}

void Play::placeTileSelector(int cell) {
  auto& selector = ctx_.screen->tileSelector;
  // An index that is not a cell leaves the selector as it was, both position and visibility.
  if (!selector || !rules::isCell(cell)) return;
  const engine::Point at = view_.centre(cell);
  selector->x = at.x;
  selector->y = at.y - ctx_.S(14);
  selector->toFront();
  selector->isVisible = true;
}

// Each finished animation calls this again with false, so the glow keeps itself going. From alpha
// 0.9 it fades to 0.65 at scale 1.05; 0.65 is below 0.9, so the next leg brightens to 0.96 at
// scale 1, and then it fades again. Passing true ends the loop.
void Play::pulseTileSelector(bool stop) {
  selectorGlow_.cancel();
  ctx_.transitions.cancel("tileSelectorGlow");
  auto& selector = ctx_.screen->tileSelector;
  if (!selector) return;
  // Hiding the selector also ends the loop: the next call falls through to the resting look and
  // starts no new leg.
  if (!stop && selector->isVisible) {
    const bool brighten = selector->alpha < 0.9f;
    selectorGlow_ = engine::to(ctx_.scheduler(), selector,
                               brighten ? engine::Props{.xScale = 1, .yScale = 1, .alpha = 0.96f}
                                        : engine::Props{.xScale = 1.05f, .yScale = 1.05f, .alpha = 0.65f},
                               800, 0, engine::easing::linear, [this] { pulseTileSelector(false); });
    ctx_.transitions.store("tileSelectorGlow", selectorGlow_);
    return;
  }
  selector->xScale = selector->yScale = 1;
  selector->alpha = 0.9f;
}

void Play::showGhostCars() {
  if (!loaded() || selected_ < 0) return;
  const rules::Board& b = board();
  for (int other = 0; other < b.vehicleCount(); ++other) {
    if (other == selected_) continue;
    VehicleSprites s = view_.vehicle(other);
    // A vehicle with no route of its own has nothing to foresee.
    const std::optional<rules::Ghost> ghost =
        b.routes[other].empty() ? std::nullopt : rules::ghostOf(b, selected_, other);
    // A ghost shown for an earlier selection or route would otherwise stay on the board.
    if (!ghost) {
      s.ghost->isVisible = false;
      continue;
    }
    const engine::Point at = view_.centre(ghost->cell);
    s.ghost->x = at.x;
    s.ghost->y = at.y;
    s.ghost->setSequence(std::string(rules::colourName(b.vehicles[other].colour)) +
                         std::string(rules::directionName(ghost->facing)));
    s.ghost->isVisible = true;
    s.ghost->toFront();
  }
}

// Besides hiding them, this moves the ghosts back to their vehicles' original positions and
// facings, so none keeps a foreseen place.
void Play::resetGhostCars() {
  if (!loaded()) return;
  const rules::Board& b = board();
  for (int v = 0; v < b.vehicleCount(); ++v) {
    VehicleSprites s = view_.vehicle(v);
    s.ghost->isVisible = false;
    s.ghost->x = s.originalX;
    s.ghost->y = s.originalY;
    s.ghost->setSequence(std::string(rules::colourName(b.vehicles[v].colour)) +
                         std::string(rules::directionName(b.vehicles[v].facing())));
  }
}

}  // namespace zembrio::play
