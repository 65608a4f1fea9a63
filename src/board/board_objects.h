// The display side of one board: what each cell and each vehicle shows on the screen. The
// rules' Board (rules/board.h) holds what the level is; these records hold only sprites, the
// looks built from the board, and the places the drop-in and a reset bring things back to.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/scheduler.h"

namespace zembrio::board {

// A sprite with the place it comes back to (its resting place, or for parts that hang
// from a tile, the start place the drop-in measures from).
struct Placed {
  engine::Handle<engine::Sprite> sprite;
  float originalX = 0, originalY = 0;
  explicit operator bool() const { return sprite.alive(); }
};

struct HouseView {
  Placed sprite;  // originalY: its resting height, 20 units above the tile's centre
  std::string color;
  bool cargoDelivered = false;
  std::string maskType;  // the manifest id of the house mask of its colour
  float originalXScale = 1, originalYScale = 1;
};

struct DropPointView {
  engine::Handle<engine::Sprite> sprite;
  int id = 0;
  std::string color;  // the house's colour, "white" for a player's drop point
  bool forced = true;
  bool playerDropPoint = false;
  float originalScale = 1;
  int direction = 0;  // bob phase: 1 raised, 0 resting
  engine::TaskHandle mover, moveTimer;
  bool isForced() const { return forced; }
};

struct TileView {
  int id = 0;
  engine::Handle<engine::Sprite> sprite;
  float originalX = 0, originalY = 0;  // the cell's centre once dropped in
  // The look as built: sequence = material + direction + mode.
  std::string material, direction, mode;
  std::string tree;
  bool hasShadow = false;
  std::optional<HouseView> house;
  Placed treeSprite;
  Placed buttonBaseTexture, buttonTexture;
  Placed groundCargoTexture;  // the crate lying on the cell
  std::string groundCargo, originalGroundCargo;
  std::optional<DropPointView> dropPoint;
  Placed dropPointHelp;  // the marker of a free crossing
  bool isRoad() const { return material == "road"; }
};

struct VehicleView {
  int index = 0;       // run order, from 0
  int id = 0;          // the cell it stands on
  int originalId = 0;  // its start cell
  engine::Handle<engine::Group> group;
  engine::Handle<engine::Sprite> texture, carShadowTexture, ghostCar, startArrow;
  std::array<engine::Handle<engine::Sprite>, 3> cargoTexture;
  std::array<float, 3> cargoOriginalY{}, cargoTweakY{};
  float originalX = 0, originalY = 0;
  float originalScale = 1;
  std::string color;
  bool isWhite = false, isCopter = false;
  std::string direction, originalDirection, startDirection, ghostCarDirection;
  std::array<std::string, 3> cargo;  // what the slots show, "" when empty; [2] is the top
  std::vector<engine::Handle<engine::Node>> animCargos;
  std::vector<engine::Handle<engine::Group>> animCargoGroups;
  // The vehicle's own running moves and pops, cancelled with the game's cancel-all helpers.
  engine::TaskHandle movement, Pickmovement, cargoPicker, carShrinker, textureShrinker, selectionGrower,
      carShrinker2, carshrinker3;
  std::array<engine::TaskHandle*, 8> transitions() {
    return {&movement,        &Pickmovement,    &cargoPicker,  &carShrinker,
            &textureShrinker, &selectionGrower, &carShrinker2, &carshrinker3};
  }
  // Its own timers (none yet besides those of a run).
  std::vector<engine::TaskHandle> timers;
};

}  // namespace zembrio::board
