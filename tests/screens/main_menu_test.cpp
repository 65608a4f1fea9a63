/*
 * Plays the main menu in a headless game and checks set prices, unlocking, paging, the trip to the
 * headquarters, the level-set view, random input and teardown. A test normally writes progress and
 * menu state into a MenuGame first and then calls open(), since the menu takes its page, locks and
 * looks from that data when it is built. Taps and drags follow, with waits long enough for the
 * animations to end before the result is read. The fixture's listeners turn the menu's events into
 * the counters saves, hqVisits and levels. The numbering is ten levels to a set and four sets to
 * an island page.
 */
#include "screens/main_menu.h"

#include <gtest/gtest.h>

#include <random>

#include "core/set_tables.h"
#include "core/sound_bank.h"
#include "engine/alert.h"
#include "menu_fixture.h"
#include "services/services.h"

namespace zembrio::screens {
namespace {

using testing::MenuGame;

// Counts exact matches in the sound bank's whole list of played sounds. The result is a total and
// not the number since the last call, so a test that expects 2 after two swipes relies on nothing
// earlier having played that key.
int played(MenuGame& g, const std::string& key) {
  int n = 0;
  for (const std::string& s : g.ctx().sounds->played()) n += s == key ? 1 : 0;
  return n;
}

// ---- Set prices and unlocking

TEST(MenuSetPrices, EverySetCostsWhatItsIslandAsks) {
  // Rows are island pages and columns the four sets on each, so page 3, column 2 is set 4 * 2 + 2
  // = 10 and costs 32. Prices do not rise all the way: page 7 ends at 400 and page 8 starts again
  // at 25.
  const std::array<std::array<int, 4>, 10> table = {{{0, 8, 12, 20},
                                                     {22, 24, 25, 28},
                                                     {30, 32, 36, 40},
                                                     {45, 48, 54, 60},
                                                     {62, 70, 75, 80},
                                                     {83, 90, 95, 100},
                                                     {300, 330, 350, 400},
                                                     {25, 32, 38, 45},
                                                     {60, 70, 80, 250},
                                                     {200, 250, 400, 450}}};
  for (int p = 1; p <= 10; ++p)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(MainMenu::levelSetCost(4 * (p - 1) + k), table[p - 1][k - 1]) << p;
  // Sets run from 1 to 40; the numbers just outside on either side cost 0.
  EXPECT_EQ(MainMenu::levelSetCost(0), 0);
  EXPECT_EQ(MainMenu::levelSetCost(41), 0);
}

TEST(MenuUnlock, ExactlyThePriceUnlocksSavesAndLeavesNothing) {
  MenuGame g;
  // Exactly the price of set 2, which catches a comparison that asks for more than the price.
  g.data().progress.money = 8;
  MainMenu& menu = g.open();
  ASSERT_TRUE(g.d().tap("city2"));
  EXPECT_EQ(g.data().progress.money, 0);
  EXPECT_FALSE(g.data().progress.levelSetLocked[2]);
  EXPECT_EQ(g.saves, 1);
  EXPECT_EQ(played(g, "bigsuccesssound"), 1);
  EXPECT_EQ(g.ctx().services->coinCard().moneyCount->text(), " 0");
  EXPECT_EQ(menu.openSetNumber(), 0) << "unlocking does not open the set";
  // The purchase counts at once, as the checks above show, but the lock and the grey look go away
  // by animation, so the city's look is read only after this wait.
  g.d().wait(400);
  EXPECT_FALSE(menu.city(2).lock->isVisible);
  EXPECT_TRUE(menu.city(2).titleText->isVisible);
  EXPECT_EQ(menu.city(2).image->desaturation, 0);
  // The next tap opens it.
  ASSERT_TRUE(g.d().tap("city2"));
  g.d().wait(700);
  EXPECT_EQ(menu.openSetNumber(), 2);
  EXPECT_TRUE(menu.levelTitleGroup()->isVisible);
  EXPECT_EQ(menu.levelTitleGroup()->y, 0);
}

TEST(MenuUnlock, OpeningASetFoldsTheSettingsFanAway) {
  MenuGame g;
  MainMenu& menu = g.open();
  core::GameScreen& screen = *g.ctx().screen;
  ASSERT_TRUE(g.d().tap("cogButton"));
  g.d().wait(500);
  ASSERT_TRUE(screen.settingsFanOpen());
  ASSERT_TRUE(g.d().tap("city1"));
  g.d().wait(700);
  EXPECT_EQ(menu.openSetNumber(), 1);
  EXPECT_FALSE(screen.settingsFanOpen());
  EXPECT_EQ(screen.cogButton->sequence(), "settingsactive");
}

TEST(MenuUnlock, OneCoinTooFewRefusesAndSpendsNothing) {
  MenuGame g;
  // Set 3 costs 12.
  g.data().progress.money = 11;
  MainMenu& menu = g.open();
  ASSERT_TRUE(g.d().tap("city3"));
  EXPECT_EQ(g.data().progress.money, 11);
  EXPECT_TRUE(g.data().progress.levelSetLocked[3]);
  EXPECT_EQ(g.saves, 0);
  EXPECT_EQ(played(g, "rejectsound"), 1);
  // Read straight after the tap, while the lock is still enlarged. The wait below lets it shrink
  // back, which shows that a refusal leaves the lock at its normal size.
  EXPECT_GT(menu.city(3).lock->xScale, 1.5f) << "the lock pulses";
  g.d().wait(400);
  EXPECT_FLOAT_EQ(menu.city(3).lock->xScale, 1);
  EXPECT_TRUE(menu.city(3).lock->isVisible);
  EXPECT_EQ(menu.openSetNumber(), 0);
}

TEST(MenuUnlock, TheFirstSetOfAnIslandWakesItsIcon) {
  MenuGame g;
  g.data().progress.money = 100;
  // The page is set before open() so that cities 5 to 8, the sets of island 2, are on screen to be
  // tapped.
  g.data().menu.menuPage = 2;
  g.open();
  auto icon = g.find<engine::Sprite>("islandIcon2");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sequence(), "islandInactive");
  ASSERT_TRUE(g.d().tap("city5"));
  EXPECT_EQ(icon->sequence(), "islandActive");
  EXPECT_GT(icon->xScale, g.ctx().gui.scaler * 1.4f) << "the icon pops";
  // The first pop has to run out here. Otherwise the scale checked after the second purchase could
  // still be left over from the first one.
  g.d().wait(400);
  ASSERT_TRUE(g.d().tap("city6"));
  EXPECT_EQ(g.data().progress.money, 100 - 22 - 24);
  EXPECT_FLOAT_EQ(icon->xScale, g.ctx().gui.scaler) << "a second set does not pop it again";
}

// ---- Paging

TEST(MenuPaging, SwipingToIslandThreeAndOpeningACity) {
  MenuGame g;
  g.data().progress.levelSetLocked[9] = false;
  MainMenu& menu = g.open();
  // Both swipes run half a screen to the left, a little below the middle. Each moves on by one
  // page, and page 3 puts the map at -(3 - 1) * W.
  const float W = g.ctx().W(), y = g.ctx().H() / 2 + g.ctx().S(20);
  for (int i = 0; i < 2; ++i) {
    g.d().drag({{0.8f * W, y}, {0.3f * W, y}});
    g.d().wait(600);
  }
  EXPECT_EQ(g.data().menu.menuPage, 3);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, -2 * W);
  EXPECT_FALSE(g.data().menu.scrollActive);
  EXPECT_EQ(played(g, "viuhsound"), 2);
  ASSERT_TRUE(g.d().tap("city9"));
  g.d().wait(700);
  EXPECT_EQ(menu.openSetNumber(), 9);
  EXPECT_EQ(g.data().menu.setNumber, 9);
  EXPECT_EQ(menu.levelTitleGroup()->y, 0);
  EXPECT_FLOAT_EQ(menu.mainMenuCar()->x, menu.city(9).image->x) << "the truck drove to the city";
  // While the view is open a swipe moves nothing.
  g.d().drag({{0.8f * W, y}, {0.1f * W, y}});
  g.d().wait(600);
  EXPECT_EQ(g.data().menu.menuPage, 3);
}

// A jump to another island ends the Google game-network button's busy press at once.
TEST(MenuPaging, AJumpToAnotherIslandMakesThePressedNetworkButtonUsableAtOnce) {
  MenuGame g;
  g.open();
  g.ctx().services->showLicenseGroup("showfull");
  services::GameNetwork& network = g.ctx().services->gameNetwork();
  auto trophy = g.ctx().services->coinCard().trophyButton;
  ASSERT_TRUE(g.d().tap("trophyButton"));
  // Makes sure the button really is busy first; without this the checks after the jump would pass
  // even if the press had never registered. No wait stands between the jump and those checks,
  // because the release must not depend on a timer.
  ASSERT_TRUE(network.trophyButtonBusy());
  EXPECT_EQ(trophy->sequence(), "controllerdown");
  ASSERT_TRUE(g.d().tap("islandIcon3"));
  EXPECT_FALSE(network.trophyButtonBusy());
  EXPECT_EQ(trophy->sequence(), "controlleractive");
  EXPECT_FLOAT_EQ(trophy->y, g.ctx().services->coinCard().trophyOriginalY);
}

TEST(MenuPaging, ShortSwipesSnapBackAndLongOnesOnPageOneLeaveForTheHeadquarters) {
  MenuGame g;
  g.open();
  const float W = g.ctx().W(), y = g.ctx().H() / 2 + g.ctx().S(20);
  // A swipe right on page 1 has no page to go to. This one and the 0.4 W one below lie on either
  // side of the distance that sends the truck to the headquarters.
  g.d().drag({{0.3f * W, y}, {0.55f * W, y}});  // 0.25 W to the right on page 1
  g.d().wait(600);
  EXPECT_EQ(g.data().menu.menuPage, 1);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, 0);
  EXPECT_EQ(g.hqVisits, 0);
  g.d().drag({{0.2f * W, y}, {0.6f * W, y}});  // 0.4 W
  EXPECT_EQ(g.hqVisits, 1);
  // Time for the whole hand-over: the menu's fade, then the fixture's answer to
  // mainMenuFadeComplete, which waits 150 ms, fades the cover for 150 ms and has the menu remove
  // it.
  g.d().wait(1000);
  EXPECT_FALSE(g.data().menu.enteringHq);
  EXPECT_FALSE(g.find("menuCities")->isVisible);
  EXPECT_FALSE(g.find("mainMenuGrayRect")) << "the cover is gone once the headquarters shows";
  // Back by an island icon: the map returns on that page and the truck drives in.
  ASSERT_TRUE(g.d().tap("islandIcon4"));
  EXPECT_EQ(g.data().view, "mainmenu");
  g.d().wait(500);
  EXPECT_EQ(g.data().menu.menuPage, 4);
  EXPECT_FALSE(g.data().menu.exitingHq);
  EXPECT_TRUE(g.find("menuCities")->isVisible);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, -3 * W);
}

TEST(MenuPaging, ATouchThatBeganOnTheHomeIconNeverDragsTheMap) {
  MenuGame g;
  g.open();
  ASSERT_TRUE(g.d().tap("city3"));  // refused: the city takes the end of that touch
  auto home = g.find("homeStar");
  engine::App& app = g.d().app();
  // The touch is sent phase by phase instead of through drag(), so that the map's place can be
  // read while the finger is still down and has already moved 150 to the right.
  app.touch(engine::TouchPhase::began, 0, home->x, home->y);
  g.d().step();
  app.touch(engine::TouchPhase::moved, 0, home->x + 150, home->y - 300);
  g.d().step();
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, 0);
  app.touch(engine::TouchPhase::ended, 0, home->x + 150, home->y - 300);
  g.d().wait(500);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, 0);
  EXPECT_EQ(g.hqVisits, 0);
}

TEST(MenuPaging, TheHoverWorldHasItsVehicleAndItsOwnPlace) {
  MenuGame g;
  // Set 30 is on page (30 - 1) / 4 + 1 = 8, and the menu finds that page from the set number
  // alone. Pages up to 7 sit at -(page - 1) * W, but the strip before page 8 takes one more screen
  // width, hence -8 W and not -7 W.
  g.data().menu.setNumber = 30;
  MainMenu& menu = g.open();
  const float W = g.ctx().W();
  EXPECT_EQ(g.data().menu.menuPage, 8);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, -8 * W) << "the transition strip lies between page 7 and 8";
  EXPECT_EQ(menu.mainMenuCar()->sequence(), "pinkright");
  EXPECT_TRUE(g.find("mainMenuHoverboardShadow")->isVisible);
  EXPECT_FALSE(g.find("mainMenuCarShadow")->isVisible);
  // A jump back to page 2 turns it into the red truck, facing left at the page's right-hand spot.
  ASSERT_TRUE(g.d().tap("islandIcon2"));
  g.d().wait(600);
  EXPECT_EQ(menu.mainMenuCar()->sequence(), "redleft");
  EXPECT_TRUE(g.find("mainMenuCarShadow")->isVisible);
  EXPECT_FLOAT_EQ(g.find("menuCities")->x, -W);
}

TEST(MenuPaging, TheHomeIconOnAHoverPageLeavesAsTheRedTruckAndComesBackHovering) {
  MenuGame g;
  g.data().menu.menuPage = 9;
  MainMenu& menu = g.open();
  ASSERT_EQ(menu.mainMenuCar()->sequence(), "pinkright");
  ASSERT_TRUE(g.d().tap("homeStar"));
  // The look changes with the tap itself, before the drive begins, so it is checked without a
  // wait. The page left behind is stored in latestPage at the same moment.
  EXPECT_EQ(menu.mainMenuCar()->sequence(), "redleft");
  EXPECT_EQ(g.data().progress.latestPage, 9);
  EXPECT_EQ(g.hqVisits, 1);
  g.d().tap("homeStar");  // a second tap on the way is ignored
  g.d().wait(1000);
  EXPECT_EQ(g.hqVisits, 1);
  EXPECT_EQ(g.find<engine::Sprite>("menuPageNavigator")->sequence(), "islandSelectorHome");
  // Back to the page it left: the hoverboard drives in from one screen to the left and hovers.
  ASSERT_TRUE(g.d().tap("islandIcon9"));
  EXPECT_EQ(menu.mainMenuCar()->sequence(), "pinkright");
  g.d().wait(400);
  EXPECT_FALSE(g.data().menu.exitingHq);
  // The vehicle's x is measured within the map, so the negated map position is the screen's left
  // edge in the same measure. The vehicle comes to rest 0.3 of its scaled width in from that edge.
  EXPECT_NEAR(menu.mainMenuCar()->x,
              -g.find("menuCities")->x + 0.3f * menu.mainMenuCar()->width * g.ctx().gui.carScale, 0.5f);
  EXPECT_EQ(g.find<engine::Sprite>("menuPageNavigator")->sequence(), "islandSelector");
  const float y0 = menu.mainMenuCar()->y;
  g.d().wait(2400);
  EXPECT_NE(menu.mainMenuCar()->y, y0) << "hovering";
}

TEST(MenuIslandIcons, TheLookFollowsTheIslandsLevels) {
  MenuGame g;
  core::Progress& p = g.data().progress;
  // Each island has 40 levels, and these states sit at the edges of the rules. Page 1 lacks one
  // level and is gold, while page 2 is complete and is diamond even with its sets locked. Page 3
  // has five solved levels but no open set, so it stays inactive; page 4 has an open set and
  // nothing solved, which is enough for active. Pages 9 and 10 use the Futu looks.
  for (int level = 1; level <= 39; ++level) p.levelsCompleted[level] = true;     // page 1: 39
  for (int level = 41; level <= 80; ++level) p.levelsCompleted[level] = true;    // page 2: all, all locked
  for (int level = 81; level <= 85; ++level) p.levelsCompleted[level] = true;    // page 3: 5, all locked
  p.levelSetLocked[13] = false;                                                  // page 4: open, none done
  for (int level = 321; level <= 340; ++level) p.levelsCompleted[level] = true;  // page 9: 20
  p.levelSetLocked[34] = false;
  g.open();
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "islandGold"},   {2, "islandDiamond"},    {3, "islandInactive"},
      {4, "islandActive"}, {9, "islandSilverFutu"}, {10, "islandInactiveFutu"}};
  for (const auto& [page, look] : expected)
    EXPECT_EQ(g.find<engine::Sprite>("islandIcon" + std::to_string(page))->sequence(), look) << page;
}

// ---- The level-set view

TEST(MenuSetView, AWindowsTapStartsItsLevel) {
  MenuGame g;
  g.data().progress.levelSetLocked[27] = false;
  g.data().menu.setNumber = 27;
  // Opens the menu as it comes back from a level, with the view of set 27 already up. Its page is
  // (27 - 1) / 4 + 1 = 7.
  MainMenu& menu = g.open(true);
  EXPECT_EQ(menu.openSetNumber(), 27);
  EXPECT_EQ(g.data().menu.menuPage, 7);
  EXPECT_EQ(g.find("licenseGroup")->alpha, 0) << "the coin card waits behind the open view";
  EXPECT_FALSE(menu.backKeyTaken());
  ASSERT_TRUE(g.d().tap("levelWindow7"));
  EXPECT_TRUE(menu.backKeyTaken()) << "the level is starting";
  EXPECT_TRUE(g.levels.empty()) << "the event follows the window's press and the view's rise";
  g.d().wait(300);
  ASSERT_EQ(g.levels.size(), 1u);
  // Window 7 of set 27 is level (27 - 1) * 10 + 7 = 267. The event carries this overall number,
  // while activeLevelNumber keeps the place within the set.
  EXPECT_EQ(g.levels[0], 267);
  EXPECT_EQ(g.data().menu.activeLevelNumber, 7);
  EXPECT_EQ(g.data().progress.latestCity, 27);
  EXPECT_EQ(g.data().progress.latestPage, 7);
  // Nothing more is taken while the level starts.
  g.d().tap("levelWindow3");
  g.d().wait(300);
  EXPECT_EQ(g.levels.size(), 1u);
}

TEST(MenuSetView, ArrowsReachOnlyUnlockedNeighbours) {
  struct Case {
    int set;
    std::vector<int> unlocked;
    bool left, right;
  };
  // Sets 1 and 40 have no neighbour on one side. For set 4, set 5 is locked and set 6 open: the
  // right arrow stays hidden, as it does not skip over a locked set. Sets 12 and 13 are on
  // different islands, so arrows also cross from one island to the next.
  const std::vector<Case> cases = {
      {1, {2}, false, true}, {40, {39}, true, false}, {4, {3, 6}, true, false}, {12, {11, 13}, true, true}};
  for (const Case& c : cases) {
    // A new game for each case, because sets unlocked for one case would otherwise show arrows in
    // the next.
    MenuGame g;
    for (int s : c.unlocked) g.data().progress.levelSetLocked[s] = false;
    g.data().progress.levelSetLocked[c.set] = false;
    g.data().menu.setNumber = c.set;
    g.open(true);
    EXPECT_EQ(g.find("bigCityLeftButton")->isVisible, c.left) << c.set;
    EXPECT_EQ(g.find("bigCityRightButton")->isVisible, c.right) << c.set;
  }
}

TEST(MenuSetView, StepsAndClosesBackToTheMap) {
  MenuGame g;
  g.data().progress.levelSetLocked[5] = false;
  g.data().progress.levelsCompleted[1] = true;
  g.data().menu.setNumber = 4;
  g.data().progress.levelSetLocked[4] = false;
  MainMenu& menu = g.open(true);
  // Set 5 belongs to island 2, yet the page stays 1: stepping changes the set number and leaves
  // the map behind the view where it was.
  ASSERT_TRUE(g.d().tap("bigCityRightButton"));
  EXPECT_EQ(menu.openSetNumber(), 5);
  EXPECT_EQ(g.data().menu.setNumber, 5);
  EXPECT_EQ(g.data().menu.menuPage, 1) << "stepping keeps the page";
  ASSERT_TRUE(g.d().tap("bigCityCloseButton"));
  g.d().wait(700);
  EXPECT_FALSE(menu.levelTitleGroup()->isVisible);
  EXPECT_EQ(menu.openSetNumber(), 0);
  EXPECT_EQ(menu.menumode(), 0);
  EXPECT_TRUE(g.data().menu.menuUIActive);
  EXPECT_FLOAT_EQ(g.find("menuCities")->alpha, 1);
  EXPECT_TRUE(menu.thumbButton()->isVisible) << "level 1 is solved";
}

// ---- Robustness

TEST(MenuRobustness, TenMinutesOfRandomTapsAndSwipes) {
  MenuGame g;
  g.data().progress.money = 3000;
  for (int level = 1; level <= 120; ++level) g.data().progress.levelsCompleted[level] = level % 3 != 0;
  // A started level makes the fixture destroy the menu between frames and open a new one on that
  // level's set. A reference kept from open() would dangle after that, so the loop goes through
  // g.menu each time.
  g.reopenAfterLevel = true;
  g.open();
  // The fixed seed repeats the same sequence of actions on a given standard library, so a failure
  // can be run again. The distributions may give other values with another library.
  std::mt19937 rng(1234);
  const float W = g.ctx().W(), H = g.ctx().H();
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const std::vector<std::string> names = {"homeStar",
                                          "islandIcon1",
                                          "islandIcon5",
                                          "islandIcon8",
                                          "islandIcon10",
                                          "city1",
                                          "city2",
                                          "city14",
                                          "levelWindow4",
                                          "bigCityLeftButton",
                                          "bigCityRightButton",
                                          "bigCityCloseButton",
                                          "thumbButton",
                                          "rateButton",
                                          "thumbDialogCloseButton"};
  const engine::Millis end = g.d().now() + 10 * 60 * 1000;
  while (g.d().now() < end) {
    // Of ten values, three tap a random point, three drag, three tap a named object and one plays
    // the back key. Results of the taps are not checked, since a named object may be hidden or
    // covered at that moment.
    const int what = std::uniform_int_distribution<int>(0, 9)(rng);
    if (what < 3) {
      const float x = uniform(0, W), y = uniform(0, H);
      // The settings fan's column leads out of the menu through the game's own screen flow,
      // which this fixture stands in for: it is left alone.
      const bool onFan = x < g.ctx().S(110) && y > H - g.ctx().S(510);
      if (!onFan) g.d().tap(x, y);
    } else if (what < 6) {
      const float y = uniform(0.2f * H, 0.8f * H);
      g.d().drag({{uniform(0, W), y}, {uniform(0, W), y + uniform(-40, 40)}});
    } else if (what < 9) {
      g.d().tap(names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(rng)]);
    } else if (g.menu) {
      // The back key as the core uses it.
      g.menu->closeThumbButtonDialog();
      g.menu->closeLevelSelection();
      engine::cancelAlert(g.d().stage().overlay()->child(0).as<engine::Group>());
    }
    // Waits from 0 to 900 ms let the next action land in the middle of a page move, an opening
    // view or a drive as well as after it.
    g.d().wait(std::uniform_int_distribution<int>(0, 900)(rng));
  }
  ASSERT_TRUE(g.menu);
  // Settle: close what is open, leave the headquarters, and the map takes input again.
  g.d().wait(2000);
  // The run may have stopped in any state, so the dialog is closed first, then the set view, and
  // the headquarters is left last. The flags below are read once these animations are over; one
  // still set would mean that the menu had locked itself.
  g.menu->closeThumbButtonDialog();
  g.menu->closeLevelSelection();
  g.d().wait(1000);
  if (g.data().view == "hqscreen") {
    g.d().tap("islandIcon3");
    g.d().wait(1000);
  }
  const core::MenuState& m = g.data().menu;
  EXPECT_EQ(g.data().view, "mainmenu");
  EXPECT_TRUE(m.menuUIActive);
  EXPECT_FALSE(m.scrollActive);
  EXPECT_FALSE(m.enteringHq);
  EXPECT_FALSE(m.exitingHq);
  EXPECT_FALSE(m.openingLevelSet);
  EXPECT_FALSE(m.closingLevelSet);
  EXPECT_FALSE(g.menu->thumbButtonDialog()->isVisible);
  // These two show that the random run did reach the headquarters and did start levels, so the
  // checks above were not passed by a run in which little happened.
  EXPECT_GT(g.hqVisits, 0);
  EXPECT_FALSE(g.levels.empty());
  for (int level : g.levels) EXPECT_TRUE(level >= 1 && level <= 400) << level;
}

TEST(MenuTeardown, LeavesNothingBehindEvenHalfwayToTheHeadquarters) {
  MenuGame g;
  // The coin card is made before the counts are taken, so that its objects and tasks belong to the
  // starting state and are not mistaken for something the menu left.
  g.ctx().services->createLicenseGroup();
  // The start-up's one-shots (the video network's start among them) run out first.
  g.d().wait(services::RewardedVideo::kInitAdsDelay + services::RewardedVideo::kSecondInit);
  engine::Group& root = g.d().stage().rootGroup();
  const int children = root.numChildren();
  const std::size_t tasks = g.ctx().scheduler().activeCount();
  g.data().progress.levelsCompleted[1] = true;
  g.data().progress.parCountAlreadyShown = false;
  g.data().progress.numberOfLevelsCompleted = 200;  // the par-count dialog shows too
  g.open();
  EXPECT_TRUE(g.menu->stepCounterUnlockDialog());
  EXPECT_TRUE(g.menu->backKeyTaken()) << "the par-mode notice holds the back key";
  EXPECT_GT(root.numChildren(), children);
  EXPECT_TRUE(g.ctx().screen->backgroundGroup->hasTouchListeners());
  // Called directly, without the enterHq event. After 100 ms the fade is still under way, with the
  // cover on the stage and its timers and transitions running, which is the hardest moment to take
  // the menu down.
  g.menu->fadeMenuToHq(false);
  g.d().wait(100);
  ASSERT_TRUE(g.menu->mainMenuGrayRect());
  g.menu->removeNavigator();
  g.menu->removeMenuAssets();
  g.menu.reset();
  g.d().step();
  EXPECT_EQ(root.numChildren(), children);
  EXPECT_EQ(g.ctx().screen->topFaderGroup->numChildren(), 0);
  EXPECT_FALSE(g.ctx().screen->backgroundGroup->hasTouchListeners());
  EXPECT_FALSE(g.data().menu.enteringHq);
  // Equality, not an upper limit: a task left running would fail here, and so would a teardown
  // that cancelled a task belonging to someone else.
  EXPECT_EQ(g.ctx().scheduler().activeCount(), tasks);
  EXPECT_FALSE(g.ctx().timers.get("smallDelayINBlackRectRemoval").active());
}

}  // namespace
}  // namespace zembrio::screens
