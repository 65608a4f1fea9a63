/*
 * Checks how short level records become long ones: codes expand to full names, a water shape
 * joined to its material is split out, and entries keyed by cell number move into arrays. The
 * helpers are tested on single strings first, then toLongForm on a whole record.
 */
#include "rules/level_record.h"

#include <gtest/gtest.h>

namespace zembrio::rules {
namespace {

TEST(CodeExpansion, CodesBecomeLongNamesAndOtherValuesPassThrough) {
  struct Case {
    const char* code;
    const char* material;
    const char* shape;
  };
  // Each code goes through both expanders, since its meaning depends on the field: "r" is "road"
  // as a material but "right" as a shape. An empty material becomes "grass", while an empty shape
  // stays empty.
  const Case cases[] = {
      {"", "grass", ""},           {"g", "grass", "g"},
      {"2", "grass2", "2"},        {"r", "road", "right"},
      {"h", "h", "horizontal"},    {"c4", "c4", "corner4"},
      {"tu", "tu", "tripleup"},    {"u", "u", "up"},
      {"water", "water", "water"}, {"red", "red", "red"},
      {"cross", "cross", "cross"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(expandMaterialCode(c.code), c.material) << c.code;
    EXPECT_EQ(expandShapeCode(c.code), c.shape) << c.code;
  }
}

TEST(CodeExpansion, WaterShapeInsideTheMaterialIsSplitOut) {
  std::string material = "watertripleup";
  std::string direction = "whatever";
  // Both arguments are changed in place, and the old direction is overwritten. Plain "water" below
  // returns false and keeps its direction.
  EXPECT_TRUE(splitWaterMaterial(material, direction));
  EXPECT_EQ(material, "water");
  EXPECT_EQ(direction, "tripleup");

  material = "water";
  direction = "corner1";
  EXPECT_FALSE(splitWaterMaterial(material, direction));
  EXPECT_EQ(direction, "corner1");
  EXPECT_EQ(normalVehicleColor("black"), "white");
  EXPECT_EQ(normalVehicleColor("pink"), "pink");
}

TEST(ToLongForm, KeyedObjectsBecomeCellArrays) {
  ShortLevelRecord s;
  s.tiles.assign(121, ShortTile{"g", "", "", "", "", ""});
  s.tiles[4] = ShortTile{"r", "c1", "violet", "open", "", ""};
  s.cars[57] = ShortVehicle{"black", "up", "", "", "red"};
  s.cargo[3] = "blue";
  s.dropPoints[20] = "red";
  s.maxPlayerDropPoints = 1;

  // Keys count from 1 and array indices from 0, so the vehicle at 57 lands at 56 and the crate at
  // 3 lands at 2. Drop points stay keyed by cell number.
  const LongLevelRecord l = toLongForm(s);
  ASSERT_EQ(l.tiles.size(), 121u);
  EXPECT_EQ(l.tiles[0].material, "grass");
  EXPECT_EQ(l.tiles[4], (LongTile{"road", "corner1", "violet", "open", "", ""}));
  ASSERT_EQ(l.cars.size(), 121u);
  ASSERT_TRUE(l.cars[56].has_value());
  // "black" stays as it is here; the conversion does not apply normalVehicleColor.
  EXPECT_EQ(*l.cars[56], (LongVehicle{"black", "up", "", "", "red"}));
  EXPECT_FALSE(l.cars[55].has_value());
  ASSERT_EQ(l.cargo.size(), 121u);
  EXPECT_EQ(l.cargo[2], "blue");
  EXPECT_EQ(l.cargo[3], "");
  EXPECT_EQ(l.dropPoints, s.dropPoints);
  EXPECT_EQ(l.maxPlayerDropPoints, 1);
  EXPECT_FALSE(l.copter);

  s.cars[60] = ShortVehicle{"pink", "left", "", "", ""};
  // A pink vehicle is what turns `copter` on.
  EXPECT_TRUE(toLongForm(s).copter);
}

}  // namespace
}  // namespace zembrio::rules
