// The result box's scene: the set's trees, and the truck's shadow riding with the truck.
#include "services/result_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/game_screen.h"
#include "play/play.h"
#include "player.h"

namespace zembrio::testing {
namespace {

TEST(ResultBox, TheSetsTreesStandOnTheSceneAndTheShadowRidesWithTheTruck) {
  // Every set's trees stay on the scene's grass, clear of the bank; the hover world's are its own.
  for (int set = 1; set <= 40; ++set) {
    const services::ResultTrees t = services::resultTrees(set);
    SCOPED_TRACE(set);
    for (float x : {t.xA, t.xB, t.xC}) EXPECT_LE(std::fabs(x), 175.f);
    EXPECT_GE(std::fabs(t.xC), 90.f) << "beside the bank, not on it";
    EXPECT_LT(t.xA, 0.f);
    EXPECT_GT(t.xB, 0.f);
    const std::set<std::string> hoverKinds{"tree13", "tree14", "tree15", "tree16"};
    for (const char* kind : {t.a, t.b, t.c}) EXPECT_EQ(hoverKinds.count(kind) == 1, set >= 29) << kind;
  }
  Player p;
  ASSERT_TRUE(p.startLevel(2));
  ASSERT_TRUE(p.drawHint(2));
  ASSERT_TRUE(p.playFast());
  p.wait(6000);
  services::ResultBox& box = p.ctx().play->resultBox();
  auto group = box.group();
  auto car = group->find<engine::Sprite>("resultCar");
  auto shadow = group->find<engine::Sprite>("carshadow");
  auto panel = group->find<engine::Image>("resultbox");
  ASSERT_TRUE(car && shadow && panel);
  EXPECT_NEAR(shadow->x, car->x, 1e-3);
  EXPECT_NEAR(shadow->y, car->y, 1e-3);
  EXPECT_GT(car->x, panel->x) << "the truck has driven to the bank";
  const services::ResultTrees t = services::resultTrees(1);
  EXPECT_NEAR(group->find<engine::Sprite>("tree1")->x, panel->x + p.ctx().S(t.xA), 1e-3);
  EXPECT_EQ(group->find<engine::Sprite>("tree3")->sequence(), t.c);
  // In drawing order the front trees come after the truck, the back one before the bank.
  EXPECT_GT(group->indexOf(group->find<engine::Sprite>("tree1").get()), group->indexOf(car.get()));
  EXPECT_LT(group->indexOf(group->find<engine::Sprite>("tree3").get()),
            group->indexOf(group->find<engine::Image>("bank").get()));
}

TEST(ResultBox, TheFlagPoleLandsForARunAtParInParModeOnly) {
  for (bool parMode : {true, false}) {
    SCOPED_TRACE(parMode ? "par mode" : "no par mode");
    Player p;
    core::Progress& progress = p.ctx().data.progress;
    progress.parCountAvailable = progress.parCountEnabled = parMode;
    ASSERT_TRUE(p.startLevel(2));
    ASSERT_TRUE(p.drawHint(2));  // a hint is drawn at par
    ASSERT_TRUE(p.playFast());
    auto pole = p.ctx().screen->hud.flagPole;
    p.wait(2700);
    EXPECT_FALSE(pole->isVisible) << "not before the truck sets off";
    p.wait(800);
    EXPECT_EQ(pole->isVisible, parMode);
    if (parMode) {
      EXPECT_NEAR(pole->y, p.ctx().H() / 2 - p.ctx().S(214), 1e-3);
    }
  }
}

// A replay's truck now and then pops a wheelie on its way past the bank, and always comes down.
TEST(ResultBox, AReplaysTruckSometimesPopsAWheelieAndAlwaysLandsLevel) {
  Player p;
  ASSERT_TRUE(p.startLevel(2));
  ASSERT_TRUE(p.drawHint(2));
  ASSERT_TRUE(p.playFast());
  services::ResultBox& box = p.ctx().play->resultBox();
  auto car = box.group()->find<engine::Sprite>("resultCar");
  const float homeY = car->y;
  int wheelies = 0;
  for (int replay = 0; replay < 8; ++replay) {
    p.wait(6000);
    ASSERT_TRUE(p.driver().tap("resultRetryButton"));
    p.wait(700);
    ASSERT_TRUE(p.playFast());
    EXPECT_FLOAT_EQ(car->rotation, 0);
    float lowest = 0;
    for (int t = 0; t < 5000; t += 50) {
      p.wait(50);
      lowest = std::min(lowest, car->rotation);
    }
    wheelies += lowest < -20 ? 1 : 0;
    EXPECT_NEAR(car->rotation, 0, 1e-3);
    EXPECT_NEAR(car->y, homeY, 1e-3);
  }
  EXPECT_GT(wheelies, 0);
  EXPECT_LT(wheelies, 8);
}

// Coins fall into the bank through its outline: the drop group is masked over the bank while they
// fall, they stay opaque (the mask hides them, not a fade), and the mask is gone with the last one.
TEST(ResultBox, CoinsFallIntoTheBankBehindItsMask) {
  Player p;
  ASSERT_TRUE(p.startLevel(2));
  ASSERT_TRUE(p.drawHint(2));
  ASSERT_TRUE(p.playFast());
  // The box is built with the first win; the coins fall some seconds after it shows.
  ASSERT_TRUE(p.waitForResult());
  for (int t = 0; t < 3000 && !p.ctx().play->resultBox().group(); t += 20) p.wait(20);
  auto drop = p.ctx().stage().rootGroup().find<engine::Group>("resultCoinDropGroup");
  ASSERT_TRUE(drop);
  ASSERT_TRUE(p.ctx().play->resultBox().group());
  auto bank = p.ctx().play->resultBox().group()->find<engine::Image>("bank");
  ASSERT_TRUE(bank);
  const float s = p.ctx().gui.scaler;
  int maskedFrames = 0, coinsSeenFalling = 0;
  for (int t = 0; t < 9000; t += 20) {
    p.wait(20);
    if (!drop->mask()) continue;
    ++maskedFrames;
    const engine::Bounds m = drop->maskPlacement(drop->worldTransform()).bounds();
    EXPECT_NEAR((m.xMin + m.xMax) / 2, bank->x, 0.5f);
    EXPECT_NEAR((m.yMin + m.yMax) / 2, bank->y - 66 * s, 0.5f);
    EXPECT_NEAR(m.xMax - m.xMin, 68 * s, 0.5f);
    for (int i = 0; i < drop->numChildren(); ++i) {
      auto coin = drop->child(i);
      if (!coin || !coin->isVisible) continue;
      ++coinsSeenFalling;
      EXPECT_FLOAT_EQ(coin->alpha, 1.f);
    }
  }
  EXPECT_GT(maskedFrames, 0) << "the coins fell without the bank's mask";
  EXPECT_GT(coinsSeenFalling, 0);
  EXPECT_FALSE(drop->mask()) << "the mask stays after the last coin";
  EXPECT_GT(p.ctx().data.progress.money, 0);
}

}  // namespace
}  // namespace zembrio::testing
