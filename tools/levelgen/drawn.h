#pragma once
// Levels drawn by hand: the board as a picture, one character a cell, in the level report's
// own letters, so a report can be pasted back and changed. The solution is not drawn: the
// solver finds a shortest one and must prove it optimal at exactly par.
//
//   ' ' sea    '.' grass    '-' '|' '+' road    r g b y  a crate on a road
//   R G B Y  a house (its drop point is the road below)    1-9  a truck on a road
//   ~ water    = x  a bridge, open or closed    o *  a button, up or down (one key for all)
//
// A road opens toward every neighbouring road that opens back: '-' opens left and right only,
// '|' up and down only, every other road letter all four ways.
//
// A drawn level may let the player place drop points: on every free crossing (a road open all
// four ways, with no crate, drop point or truck on it). Only where they cannot shorten a
// solution, as the generator judges it, since the par is proven without them.
//
// The hover world (levels 281 on): 'p' among the vehicle colours is the pink hoverboard, which
// flies over grass as well as roads, delivers any colour and carries three; a level has one at
// most. Its grass ('.') stays grass, however far from a road; only ' ' is sea. A road cell with
// no road beside it is a pad on the grass: the hoverboard's start, a crate, the drop point under
// a house, or a footbridge over a river ('-' across a river that runs down, '|' across one that
// runs sideways). A pad lies across between two grass cells where it can, else upright. Every
// road opens toward the grass beside it when the level is loaded, so the hoverboard comes and
// goes there; a truck still keeps to the roads.

#include <array>
#include <optional>
#include <string>

#include "levelgen/design.h"

namespace zembrio::levelgen {

struct DrawnLevel {
  int level = 0;
  // Colour letters of the vehicles drawn as 1, 2, 3, ...: r g b y w (white), p (the hoverboard).
  const char* trucks = "";
  std::array<const char*, rules::kGridHeight> rows{};
  // 1: the player may place drop points on the free crossings; 0: never.
  int maxPlayerDropPoints = 0;
};

// The drawn level of that number, if it is one.
const DrawnLevel* drawnLevel(int level);

// The design the picture shows, without routes; or what is wrong with the picture.
std::optional<Design> designOf(const DrawnLevel& drawn, std::string* why);

// The drawn level with a shortest solution as its routes, when that solution is proven optimal,
// wins through the game's own drawing and run, and is exactly `par` long. The solver finds and
// proves it; on a hover level where the generator's bound (every vehicle as if alone) meets
// `par`, the bound proves it and its plan is the solution.
std::optional<Design> makeDrawn(const DrawnLevel& drawn, int par, std::string* why);

}  // namespace zembrio::levelgen
