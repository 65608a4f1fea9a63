/*
 * Checks how a device's model and pixel size become the canvas the game lays itself out on, and
 * when double-size images are used there. Tables of devices go through displayConfigFor, whose
 * result is then given to useAt2xImages together with the real pixels. The named presets are
 * checked by lookup, and the default one is followed through to its canvas.
 */
#include "engine/device_config.h"

#include <gtest/gtest.h>

namespace zembrio::engine {
namespace {

TEST(DisplayConfig, DeviceClassesInTheirOrder) {
  struct Case {
    const char* model;
    int pixelWidth, pixelHeight;
    int contentWidth, contentHeight;
    bool at2x;
  };
  // The iPad rows share one canvas whatever their pixels. On Android the shape decides: 1440x2560
  // is halved to 720x1280, while 1080x1920 keeps its own size.
  const Case cases[] = {
      {"iPad", 768, 1024, 768, 1024, true},
      {"iPad", 1536, 2048, 768, 1024, true},
      {"iPad Air", 1668, 2388, 768, 1024, true},
      {"iPhone", 640, 1136, 640, 1136, false},
      {"iPhone", 750, 1334, 750, 1334, false},
      {"iPhone", 640, 960, 640, 960, true},
      {"iPhone", 320, 480, 320, 480, false},
      {"iPod touch", 640, 1136, 640, 1136, false},
      {"Android", 1600, 2560, 800, 1280, true},
      {"Android", 1600, 2302, 800, 1151, true},
      {"Android", 1440, 2560, 720, 1280, true},
      {"Android", 1080, 1920, 1080, 1920, true},
      {"Android", 1200, 1600, 1200, 1600, true},
      {"Android", 800, 1000, 800, 1000, true},
      // Not tall enough for the tablet rows: its own size, even at 1600 wide.
      {"Android", 1600, 2000, 1600, 2000, true},
      {"Android", 2560, 1600, 2560, 1600, true},
  };
  for (const Case& c : cases) {
    DisplayConfig config = displayConfigFor(c.model, c.pixelWidth, c.pixelHeight);
    EXPECT_EQ(config.contentWidth, c.contentWidth) << c.model << " " << c.pixelWidth << "x" << c.pixelHeight;
    EXPECT_EQ(config.contentHeight, c.contentHeight) << c.model << " " << c.pixelWidth << "x" << c.pixelHeight;
    EXPECT_EQ(config.allowAt2x, c.at2x) << c.model << " " << c.pixelWidth << "x" << c.pixelHeight;
    EXPECT_EQ(config.framesPerSecond, 60);
  }
}

TEST(DisplayConfig, At2xImagesOnlyAtDoubleScaleOnClassesThatAllowThem) {
  EXPECT_TRUE(useAt2xImages(displayConfigFor("iPad", 1536, 2048), 1536, 2048));
  EXPECT_FALSE(useAt2xImages(displayConfigFor("iPad", 768, 1024), 768, 1024));
  // One pixel short: 2559 / 1280 is just under 2, so the height alone is enough to refuse.
  EXPECT_FALSE(useAt2xImages(displayConfigFor("Android", 1600, 2560), 1600, 2560 - 1));
  EXPECT_TRUE(useAt2xImages(displayConfigFor("Android", 1600, 2560), 1600, 2560));
  // The scale is exactly 2 here, but the third field forbids the large images.
  EXPECT_FALSE(useAt2xImages(DisplayConfig{768, 1024, false, 60}, 1536, 2048));
  EXPECT_EQ(at2xName("images/zembrio_logo_06.png"), "images/zembrio_logo_06@2x.png");
  // The dot belongs to the folder, not to an extension, so the suffix goes at the very end.
  EXPECT_EQ(at2xName("copter.v2/shadow"), "copter.v2/shadow@2x");
}

TEST(DisplayConfig, EveryPresetIsFoundByNameAndTheDefaultIsTheTablet) {
  for (const DevicePreset& preset : devicePresets()) {
    // Comparing addresses also catches two presets with the same name, since a lookup can return
    // only one of them.
    EXPECT_EQ(findDevicePreset(preset.name), &preset);
    EXPECT_GT(preset.pixelWidth, 0);
  }
  const DevicePreset* tablet = findDevicePreset(kDefaultDevice);
  ASSERT_NE(tablet, nullptr);
  DisplayConfig config = displayConfigFor(tablet->model, tablet->pixelWidth, tablet->pixelHeight);
  EXPECT_EQ(config.contentWidth, 768);
  EXPECT_EQ(config.contentHeight, 1024);
  EXPECT_EQ(findDevicePreset("nokia"), nullptr);
}

}  // namespace
}  // namespace zembrio::engine
