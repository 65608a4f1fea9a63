#include "board/level.h"

#include "core/level_data.h"

namespace zembrio::board {

Level::Level(core::GameContext& ctx) : ctx_(ctx) {}
Level::~Level() = default;

bool Level::startLevel() {
  clearLevel();
  auto board = ctx_.levelData->board(ctx_.data.current.level);
  if (!board) {
    lastError_ = board.error;
    return false;
  }
  lastError_.clear();
  state_ = rules::LevelState{*board.value, rules::startRun(*board.value), rules::Phase::Drawing};
  loaded_ = true;
  ctx_.data.current.started = true;
  return true;
}

void Level::clearLevel() {
  loaded_ = false;
  ctx_.data.current.started = false;
}

void Level::showLevelTitle(std::string_view) {}
void Level::animateBoardIn() {}
void Level::showDropPoints() {}
void Level::cancelVehicleTimers() {}
void Level::cancelVehicleTransitions() {}

engine::Point Level::cellCentre(int cell) const {
  const core::Metrics& g = ctx_.gui;
  const int row = (cell - 1) / 11, column = (cell - 1) % 11;
  return {g.gridLeftMargin + g.halfscaledtilesize + column * g.scaledtilewidth,
          g.gridTopMargin + g.halfscaledtilesize + row * g.scaledtilesize};
}

std::vector<Level::VehicleInfo> Level::vehicles() const {
  std::vector<VehicleInfo> out;
  if (!loaded_) return out;
  for (int v = 0; v < state_.board.vehicleCount(); ++v) {
    const rules::Vehicle& vehicle = state_.board.vehicles[v];
    const int cell = state_.phase == rules::Phase::Drawing ? vehicle.start : state_.run.vehicles[v].cell;
    out.push_back({v, cell, std::string(rules::colourName(vehicle.colour)),
                   vehicle.isCopter() ? "hoverboard" : "truck", cellCentre(cell)});
  }
  return out;
}

}  // namespace zembrio::board
