// The screens follow one another on their events, and the game's state keeps in step.
#include <gtest/gtest.h>

#include "game_run.h"

namespace zembrio {
namespace {

using testing::GameRun;

// Moves the game between title, menu, headquarters and levels by events, taps and direct calls,
// then checks which screen objects exist and what the shared game data says. Each test boots its
// own GameRun and asserts that it started before touching a screen. The view name can change
// before the new screen is built, so tests step or wait on the driver where a check depends on a
// fade or a later frame.
TEST(ScreenFlow, TitleFirstThenTheMenuWithNoLevel) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  EXPECT_EQ(run.data().view, "title");
  ASSERT_NE(run.game().titleScreen(), nullptr);
  EXPECT_EQ(run.game().mainMenu(), nullptr);
  run.data().current.level = 17;
  run.toMainMenu();
  EXPECT_EQ(run.data().view, "mainmenu");
  EXPECT_EQ(run.data().current.level, 0);
  EXPECT_EQ(run.game().titleScreen(), nullptr);
  EXPECT_TRUE(run.screen().cogButton->isVisible);
  EXPECT_FALSE(run.driver->find("titlescreen"));
}

TEST(ScreenFlow, TheSimulatorOpensOnTheMenu) {
  GameRun run({.simulator = true});
  ASSERT_TRUE(run.started()) << run.driver->startError();
  EXPECT_EQ(run.data().view, "mainmenu");
  EXPECT_EQ(run.data().current.level, 0);
  EXPECT_EQ(run.game().titleScreen(), nullptr);
}

TEST(ScreenFlow, HeadquartersOpenAfterTheMenuFadesAndGiveTheCountBack) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  core::GameData& data = run.data();
  for (int level = 1; level <= 3; ++level) data.progress.levelsCompleted[level] = true;
  data.progress.numberOfLevelsCompleted = 3;
  run.game().mainMenu()->group()->dispatchEvent("enterHq", true);
  // The view changes at once; the screen comes after the fade.
  EXPECT_EQ(data.view, "hqscreen");
  EXPECT_EQ(run.game().hqScreen(), nullptr);
  // The completed count is noted on the way in, 3 here, before the headquarters can alter it.
  EXPECT_EQ(data.menu.originalLevelsComplete, 3);
  run.driver->wait(400);
  ASSERT_NE(run.game().hqScreen(), nullptr);
  // The grey cover fades away and the menu takes input again.
  run.driver->wait(400);
  EXPECT_TRUE(data.menu.menuUIActive);
  EXPECT_FALSE(run.game().mainMenu()->mainMenuGrayRect());
  EXPECT_NE(run.game().mainMenu(), nullptr);

  // Whatever the headquarters did to the count, it is the count of completed levels again.
  data.progress.levelsCompleted[4] = true;
  // The wrong count tells a recount from a restore: levels 1 to 4 are now flagged, so counting the
  // flags gives 4, while putting back the number noted on entry would give 3.
  data.progress.numberOfLevelsCompleted = 99;
  run.game().hqScreen()->group()->dispatchEvent("exitHq");
  run.driver->step();
  EXPECT_EQ(run.game().hqScreen(), nullptr);
  EXPECT_EQ(data.view, "mainmenu");
  EXPECT_EQ(data.progress.numberOfLevelsCompleted, 4);
  // The truck drives back in.
  EXPECT_TRUE(data.menu.exitingHq);
  run.driver->wait(400);
  EXPECT_FALSE(data.menu.exitingHq);
}

TEST(ScreenFlow, TheMenusNavigatorAlsoLeavesTheHeadquarters) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toHeadquarters();
  // The event goes to the menu's group, not the headquarters' own, so the menu has to be alive
  // underneath and listening as well.
  run.game().mainMenu()->group()->dispatchEvent("exitHq");
  // Both in one frame: the second finds the headquarters gone.
  run.game().mainMenu()->group()->dispatchEvent("exitHq");
  run.driver->step();
  EXPECT_EQ(run.game().hqScreen(), nullptr);
  EXPECT_EQ(run.data().view, "mainmenu");
}

TEST(ScreenFlow, LeavingTheHeadquartersAtOnceTakesTheGreyCoverAway) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toHeadquarters();
  // The cover must still be up at this point, otherwise finding it gone later would prove nothing
  // about leaving early.
  ASSERT_TRUE(run.game().mainMenu()->mainMenuGrayRect());
  run.game().hqScreen()->group()->dispatchEvent("exitHq");
  run.driver->wait(500);
  EXPECT_EQ(run.data().view, "mainmenu");
  EXPECT_FALSE(run.game().mainMenu()->mainMenuGrayRect());
  EXPECT_TRUE(run.data().menu.menuUIActive);
}

TEST(ScreenFlow, LeavingTheMenuWhileItFadesOpensNoHeadquarters) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  run.game().mainMenu()->group()->dispatchEvent("enterHq");
  EXPECT_TRUE(run.game().goToTitleScreen());
  // The same 400 ms is enough for the headquarters to appear after an undisturbed fade, so an
  // opening still pending from enterHq would show up here.
  run.driver->wait(400);
  EXPECT_EQ(run.game().hqScreen(), nullptr);
  EXPECT_EQ(run.data().view, "title");
}

TEST(ScreenFlow, HeadquartersNeedAMenuAndNoLevel) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  // The game is still on the title, so there is no menu to open from; the second call is refused
  // because a level is running.
  EXPECT_FALSE(run.game().openHqScreen(false));
  run.toLevel(3);
  EXPECT_FALSE(run.game().openHqScreen(false));
}

TEST(ScreenFlow, FromTheHeadquartersTheTitleResetsTheMenuToTheLastCityPlayed) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  core::GameData& data = run.data();
  run.toHeadquarters();
  // Read now, because the menu is left behind by the time the value is compared.
  const float truckStart = run.game().mainMenu()->mainMenuCarOriginalX();
  // Neither value matches what the reset gives, 0 for the set and 1 for the page, so the checks
  // can't pass by chance.
  data.menu.setNumber = 12;
  data.menu.menuPage = 3;
  ASSERT_TRUE(run.game().goToTitleScreen());
  EXPECT_EQ(data.view, "title");
  EXPECT_EQ(data.current.level, 1);
  EXPECT_EQ(data.menu.setNumber, 0);
  EXPECT_EQ(data.menu.menuPage, 1);
  // The truck will drive in from its starting place.
  EXPECT_FLOAT_EQ(data.menu.menuCarPreviousX, truckStart);
  // Changed only once the title is showing: the menu must read the last city and page when it
  // opens, giving 7 and 2 in place of the reset 0 and 1.
  data.progress.latestCity = 7;
  data.progress.latestPage = 2;
  run.driver->step();
  run.toMainMenu();
  EXPECT_EQ(data.menu.setNumber, 7);
  EXPECT_EQ(data.menu.menuPage, 2);
}

TEST(ScreenFlow, FromTheMenuTheTitleRemembersWhereTheTruckStood) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  screens::MainMenu& menu = *run.game().mainMenu();
  menu.mainMenuCar()->x += 37;
  // Copied before the title opens, since the menu reference must not be used after that.
  const float truckAt = menu.mainMenuCar()->x;
  run.data().menu.setNumber = 12;
  ASSERT_TRUE(run.game().goToTitleScreen());
  EXPECT_FLOAT_EQ(run.data().menu.menuCarPreviousX, truckAt);
  // Leaving from the menu keeps the chosen set, unlike leaving from the headquarters, which puts
  // it back to 0.
  EXPECT_EQ(run.data().menu.setNumber, 12);
}

TEST(ScreenFlow, ALevelWindowStartsItsLevelAndTheMenuGoes) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  // The event carries the level number, which becomes current.level.
  run.game().mainMenu()->group()->dispatchEvent("levelSelected", 23);
  run.driver->step();
  EXPECT_EQ(run.game().mainMenu(), nullptr);
  EXPECT_EQ(run.data().current.level, 23);
  EXPECT_TRUE(run.data().current.started);
  // The display object is looked up by name as well, since a null screen pointer alone would not
  // show that its picture has gone.
  EXPECT_FALSE(run.driver->find("mainMenu"));
}

TEST(ScreenFlow, TheExitIconLeavesALevelForTheMenu) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toLevel(8);
  // The exit icon sits in the settings fan, so the fan has to be open before the tap.
  run.openFan();
  ASSERT_TRUE(run.driver->tap("exitIcon"));
  EXPECT_EQ(run.data().view, "mainmenu");
  EXPECT_FALSE(run.data().current.started);
  EXPECT_NE(run.game().mainMenu(), nullptr);
  // The menu opens with the fan closed.
  for (const core::Control* c :
       {&run.screen().exitIcon, &run.screen().musicButton, &run.screen().sfxButton}) {
    EXPECT_FLOAT_EQ((*c)->x, run.screen().hiddenSettingButtonX);
  }
}

}  // namespace
}  // namespace zembrio
