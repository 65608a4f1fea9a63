// Pictures of play for looking at (set ZEMBRIO_PLAY_SHOTS to a folder): a route half drawn
// with the ghost preview, a run in motion, a crash, the failure highlight, the result box, a
// crate going into its house and the hoverboard dipping on a button.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/level.h"
#include "core/level_data.h"
#include "player.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

TEST(PlayLook, Pictures) {
  const char* dir = std::getenv("ZEMBRIO_PLAY_SHOTS");
  if (dir == nullptr) GTEST_SKIP() << "set ZEMBRIO_PLAY_SHOTS to take the pictures";
  const std::string out(dir);
  Player p;
  std::string error;
  const int level = 12;
  ASSERT_TRUE(p.startLevel(level));
  const rules::HintRecord* hint = p.ctx().levelData->hint(level);
  ASSERT_NE(hint, nullptr);
  std::vector<int> first{hint->hintCarId[0]};
  first.insert(first.end(), hint->linesCar[0].begin(), hint->linesCar[0].end());
  p.drag(first);
  std::vector<int> second{hint->hintCarId[1]};
  second.insert(second.end(), hint->linesCar[1].begin(),
                hint->linesCar[1].begin() + hint->linesCar[1].size() / 2);
  p.drag(second);
  p.wait(200);
  EXPECT_TRUE(p.driver().shot(out + "/1-half-drawn.png", error)) << error;
  p.drag({second.back(), second.back()});
  p.drag({hint->hintCarId[1]});
  p.ctx().level->clearLevel();
  ASSERT_TRUE(p.startLevel(level));
  ASSERT_TRUE(p.drawHint(level));
  p.press("playButton");
  p.wait(900);
  EXPECT_TRUE(p.driver().shot(out + "/2-run.png", error)) << error;
  ASSERT_TRUE(p.waitForResult());
  p.wait(2700);
  EXPECT_TRUE(p.driver().shot(out + "/5-result-coins.png", error)) << error;
  p.wait(2500);
  EXPECT_TRUE(p.driver().shot(out + "/6-result.png", error)) << error;
  EXPECT_EQ(p.ctx().services->coinCard().moneyCount->text(),
            " " + std::to_string(p.ctx().data.progress.money));
  // Half of a route: the run fails with crates left, and the board greys but for them.
  ASSERT_TRUE(p.startLevel(13));
  const rules::HintRecord* h13 = p.ctx().levelData->hint(13);
  std::vector<int> half{h13->hintCarId[0]};
  half.insert(half.end(), h13->linesCar[0].begin(), h13->linesCar[0].begin() + h13->linesCar[0].size() / 2);
  p.drag(half);
  p.press("playButton");
  ASSERT_TRUE(p.waitForResult());
  p.wait(1000);
  EXPECT_TRUE(p.driver().shot(out + "/4-failure.png", error)) << error;
  // The first truck of level 12 sent into the second, which stands still: the crash.
  ASSERT_TRUE(p.startLevel(level));
  const rules::Board& b = p.state().board;
  const std::vector<int> into = roadPath(b, 0, b.vehicles[0].start, b.vehicles[1].start);
  ASSERT_GE(into.size(), 3u);
  p.drag(into);
  p.press("playButton");
  for (int i = 0; i < 200 && p.state().run.failReason == rules::FailReason::None; ++i) p.wait(20);
  p.wait(150);
  EXPECT_TRUE(p.driver().shot(out + "/3-crash.png", error)) << error;
  // Level 1's crate half-way into its house, cut by the house's outline.
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(p.drawHint(1));
  ASSERT_TRUE(p.press("playButton"));
  int masked = 0;
  for (int f = 0; f < 600 && masked < 3; ++f) {
    p.driver().step();
    auto group = p.driver().find("animCargoGroup1");
    auto crate = p.driver().find("animCargo1");
    if (group && group->mask() && crate && crate->parent() == group.get()) ++masked;
  }
  EXPECT_EQ(masked, 3);
  EXPECT_TRUE(p.driver().shot(out + "/7-crate-into-house.png", error)) << error;
  // The hoverboard sunk onto a button it is leaving.
  const HoverPress hover = drawHoverPress(p);
  ASSERT_NE(hover.level, 0);
  ASSERT_TRUE(p.press("playButton"));
  p.wait(hover.tick * p.ctx().data.current.carVelocity + 130);
  EXPECT_TRUE(p.driver().shot(out + "/8-hoverboard-on-button.png", error)) << error;
}

}  // namespace
}  // namespace zembrio::testing
