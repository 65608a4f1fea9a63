#pragma once
// What a level is made of: the mechanics of its set, sized by its par.

#include <vector>

#include "rules/types.h"

namespace zembrio::levelgen {

// One pick-up or delivery on a vehicle's way, in the order it drives them.
struct Stop {
  bool house = false;  // a delivery at a house; otherwise a crate to pick up
  rules::Colour colour = rules::Colour::Red;
};

struct Errand {
  rules::Colour vehicle = rules::Colour::Red;  // white or pink deliver any colour
  std::vector<Stop> stops;                     // ends with a delivery
  int length = 0;                              // route cells; 0 = as the bound makes it
};

struct Recipe {
  std::vector<Errand> trucks;      // trucks that drive, each on its own road
  int minCrossings = 0;            // crossings of two trucks' roads the level must have
  bool straightFirst = false;      // the first truck drives one straight road (level 1)
  int spurs = 0;                   // dead-end side roads
  int parked = 0;                  // trucks parked at the end of side roads
  int decoyHouses = 0;             // houses nobody can deliver to, at the end of side roads
  int loops = 0;                   // roads that join two others without opening a shortcut
  int rivers = 0;
  int openingBridges = 0;          // closed bridges that a button on the way opens in time
  bool playerDrops = false;        // the player may place drop points (where they cannot help)
  bool separate = false;           // no two trucks share a road
  rules::Cell freeCrossing = 0;    // a cell that must hold a free cross road (drop-point lesson)
  // Hover world: the hoverboard's own errand, placed by search until the bound meets par.
  bool hover = false;
  std::vector<rules::Colour> hoverCrates;  // in pick-up order; the bound decides the rest
};

// Hover pars from here on are longer than seven crates' errands come out on the island: the
// hoverboard gets an eighth crate and house and four colours, and its bound keeps to the
// narrows (see bound.h).
constexpr int kRoomiestPar = 90;

Recipe recipeFor(int level, int par, unsigned variant);

}  // namespace zembrio::levelgen
