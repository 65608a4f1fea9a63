// Route arrows: one sprite per route line, kept in step with the rules' routes. A line's
// arrow shows its move while it is the route's last, then the straight piece or corner it
// bends into.
#include <string>

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "play/play.h"
#include "rules/routes.h"

namespace zembrio::play {

namespace {
std::string arrowSequence(const rules::Vehicle& vehicle, rules::Shape shape) {
  return std::string(rules::colourName(vehicle.colour)) + std::string(rules::shapeName(shape));
}
}  // namespace

// Works by common prefix: with arrows on 5, 6, 7 and a route of 5, 6, 17, two arrows stay, the one
// on 7 goes and a new one is made on 17. Afterwards the vehicle's list has one entry per route
// line, which lets a step of the run find an arrow by its line number.
void Play::syncArrows(int vehicle) {
  const rules::Board& b = board();
  if (vehicle < 0 || vehicle >= b.vehicleCount()) return;
  if (static_cast<int>(arrows_.size()) < b.vehicleCount()) arrows_.resize(b.vehicleCount());
  std::vector<LineArrow>& arrows = arrows_[vehicle];
  const auto& route = b.routes[vehicle];
  // Lines kept are those whose cells still match from the start.
  std::size_t keep = 0;
  while (keep < arrows.size() && keep < route.size() && arrows[keep].cell == route[keep]) ++keep;
  for (std::size_t i = keep; i < arrows.size(); ++i) arrows[i].sprite->removeSelf();
  arrows.resize(keep);
  const rules::Vehicle& v = b.vehicles[vehicle];
  const std::string colour(rules::colourName(v.colour));
  for (std::size_t i = keep; i < route.size(); ++i) {
    LineArrow arrow{route[i], {}};
    if (ctx_.screen->arrowGroup) {
      const engine::Point at = view_.centre(route[i]);
      arrow.sprite =
          ctx_.level->createRouteArrow(v.start, route[i], at.x, at.y, colour,
                                       std::string(rules::shapeName(rules::lineShape(b, vehicle, i))));
    }
    // Pushed even when there was no group to make a sprite in, so an arrow's index stays its
    // line's index.
    arrows.push_back(arrow);
  }
  // The line before the end may have changed its shape.
  for (std::size_t i = keep > 0 ? keep - 1 : 0; i < route.size(); ++i) {
    if (arrows[i].sprite) arrows[i].sprite->setSequence(arrowSequence(v, rules::lineShape(b, vehicle, i)));
  }
}

void Play::refreshRoutes() {
  if (!loaded()) return;
  for (int v = 0; v < board().vehicleCount(); ++v) {
    syncArrows(v);
    const bool hasRoute = !board().routes[v].empty();
    if (hasRoute) faceVehicle(v, board().vehicles[v].facing());
    setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineDisabledAlpha : 0);
  }
  updateStepCounter();
}

void Play::setArrowAlphas(int vehicle, float alpha) {
  if (vehicle < 0 || vehicle >= static_cast<int>(arrows_.size())) return;
  for (LineArrow& a : arrows_[vehicle]) a.sprite->alpha = alpha;
}

void Play::setStartArrow(int vehicle, bool show, float alpha) {
  VehicleSprites s = view_.vehicle(vehicle);
  if (!s.startArrow) return;
  if (show && vehicle < static_cast<int>(ctx_.level->cars().size())) {
    // The board picks the arrow's look from the route's first move.
    board::VehicleView& car = ctx_.level->cars()[vehicle];
    if (!board().routes[vehicle].empty()) {
      car.startDirection = std::string(rules::directionName(rules::lineDirection(board(), vehicle, 0)));
    }
    ctx_.level->updateStartArrow(car, true, true);
  }
  // With show false the arrow ends up transparent whatever alpha was passed. With show true and
  // alpha 0 it stays visible but transparent.
  s.startArrow->isVisible = show || alpha > 0;
  s.startArrow->alpha = show ? alpha : 0;
}

void Play::faceVehicle(int vehicle, rules::Direction facing) {
  if (facing == rules::Direction::None) return;
  VehicleSprites s = view_.vehicle(vehicle);
  if (!s.body) return;
  s.body->setSequence(std::string(rules::colourName(board().vehicles[vehicle].colour)) +
                      std::string(rules::directionName(facing)));
  if (vehicle < static_cast<int>(ctx_.level->cars().size())) {
    board::VehicleView& car = ctx_.level->cars()[vehicle];
    // The text form is kept on the car because animateEvents reads it to choose the crates' look,
    // and it is stored before the shadow is updated from the car.
    car.direction = std::string(rules::directionName(facing));
    ctx_.level->updateCarShadow(car);
  }
}

void Play::updateStepCounter(bool reset) {
  // Without a level the count is 0 and board() is not called, since it would dereference a missing
  // level.
  const int steps = reset || !loaded() ? 0 : rules::stepCount(board());
  ctx_.screen->setStepCount(steps);
  // The shadow goes first so that the number ends up above it.
  if (ctx_.screen->hud.stepCounterShadow) ctx_.screen->hud.stepCounterShadow->toFront();
  if (ctx_.screen->hud.stepCounter) ctx_.screen->hud.stepCounter->toFront();
}

}  // namespace zembrio::play
