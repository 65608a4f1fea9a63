// The game screen's objects stand where the layout puts them, on every kind of screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound_bank.h"
#include "game_run.h"

namespace zembrio {
namespace {

using testing::GameRun;

class GameScreenLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(GameScreenLayout, ControlsStandAtTheirPlaces) {
  GameRun run({.device = GetParam()});
  ASSERT_TRUE(run.started()) << run.driver->startError();
  core::GameScreen& s = run.screen();
  const float W = run.ctx().W(), H = run.ctx().H();
  auto S = [&](float u) { return run.S(u); };

  EXPECT_FLOAT_EQ(s.playButton->x, W / 2);
  EXPECT_FLOAT_EQ(s.playButton->y, H - S(72));
  EXPECT_FLOAT_EQ(s.stopButton->x, W / 2 - S(128));
  EXPECT_FLOAT_EQ(s.ffButton->x, W / 2 + S(128));
  EXPECT_FLOAT_EQ(s.stopButton->y, s.playButton->y);
  EXPECT_FLOAT_EQ(s.ffButton->y, s.playButton->y);
  // Retry waits below the screen and knows the play button's place.
  EXPECT_FLOAT_EQ(s.retryButton->y, H + S(200));
  EXPECT_FLOAT_EQ(s.retryButton.originalY, H + S(200));
  EXPECT_FLOAT_EQ(s.retryButton.visibleX, s.playButton->x);
  EXPECT_FLOAT_EQ(s.retryButton.visibleY, s.playButton->y);
  const engine::Bounds help = s.helpButton->contentBounds();
  EXPECT_NEAR(help.xMax, W - S(4), 0.01);
  EXPECT_NEAR(help.yMax, H - S(4), 0.01);
  EXPECT_NEAR(help.xMax - help.xMin, S(104), 0.01);

  EXPECT_FLOAT_EQ(s.cogButton->x, S(54));
  EXPECT_FLOAT_EQ(s.cogButton->y, H - S(55));
  EXPECT_FLOAT_EQ(s.hiddenSettingButtonX, -S(84));
  EXPECT_FLOAT_EQ(s.exitIcon->y, H - S(154));
  EXPECT_NEAR(s.sfxButton->y, H - S(253), 0.01);
  EXPECT_NEAR(s.musicButton->y, H - S(352), 0.01);
  EXPECT_NEAR(s.parCountButton->y, H - S(451), 0.01);
  for (const core::Control* c : {&s.exitIcon, &s.sfxButton, &s.musicButton, &s.parCountButton}) {
    EXPECT_FLOAT_EQ((*c)->x, s.hiddenSettingButtonX) << (*c)->name;
    EXPECT_FLOAT_EQ(c->visibleX, s.cogButton->x) << (*c)->name;
  }

  const core::LevelStartTitle& t = s.levelStartTitle;
  EXPECT_FLOAT_EQ(t.box->x, W / 2);
  EXPECT_FLOAT_EQ(t.box->y, 0.07f * H);
  EXPECT_FLOAT_EQ(t.check->x, t.box->x + S(256));
  EXPECT_FLOAT_EQ(t.coinboard->x, t.box->x + S(240));
  EXPECT_FLOAT_EQ(t.coinboard->y, t.box->y + S(48));
  EXPECT_FLOAT_EQ(t.failXShadow->x, t.failX->x + S(2));
  EXPECT_FLOAT_EQ(t.failXShadow->y, t.failX->y + S(8));
  EXPECT_FALSE(t.failX->isVisible);

  const core::Hud& hud = s.hud;
  const float iconY = S(40) + run.ctx().gui.bannerAdMargin;
  EXPECT_FLOAT_EQ(hud.stepCounterIcon->x, S(38));
  EXPECT_FLOAT_EQ(hud.stepCounterIcon->y, iconY);
  EXPECT_FLOAT_EQ(hud.parIcon->x, W - S(86));
  EXPECT_FLOAT_EQ(hud.ownRecordIcon->x, W - S(196));
  EXPECT_EQ(hud.stepCounter->text(), " 0");
  EXPECT_FLOAT_EQ(hud.stepCounter->x, S(186));
  EXPECT_FLOAT_EQ(hud.stepCounterShadow->x, hud.stepCounter->x + S(4));
}

INSTANTIATE_TEST_SUITE_P(Devices, GameScreenLayout, ::testing::Values("ipad", "iphone5", "fullhd-phone"));

TEST(GameScreen, OnATabletTheRunControlsUseDesignUnits) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  core::GameScreen& s = run.screen();
  EXPECT_FLOAT_EQ(s.playButton->x, 384);
  EXPECT_FLOAT_EQ(s.playButton->y, 1024 - 72);
  EXPECT_FLOAT_EQ(s.stopButton->x, 256);
  EXPECT_FLOAT_EQ(s.ffButton->x, 512);
  EXPECT_FLOAT_EQ(s.retryButton->y, 1224);
}

TEST(GameScreen, EveryObjectIsNamedAndStartsHidden) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  for (const char* name : {"playButton", "stopButton", "ffButton", "retryButton", "helpButton", "exitIcon",
                           "sfxButton", "musicButton", "parCountButton", "levelStartTitleGroup",
                           "selectionCircle", "tileSelector", "stepCounterGroup", "flagPole"}) {
    engine::Handle<engine::Node> node = run.driver->find(name);
    ASSERT_TRUE(node) << name;
    EXPECT_FALSE(node->isVisible) << name;
  }
  for (const char* name :
       {"backgroundGroup", "background01", "tileGroup", "buttonBaseTextureGroup", "dropPointGroup",
        "decorationGroup", "arrowGroup", "buttonTextureGroup", "rowGroup1", "rowGroup11", "topFaderGroup",
        "titleText", "coinboardText", "failX", "check", "stepCounter"}) {
    EXPECT_TRUE(run.driver->find(name)) << name;
  }
  EXPECT_TRUE(run.driver->find("background01")->isVisible);
}

int indexIn(const engine::Node& node) { return node.parent()->indexOf(&node); }

TEST(GameScreen, StackingFollowsTheOrderOfMaking) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  core::GameScreen& s = run.screen();
  // The board's layers in order, the row groups above them with row 11 on top.
  EXPECT_LT(indexIn(*s.backgroundGroup), indexIn(*s.levelStartTitleGroup));
  EXPECT_LT(indexIn(*s.levelStartTitleGroup), indexIn(*s.tileGroup));
  EXPECT_LT(indexIn(*s.tileGroup), indexIn(*s.buttonTextureGroup));
  for (int row = 1; row < 11; ++row) EXPECT_LT(indexIn(*s.rowGroups[row]), indexIn(*s.rowGroups[row + 1]));
  EXPECT_LT(indexIn(*s.rowGroups[11]), indexIn(*s.playButton.sprite));
  // The fan: the par flag lowest, the cog on top.
  EXPECT_LT(indexIn(*s.parCountButton.sprite), indexIn(*s.musicButton.sprite));
  EXPECT_LT(indexIn(*s.musicButton.sprite), indexIn(*s.sfxButton.sprite));
  EXPECT_LT(indexIn(*s.sfxButton.sprite), indexIn(*s.exitIcon.sprite));
  EXPECT_LT(indexIn(*s.exitIcon.sprite), indexIn(*s.cogButton.sprite));
  EXPECT_LT(indexIn(*s.cogButton.sprite), indexIn(*s.selectionCircle));
  EXPECT_LT(indexIn(*s.tileSelector), indexIn(*s.topFaderGroup));
  // The step display comes last, above the first screen.
  EXPECT_GT(indexIn(*s.hud.stepCounterGroup), indexIn(*run.game().titleScreen()->group()));
}

TEST(GameScreen, SelectionCircleFadesInAndOut) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  core::GameScreen& s = run.screen();
  s.fadeOutSelectionCircle();
  run.driver->wait(200);
  EXPECT_FLOAT_EQ(s.selectionCircle->alpha, 0);
  s.fadeInSelectionCircle();
  run.driver->wait(50);
  EXPECT_GT(s.selectionCircle->alpha, 0);
  // A fade out started midway takes over from the fade in.
  s.fadeOutSelectionCircle();
  run.driver->wait(200);
  EXPECT_FLOAT_EQ(s.selectionCircle->alpha, 0);
  s.fadeInSelectionCircle();
  run.driver->wait(200);
  EXPECT_FLOAT_EQ(s.selectionCircle->alpha, 0.12f);
}

TEST(GameScreen, FlagPoleDropsLandsOnceAndStandsOnTheHeadquarters) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  // The menu loads the effects of the level end.
  run.toMainMenu();
  core::GameScreen& s = run.screen();
  const float H = run.ctx().H(), W = run.ctx().W();
  s.flagPoleResultAnim();
  EXPECT_TRUE(s.hud.flagPole->isVisible);
  EXPECT_FLOAT_EQ(s.hud.flagPole->y, -run.S(128));
  run.driver->wait(150);
  // Dropped again from the top before it landed: only the new landing counts.
  s.flagPoleResultAnim();
  EXPECT_FLOAT_EQ(s.hud.flagPole->y, -run.S(128));
  run.driver->wait(800);
  EXPECT_FLOAT_EQ(s.hud.flagPole->x, W / 2 + run.S(160));
  EXPECT_FLOAT_EQ(s.hud.flagPole->y, H / 2 - run.S(214));
  EXPECT_EQ(s.hud.flagPole->sequence(), "flagpoleshadow");
  EXPECT_FLOAT_EQ(s.hud.flagPole->yScale, s.hud.flagPoleOriginalScale);
  const auto& played = run.ctx().sounds->played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "successsound"), 1);

  s.flagPoleShowHq();
  EXPECT_FLOAT_EQ(s.hud.flagPole->x, W / 2 + run.S(270));
  EXPECT_FLOAT_EQ(s.hud.flagPole->y, H / 2 + run.S(35));
}

TEST(GameScreen, ShareButtonsResetWithoutAResultBox) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.data().current.photoSaved = true;
  run.screen().resetShareButtons();
  EXPECT_FALSE(run.data().current.photoSaved);
}

}  // namespace
}  // namespace zembrio
