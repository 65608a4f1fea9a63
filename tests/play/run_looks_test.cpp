// How a run looks, read from the game's own dump of the screen: the hoverboard sinking onto a
// button and rising off it, a crate cut by its house's mask as it goes in, the last crate's hop,
// and what a stop or leaving the level does to them half-way.
#include <gtest/gtest.h>

#include <cmath>

#include "board/level.h"
#include "core/level_data.h"
#include "player.h"
#include "rules/board.h"
#include "rules/hint_replay.h"
#include "rules/run.h"

namespace zembrio::testing {
namespace {

float centreY(const nlohmann::json& node) {
  return (node["bounds"][1].get<float>() + node["bounds"][3].get<float>()) / 2;
}

// How far the vehicle's body stands below its shadow, which never moves within the vehicle.
float bodyDrop(Player& p, int vehicle) {
  const nlohmann::json d = p.dump();
  const std::string name = "car" + std::to_string(vehicle + 1);
  const nlohmann::json* body = Player::findNode(d, name + "Texture");
  const nlohmann::json* shadow = Player::findNode(d, name + "Shadow");
  if (body == nullptr || shadow == nullptr) return NAN;
  return centreY(*body) - centreY(*shadow);
}

TEST(RunLooks, TheHoverboardSinksOntoAButtonAndRisesOffIt) {
  Player p;
  const HoverPress press = drawHoverPress(p);
  ASSERT_NE(press.level, 0) << "no hover level has a button the hoverboard can pass";
  const float s = p.ctx().gui.scaler;
  const float rest = bodyDrop(p, press.vehicle);
  ASSERT_TRUE(p.press("playButton"));
  const int period = p.ctx().data.current.carVelocity;
  // Measured from the step of the press: sunk within a fifth of a step, rising back during
  // the next step's first 0.7, level again after it.
  struct Sample {
    long long at;
    float low, high;  // how far below its rest the body stands, in design units
  };
  const Sample samples[] = {
      {press.tick * period + period / 2, 9.9f, 10.1f},
      {(press.tick + 1) * period + period * 25 / 100, 2.f, 8.5f},
      {(press.tick + 2) * period - 10, -0.1f, 0.1f},
  };
  long long waited = 0;
  for (const Sample& sample : samples) {
    SCOPED_TRACE("at " + std::to_string(sample.at) + " ms");
    p.wait(sample.at - waited);
    waited = sample.at;
    const float drop = (bodyDrop(p, press.vehicle) - rest) / s;
    EXPECT_GE(drop, sample.low);
    EXPECT_LE(drop, sample.high);
  }
}

TEST(RunLooks, StopOrLeavingMidDipLeavesNoDipBehind) {
  for (const char* how : {"stop", "leave"}) {
    SCOPED_TRACE(how);
    Player p;
    const HoverPress press = drawHoverPress(p);
    ASSERT_NE(press.level, 0);
    const float rest = bodyDrop(p, press.vehicle);
    ASSERT_TRUE(p.press("playButton"));
    const int period = p.ctx().data.current.carVelocity;
    p.wait(press.tick * period + period / 10);  // half-way down
    if (std::string(how) == "stop") {
      ASSERT_TRUE(p.press("stopButton"));
      p.wait(1000);
      EXPECT_NEAR(bodyDrop(p, press.vehicle), rest, 0.01f);
    } else {
      p.ctx().level->clearLevel();
      p.wait(1000);
      EXPECT_TRUE(p.ctx().timers.empty());
      EXPECT_TRUE(p.ctx().transitions.empty());
    }
  }
}

// Every frame of a level-1 run: the crate in its house's masked group, seen through the mask.
struct Flight {
  bool masked = false;
  float firstSeen = -1, lastSeen = -1;  // the mask's alpha over the crate's centre
  engine::Bounds mask{}, house{};
  int groupsAfter = -1;
};

Flight watchDelivery(Player& p) {
  Flight f;
  for (int frame = 0; frame < 600 && !p.ctx().data.current.resultShowing; ++frame) {
    p.driver().step();
    auto group = p.driver().find("animCargoGroup1");
    auto crate = p.driver().find("animCargo1");
    if (!group || !crate || !group->mask() || crate->parent() != group.get()) continue;
    const engine::Bounds b = crate->contentBounds();
    const float alpha =
        group->maskPlacement(group->worldTransform()).alphaAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    if (!f.masked) {
      f.masked = true;
      f.firstSeen = alpha;
      f.mask = group->maskPlacement(group->worldTransform()).bounds();
    }
    f.lastSeen = alpha;
  }
  int groups = 0;
  for (const auto& car : p.ctx().level->cars()) groups += static_cast<int>(car.animCargoGroups.size());
  f.groupsAfter = groups;
  return f;
}

TEST(RunLooks, ACrateGoesIntoItsHouseThroughTheHousesMask) {
  for (const char* device : {"ipad", "iphone5", "fullhd-phone"}) {
    SCOPED_TRACE(device);
    Player p(device);
    ASSERT_TRUE(p.startLevel(1));
    ASSERT_TRUE(p.drawHint(1));
    int house = 0;
    for (int c = 1; c <= rules::kCellCount && house == 0; ++c) {
      if (p.state().board.tile(static_cast<rules::Cell>(c)).material == rules::Material::House) house = c;
    }
    ASSERT_NE(house, 0);
    auto houseSprite = p.driver().find("house" + std::to_string(house));
    ASSERT_TRUE(houseSprite);
    const float s = p.ctx().gui.scaler;
    const float hx = houseSprite->x, hy = houseSprite->y, hys = houseSprite->yScale;
    ASSERT_TRUE(p.press("playButton"));
    const Flight f = watchDelivery(p);
    ASSERT_TRUE(f.masked);
    // The crate shows as it comes over the roof and is hidden by the time it lands.
    EXPECT_GT(f.firstSeen, 0.5f);
    EXPECT_EQ(f.lastSeen, 0.f);
    // The mask stands over the house: 68 by 100 design units, 45 above the crate's target.
    EXPECT_NEAR((f.mask.xMin + f.mask.xMax) / 2, hx, 0.5f);
    EXPECT_NEAR((f.mask.yMin + f.mask.yMax) / 2, hy - 4 * hys - 45 * s, 0.5f);
    EXPECT_NEAR(f.mask.xMax - f.mask.xMin, 68 * s, 0.5f);
    EXPECT_NEAR(f.mask.yMax - f.mask.yMin, 100 * s, 0.5f);
    // Landed crates take their groups with them.
    EXPECT_EQ(f.groupsAfter, 0);
    EXPECT_TRUE(p.waitForResult());
  }
}

TEST(RunLooks, TheDumpShowsTheMaskWhereItCuts) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(p.drawHint(1));
  ASSERT_TRUE(p.press("playButton"));
  for (int frame = 0; frame < 600; ++frame) {
    p.driver().step();
    auto group = p.driver().find("animCargoGroup1");
    if (!group || !group->mask()) continue;
    const nlohmann::json d = p.dump();
    const nlohmann::json* node = Player::findNode(d, "animCargoGroup1");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->contains("mask"));
    const engine::Bounds m = group->maskPlacement(group->worldTransform()).bounds();
    EXPECT_NEAR((*node)["mask"][0].get<float>(), m.xMin, 0.01f);
    EXPECT_NEAR((*node)["mask"][3].get<float>(), m.yMax, 0.01f);
    return;
  }
  FAIL() << "no crate went into a house";
}

TEST(RunLooks, TheLastCrateMakesOnlyTheBodyHop) {
  Player p;
  ASSERT_TRUE(p.startLevel(1));
  ASSERT_TRUE(p.drawHint(1));
  const float s = p.ctx().gui.scaler, carScale = p.ctx().gui.carScale;
  const float rest = bodyDrop(p, 0);
  ASSERT_TRUE(p.press("playButton"));
  // The frame of the last delivery: the level's crates all counted.
  while (p.state().run.cargosDelivered < p.state().run.cargosTotal &&
         p.state().phase == rules::Phase::Running) {
    p.driver().step();
  }
  ASSERT_EQ(p.state().run.cargosDelivered, p.state().run.cargosTotal);
  nlohmann::json d = p.dump();
  const nlohmann::json* group = Player::findNode(d, "car1");
  const nlohmann::json* body = Player::findNode(d, "car1Texture");
  ASSERT_TRUE(group && body);
  EXPECT_NEAR((*group)["scale"][0].get<float>(), 1.f, 0.01f);
  EXPECT_GT((*body)["scale"][0].get<float>(), 1.2f * carScale);
  p.wait(300);  // up: back at its size, 12 units higher
  d = p.dump();
  EXPECT_NEAR(Player::findNode(d, "car1Texture")->at("scale")[0].get<float>(), carScale, 0.01f);
  EXPECT_NEAR((bodyDrop(p, 0) - rest) / s, -12.f, 0.6f);
  p.wait(250);  // and down again
  EXPECT_NEAR(bodyDrop(p, 0), rest, 0.01f);
}

// A board where a truck delivers a crate in the step in which it runs into a white truck
// parked on its way (put there for the test): the crash stops every flight half-way.
struct CrashMidDelivery {
  int level = 0, vehicle = -1;
  rules::Board board;
  std::vector<int> path;
};

bool deliversAsItCrashes(const rules::Board& b) {
  rules::RunState run = rules::startRun(b);
  rules::RunEvents events;
  for (int t = 0; t < 200; ++t) {
    events.clear();
    const bool more = rules::tick(b, run, &events);
    bool delivered = false, crashed = false;
    for (int i = 0; i < events.count; ++i) {
      delivered = delivered || events.items[i].kind == rules::RunEventKind::Deliver;
      crashed = crashed || events.items[i].kind == rules::RunEventKind::Collision;
    }
    if (crashed) return delivered;
    if (!more) return false;
  }
  return false;
}

CrashMidDelivery findCrashMidDelivery(Player& p) {
  for (int level = 1; level <= 280; ++level) {
    auto loaded = p.ctx().levelData->board(level);
    const rules::HintRecord* hint = p.ctx().levelData->hint(level);
    if (!loaded || hint == nullptr) continue;
    const rules::Board solved = rules::replayHint(*loaded.value, *hint).board;
    for (int v = 0; v < solved.vehicleCount(); ++v) {
      const std::vector<rules::Cell>& route = solved.routes[v];
      for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        if (solved.tile(route[i]).dropPoint.kind != rules::DropPointKind::Level) continue;
        const rules::Cell next = route[i + 1];
        rules::Board board = *loaded.value;
        if (rules::vehicleAt(board, next) >= 0) continue;
        rules::Vehicle parked;
        parked.start = next;
        parked.colour = rules::Colour::White;
        if (rules::addVehicle(board, parked) < 0) continue;
        const int mover = rules::vehicleAt(board, solved.vehicles[v].start);
        std::vector<int> path{solved.vehicles[v].start};
        path.insert(path.end(), route.begin(), route.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        rules::Board drawn = board;
        drawn.routes[mover].assign(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        if (deliversAsItCrashes(drawn)) return {level, mover, board, path};
        break;
      }
    }
  }
  return {};
}

TEST(RunLooks, ACrashMidDeliveryLeavesNoCrateInTheAir) {
  Player p;
  const CrashMidDelivery crash = findCrashMidDelivery(p);
  ASSERT_NE(crash.level, 0) << "no level has a truck deliver on its way";
  ASSERT_TRUE(p.startLevel(crash.level));
  p.ctx().level->showPaintedBoard(crash.board, 0);
  p.drag(crash.path);
  ASSERT_TRUE(deliversAsItCrashes(p.state().board));
  ASSERT_TRUE(p.press("playButton"));
  bool stoppedInTheAir = false;
  for (int f = 0; f < 1200 && !p.ctx().data.current.resultShowing; ++f) {
    p.driver().step();
    stoppedInTheAir = stoppedInTheAir || (p.state().run.failReason == rules::FailReason::Collision &&
                                          p.driver().find("animCargo" + std::to_string(crash.vehicle + 1)));
  }
  ASSERT_TRUE(p.ctx().data.current.resultShowing);
  EXPECT_TRUE(stoppedInTheAir);
  p.wait(320);
  EXPECT_FALSE(p.driver().find("animCargo" + std::to_string(crash.vehicle + 1)));
  for (const auto& car : p.ctx().level->cars()) {
    EXPECT_TRUE(car.animCargos.empty());
    EXPECT_TRUE(car.animCargoGroups.empty());
  }
}

}  // namespace
}  // namespace zembrio::testing
