// The generator is deterministic: the same level, par and seed give the same files, so the
// shipped levels can be made again from the seed.

#include <gtest/gtest.h>

#include "levelgen/bound.h"
#include "levelgen/generate.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"

namespace zembrio::levelgen {
namespace {

std::string filesOf(const Design& design) {
  const auto hint = toHintRecord(design);
  std::string text = hint ? rules::writeHintRecord(*hint) : "no hint";
  text += design.level <= rules::kPackedLevelCount ? rules::writeShortLevelRecord(toShortRecord(design))
                                                  : rules::writeLongLevelRecord(toLongRecord(design));
  return text;
}

TEST(Generator, SameSeedGivesTheSameLevelBytes) {
  for (int level : {5, 21, 51, 281}) {
    const auto a = generateLevel(level, rules::levelPar(level), 1);
    const auto b = generateLevel(level, rules::levelPar(level), 1);
    ASSERT_TRUE(a && b) << "level " << level;
    EXPECT_EQ(filesOf(a->design), filesOf(b->design)) << "level " << level;
  }
}

TEST(Generator, DropPointsAreOfferedOnlyWhereTheyCannotShortenASolution) {
  // A truck and a white truck sharing one road: a crate could change hands.
  Design shared;
  shared.level = 60;
  for (int c = 1; c <= 11; ++c) {
    shared.at(static_cast<rules::Cell>(55 + c)).material = rules::Material::Road;
    shared.at(static_cast<rules::Cell>(55 + c)).sides = rules::kSideLeft | rules::kSideRight;
  }
  shared.at(57).crate = rules::Colour::Red;
  shared.vehicles.push_back({56, rules::Colour::Red, Direction::Right, {}});
  shared.vehicles.push_back({66, rules::Colour::Blue, Direction::Left, {}});
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared)));
  // One truck alone with crates of its own colour gains nothing from setting one down.
  shared.vehicles.pop_back();
  EXPECT_TRUE(dropPointsHarmless(boardOf(shared)));
  shared.vehicles[0].colour = rules::Colour::White;
  EXPECT_FALSE(dropPointsHarmless(boardOf(shared)));
}

// A hover board: open grass with a river across row 6, footbridges where `bridges` says, the
// hoverboard in the top half, a crate below the river and its house back in the top half.
Design riverBoard(std::initializer_list<int> bridges) {
  Design d;
  d.level = 300;
  d.hover = true;
  auto pad = [&](rules::Cell c, rules::SideMask sides) {
    d.at(c).material = rules::Material::Road;
    d.at(c).sides = sides;
  };
  for (int col = 1; col <= 11; ++col) {
    d.at(static_cast<rules::Cell>(55 + col)).material = rules::Material::Water;
    d.at(static_cast<rules::Cell>(55 + col)).sides = rules::kSideLeft | rules::kSideRight;
  }
  for (int col : bridges) pad(static_cast<rules::Cell>(55 + col), rules::kSideUp | rules::kSideDown);
  const rules::SideMask across = rules::kSideLeft | rules::kSideRight;
  pad(14, across);                   // the hoverboard's start
  pad(91, across);                   // the crate, below the river
  d.at(91).crate = rules::Colour::Red;
  pad(30, across);                   // the house's drop point, above the river
  d.at(19).material = rules::Material::House;
  d.at(19).house = rules::Colour::Red;
  d.vehicles.push_back({14, rules::Colour::Pink, Direction::Right, {}});
  return d;
}

TEST(GeneratorBound, AFootbridgeThatIsTheOnlyWayAcrossIsCrossedOnce) {
  // Over one footbridge the hoverboard reaches the crate but can never bring it back.
  EXPECT_FALSE(lowerBound(boardOf(riverBoard({6}))).feasible);
  // With a second one it goes over one and comes back by the other.
  const Bound two = lowerBound(boardOf(riverBoard({2, 10})));
  ASSERT_TRUE(two.feasible);
  EXPECT_EQ(two.visits[0], (std::vector<rules::Cell>{91, 30}));
}

}  // namespace
}  // namespace zembrio::levelgen
