#pragma once
// Lays out a level from its recipe: each driving truck's road is drawn as the route it will
// drive, its crates and houses placed along it in the order it meets them; then side roads,
// parked trucks, rivers and bridges are added around those roads. The result carries the
// intended routes; whether they are optimal is for the bound to say.

#include <optional>
#include <random>

#include "levelgen/design.h"
#include "levelgen/recipe.h"

namespace zembrio::levelgen {

// Grass that nothing stands near and that reaches the board's edge becomes sea: a truck level's
// island with a grass rim around its roads.
void seaAroundRoads(Design& design);

class Layout {
 public:
  Layout(int level, const Recipe& recipe, std::mt19937_64& rng);

  // The trucks' roads, crates and houses. False when the board has no room for them.
  bool placeTrucks();
  // Side roads, parked trucks, decoy houses, rivers and bridges.
  void decorate();
  // A road joining two roads; returns false when none fits. The caller judges whether it
  // opens a shortcut and takes it back with restore().
  bool addLoop();
  // A free cross road for player drop points: a straight road cell with side roads out of both
  // of its other sides. `wanted` names the cell, or 0 for any.
  bool addFreeCrossing(rules::Cell wanted);
  // Hover world: the hoverboard's start and its crates and houses, on little road pads.
  bool placeHoverErrand();
  // Moves one of the hoverboard's pads (or its start) somewhere else, at random.
  bool moveHoverPad();
  // The pads by number, where pad i could go, and moving it there.
  std::size_t padCount() const { return hoverPads_.size(); }
  std::vector<rules::Cell> padPlaces(std::size_t i) const;
  void movePad(std::size_t i, rules::Cell target);
  // Hover world: grass on the shore the sea may take, making a bay the hoverboard must go round.
  // The island stays in one piece and no road or pad opens onto the sea.
  std::vector<rules::Cell> bayPlaces() const;
  bool bayFits(rules::Cell c) const;
  bool isSea(rules::Cell c) const { return c == rules::kNoCell || design_.at(c).material == Material::Grass2; }
  void addBay(rules::Cell c) { design_.at(c).material = Material::Grass2; }
  // Grass outside the used part of the board becomes sea (truck levels), or the shore is cut
  // first so that the hoverboard's grass is known (hover levels).
  void shapeIsland();

  Design& design() { return design_; }
  const Design& design() const { return design_; }
  // Everything a change may touch, to take a change back.
  struct State {
    Design design;
    std::array<int, rules::kCellCount + 1> owner;
    std::array<int, rules::kCellCount + 1> when;
    std::array<bool, rules::kCellCount + 1> fixed;
    int crossings;
    std::vector<rules::Cell> hoverPads;
  };
  State snapshot() const { return {design_, owner_, when_, fixed_, crossings_, hoverPads_}; }
  void restore(const State& s) {
    design_ = s.design;
    owner_ = s.owner;
    when_ = s.when;
    fixed_ = s.fixed;
    crossings_ = s.crossings;
    hoverPads_ = s.hoverPads;
  }
  int crossings() const { return crossings_; }

 private:
  bool free(rules::Cell c) const;
  bool growRoute(int length, bool straight, std::vector<rules::Cell>& path);
  bool placeStops(const Errand& errand, const std::vector<rules::Cell>& path, std::vector<int>& at);
  void layRoute(const std::vector<rules::Cell>& path, int vehicle);
  bool addSpur(int purpose);
  bool addRiver(bool vertical);
  bool addOpeningBridge(rules::KeyColour key);
  bool padFree(rules::Cell c) const;
  rules::SideMask padSides(rules::Cell c, bool house) const;
  bool padIsHouse(std::size_t i) const;

  int level_;
  const Recipe& recipe_;
  std::mt19937_64& rng_;
  Design design_;
  std::array<int, rules::kCellCount + 1> owner_{};   // vehicle whose route lays the road; -1 none
  std::array<int, rules::kCellCount + 1> when_{};    // the tick that vehicle is there
  std::array<bool, rules::kCellCount + 1> fixed_{};  // starts, crates, drop points, crossings, bridges
  int crossings_ = 0;
  std::vector<rules::Cell> hoverPads_;  // the hoverboard's start and pads, in placing order
};

}  // namespace zembrio::levelgen
