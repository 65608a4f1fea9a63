// What the level's teardown takes away of the services around a level.
#include <gtest/gtest.h>

#include "board/level.h"
#include "player.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

TEST(LevelTeardown, LeavingDuringAVideosBlackFadeTakesTheBlackAwayAndShowsNoVideo) {
  Player p;
  ASSERT_TRUE(p.startLevel(2));
  p.wait(1200);  // the video network has one ready by now
  services::RewardedVideo& video = p.ctx().services->rewardedVideo();
  int rewards = 0;
  ASSERT_TRUE(video.showVideo([&] { ++rewards; }));
  p.wait(200);
  ASSERT_TRUE(video.blackFaderRect());
  p.ctx().level->clearLevel();
  EXPECT_FALSE(video.blackFaderRect());
  EXPECT_FALSE(p.driver().find("blackFaderRect"));
  p.wait(3000);
  EXPECT_FALSE(p.driver().app().videoNetwork().showing());
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace zembrio::testing
