// The result box's scene: the set's trees, and the truck's shadow riding with the truck.
#include "services/result_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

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

}  // namespace
}  // namespace zembrio::testing
