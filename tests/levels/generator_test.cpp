// The generator is deterministic: the same level, par and seed give the same files, so the
// shipped levels can be made again from the seed.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zembrio::levelgen
