/*
 * Steps a particle system by hand in fixed frames and checks what it leaves behind: the live
 * count, the child nodes of its layer and the end callbacks. The order of calls is to define
 * types, create an emitter, attach types to it and then start it, since starting is what puts
 * particles into the layer. Time moves through update() calls; the fixture's own clock is never
 * advanced.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scene_fixture.h"

namespace zembrio::engine {
namespace {

using test_support::Scene;

// Members initialise in order after the Scene base, so root() is ready for layer, and layer must
// stay above fx, which is built from it.
struct Fx : Scene {
  Handle<Group> layer = root().newGroup();
  ParticleSystem fx{layer, 7};
  // Steps whole frames, so a total that is no multiple of the frame is overrun: 1000 ms becomes 63
  // frames of 16, or 1008 ms.
  void run(Millis total, Millis frame = 16) {
    for (Millis t = 0; t < total; t += frame) fx.update(frame);
  }
};

TEST(Particles, RocketRisesAndReportsWhereItEnded) {
  Fx s;
  s.fx.defineType("Rocket", {.startSpeed = 300, .lifeTime = 1000});
  s.fx.createEmitter("Launcher", 384, 900, 0);
  s.fx.attach("Launcher", "Rocket", 1, 0);
  std::vector<ParticleInfo> ends;
  s.fx.onParticleEnd("Launcher", [&](const ParticleInfo& p) { ends.push_back(p); });
  s.fx.start("Launcher");
  EXPECT_EQ(s.fx.liveCount(), 1);
  EXPECT_EQ(s.layer->numChildren(), 1);
  // 62 frames of 16 ms stay just under the 1000 ms life; the next frame, at 1008 ms, crosses it.
  s.run(992);
  EXPECT_TRUE(ends.empty());
  s.run(16);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0].x, 384, 0.01);
  EXPECT_NEAR(ends[0].y, 900 - 300, 6);  // one second at 300 units per second, straight up
  EXPECT_EQ(ends[0].type, "Rocket");
  EXPECT_EQ(s.fx.liveCount(), 0);
  EXPECT_EQ(s.layer->numChildren(), 0);
}

TEST(Particles, RingWithAnAngleStepClosesTheCircleAndFliesOutwards) {
  Fx s;
  s.fx.defineType("Spark", {.startSpeed = 100,
                            .followsEmitterDirection = false,
                            .lifeTime = 4000,
                            .shape = ParticleType::Shape::ring,
                            .ringRadius = 30,
                            .ringAngleStep = 12});
  s.fx.createEmitter("Burst", 400, 400, 180);
  // 30 particles at 12 degrees apart make the full 360.
  s.fx.attach("Burst", "Spark", 30, 0);
  s.fx.start("Burst");
  // 480 ms at 100 units per second is 48, and the ring radius of 30 makes the 78 expected below.
  s.run(480);
  float xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
  for (int i = 0; i < s.layer->numChildren(); ++i) {
    auto p = s.layer->child(i);
    xMin = std::min(xMin, p->x), xMax = std::max(xMax, p->x);
    yMin = std::min(yMin, p->y), yMax = std::max(yMax, p->y);
  }
  // Half a second at 100 units per second beyond the 30-unit ring, in every direction.
  EXPECT_NEAR(xMax - 400, 78, 3);
  EXPECT_NEAR(400 - xMin, 78, 3);
  EXPECT_NEAR(yMax - 400, 78, 3);
  EXPECT_NEAR(400 - yMin, 78, 3);
}

TEST(Particles, DelayedAttachmentWeightAndScreenEdge) {
  Fx s;
  s.fx.defineType("Now", {.lifeTime = 5000});
  s.fx.defineType("Later", {.weight = 1, .lifeTime = 5000});  // falls ever faster
  s.fx.createEmitter("E", 100, 900, 0);
  s.fx.attach("E", "Now", 2, 0);
  s.fx.attach("E", "Later", 3, 250);
  int ended = 0;
  s.fx.onParticleEnd("E", [&](const ParticleInfo& p) { ended += p.type == "Later"; });
  s.fx.start("E");
  s.run(240);
  EXPECT_EQ(s.fx.liveCount(), 2);
  s.run(32);
  EXPECT_EQ(s.fx.liveCount(), 5);
  // About 1280 ms have passed by the end of this run, far below the 5000 ms life, so age cannot be
  // what ends them.
  s.run(1000);  // the falling ones leave the bottom of the canvas
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(s.fx.liveCount(), 2);
}

TEST(Particles, TypeChangesApplyToLaterParticlesAndFadeOutEndsThem) {
  Fx s;
  s.fx.defineType("Glow", {.startAlpha = 1, .fadeOutDelay = 100, .fadeOutSpeed = -2, .lifeTime = 9000});
  s.fx.createEmitter("E", 300, 300, 0);
  s.fx.attach("E", "Glow", 1, 0);
  // Changed after attach() but before start(): a particle takes its colour from the type when it
  // is emitted.
  s.fx.type("Glow")->startColor = {1, 0, 0, 1};
  s.fx.start("E");
  auto first = s.layer->child(0).as<Image>();
  EXPECT_EQ(first->fill, (Color{1, 0, 0, 1}));
  EXPECT_EQ(s.fx.type("Missing"), nullptr);
  s.run(640);  // 100 ms, then half a second at -2 per second
  EXPECT_EQ(s.fx.liveCount(), 0);
  EXPECT_FALSE(first.alive());
}

TEST(Particles, ResetClearsEverythingAndAFreshStartBeginsClean) {
  Fx s;
  s.fx.defineType("P", {.lifeTime = 5000});
  s.fx.createEmitter("E", 300, 300, 0);
  s.fx.attach("E", "P", 4, 0);
  s.fx.attach("E", "P", 4, 500);
  s.fx.start("E");
  s.fx.reset();
  EXPECT_EQ(s.fx.liveCount(), 0);
  EXPECT_EQ(s.layer->numChildren(), 0);
  s.run(1000);  // the delayed row was dropped too
  EXPECT_EQ(s.layer->numChildren(), 0);
  s.fx.start("E");  // the emitter is gone
  EXPECT_EQ(s.fx.liveCount(), 0);
}

TEST(Particles, SameSeedSameFlight) {
  const auto flight = [] {
    Fx s;
    s.fx.defineType("P", {.startSpeed = 50, .speedVariation = 50, .directionSpread = 360, .lifeTime = 5000});
    s.fx.createEmitter("E", 300, 300, 0);
    s.fx.attach("E", "P", 5, 0);
    s.fx.start("E");
    s.run(500);
    std::vector<float> xs;
    for (int i = 0; i < s.layer->numChildren(); ++i) xs.push_back(s.layer->child(i)->x);
    return xs;
  };
  // Speed and direction vary between particles, yet the floats must match exactly, as both systems
  // get the same seed and the same frames.
  EXPECT_EQ(flight(), flight());
}

}  // namespace
}  // namespace zembrio::engine
