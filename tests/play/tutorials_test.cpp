// The tutorials of levels 1, 21 and 51 as their level start schedules them: each runs to its
// end, and leaving the level midway leaves nothing behind and nothing that fires later.
#include <gtest/gtest.h>

#include "board/level.h"
#include "core/game_screen.h"
#include "play/play.h"
#include "player.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

// Starts a level, waits into its tutorial's schedule and looks at the handles that Tutorials keeps
// for the hand, the crate picture and its close button. A handle that is alive but invisible means
// the object is made and waiting or hidden; one that is not alive means it is gone, and tests must
// not mix up the two.
services::Tutorials& tutorials(Player& p) { return p.ctx().services->tutorials(); }

TEST(Tutorials, TheFirstLevelsHandSlidesFromTheTruckAndFades) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(tutorials(p).tutorialHand.alive());
  EXPECT_FALSE(tutorials(p).tutorialHand->isVisible);
  p.wait(2500 - 1110 + 350);
  auto hand = tutorials(p).tutorialHand;
  ASSERT_TRUE(hand->isVisible);
  const float startX = p.ctx().level->cellCentre(p.state().board.vehicles[0].start).x - p.ctx().S(84);
  p.wait(1800 + 600 + 1300);
  // The hand travels ten scaled tiles from where it started: with a tile width of 68 and a car
  // scale of 0.5 that is 340 units, give or take 1.
  EXPECT_NEAR(hand->x - startX, 10 * p.ctx().gui.tilewidth * p.ctx().gui.carScale, 1);
  EXPECT_FLOAT_EQ(hand->alpha, 0);
}

TEST(Tutorials, TheDropPointHandPressesTheMiddleAndGoes) {
  Player p;
  ASSERT_TRUE(p.startLevel(51));
  p.wait(3000 - 1110 + 200);
  ASSERT_TRUE(tutorials(p).tutorialHand.alive());
  EXPECT_TRUE(tutorials(p).tutorialHand->isVisible);
  p.wait(2600);
  // This hand is removed at its end, whereas the first level's stays alive with alpha 0.
  EXPECT_FALSE(tutorials(p).tutorialHand.alive());
}

TEST(Tutorials, TheCratePictureGreysTheBoardUntilClosed) {
  Player p;
  ASSERT_TRUE(p.startLevel(21));
  p.wait(2000 - 1110 + 500);
  ASSERT_TRUE(tutorials(p).cargoTutorial.alive());
  EXPECT_FLOAT_EQ(p.ctx().screen->background01->desaturation, 1);
  ASSERT_TRUE(p.driver().tap("cargoTutorialClose"));
  EXPECT_FALSE(tutorials(p).cargoTutorial.alive());
  EXPECT_FALSE(tutorials(p).cargoTutorialClose.alive());
  EXPECT_FLOAT_EQ(p.ctx().screen->background01->desaturation, 0);
}

TEST(Tutorials, LeavingMidwayCancelsEveryTutorial) {
  for (int level : {1, 21, 51}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Player p;
    ASSERT_TRUE(p.startLevel(level));
    // Before the start timer (500 ms), and in the middle of the tutorial (about 3.5 s).
    for (long long after : {500LL, 3500LL}) {
      ASSERT_TRUE(p.startLevel(level));
      p.wait(after);
      p.ctx().play->exitToMainMenu(false);
      p.driver().app().runBetweenFrames();
      p.wait(100);
      EXPECT_FALSE(tutorials(p).tutorialHand.alive());
      EXPECT_FALSE(tutorials(p).cargoTutorial.alive());
      // Longer than the start delays used above, so a timer that outlived the level would show
      // itself here.
      p.wait(6000);
      EXPECT_FALSE(tutorials(p).tutorialHand.alive());
      EXPECT_FALSE(tutorials(p).cargoTutorial.alive());
    }
  }
}

TEST(Tutorials, PlayHidesTheHandAndNoTutorialStartsDuringARun) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  p.wait(2500 - 1110 + 500);
  ASSERT_TRUE(p.drawHint(1));
  p.press("playButton");
  ASSERT_EQ(p.state().phase, rules::Phase::Running);
  EXPECT_FALSE(tutorials(p).tutorialHand->isVisible);
  // Asks for a tutorial directly while the run is on; the refusal comes back as false.
  EXPECT_FALSE(p.ctx().services->showTutorial(3));
}

}  // namespace
}  // namespace zembrio::testing
