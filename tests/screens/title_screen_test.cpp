// The title screen in a headless game: its entry, the endless scene, the play tap and its
// send-off, the music rule and the clean exit.
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "core/game.h"
#include "core/sound_bank.h"
#include "engine/headless/driver.h"

namespace zembrio {
namespace {

using engine::headless::HeadlessDriver;

// Entry: 200 ms start, 300 ms road, 300 ms pause, 500 ms truck, 600 ms to the button.
constexpr engine::Millis kEntry = 200 + 300 + 300 + 500 + 600;

struct TitleGame {
  explicit TitleGame(bool releaseMode, std::string device = "ipad", std::string lang = "en") {
    engine::Settings settings;
    settings.device = std::move(device);
    settings.lang = std::move(lang);
    settings.releaseMode = releaseMode;
    driver = std::make_unique<HeadlessDriver>(
        settings, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app).get(); });
  }
  core::GameContext& ctx() { return game->context(); }
  engine::Group& root() { return driver->stage().rootGroup(); }
  int rootChildren() { return root().numChildren(); }

  std::unique_ptr<HeadlessDriver> driver;
  core::Game* game = nullptr;  // owned by the app
};

// A screen made the way the screen flow makes one, taken away after its exit event.
struct OwnTitle {
  explicit OwnTitle(TitleGame& g) : game(g) {
    rootBefore = g.rootChildren();
    tasksBefore = g.driver->app().scheduler().activeCount();
    screen = std::make_unique<screens::TitleScreen>(g.ctx());
    screen->group()->addEventListener("titleMenuExit", [this](const engine::Event&) {
      ++exits;
      atExit = screen->probe();
      rootAtExit = game.rootChildren();
      groupChildrenAtExit = screen->group()->numChildren();
      game.driver->app().betweenFrames([this] { screen.reset(); });
      return true;
    });
  }
  TitleGame& game;
  std::unique_ptr<screens::TitleScreen> screen;
  int rootBefore = 0;
  std::size_t tasksBefore = 0;
  int exits = 0;
  screens::TitleScreen::Probe atExit;
  int rootAtExit = 0;
  int groupChildrenAtExit = 0;
};

engine::Handle<engine::Sprite> titleButton(TitleGame& g) {
  return g.driver->find("titlePlayButton").as<engine::Sprite>();
}

// Taps the title's play button in one go, with no frame in between, so its place is exact.
void tapButtonNow(TitleGame& g) {
  engine::Bounds b = titleButton(g)->contentBounds();
  const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
  g.driver->app().touch(engine::TouchPhase::began, engine::kMouseTouchId, x, y);
  g.driver->app().touch(engine::TouchPhase::ended, engine::kMouseTouchId, x, y);
}

int count(const std::vector<std::string>& list, const std::string& key) {
  return static_cast<int>(std::count(list.begin(), list.end(), key));
}

TEST(TitleScreen, ReleaseModeShowsItFirstAndTheButtonOnlyAfterTheEntry) {
  TitleGame g(true);
  ASSERT_EQ(g.driver->startError(), "");
  ASSERT_NE(g.game->titleScreen(), nullptr);
  EXPECT_EQ(g.ctx().data.view, "title");
  auto button = titleButton(g);
  ASSERT_TRUE(button.alive());
  // Before the entry has played out, a tap where the button will be does nothing.
  g.driver->wait(kEntry - 100);
  EXPECT_FALSE(button->isVisible);
  g.driver->tap(button->x, button->y);
  EXPECT_FALSE(g.ctx().data.menu.playButtonTouched);
  EXPECT_FALSE(g.driver->tap("titlePlayButton"));
  g.driver->wait(200);
  EXPECT_TRUE(button->isVisible);
  EXPECT_TRUE(g.game->titleScreen()->probe().entered);
}

TEST(TitleScreen, EntryBringsRoadTruckAndLogoToTheirPlaces) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  const float H = g.ctx().H(), s = g.ctx().gui.scaler;
  auto road = g.driver->find("titleScreenRoad");
  auto truck = g.driver->find("titleTruck");
  auto logo = g.driver->find("titleLogo");
  EXPECT_LT(road->y, 0);
  EXPECT_LT(truck->y, -0.5f * H);
  EXPECT_LT(logo->y, -0.5f * H);
  g.driver->wait(kEntry + 100);
  EXPECT_FLOAT_EQ(road->y, H / 2 + 66 * s);
  EXPECT_NEAR(truck->y, 0, 1.01f * s);  // bobbing by one unit
  EXPECT_FLOAT_EQ(logo->y, 0.4f * (H / 2 + 66 * s));
  // Road and sky scroll leftwards once the truck is in place.
  auto roadRect = road.as<engine::Rect>();
  const float before = roadRect->fillX;
  g.driver->wait(100);
  EXPECT_LT(roadRect->fillX, before);
}

// Minutes of the scene: houses and trees pass one at a time, clouds come and go, and the
// number of objects on the stage stays steady.
TEST(TitleScreen, LongSceneKeepsASteadyObjectCount) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  g.driver->wait(kEntry);
  const int base = g.rootChildren();
  const float s = g.ctx().gui.scaler;
  int maxChildren = 0, maxClouds = 0, framesWithObject = 0;
  std::set<std::string> looks;
  std::set<float> ys;
  for (int i = 0; i < 5 * 60 * 10; ++i) {  // five minutes, sampled every 100 ms
    g.driver->wait(100);
    const screens::TitleScreen::Probe p = t.screen->probe();
    maxChildren = std::max(maxChildren, g.rootChildren());
    maxClouds = std::max(maxClouds, p.clouds);
    ASSERT_LE(p.roadsideObjects, 1);
    if (auto obj = g.driver->find("titleRoadsideObject").as<engine::Sprite>()) {
      ++framesWithObject;
      looks.insert(obj->sequence());
      ys.insert(obj->y);
    }
  }
  const float roadY = g.ctx().H() / 2 + 66 * s;
  EXPECT_GT(framesWithObject, 100);
  EXPECT_GE(looks.size(), 4u);  // several trees and houses, not one kind
  for (float y : ys)
    EXPECT_TRUE(std::abs(y - (roadY - 114 * s)) < 0.01f || std::abs(y - (roadY + 10 * s)) < 0.01f) << y;
  // Clouds come every 5-6 s and cross the screen in well under a minute.
  EXPECT_LE(maxClouds, 12);
  EXPECT_LE(maxChildren, base + 1 + 12);
  EXPECT_LE(t.screen->probe().liveTimers, 8u);
}

TEST(TitleScreen, PlayTapSendsOffOnceAndExitLeavesNothing) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  g.driver->wait(kEntry + 3000);
  core::SoundBank& sounds = *g.ctx().sounds;
  const int drops = count(sounds.played(), "dropsound");
  ASSERT_TRUE(g.driver->tap("titlePlayButton"));
  EXPECT_TRUE(g.ctx().data.menu.playButtonTouched);
  EXPECT_EQ(titleButton(g)->sequence(), "nextdown");
  g.driver->wait(100);
  tapButtonNow(g);  // a second tap, while the button still shows
  g.driver->wait(1200);
  EXPECT_EQ(t.exits, 0);  // the road's fade ends 1400 ms after the tap
  g.driver->wait(300);
  EXPECT_EQ(t.exits, 1);
  EXPECT_EQ(count(sounds.played(), "dropsound"), drops + 1);
  // When the event comes, only the screen object is left, holding the play button.
  EXPECT_EQ(t.rootAtExit, t.rootBefore + 1);
  EXPECT_EQ(t.groupChildrenAtExit, 1);
  EXPECT_EQ(t.atExit.liveTimers, 0u);
  EXPECT_EQ(t.atExit.liveTransitions, 0u);
  EXPECT_EQ(t.atExit.clouds, 0);
  EXPECT_EQ(t.atExit.roadsideObjects, 0);
  EXPECT_EQ(t.screen, nullptr);  // taken away after the dispatch
  EXPECT_EQ(g.rootChildren(), t.rootBefore);
  EXPECT_LE(g.driver->app().scheduler().activeCount(), t.tasksBefore);
  g.driver->wait(10000);
  EXPECT_EQ(t.exits, 1);
}

// A tap during a float: the float stops where it is, and the dip and fall start from there.
TEST(TitleScreen, TapDuringAFloatDipsFromWhereTheButtonIs) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  const float s = g.ctx().gui.scaler, H = g.ctx().H();
  g.driver->wait(kEntry + 4000 + 700);  // 700 ms into the first float
  auto button = titleButton(g);
  const float rest = (H / 2 + 66 * s + H) / 2 + 110 * s;
  const float y0 = button->y;
  ASSERT_GT(y0, rest + 1 * s);
  ASSERT_LT(y0, rest + 8 * s);
  tapButtonNow(g);
  EXPECT_FLOAT_EQ(button->y, y0 + 10 * s);
  g.driver->wait(320);
  EXPECT_LT(button->y, y0 + 10 * s);  // eased back, falling now
  g.driver->wait(400);
  EXPECT_GT(button->contentBounds().yMin, H);  // off the bottom
}

TEST(TitleScreen, RoadsideObjectOnTheRoadAtTheTapFadesAndNoNewOneComes) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  g.driver->wait(kEntry);
  for (int i = 0; i < 600 && !g.driver->find("titleRoadsideObject"); ++i) g.driver->wait(50);
  auto obj = g.driver->find("titleRoadsideObject");
  ASSERT_TRUE(obj.alive());
  const float x0 = obj->x;
  tapButtonNow(g);
  g.driver->wait(1150);
  if (obj) {
    EXPECT_LT(obj->x, x0);  // still moving
    EXPECT_LT(obj->alpha, 1.0f);
  }
  g.driver->wait(150);
  EXPECT_FALSE(obj.alive() && obj->alpha > 0);
  EXPECT_EQ(t.screen->probe().roadsideObjects, obj.alive() ? 1 : 0);
}

// The title music: 500 ms after the screen is made, only in release mode and only while no
// music channel has been started.
TEST(TitleScreen, MusicStartsOnlyInReleaseModeWithNoMusicChannel) {
  {
    TitleGame g(true);
    ASSERT_EQ(g.driver->startError(), "");
    core::SoundBank& sounds = *g.ctx().sounds;
    g.driver->wait(450);
    EXPECT_TRUE(sounds.musicPlayed().empty());
    g.driver->wait(100);
    EXPECT_EQ(sounds.musicPlayed(), std::vector<std::string>{"titleMusic"});
    g.driver->wait(kEntry);
    ASSERT_TRUE(g.driver->tap("titlePlayButton"));
    EXPECT_EQ(sounds.loopsPlayed(), std::vector<std::string>{"carsound"});
    g.driver->wait(1600);
    EXPECT_EQ(g.game->titleScreen(), nullptr);
    EXPECT_EQ(g.ctx().data.view, "mainmenu");
    EXPECT_EQ(g.ctx().data.current.level, 0);
    // Coming back to the title: a fresh screen, and the music is the flow's, not the screen's.
    OwnTitle again(g);
    EXPECT_FALSE(g.ctx().data.menu.playButtonTouched);
    g.driver->wait(2000);
    EXPECT_EQ(sounds.musicPlayed(), (std::vector<std::string>{"titleMusic", "menuMusic"}));
  }
  {
    TitleGame g(false);
    ASSERT_EQ(g.driver->startError(), "");
    OwnTitle t(g);
    g.driver->wait(kEntry);
    ASSERT_TRUE(g.driver->tap("titlePlayButton"));
    g.driver->wait(1600);
    EXPECT_EQ(t.exits, 1);  // the send-off is the same without music
    EXPECT_TRUE(g.ctx().sounds->musicPlayed().empty());
    EXPECT_TRUE(g.ctx().sounds->loopsPlayed().empty());
  }
}

// Taken away at any moment, the screen leaves no object, timer or tween behind.
TEST(TitleScreen, RemovedAtAnyMomentLeavesNothing) {
  for (engine::Millis at : std::vector<engine::Millis>{0, 250, 1000, kEntry + 5000, -1, -2}) {
    TitleGame g(false);
    ASSERT_EQ(g.driver->startError(), "");
    OwnTitle t(g);
    if (at >= 0) {
      g.driver->wait(at);
    } else {
      g.driver->wait(kEntry);
      tapButtonNow(g);
      g.driver->wait(at == -1 ? 500 : 1410);  // mid send-off; between the exit and its removal
    }
    t.screen.reset();
    g.driver->step();
    EXPECT_EQ(g.rootChildren(), t.rootBefore) << at;
    EXPECT_LE(g.driver->app().scheduler().activeCount(), t.tasksBefore) << at;
    g.driver->wait(3000);
    EXPECT_EQ(t.exits, 0) << at;
  }
}

// The back key on the title is the game's to handle; the screen takes no keys.
TEST(TitleScreen, BackKeyIsNotTheScreens) {
  TitleGame g(false);
  ASSERT_EQ(g.driver->startError(), "");
  OwnTitle t(g);
  g.driver->wait(kEntry);
  g.driver->key("back");
  g.driver->wait(2000);
  EXPECT_EQ(t.exits, 0);
  EXPECT_FALSE(g.ctx().data.menu.playButtonTouched);
  EXPECT_TRUE(titleButton(g)->isVisible);
}

}  // namespace
}  // namespace zembrio
