// The start-up's pure pieces: the language, the layout metrics of every device class, the set
// tables and the platform flags.
#include <gtest/gtest.h>

#include "core/build_flags.h"
#include "core/language.h"
#include "core/metrics.h"
#include "core/set_tables.h"

namespace zembrio::core {
namespace {

// Checks the two stages apart: rawLanguageCode turns the device's text into a code, and
// chooseLanguage then swaps a code the game has no texts for with English.
TEST(Language, RegionalFormsFoldAndEverythingElseFallsToEnglish) {
  struct Case {
    const char* source;
    bool isApple;
    const char* raw;       // after rules 1 to 3
    const char* language;  // after rule 4
  };
  // Apple cuts the code to its first two letters, so "de-AT" gives "DE". Elsewhere only some
  // regional forms fold: "es-MX" becomes "ES", but "es-AR" stays whole and so ends as English.
  // Hyphen and underscore count alike, and a single letter is kept as it is.
  const std::vector<Case> cases = {
      {"pt-BR", false, "PT", "PT"},    {"pt_PT", false, "PT", "PT"},    {"es-MX", false, "ES", "ES"},
      {"es_MX", false, "ES", "ES"},    {"en-GB", false, "EN", "EN"},    {"en_IN", false, "EN", "EN"},
      {"fr-CA", false, "FR", "FR"},    {"de-AT", false, "DE-AT", "EN"}, {"en-US", false, "EN-US", "EN"},
      {"es-AR", false, "ES-AR", "EN"}, {"fi", false, "FI", "FI"},       {"ja", false, "JA", "JA"},
      {"it", false, "IT", "IT"},       {"zz", false, "ZZ", "EN"},       {"", false, "", "EN"},
      {"e", false, "E", "EN"},         {"de-AT", true, "DE", "DE"},     {"zh-Hans", true, "ZH", "EN"},
      {"pt-BR", true, "PT", "PT"},     {"fr", true, "FR", "FR"},        {"JA-jp", true, "JA", "JA"},
      {"en", true, "EN", "EN"},        {"x", true, "X", "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + (c.isApple ? " apple" : " google"));
    EXPECT_EQ(rawLanguageCode(c.source, c.isApple), c.raw);
    EXPECT_EQ(chooseLanguage(c.source, c.isApple), c.language);
  }
  // These seven codes pass unchanged; with English they make up the languages the table above ends
  // in.
  for (const char* kept : {"FI", "ES", "DE", "IT", "PT", "FR", "JA"}) EXPECT_EQ(settleLanguage(kept), kept);
  EXPECT_EQ(settleLanguage("EN"), "EN");
  EXPECT_EQ(settleLanguage("fi"), "EN");  // only exact codes count
}

TEST(Metrics, EveryDeviceClassGetsItsWidthCase) {
  struct Case {
    float w, h;
    bool isApple;
    float scaler, scaledtilesize, gridTopMargin;
    assets::AssetClass assetClass;
    float tileheight, grassfieldmargin;
  };
  using AC = assets::AssetClass;
  // The scaler is the width over 768 in most rows, as in 1080 / 768 = 1.40625, but the Apple row
  // of width 750 has a fixed 1. In the general case the tile scales too: 540 / 768 * 68 = 47.8125.
  // The widths with a case of their own use whole tile sizes instead, such as 56 or 94.
  const std::vector<Case> cases = {
      {768, 1024, true, 1, 68, 92, AC::Regular, 96, 10},
      {640, 960, true, 0.8333333f, 56, 148.5f, AC::Phone, 57, 12},
      {640, 1136, false, 0.8333333f, 56, 236, AC::Phone, 57, 12},
      {720, 1280, false, 0.9375f, 56, 280, AC::Phone, 57, 12},
      {750, 1334, true, 1, 68, 253, AC::Regular, 96, 1},
      {800, 1280, false, 1.0416666f, 68, 208, AC::Regular, 96, 10},
      {1080, 1600, false, 1.40625f, 94, 365, AC::FullHd, 132, 0},
      {1080, 1920, true, 1.40625f, 94, 281, AC::FullHd, 132, 0},
      {1080, 1406, false, 1.40625f, 94, 70, AC::FullHd, 132, 0},
      {1200, 1920, false, 1.5625f, 94, 406, AC::FullHd, 132, 0},
      {540, 960, false, 0.703125f, 47.8125f, 177, AC::Regular, 96, 7.03125f},
      {1242, 2208, false, 1.6171875f, 109.96875f, 424, AC::Regular, 96, 16},  // no case of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)) + (c.isApple ? " apple" : ""));
    Metrics m = computeMetrics(c.w, c.h, c.isApple, false);
    // The table holds rounded decimals, such as 0.8333333 for 640 / 768, so an exact comparison
    // would fail.
    EXPECT_NEAR(m.scaler, c.scaler, 1e-4);
    EXPECT_NEAR(m.scaledtilesize, c.scaledtilesize, 1e-4);
    EXPECT_NEAR(m.gridTopMargin, c.gridTopMargin, 1e-4);
    // Right after computing, the kept original and the margin in use must agree; the two may part
    // later.
    EXPECT_EQ(m.originalGridTopMargin, m.gridTopMargin);
    EXPECT_EQ(m.assetClass, c.assetClass);
    // Both flags follow from the asset class, so they can never be true together, and Regular
    // leaves both false.
    EXPECT_EQ(m.useIphoneGraphics, c.assetClass == AC::Phone);
    EXPECT_EQ(m.useFullHdGraphics, c.assetClass == AC::FullHd);
    EXPECT_EQ(m.tileheight, c.tileheight);
    EXPECT_NEAR(m.grassfieldmargin, c.grassfieldmargin, 1e-4);
    EXPECT_FLOAT_EQ(m.halfscaledtilesize, m.scaledtilesize / 2);
    EXPECT_FLOAT_EQ(m.drawingSensitivity1, m.scaledtilesize * 0.4f);
    EXPECT_FLOAT_EQ(m.drawingSensitivity2, m.scaledtilesize * 0.35f);
    EXPECT_EQ(m.bannerAdMargin, 0);
    // A banner needs a tall enough screen: 1280 / 800 = 1.6 fits, while 1406 / 1080 = 1.30 does
    // not.
    EXPECT_EQ(m.bannerAdsFit, c.h / c.w >= 1.37f);
    // The height has its own scale, apart from the width: 1280 / 1024 = 1.25 for a screen of 800
    // by 1280.
    EXPECT_FLOAT_EQ(m.yScaler, c.h / 1024);
  }
  EXPECT_FALSE(computeMetrics(768, 1024, true, false).bannerAdsFit);
  // The editor's margin applies only to the general case.
  EXPECT_EQ(computeMetrics(768, 1024, false, true).gridTopMargin, 108);
  // Width 640 has a case of its own, so the margin stays at the table's 236 with the editor on.
  EXPECT_EQ(computeMetrics(640, 1136, false, true).gridTopMargin, 236);
}

TEST(Metrics, TheBannerRuleKeepsTheWidthCasesMargin) {
  for (bool isApple : {false, true}) {
    Metrics m = computeMetrics(768, 1024, isApple, false);
    // Both margins get values that computeMetrics would not give for this size, so a reset can be
    // told from a value left alone.
    m.gridTopMargin = 500;
    m.bannerAdMargin = 50;
    applyBannerAdMargin(m, isApple);
    // Off Apple the rule brings back 92, the margin of a 768 by 1024 screen, and clears the
    // banner's. On Apple it touches neither.
    EXPECT_EQ(m.gridTopMargin, isApple ? 500 : 92);
    EXPECT_EQ(m.bannerAdMargin, isApple ? 50 : 0);
  }
}

TEST(Metrics, FontSizesFollowTheLanguage) {
  struct Case {
    const char* language;
    FontSizes sizes;
  };
  // Each row fills FontSizes by position, so a change in the order of its fields would shift these
  // numbers without a compile error. The unknown code "XX" must get the same sizes as English, and
  // only Japanese moves the city sign's text.
  const std::vector<Case> cases = {
      {"EN", {18, 34, 44, 58, 32, 0}}, {"FI", {20, 36, 48, 52, 32, 0}}, {"ES", {15, 30, 36, 48, 28, 0}},
      {"DE", {20, 36, 48, 52, 32, 0}}, {"IT", {20, 36, 48, 40, 32, 0}}, {"PT", {15, 30, 40, 48, 28, 0}},
      {"FR", {16, 34, 44, 44, 28, 0}}, {"JA", {28, 40, 48, 68, 26, 2}}, {"XX", {18, 34, 44, 58, 32, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    FontSizes f = fontSizesFor(c.language);
    EXPECT_EQ(f.citySignFontSize, c.sizes.citySignFontSize);
    EXPECT_EQ(f.bigCitySignFontSize, c.sizes.bigCitySignFontSize);
    EXPECT_EQ(f.biggestCitySignFontSize, c.sizes.biggestCitySignFontSize);
    EXPECT_EQ(f.menuTitleFontSize, c.sizes.menuTitleFontSize);
    EXPECT_EQ(f.showHintFontSize, c.sizes.showHintFontSize);
    EXPECT_EQ(f.citySignYOffset, c.sizes.citySignYOffset);
  }
}

TEST(SetTables, LevelsSetsAndIslandsNumberAsTheGameCounts) {
  struct Case {
    int level, set, island, place, placeInSet;
    const char* letters;
  };
  // Ten levels make a set and four sets an island, both counted from 1. Level 270 is in set 269 /
  // 10 + 1 = 27, on island 26 / 4 + 1 = 7, at place 26 % 4 + 1 = 3, and is number 269 % 10 + 1 =
  // 10 of its set. The rows sit on both sides of the borders, as with levels 40 and 41.
  const std::vector<Case> cases = {
      {1, 1, 1, 1, 1, "A"},       {10, 1, 1, 1, 10, "A"},   {11, 2, 1, 2, 1, "B"},
      {40, 4, 1, 4, 10, "D"},     {41, 5, 2, 1, 1, "E"},    {270, 27, 7, 3, 10, "XY"},
      {280, 28, 7, 4, 10, "XZ"},  {281, 29, 8, 1, 1, "FA"}, {361, 37, 10, 1, 1, "FI"},
      {400, 40, 10, 4, 10, "FL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(setOfLevel(c.level), c.set);
    EXPECT_EQ(islandOfSet(c.set), c.island);
    EXPECT_EQ(islandLocation(c.set), c.place);
    EXPECT_EQ(placeInSet(c.level), c.placeInSet);
    // Sets count from 1 but the array from 0, so set 27 reads entry 26.
    EXPECT_EQ(kLevelSetNames[c.set - 1], c.letters);
  }
  EXPECT_EQ(kLevelSetCosts[0], 0);
  // Indexes start at 0, so this is the 29th cost and the next line reads the 40th.
  EXPECT_EQ(kLevelSetCosts[28], 25);
  EXPECT_EQ(kLevelSetCosts[39], 450);
  EXPECT_EQ(kLevelColors[8], "color4");
  EXPECT_EQ(kLevelColors[39], "color5");
}

TEST(BuildFlags, OldAndroidAndVersionSixFollowThePlatformVersion) {
  struct Case {
    const char* version;
    bool old;
    bool versionSix;
  };
  // The line for old versions runs between 4.1 and 4.2. A version without a second number also
  // counts as old, so "10" and "6" do while "13.0" does not. Likewise "6.0.1" sets the version six
  // flag and a bare "6" leaves it off.
  const std::vector<Case> cases = {
      {"4.1.2", true, false}, {"4.4.2", false, false}, {"6.0.1", false, true}, {"10", true, false},
      {"", true, false},      {"2.3.7", true, false},  {"3.2", true, false},   {"4.0.4", true, false},
      {"13.0", false, false}, {"5.1", false, false},   {"6", true, false},     {"4.2.2", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(isOldAndroidVersion(c.version), c.old);
    engine::Settings settings;
    settings.store = engine::Store::Google;
    engine::SystemInfo system;
    system.platformVersion = c.version;
    BuildFlags google = buildFlagsFor(settings, system);
    EXPECT_EQ(google.isOldAndroid, c.old);
    EXPECT_EQ(google.androidMDevice, c.versionSix);
    // Only the store changes here. The same version text must then set neither flag, as both
    // belong to Android.
    settings.store = engine::Store::Apple;
    BuildFlags apple = buildFlagsFor(settings, system);
    EXPECT_FALSE(apple.isOldAndroid);
    EXPECT_FALSE(apple.androidMDevice);
  }
}

TEST(BuildFlags, TheStoreSettingDecidesThePlatformsFlags) {
  // The store is left at its default, which must give the Google flags.
  engine::Settings settings;
  engine::SystemInfo system;
  system.environment = "device";
  BuildFlags google = buildFlagsFor(settings, system);
  EXPECT_FALSE(google.isApple);
  EXPECT_TRUE(google.isGoogleAndroid);
  EXPECT_FALSE(google.isAmazonAndroid);
  EXPECT_TRUE(google.adsAllowed);
  EXPECT_TRUE(google.videoAdsAllowed);
  EXPECT_FALSE(google.isSimulatorRun);
  settings.store = engine::Store::Apple;
  BuildFlags apple = buildFlagsFor(settings, system);
  EXPECT_TRUE(apple.isApple);
  EXPECT_FALSE(apple.isGoogleAndroid);
  EXPECT_FALSE(apple.adsAllowed);
  // The simulator flag comes from the system's environment and not from the store, so changing
  // this one field turns it on.
  system.environment = "simulator";
  EXPECT_TRUE(buildFlagsFor(settings, system).isSimulatorRun);
}

}  // namespace
}  // namespace zembrio::core
