// The shipped manifest: every name the board code can build resolves to a frame inside its sheet
// in every asset class.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/board_names.h"
#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

// Loads the manifest once and keeps it for the whole run, so the returned reference stays valid.
// If loading failed, each call records a failure and hands out an empty manifest, so callers can
// go on without dereferencing an empty optional.
const Manifest& shipped() {
  static LoadResult r = loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest");
  if (!r.manifest) ADD_FAILURE() << r.error;
  static Manifest empty;
  return r.manifest ? *r.manifest : empty;
}

// Looks up each name in the given sequence table. A missing name is recorded and skipped, so one
// run lists all that are missing.
void expectResolves(const std::string& table, const std::vector<std::string>& names) {
  const Manifest& m = shipped();
  for (const std::string& name : names) {
    auto rec = m.resolve(table, name);
    if (!rec) {
      ADD_FAILURE() << table << " lacks \"" << name << "\"";
      continue;
    }
    const Entry* e = m.find(rec->sheet);
    // This leaves only the helper; the calling test goes on with its next table.
    ASSERT_NE(e, nullptr);
    for (AssetClass c : kAllClasses) {
      // The last frame used is start + count - 1, as frames count from 1: a start of 14 with a
      // count of 3 needs a sheet of at least 16. Each class has its own geometry, so a sheet may
      // be long enough in one and too short in another.
      EXPECT_LE(rec->start + rec->count - 1, e->variant(c).geometry.numFrames)
          << table << " " << name << " in " << className(c);
    }
  }
}

TEST(ShippedManifest, LoadsWithoutFault) { EXPECT_FALSE(shipped().entries().empty()); }

TEST(ShippedManifest, TileTablesResolveEveryGroundShadowBridgeButtonAndHouseLook) {
  // Fixes the total at 134. expectResolves checks just the names it is given, so it would not
  // notice one dropped from the list. Adding a tile name means changing this sum too.
  EXPECT_EQ(tileTableNames().size(), 101u + 16 + 9 + 8);
  expectResolves("tileSequenceDataRegular", tileTableNames());
  // The same names go to both tables, so a tile added to the regular look needs its future
  // counterpart.
  expectResolves("tileSequenceDataFuture", tileTableNames());
}

TEST(ShippedManifest, VehiclesCratesArrowsTreesAndDropPointsResolve) {
  expectResolves("truckSequenceData", vehicleNames());
  expectResolves("truckShadowSequenceData", vehicleShadowNames());
  // Truck and hoverboard shadows share one list of names, each resolved in its own table.
  expectResolves("hoverboardShadowSequenceData", vehicleShadowNames());
  expectResolves("cargoSequenceData", cargoNames());
  for (const char* c : {"red", "yellow", "blue", "green", "white"}) expectResolves("arrowSequenceData", arrowNames(c));
  expectResolves("copterArrowSequenceData", arrowNames("pink"));
  expectResolves("copterSequenceData", {"copterright", "copterleft", "copterdown", "copterup"});
  std::vector<std::string> trees;
  // Tree names run from tree1 to tree16, without a tree0.
  for (int i = 1; i <= 16; ++i) trees.push_back("tree" + std::to_string(i));
  expectResolves("treeSequenceData", trees);
  expectResolves("dropPointSequenceData", {"red", "yellow", "blue", "green", "white", "help"});
}

// Frame numbers the game's own tables fix must stay where they are.
TEST(ShippedManifest, KeepsTheFixedFrameNumbers) {
  struct Fixed {
    const char* table;
    const char* name;
    int frame;
  };
  // Only the starting frame is compared. Two names may share one: copterdown and copterup both
  // start at 4.
  for (const Fixed& f : {Fixed{"copterSequenceData", "copterright", 1}, Fixed{"copterSequenceData", "copterleft", 2},
                         Fixed{"copterSequenceData", "copterdown", 4}, Fixed{"copterSequenceData", "copterup", 4},
                         Fixed{"copterArrowSequenceData", "pinkhorizontal", 1},
                         Fixed{"copterArrowSequenceData", "pinkcorner1", 10},
                         Fixed{"copterArrowSequenceData", "pinkstartleft", 14},
                         Fixed{"hoverboardShadowSequenceData", "rightcargo0", 1},
                         Fixed{"hoverboardShadowSequenceData", "downcargo0", 5},
                         Fixed{"hoverboardShadowSequenceData", "upcargo3", 16}}) {
    auto rec = shipped().resolve(f.table, f.name);
    // Ends the test at the first name that is missing, since the start of an absent record cannot
    // be read.
    ASSERT_TRUE(rec) << f.name;
    EXPECT_EQ(rec->start, f.frame) << f.table << " " << f.name;
  }
  // The title truck shows the first sequence of the truck table.
  ASSERT_FALSE(shipped().sequenceTable("truckSequenceData").empty());
  // The order of the table matters here, not just its contents: putting another sequence before
  // redright breaks this. The check above guards front(), which must not be called on an empty
  // table.
  EXPECT_EQ(shipped().sequenceTable("truckSequenceData").front().name, "redright");
}

TEST(ShippedManifest, KeysAreUniqueAndEveryClassHasOne) {
  std::set<std::string> ids;
  for (const Entry& e : shipped().entries()) {
    // insert reports false in second when the value is already there, so a repeated id fails at
    // its second appearance.
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    for (AssetClass c : kAllClasses) EXPECT_FALSE(e.variant(c).key.empty()) << e.id;
  }
  std::set<std::string> keys;
  for (const auto& [key, file] : shipped().files()) EXPECT_TRUE(keys.insert(key).second) << key;
  // The regular class uses the bare key, as in trucks, and the others add iphone or fullhd to it.
  EXPECT_TRUE(keys.count("tileSheetiphone") && keys.count("dropPointSheetfullhd") && keys.count("trucks"));
}

// Paths the game opens by name stay where its asset table says they are.
TEST(ShippedManifest, FixedPathsOfTheBoardKeys) {
  std::map<std::string, std::string> files;
  // A repeated key would silently keep the last path here; the test above is what catches repeats.
  for (const auto& [key, file] : shipped().files()) files[key] = file;
  // The paths cannot be derived from the keys: the three classes of tileSheetFutu carry the
  // numbers 23, 15 and 17. Each one is therefore written out.
  const std::pair<const char*, const char*> kFixed[] = {
      {"backgroundimage2", "images/zembrio_bg_01.png"},
      {"backgroundimage3", "images/zembrio_bg_02.png"},
      {"backgroundimage5", "images/zembrio_bg_04.png"},
      {"backgroundimagefutu", "futugfx/zembrio_bg_2015_01.png"},
      {"check", "images/zembrio_checkmark_04.png"},
      {"coinboard", "images/zembrio_coinboard_02.png"},
      {"hoverboard", "copter/zembrio_hoverboard_02.png"},
      {"hoverboardiphone", "copter/zembrio_hoverboard_02_iphone.png"},
      {"hoverboardfullhd", "copter/zembrio_hoverboard_02_fullhd.png"},
      {"boardshadows", "copter/zembrio_hoverboard_shadow_01.png"},
      {"boardshadowsiphone", "copter/zembrio_hoverboard_shadow_01_iphone.png"},
      {"boardshadowsfullhd", "copter/zembrio_hoverboard_shadow_01_fullhd.png"},
      {"copterArrows", "copter/zembrio_arrows_06_hoverboard.png"},
      {"copterArrowsiphone", "copter/zembrio_arrows_05_hoverboard_iphone.png"},
      {"copterArrowsfullhd", "copter/zembrio_arrows_06_hoverboard_fullhd.png"},
      {"tileSheetFutu", "futugfx/zembrio_tiles_23_2015.png"},
      {"tileSheetFutuiphone", "futugfx/zembrio_tiles_15_2015_iphone.png"},
      {"tileSheetFutufullhd", "futugfx/zembrio_tiles_17_2015_fullhd.png"},
      {"tileSheetBFutu", "futugfx/zembrio_water_tiles_07_2015.png"},
      {"tileSheetBFutuiphone", "futugfx/zembrio_water_tiles_06_2015_iphone.png"},
      {"tileSheetBFutufullhd", "futugfx/zembrio_water_tiles_08_2015_fullhd.png"},
      {"bridgeSheetFutu", "futugfx/zembrio_bridge_09_2015.png"},
      {"bridgeSheetFutuiphone", "futugfx/zembrio_bridge_09_2015_iphone.png"},
      {"bridgeSheetFutufullhd", "futugfx/zembrio_bridge_09_2015_fullhd.png"},
      {"dropPointSheet", "images/dropPointSheet.png"},
      {"dropPointSheetfullhd", "images/dropPointSheetfullhd.png"},
  };
  // Looking up a missing key inserts an empty path, so the comparison fails with the key's name.
  // None of these keys is among those counted below, so an entry inserted here cannot make that
  // check pass.
  for (const auto& [key, path] : kFixed) EXPECT_EQ(files[key], path) << key;
  // Every board sheet that changes with the class has its three keys.
  for (const char* key : {"tileSheet", "tileSheetB", "oceanSheet", "bridgeSheet", "buttonSheet", "arrowsred",
                          "arrowsyellow", "arrowsblue", "arrowsgreen", "arrowswhite", "trucks", "truckshadows",
                          "whitetruck", "cargos", "housesprites", "trees"}) {
    // The empty suffix stands for the regular class, so trees is looked up as trees, treesiphone
    // and treesfullhd.
    for (const char* suffix : {"", "iphone", "fullhd"}) {
      EXPECT_TRUE(files.count(std::string(key) + suffix)) << key << suffix;
    }
  }
}

}  // namespace
}  // namespace zembrio::assets
