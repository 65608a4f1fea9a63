// The shipped manifest: every name the board code can build resolves to a frame inside its sheet
// in every asset class.
#include <gtest/gtest.h>

#include <set>

#include "assets/board_names.h"
#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

const Manifest& shipped() {
  static LoadResult r = loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest");
  if (!r.manifest) ADD_FAILURE() << r.error;
  static Manifest empty;
  return r.manifest ? *r.manifest : empty;
}

void expectResolves(const std::string& table, const std::vector<std::string>& names) {
  const Manifest& m = shipped();
  for (const std::string& name : names) {
    auto rec = m.resolve(table, name);
    if (!rec) {
      ADD_FAILURE() << table << " lacks \"" << name << "\"";
      continue;
    }
    const Entry* e = m.find(rec->sheet);
    ASSERT_NE(e, nullptr);
    for (AssetClass c : kAllClasses) {
      EXPECT_LE(rec->start + rec->count - 1, e->variant(c).geometry.numFrames)
          << table << " " << name << " in " << className(c);
    }
  }
}

TEST(ShippedManifest, LoadsWithoutFault) { EXPECT_FALSE(shipped().entries().empty()); }

TEST(ShippedManifest, TileTablesResolveEveryGroundShadowBridgeButtonAndHouseLook) {
  EXPECT_EQ(tileTableNames().size(), 101u + 16 + 9 + 8);
  expectResolves("tileSequenceDataRegular", tileTableNames());
  expectResolves("tileSequenceDataFuture", tileTableNames());
}

TEST(ShippedManifest, VehiclesCratesArrowsTreesAndDropPointsResolve) {
  expectResolves("truckSequenceData", vehicleNames());
  expectResolves("truckShadowSequenceData", vehicleShadowNames());
  expectResolves("hoverboardShadowSequenceData", vehicleShadowNames());
  expectResolves("cargoSequenceData", cargoNames());
  for (const char* c : {"red", "yellow", "blue", "green", "white"}) expectResolves("arrowSequenceData", arrowNames(c));
  expectResolves("copterArrowSequenceData", arrowNames("pink"));
  expectResolves("copterSequenceData", {"copterright", "copterleft", "copterdown", "copterup"});
  std::vector<std::string> trees;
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
  for (const Fixed& f : {Fixed{"copterSequenceData", "copterright", 1}, Fixed{"copterSequenceData", "copterleft", 2},
                         Fixed{"copterSequenceData", "copterdown", 4}, Fixed{"copterSequenceData", "copterup", 4},
                         Fixed{"copterArrowSequenceData", "pinkhorizontal", 1},
                         Fixed{"copterArrowSequenceData", "pinkcorner1", 10},
                         Fixed{"copterArrowSequenceData", "pinkstartleft", 14},
                         Fixed{"hoverboardShadowSequenceData", "rightcargo0", 1},
                         Fixed{"hoverboardShadowSequenceData", "downcargo0", 5},
                         Fixed{"hoverboardShadowSequenceData", "upcargo3", 16}}) {
    auto rec = shipped().resolve(f.table, f.name);
    ASSERT_TRUE(rec) << f.name;
    EXPECT_EQ(rec->start, f.frame) << f.table << " " << f.name;
  }
  // The title truck shows the first sequence of the truck table.
  ASSERT_FALSE(shipped().sequenceTable("truckSequenceData").empty());
  EXPECT_EQ(shipped().sequenceTable("truckSequenceData").front().name, "redright");
}

TEST(ShippedManifest, KeysAreUniqueAndEveryClassHasOne) {
  std::set<std::string> ids;
  for (const Entry& e : shipped().entries()) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    for (AssetClass c : kAllClasses) EXPECT_FALSE(e.variant(c).key.empty()) << e.id;
  }
  std::set<std::string> keys;
  for (const auto& [key, file] : shipped().files()) EXPECT_TRUE(keys.insert(key).second) << key;
  EXPECT_TRUE(keys.count("tileSheetiphone") && keys.count("dropPointSheetfullhd") && keys.count("trucks"));
}

}  // namespace
}  // namespace zembrio::assets
