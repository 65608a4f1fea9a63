// Levels drawn by hand: the pictures read as the boards they show, the shipped levels are
// exactly what their pictures and the solver make, and the measure of whether trucks must work
// together tells the two kinds apart.

#include <gtest/gtest.h>

#include <map>

#include "levelgen/drawn.h"
#include "levelgen/drawn_boards.h"
#include "levelgen/errands.h"
#include "levelgen/generate.h"
#include "levelgen/shipped.h"
#include "rules/hint_record_format.h"
#include "rules/hint_replay.h"
#include "rules/legality.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"
#include "rules/run.h"

namespace zembrio::levelgen {
namespace {

const Shipped& shipped() {
  static const Shipped s = loadShipped(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets");
  return s;
}

const ShippedLevel& shippedLevel(int level) {
  for (const ShippedLevel& l : shipped().levels) {
    if (l.level == level) return l;
  }
  static const ShippedLevel none;
  ADD_FAILURE() << "level " << level << " is not shipped";
  return none;
}

TEST(DrawnLevels, ShippedLevelsAreWhatTheirPicturesMake) {
  int drawn = 0;
  for (int level = 1; level <= rules::kLevelCount; ++level) {
    const DrawnLevel* picture = drawnLevel(level);
    if (!picture) continue;
    ++drawn;
    std::string why;
    const auto design = makeDrawn(*picture, rules::levelPar(level), &why);
    ASSERT_TRUE(design) << "level " << level << ": " << why;
    const ShippedLevel& l = shippedLevel(level);
    ASSERT_TRUE(l.hint) << "level " << level;
    EXPECT_EQ(boardOf(*design), l.board) << "level " << level;
    EXPECT_EQ(rules::writeHintRecord(*toHintRecord(*design)), rules::writeHintRecord(*l.hint))
        << "level " << level;
  }
  // The tutorial path, every level from 2 to 20 (level 1 keeps its straight road), the white
  // truck's set, 21 to 30, the timing set, 31 to 40, the bridges and buttons, 41 to 50, and
  // the sets redrawn since (docs/levels.md lists them): a picture that went missing would
  // quietly bring back a generated board.
  EXPECT_GE(drawn, 397);
}

// Stretches are drawn apart, so one level could be drawn in two files; the first would win
// without a word, and the other picture would never be looked at again.
TEST(DrawnLevels, EachLevelIsDrawnInOneStretchAtMost) {
  std::map<int, int> seen;
  for (auto boards : kDrawnStretches) {
    for (const DrawnLevel& d : boards()) ++seen[d.level];
  }
  for (const auto& [level, times] : seen) {
    EXPECT_EQ(times, 1) << "level " << level;
    EXPECT_TRUE(level >= 2 && level <= rules::kLevelCount) << "level " << level;
  }
}

TEST(DrawnLevels, PicturesThatDoNotShowABoardAreRefused) {
  const char* good = "...........";
  struct Case {
    const char* what;
    const char* trucks;
    const char* row;  // the middle row; every other row is grass
    const char* fault;
    int level = 5;
  };
  const Case cases[] = {
      {"short row", "r", "1-r-R", "not 11 cells wide"},
      {"unknown letter", "r", "1-r-+...?..", "no such letter"},
      {"house over grass", "r", "1-r-+..R...", "no road below"},
      {"lonely road", "r", "1-r-+.....-", "leads nowhere"},
      {"truck without colour", "r", "1-r-+...2-+", "no colour"},
      {"missing truck", "rb", "1-r-+......", "not on the board"},
      {"unknown vehicle colour", "rq", "1-r-+...2-+", "no vehicle colour 'q'"},
      {"hoverboard before the hover world", "p", "1...r......", "only from level 281", 280},
      {"two hoverboards", "pp", "1...r...2..", "more than one hoverboard", 281},
      // A pad needs grass to lie on: a '-' between two sea cells, with grass only above and below.
      {"pad without grass on its sides", "p", "1...r.. - .", "leads nowhere", 281},
      {"a pink crate is no crate", "p", "1...p......", "no such letter", 281},
  };
  for (const Case& c : cases) {
    DrawnLevel picture;
    picture.level = c.level;
    picture.trucks = c.trucks;
    picture.rows.fill(good);
    picture.rows[5] = c.row;
    std::string why;
    EXPECT_FALSE(designOf(picture, &why)) << c.what;
    EXPECT_NE(why.find(c.fault), std::string::npos) << c.what << ": " << why;
  }
}

// The design of a picture of level `level` with these vehicles: every row `fill` but the ones
// given (row index, text).
Design designOfRows(int level, const char* vehicles, const char* fill,
                    const std::vector<std::pair<int, const char*>>& rows) {
  DrawnLevel picture;
  picture.level = level;
  picture.trucks = vehicles;
  picture.rows.fill(fill);
  for (const auto& [row, text] : rows) picture.rows[row] = text;
  std::string why;
  const auto design = designOf(picture, &why);
  EXPECT_TRUE(design) << why;
  return design.value_or(Design{});
}

// The same with one red truck on level 5.
Design designOfRows(const char* fill, const std::vector<std::pair<int, const char*>>& rows) {
  return designOfRows(5, "r", fill, rows);
}

TEST(DrawnLevels, RoadsOpenOnlyTowardRoadsThatOpenBack) {
  // The '|' above the '-' stays apart from it.
  const auto design = designOfRows(
      "...........", {{3, "..|........"}, {4, "..|........"}, {5, ".1-+r-+...."}, {6, "...|..|...."}});
  auto sides = [&](int row, int column) {
    return design.at(static_cast<rules::Cell>(rules::cellOf(row, column))).sides;
  };
  EXPECT_EQ(sides(5, 3), rules::kSideUp) << "a '|' whose neighbour below is a '-' ends there";
  EXPECT_EQ(sides(6, 3), rules::kSideLeft | rules::kSideRight);
  EXPECT_EQ(sides(6, 4), rules::kSideLeft | rules::kSideRight | rules::kSideDown);
  EXPECT_EQ(sides(6, 5), rules::kSideLeft | rules::kSideRight);
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(6, 5))).crate, rules::Colour::Red);
  // Grass far from every road is sea.
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(11, 11))).material, rules::Material::Grass2);
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(7, 2))).material, rules::Material::Grass);
}

TEST(DrawnLevels, RiversBridgesAndButtonsShareOneKey) {
  const auto design = designOfRows(".....~.....", {{5, "1ro--x=-*.."}});
  auto at = [&](int column) { return design.at(static_cast<rules::Cell>(rules::cellOf(6, column))); };
  EXPECT_EQ(at(3).button, rules::KeyColour::Violet);
  EXPECT_TRUE(at(3).buttonUp);
  EXPECT_EQ(at(9).button, rules::KeyColour::Violet);
  EXPECT_FALSE(at(9).buttonUp);
  EXPECT_EQ(at(6).bridge, rules::KeyColour::Violet);
  EXPECT_FALSE(at(6).bridgeOpen);
  EXPECT_TRUE(at(7).bridgeOpen);
  EXPECT_EQ(at(6).sides, rules::kSideLeft | rules::kSideRight);
  // The river flows through the bridge: the water above it opens down toward it, and out at the
  // board's edge.
  const DesignCell& above = design.at(static_cast<rules::Cell>(rules::cellOf(5, 6)));
  EXPECT_EQ(above.material, rules::Material::Water);
  EXPECT_EQ(above.sides, rules::kSideUp | rules::kSideDown);
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(1, 6))).sides,
            rules::kSideUp | rules::kSideDown);
}

TEST(DrawnLevels, PlayerDropPointsAreOfferedOnlyWhereTheyCannotShortenASolution) {
  // The red truck fetches its crate past a free crossing and delivers it at the far end: 8 steps.
  const char* crossing = "1-r-+--+...";
  struct Case {
    const char* what;
    const char* trucks;
    const char* spurUp;    // row 5: the crossing's arm up, and the road below the house
    const char* middle;    // row 6
    const char* spurDown;  // row 7: the crossing's arm down
    int drops;
    const char* fault;  // empty when the level is made
  };
  const Case cases[] = {
      {"one truck, its own crate", "r", "....|..|...", crossing, "....|......", 1, ""},
      {"drop points not offered", "r", "....|..|...", crossing, "....|......", 0, ""},
      // Nobody could be quicker to the crate or the house than the red truck itself.
      {"a parked truck on the same road", "rb", "....|..|...", "1-r-+--+-2.", "....|......", 1, ""},
      // The blue truck could take the crate to the crossing for the red one.
      {"a truck beside the crate", "rb", "...|...|...", "2r-+---+--1", "...|.......", 1, "could shorten"},
      {"no free crossing", "r", ".......|...", crossing, "...........", 1, "no marker"},
      {"no such allowance", "r", "....|..|...", crossing, "....|......", 2, "not 2"},
  };
  for (const Case& c : cases) {
    DrawnLevel picture;
    picture.level = 51;
    picture.trucks = c.trucks;
    picture.rows.fill("...........");
    picture.rows[3] = ".......R...";
    picture.rows[4] = c.spurUp;
    picture.rows[5] = c.middle;
    picture.rows[6] = c.spurDown;
    picture.maxPlayerDropPoints = c.drops;
    std::string why;
    const auto design = makeDrawn(picture, 8, &why);
    if (*c.fault != '\0') {
      EXPECT_FALSE(design) << c.what;
      EXPECT_NE(why.find(c.fault), std::string::npos) << c.what << ": " << why;
      continue;
    }
    ASSERT_TRUE(design) << c.what << ": " << why;
    EXPECT_EQ(design->maxPlayerDropPoints, c.drops) << c.what;
    const rules::Board board = boardOf(*design);
    EXPECT_EQ(rules::isDropPointMarker(board, static_cast<rules::Cell>(rules::cellOf(6, 5))), c.drops > 0)
        << c.what;
    EXPECT_EQ(toShortRecord(*design).maxPlayerDropPoints, c.drops) << c.what;
  }
}

// A drawing that breaks a rule every shipped level keeps is refused when it is made, with the
// rule's own words, not only later by the shipped-level checks.
TEST(DrawnLevels, ADrawingThatCouldNeverShipSaysWhy) {
  DrawnLevel picture;
  picture.level = 41;
  picture.trucks = "r";
  picture.rows = {"1-r-=--+...", "....~..|...", "....~.R|...", "....~.+-+..", "....~......", "....~......",
                  "....~......", "....~......", "....~......", "....~......", "....~......"};
  std::string why;
  EXPECT_FALSE(makeDrawn(picture, 9, &why));
  EXPECT_NE(why.find("does not span a river"), std::string::npos) << why;
}

TEST(DrawnLevels, HoverPicturesLayPadsOnTheGrassTheHoverboardFliesOver) {
  const auto design = designOfRows(281, "rp", "...........",
                                   {{1, "...Y......."},
                                    {2, "...-......."},
                                    {4, ".2...g....."},
                                    {6, "1--r-+....."},
                                    {7, ".....|....."},
                                    {8, "~~~~~+~~|~~"},
                                    {9, "....R|....."},
                                    {10, " ~..+++...."}});
  ASSERT_TRUE(design.hover);
  struct Pad {
    const char* what;
    int row, column;
    rules::SideMask sides;
  };
  const rules::SideMask across = rules::kSideLeft | rules::kSideRight;
  const rules::SideMask upright = rules::kSideUp | rules::kSideDown;
  const Pad pads[] = {
      {"the drop point under a house lies across", 3, 4, across},
      {"the hoverboard's start", 5, 2, across},
      {"a crate on the grass", 5, 6, across},
      {"a footbridge over a river that runs sideways", 9, 9, upright},
      {"a truck's road keeps its own shape", 7, 4, across},
      {"a crossing on a truck's road", 11, 6, rules::kAllSides & ~rules::kSideDown},
  };
  const rules::Board board = boardOf(design);
  for (const Pad& p : pads) {
    const rules::Cell c = static_cast<rules::Cell>(rules::cellOf(p.row, p.column));
    EXPECT_EQ(design.at(c).material, rules::Material::Road) << p.what;
    EXPECT_EQ(design.at(c).sides, p.sides) << p.what;
    // As loaded, every road also opens toward the grass beside it.
    rules::SideMask grass = 0;
    for (Direction d : rules::kDirections) {
      const rules::Cell n = rules::neighbour(c, d);
      if (n != rules::kNoCell && design.at(n).material == rules::Material::Grass) grass |= rules::sideOf(d);
    }
    EXPECT_EQ(board.tile(c).openOriginal, p.sides | grass) << p.what;
  }
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(5, 6))).crate, rules::Colour::Green);
  // The hoverboard is pink, the truck red; grass far from every road is still grass, and only
  // the blank is sea.
  ASSERT_EQ(board.vehicles.size(), 2u);
  EXPECT_TRUE(board.vehicles[0].isCopter());
  EXPECT_EQ(board.vehicles[1].colour, rules::Colour::Red);
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(1, 11))).material, rules::Material::Grass);
  EXPECT_TRUE(board.tile(static_cast<rules::Cell>(rules::cellOf(1, 11))).isGrass);
  EXPECT_EQ(design.at(static_cast<rules::Cell>(rules::cellOf(11, 1))).material, rules::Material::Grass2);
}

// A truck drives down its road; the hoverboard would cross it on the one gap in the river at the
// same tick, so it takes a little wiggle and comes a tick later: two steps more than the two
// errands alone.
DrawnLevel hoverCrossing() {
  DrawnLevel picture;
  picture.level = 281;
  picture.trucks = "rp";
  picture.rows = {"     ~1~   ", "     ~|~   ", "     ~r~   ", "     ~|~   ", "  ...~|~.. ", ".2y...|..Y.",
                  "  ...~|~.-.", "     ~|~   ", "     ~|~R  ", "     ~+-+  ", "           "};
  return picture;
}

TEST(DrawnLevels, HoverLevelsAreProvenByTheBoundOrTheSolver) {
  struct Case {
    const char* what;
    DrawnLevel picture;
    int par;
    bool made;
    const char* fault;
  };
  DrawnLevel alone;
  alone.level = 290;
  alone.trucks = "p";
  alone.rows = {"           ", " ......... ", " .1.r..... ", " ......... ", " ......R.. ", " ......-.. ",
                " ......... ", "           ", "           ", "           ", "           "};
  const Case cases[] = {
      // The hoverboard alone: to the crate, round and into the house's pad from the side.
      {"the bound proves a lone hoverboard", alone, 8, true, ""},
      {"a par the bound does not meet", alone, 9, false, "not par"},
      {"the solver proves the wiggle", hoverCrossing(), 22, true, ""},
      {"no plan wins without the wiggle", hoverCrossing(), 20, false, "the optimum is 22"},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto design = makeDrawn(c.picture, c.par, &why);
    EXPECT_EQ(design.has_value(), c.made) << c.what << ": " << why;
    if (!design) {
      EXPECT_NE(why.find(c.fault), std::string::npos) << c.what << ": " << why;
      continue;
    }
    // The solution as the game draws and runs it.
    rules::Board board = boardOf(*design);
    std::vector<std::vector<rules::Cell>> routes;
    for (const DesignVehicle& v : design->vehicles) routes.push_back(v.route);
    ASSERT_TRUE(rules::drawPlan(board, routes)) << c.what;
    const rules::RunResult result = rules::runToEnd(board);
    EXPECT_TRUE(result.success) << c.what;
    EXPECT_EQ(result.steps, c.par) << c.what;
  }
}

OwnErrands errandsOf(int level) {
  const ShippedLevel& l = shippedLevel(level);
  const rules::HintReplay replay = rules::replayHint(l.board, *l.hint);
  return ownErrands(l.board, replay.board.routes, rules::levelPar(level));
}

TEST(OwnErrands, TellLevelsWhereTrucksWorkTogetherFromThoseWhereTheyNeedNot) {
  // Level 1: one truck is always its own errand.
  EXPECT_TRUE(errandsOf(1).win);
  // 9 and 10: each truck's shortest errand, driven together, wins.
  for (int level : {9, 10, 14, 16}) {
    const OwnErrands e = errandsOf(level);
    EXPECT_TRUE(e.known && e.win) << "level " << level;
    EXPECT_EQ(e.sum, rules::levelPar(level)) << "level " << level;
  }
  // 11: the trucks would meet on the crossing; one of them comes two steps later.
  const OwnErrands meet = errandsOf(11);
  EXPECT_TRUE(meet.known);
  EXPECT_FALSE(meet.win);
  EXPECT_EQ(meet.sum, rules::levelPar(11) - 2);
  EXPECT_EQ(meet.moving, 2);
  // 12: one narrow way for two: the blue truck goes four steps round.
  EXPECT_EQ(errandsOf(12).sum, rules::levelPar(12) - 4);
}

}  // namespace
}  // namespace zembrio::levelgen
