// The menu's timed sequences and its two dialogs.
#include <gtest/gtest.h>

#include "core/sound_bank.h"
#include "engine/url_opener.h"
#include "menu_fixture.h"
#include "rules/level_tables.h"

namespace zembrio::screens {
namespace {

using testing::MenuGame;

// Counts over the whole life of the game, so the numbers expected later in a test include the
// earlier sounds.
int played(MenuGame& g, const std::string& key) {
  int n = 0;
  for (const std::string& s : g.ctx().sounds->played()) n += s == key ? 1 : 0;
  return n;
}

// Follows the timed sequence after a set's completion: the city is lit with its sound by 850 ms,
// and by 1850 ms the truck has left the page and the headquarters has been entered once, as a
// reward visit. The menu takes no input when it starts.
TEST(MenuSetComplete, TheCityLightsUpAndTheTruckLeavesForItsReward) {
  MenuGame g;
  core::GameData& data = g.data();
  // A set is ten levels, so set 2 covers levels 11 to 20.
  for (int level = 11; level <= 20; ++level) data.progress.levelsCompleted[level] = true;
  data.progress.levelSetLocked[2] = false;
  data.menu.setNumber = 2;
  data.current.level = 20;  // back from the set's tenth level, completed for the first time
  bool reward = false;
  MainMenu& menu = g.open();
  menu.group()->addEventListener("enterHq", [&](const engine::Event& e) {
    reward = std::any_cast<bool>(e.data);
    return false;  // the fixture's stand-in flow hears it too
  });
  EXPECT_EQ(menu.city(2).image->sequence(), "color2") << "held unlit";
  EXPECT_FALSE(data.menu.menuUIActive);
  g.d().wait(850);
  EXPECT_EQ(menu.city(2).image->sequence(), "color2on");
  EXPECT_EQ(played(g, "smallsuccesssound"), 1);
  EXPECT_EQ(g.hqVisits, 0);
  g.d().wait(1000);
  EXPECT_EQ(g.hqVisits, 1);
  EXPECT_TRUE(reward);
  EXPECT_EQ(menu.mainMenuCar()->sequence(), "redleft");
  EXPECT_LT(menu.mainMenuCar()->x, 0) << "gone beyond page 1's left edge";
}

TEST(MenuCities, ParFlagsShowOnlyOnPerfectSetsInParMode) {
  MenuGame g;
  core::Progress& p = g.data().progress;
  for (int level = 1; level <= 30; ++level) {
    p.levelsCompleted[level] = true;
    p.levelRecord[level] = rules::levelPar(level);
  }
  p.levelRecord[15] = rules::levelPar(15) + 1;  // set 2: one record above par
  // Zero is below every par, so a plain comparison would pass this level as perfect. It has to be
  // treated as a missing record.
  p.levelRecord[25] = 0;                        // set 3: a solved level without a record
  p.parCountAvailable = true;
  p.parCountEnabled = false;
  p.parCountAlreadyShown = true;
  MainMenu& menu = g.open();
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(menu.city(s).flag->isVisible) << s;
  EXPECT_EQ(menu.city(2).image->sequence(), "color2on") << "complete sets are lit all the same";
  p.parCountEnabled = true;
  // Par mode was switched on while the menu is open; this call brings the flags up to date without
  // building the menu again.
  menu.refreshCitySelection();
  EXPECT_TRUE(menu.city(1).flag->isVisible);
  EXPECT_FALSE(menu.city(2).flag->isVisible);
  EXPECT_FALSE(menu.city(3).flag->isVisible);
}

TEST(MenuCities, RestoredProgressRefreshesLightsCitiesAndIcons) {
  MenuGame g;
  MainMenu& menu = g.open();
  EXPECT_FALSE(menu.city(1).lights[3]->isVisible);
  core::PerLevel<bool> restored{};
  for (int level = 1; level <= 10; ++level) restored[level] = true;
  // Level 43 is the third of set 5, which covers 41 to 50, so it lights the same lights[3] in city
  // 5 that level 3 lights in city 1.
  restored[43] = true;
  // Changing the progress alone does not touch the open menu; updateStatus has to carry the
  // unlocking over to the city's lock.
  g.data().progress.levelSetLocked[5] = false;
  menu.updateStatus(1, 10, restored);
  EXPECT_TRUE(menu.city(1).lights[3]->isVisible);
  EXPECT_TRUE(menu.city(5).lights[3]->isVisible);
  EXPECT_EQ(menu.city(1).image->sequence(), "color1on");
  EXPECT_FALSE(menu.city(5).lock->isVisible);
  EXPECT_EQ(g.find<engine::Sprite>("islandIcon2")->sequence(), "islandActive");
}

TEST(MenuDialogs, RateAndFollowOpensOnceClosesByBackAndLeadsOut) {
  MenuGame g;
  g.data().progress.levelsCompleted[1] = true;
  MainMenu& menu = g.open();
  ASSERT_TRUE(menu.thumbButton()->isVisible);
  g.d().tap("thumbButton");
  g.d().tap("thumbButton");  // a second press while it opens
  g.d().wait(400);
  EXPECT_TRUE(menu.thumbButtonDialog()->isVisible);
  // The sound was played once for two taps, so the second press was ignored while the dialog
  // opened.
  EXPECT_EQ(played(g, "switchsound"), 1);
  EXPECT_FALSE(g.data().menu.menuUIActive) << "the map takes nothing while it shows";
  const float W = g.ctx().W(), y = g.ctx().H() / 2;
  // A drag this long to the left would otherwise turn the page, so staying on page 1 shows that
  // the dialog holds the map.
  g.d().drag({{0.8f * W, y}, {0.1f * W, y}});
  g.d().wait(600);
  EXPECT_EQ(g.data().menu.menuPage, 1);
  menu.closeThumbButtonDialog();
  EXPECT_FALSE(menu.thumbButtonDialog()->isVisible);
  // Two in total: one click for opening and one for closing.
  EXPECT_EQ(played(g, "switchsound"), 2);
  EXPECT_TRUE(g.data().menu.menuUIActive);
  EXPECT_EQ(menu.thumbButton()->sequence(), "thumbactive");

  // Facebook: the maker's page, once, after the button's press.
  auto& opener = static_cast<engine::RecordingUrlOpener&>(g.d().app().urlOpener());
  g.d().tap("thumbButton");
  g.d().wait(400);
  g.d().tap("facebookButton");
  g.d().tap("facebookButton");
  // The page opens when the button's press animation has ended, so nothing may be recorded yet.
  // The double tap must still lead to a single page, and the dialog closes by itself.
  EXPECT_TRUE(opener.opened.empty());
  g.d().wait(500);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_NE(opener.opened[0].find("facebook"), std::string::npos);
  EXPECT_FALSE(menu.thumbButtonDialog()->isVisible);

  // Rate: the rating is remembered and the store's prompt comes up.
  g.d().tap("thumbButton");
  g.d().wait(400);
  g.d().tap("rateButton");
  g.d().wait(500);
  EXPECT_TRUE(g.data().progress.ratingAsked);
  EXPECT_GT(g.d().stage().overlayGroup().numChildren(), 0) << "the rate prompt";
}

TEST(MenuDialogs, ParModeNoticeComesOnceAndSwallowsTouches) {
  MenuGame g;
  // The notice depends on the number of solved levels, which is set before the menu opens because
  // opening it makes the decision and records both flags.
  g.data().progress.numberOfLevelsCompleted = 200;
  MainMenu& menu = g.open();
  ASSERT_TRUE(menu.stepCounterUnlockDialog());
  EXPECT_TRUE(g.data().progress.parCountAvailable);
  EXPECT_TRUE(g.data().progress.parCountAlreadyShown);
  // With money in hand, the city staying locked points to the backdrop having swallowed the tap.
  g.data().progress.money = 100;
  g.d().tap("city2");  // under the backdrop
  EXPECT_TRUE(g.data().progress.levelSetLocked[2]);
  g.d().tap("parCountOkButton");
  g.d().tap("parCountOkButton");
  g.d().wait(400);
  EXPECT_FALSE(menu.stepCounterUnlockDialog());
  EXPECT_EQ(played(g, "switchsound"), 2);
  // The next menu does not show it again.
  g.menu.reset();
  // The progress outlives the menu, so the flag stored by the first one keeps the notice away in
  // the second, although the number of solved levels is unchanged.
  MainMenu& again = g.open();
  EXPECT_FALSE(again.stepCounterUnlockDialog());
}

}  // namespace
}  // namespace zembrio::screens
