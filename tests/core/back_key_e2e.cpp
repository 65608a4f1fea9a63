// The back key on every screen: the first thing that applies acts, and only that.
#include <gtest/gtest.h>

#include <functional>

#include "game_run.h"

namespace zembrio {
namespace {

using testing::GameRun;

engine::Handle<engine::Group> shownGroup(engine::Handle<engine::Group> parent, const char* name) {
  auto g = parent->newGroup();
  g->name = name;
  return g;
}

// One row of the table: setUp brings a fresh game to a state, the loop presses the back key and
// waits, and expect checks the result. The text in what also decides whether the game may ask to
// close.
struct BackKeyCase {
  const char* what;
  std::function<void(GameRun&)> setUp;
  std::function<void(GameRun&)> expect;
};

void expectFan(GameRun& run, bool open) { EXPECT_EQ(run.screen().settingsFanOpen(), open); }

// The menu built anew on the first set's level view, as after a level of that set.
void openSetView(GameRun& run) {
  // The set to show is written before the menu is closed and built again, because the new menu
  // takes its opening view from it. The wait lets the view settle. A failed check here leaves only
  // this helper, so the loop looks for it afterwards.
  run.toMainMenu();
  run.data().progress.latestCity = 1;
  run.game().closeMainMenu();
  run.game().openMainMenu(true);
  run.driver->wait(600);
  ASSERT_TRUE(run.game().mainMenu()->levelTitleGroup()->isVisible);
}

TEST(BackKey, ActsOnWhatTheScreenShows) {
  const BackKeyCase cases[] = {
      {"title: the game asks to close", [](GameRun&) {},
       [](GameRun& run) {
         // Nothing is set up, as a fresh run already stands on the title screen.
         EXPECT_TRUE(run.driver->app().quitRequested());
         EXPECT_EQ(run.data().view, "title");
       }},
      {"menu, fan closed: the fan opens", [](GameRun& run) { run.toMainMenu(); },
       [](GameRun& run) {
         expectFan(run, true);
         EXPECT_EQ(run.data().view, "mainmenu");
       }},
      {"menu, fan open: to the title screen",
       [](GameRun& run) {
         run.toMainMenu();
         // The fan is already open when the key comes, so this press leaves the menu instead of
         // opening the fan.
         run.openFan();
       },
       [](GameRun& run) {
         EXPECT_EQ(run.data().view, "title");
         EXPECT_NE(run.game().titleScreen(), nullptr);
         EXPECT_EQ(run.game().mainMenu(), nullptr);
         EXPECT_FALSE(run.screen().cogButton->isVisible);
       }},
      {"menu, level-set view open: it closes, the fan stays", [](GameRun& run) { openSetView(run); },
       [](GameRun& run) {
         // With the loop's 300 ms this makes 800 ms, enough for the view to slide away before its
         // visibility is read.
         run.driver->wait(500);
         EXPECT_FALSE(run.game().mainMenu()->levelTitleGroup()->isVisible);
         expectFan(run, false);
       }},
      {"menu, level-set view sliding: nothing",
       [](GameRun& run) {
         openSetView(run);
         // Setting the flag by hand holds the menu in its sliding state, so the result does not
         // hang on exact timing.
         run.data().menu.openingLevelSet = true;
       },
       [](GameRun& run) {
         EXPECT_TRUE(run.game().mainMenu()->levelTitleGroup()->isVisible);
         expectFan(run, false);
       }},
      {"menu, rate-and-follow dialog open: it closes, the fan stays",
       [](GameRun& run) {
         run.toMainMenu();
         // The dialog is shown directly, without its opening movement, so the key meets it fully
         // open.
         run.game().mainMenu()->thumbButtonDialog()->isVisible = true;
       },
       [](GameRun& run) {
         EXPECT_FALSE(run.game().mainMenu()->thumbButtonDialog()->isVisible);
         expectFan(run, false);
       }},
      {"menu, rate-and-follow dialog opening: nothing, and it opens",
       [](GameRun& run) {
         run.data().progress.levelsCompleted[1] = true;
         run.toMainMenu();
         // No wait follows the tap, so the key arrives while the dialog is still opening. The
         // check then proves that the key did not stop it.
         ASSERT_TRUE(run.driver->tap("thumbButton"));
       },
       [](GameRun& run) {
         EXPECT_TRUE(run.game().mainMenu()->thumbButtonDialog()->isVisible);
         expectFan(run, false);
       }},
      {"menu, par-mode dialog: nothing",
       [](GameRun& run) {
         // The number of completed levels must be in place before the menu is built, since that is
         // when the dialog appears. The check below makes sure that it did.
         run.data().progress.numberOfLevelsCompleted = 200;
         run.toMainMenu();
         ASSERT_TRUE(run.game().mainMenu()->stepCounterUnlockDialog());
       },
       [](GameRun& run) {
         EXPECT_TRUE(run.game().mainMenu()->stepCounterUnlockDialog());
         expectFan(run, false);
       }},
      {"menu, a level window tapped: nothing, and the level comes",
       [](GameRun& run) {
         openSetView(run);
         // The key falls between the tap and the level's start, and must not hold the level up.
         ASSERT_TRUE(run.driver->tap("levelWindow4"));
       },
       [](GameRun& run) {
         // The longer wait lets the change from menu to level finish.
         run.driver->wait(500);
         EXPECT_TRUE(run.data().current.started);
         EXPECT_EQ(run.data().current.level, 4);
         expectFan(run, false);
       }},
      {"headquarters, credits open: they close, the fan stays",
       [](GameRun& run) {
         run.toHeadquarters();
         // A bare visible group is enough to play the open credits, because the key only has to
         // hide it.
         run.game().hqScreen()->creditsGroup = shownGroup(run.game().hqScreen()->group(), "creditsGroup");
       },
       [](GameRun& run) {
         EXPECT_FALSE(run.game().hqScreen()->creditsGroup->isVisible);
         expectFan(run, false);
       }},
      {"headquarters, fan closed: the fan opens", [](GameRun& run) { run.toHeadquarters(); },
       [](GameRun& run) {
         expectFan(run, true);
         EXPECT_EQ(run.data().view, "hqscreen");
       }},
      {"headquarters, fan open: to the title screen",
       [](GameRun& run) {
         run.toHeadquarters();
         run.openFan();
       },
       [](GameRun& run) {
         EXPECT_EQ(run.data().view, "title");
         // Both screens must be gone: the way leads straight to the title, not through the main
         // menu.
         EXPECT_EQ(run.game().hqScreen(), nullptr);
         EXPECT_EQ(run.game().mainMenu(), nullptr);
       }},
      {"level, fan closed: the fan opens", [](GameRun& run) { run.toLevel(5); },
       [](GameRun& run) {
         expectFan(run, true);
         EXPECT_TRUE(run.data().current.started);
       }},
      {"level, fan open: back to the main menu",
       [](GameRun& run) {
         run.toLevel(5);
         run.openFan();
       },
       [](GameRun& run) {
         EXPECT_EQ(run.data().view, "mainmenu");
         EXPECT_FALSE(run.data().current.started);
         EXPECT_NE(run.game().mainMenu(), nullptr);
         expectFan(run, false);
       }},
      {"level, a run under way: nothing",
       [](GameRun& run) {
         run.toLevel(5);
         // A timer stored under this name is what marks a run as under way. Its empty callback
         // moves nothing, so the level stays as it was.
         run.ctx().timers.store("carMoverTimer", run.ctx().scheduler().performWithDelay(
                                                     200, [](const engine::TimerEvent&) {}, 0));
       },
       [](GameRun& run) {
         expectFan(run, false);
         EXPECT_TRUE(run.data().current.started);
       }},
      {"the exit icon stopped midway by a cancelled slide: the fan opens",
       [](GameRun& run) {
         run.toMainMenu();
         // The icon rests between its two end positions with no slide running, so its place alone
         // must not be taken for a moving fan.
         run.screen().exitIcon->x = run.screen().cogButton->x / 2;
       },
       [](GameRun& run) {
         expectFan(run, true);
         EXPECT_EQ(run.data().view, "mainmenu");
       }},
      {"the fan sliding: nothing",
       [](GameRun& run) {
         run.toMainMenu();
         // The cog is tapped without waiting for the fan, so the key comes during the slide. The
         // fan must still end up open.
         run.tapCog();
       },
       [](GameRun& run) {
         expectFan(run, true);
         EXPECT_EQ(run.data().view, "mainmenu");
       }},
  };
  for (const BackKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own game, so no state carries over from one to the next.
    GameRun run;
    ASSERT_TRUE(run.started()) << run.driver->startError();
    c.setUp(run);
    // A failed ASSERT in a setUp leaves only that function. Going on could follow a null menu or
    // screen, so the whole test ends here, later cases included.
    if (::testing::Test::HasFatalFailure()) return;
    run.driver->key("escape");
    run.driver->wait(300);
    c.expect(run);
    // Only the case whose text begins with "title" may ask to close, so keep that word at its
    // start and out of the start of the others.
    if (std::string(c.what).rfind("title", 0) != 0) {
      EXPECT_FALSE(run.driver->app().quitRequested());
    }
  }
}

TEST(BackKey, AppleDevicesHaveNone) {
  GameRun run({.store = engine::Store::Apple});
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.driver->key("escape");
  // On Google the same press on the title screen asks the game to close.
  EXPECT_FALSE(run.driver->app().quitRequested());
  run.toMainMenu();
  run.driver->key("escape");
  run.driver->wait(300);
  expectFan(run, false);
}

TEST(BackKey, TheBKeyIsTheBackKeyInTheSimulatorOnly) {
  {
    GameRun run({.simulator = true});
    ASSERT_TRUE(run.started()) << run.driver->startError();
    // The simulator opens on the main menu.
    ASSERT_EQ(run.data().view, "mainmenu");
    // Without the simulator flag, the second block's press of the same key must leave the fan
    // closed.
    run.driver->key("b");
    run.driver->wait(300);
    expectFan(run, true);
  }
  {
    GameRun run;
    ASSERT_TRUE(run.started()) << run.driver->startError();
    run.toMainMenu();
    run.driver->key("b");
    run.driver->wait(300);
    expectFan(run, false);
  }
}

TEST(BackKey, AKeyPressAloneDoesNothing) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  // The second argument is true for a press and false for a release. The press is reported as
  // handled, yet the action waits for the release.
  EXPECT_TRUE(run.driver->app().key("escape", true));
  run.driver->wait(300);
  expectFan(run, false);
  // A key the game does not use is reported as not handled, so the system may act on it.
  EXPECT_FALSE(run.driver->app().key("x", false));
}

}  // namespace
}  // namespace zembrio
