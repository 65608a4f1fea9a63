// Pictures of the menu for a person to judge: written only when ZEMBRIO_MENU_SHOTS names a
// folder (one PNG per page, an open set, each dialog, per device and language).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "menu_fixture.h"

namespace zembrio::screens {
namespace {

TEST(MenuLook, PicturesOfEveryPageSetAndDialog) {
  const char* dir = std::getenv("ZEMBRIO_MENU_SHOTS");
  if (!dir) GTEST_SKIP() << "set ZEMBRIO_MENU_SHOTS to a folder to write the pictures";
  const char* devices = std::getenv("ZEMBRIO_MENU_SHOT_DEVICES");
  const char* langs = std::getenv("ZEMBRIO_MENU_SHOT_LANGS");
  std::vector<std::string> deviceList, langList;
  // Splits at commas and drops empty items, so "ipad,,iphone5" gives two devices. The loop also
  // visits the closing zero, because that is where the last item is pushed. The fallback list is
  // taken only when the variable is unset; one holding nothing but commas gives an empty list, and
  // then no picture is written.
  auto split = [](const char* s, std::vector<std::string>& out, std::vector<std::string> fallback) {
    if (!s) {
      out = std::move(fallback);
      return;
    }
    std::string item;
    for (const char* p = s;; ++p) {
      if (*p == ',' || *p == 0) {
        if (!item.empty()) out.push_back(item);
        item.clear();
        if (*p == 0) break;
      } else {
        item += *p;
      }
    }
  };
  split(devices, deviceList, {"ipad", "iphone5", "fullhd-phone"});
  split(langs, langList, {"fi", "de", "ja"});
  std::filesystem::create_directories(dir);
  for (const std::string& device : deviceList) {
    for (const std::string& lang : langList) {
      testing::MenuGame g(device, lang);
      core::Progress& p = g.data().progress;
      p.money = 57;
      // The state must agree with itself: 27 levels here and 4 from 41 to 44 make the 31 set
      // below. At ten levels a set, they fill sets 1 and 2, seven windows of set 3 and four of set
      // 5.
      for (int level = 1; level <= 27; ++level) p.levelsCompleted[level] = true;
      for (int level = 41; level <= 44; ++level) p.levelsCompleted[level] = true;
      for (int s : {2, 3, 5, 29}) p.levelSetLocked[s] = false;
      p.numberOfLevelsCompleted = 31;
      g.open();
      const std::string prefix = std::string(dir) + "/" + device + "_" + lang + "_";
      std::string error;
      g.d().wait(500);
      g.d().shot(prefix + "page01.png", error);
      for (int page = 2; page <= 10; ++page) {
        g.d().tap("islandIcon" + std::to_string(page));
        g.d().wait(800);
        char name[32];
        // Two digits keep page02 before page10 when the folder is sorted by name.
        std::snprintf(name, sizeof name, "page%02d.png", page);
        g.d().shot(prefix + name, error);
      }
      // The loop ended on page 10, and city3 lies on page 1. Set 3 was unlocked above, so the tap
      // opens it instead of trying to buy it.
      g.d().tap("islandIcon1");
      g.d().wait(800);
      g.d().tap("city3");
      g.d().wait(900);
      g.d().shot(prefix + "set03.png", error);
      g.d().tap("bigCityCloseButton");
      g.d().wait(900);
      g.d().tap("thumbButton");
      g.d().wait(600);
      g.d().shot(prefix + "dialog_rate.png", error);
      g.menu->closeThumbButtonDialog();
      g.menu->showParCountUnlockDialog();
      g.d().wait(100);
      g.d().shot(prefix + "dialog_parmode.png", error);
      EXPECT_TRUE(error.empty()) << error;
    }
  }
}

}  // namespace
}  // namespace zembrio::screens
