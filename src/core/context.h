// What every part of the game reaches: the engine, the flags, the shared state and metrics,
// the texts, the named timer and transition tables, and the other subsystems. The context is
// built once by the Game and outlives every screen; each subsystem owns its own display
// objects and exposes what the others read.
#pragma once

#include <random>
#include <string>
#include <string_view>

#include "assets/manifest.h"
#include "assets/texts.h"
#include "core/build_flags.h"
#include "core/game_data.h"
#include "core/metrics.h"
#include "engine/app.h"
#include "engine/handle_registry.h"
#include "rules/level_tables.h"

namespace zembrio::board {
class SpriteSheets;
class Level;
}  // namespace zembrio::board
namespace zembrio::play {
class Play;
}
namespace zembrio::services {
class Services;
}

namespace zembrio::core {

class Game;
class GameScreen;
class SoundBank;
class LevelData;

struct GameContext {
  GameContext(engine::App& theApp, BuildFlags buildFlags) : app(theApp), flags(std::move(buildFlags)) {}
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  engine::App& app;
  engine::Stage& stage() const { return app.stage(); }
  engine::Scheduler& scheduler() const { return app.scheduler(); }
  engine::Resources& resources() const { return app.resources(); }
  const engine::Files& files() const { return app.files(); }

  const BuildFlags flags;
  GameData data;
  Metrics gui;
  std::string language = "EN";  // one of EN FI ES DE IT PT FR JA
  assets::Texts texts;
  assets::Manifest manifest;
  rules::LevelNumbers levelNumbers{};
  // Timers and transitions that a screen change, a run control or a level teardown stops.
  engine::HandleRegistry timers;
  engine::HandleRegistry transitions;
  std::mt19937 random{5};

  // Subsystems, owned by the Game; set before any screen is built.
  Game* game = nullptr;
  SoundBank* sounds = nullptr;
  LevelData* levelData = nullptr;
  board::SpriteSheets* sheets = nullptr;
  GameScreen* screen = nullptr;
  board::Level* level = nullptr;
  play::Play* play = nullptr;
  services::Services* services = nullptr;

  // A localised text of the player's language ("" for an unknown key).
  const std::string& text(std::string_view key) const { return texts.text(language, key); }
  float W() const { return gui.screenW; }
  float H() const { return gui.screenH; }
  float S(float designUnits) const { return gui.s(designUnits); }
  // A whole number in [lo, hi], from the game's seeded generator.
  int randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
};

}  // namespace zembrio::core
