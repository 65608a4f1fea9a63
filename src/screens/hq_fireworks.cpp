/*
 * Runs the fireworks from particle types and emitters that are wired together at construction.
 * launch() recolours the rocket type and starts the launcher; when a rocket particle ends, the
 * particle system calls burst(), which picks the next explosion emitter, moves it to the rocket
 * and starts it. A frame callback advances the system by the elapsed time. cleanUp() cancels that
 * callback before it destroys the system, and later launches then do nothing.
 */
#include "screens/hq_fireworks.h"

#include <string>

#include "board/sprite_sheets.h"
#include "core/context.h"

namespace zembrio::screens {

namespace {

using Shape = engine::ParticleType::Shape;

// Everything but the smoke is a spark, a star or the rocket: additive, tinted at every burst,
// and fading to dark while it flies.
engine::ParticleType sparkType(core::GameContext& ctx, const char* image, float w, float h) {
  // Holds the shared defaults, with w and h in unscaled layout units. Callers override single
  // fields afterwards, so a change here reaches the stars, the explosions and the smoke alike.
  engine::ParticleType t;
  t.image = ctx.sheets->imageFile(image);
  t.imageWidth = ctx.S(w);
  t.imageHeight = ctx.S(h);
  t.startAlpha = 0;
  t.alphaVariation = 0.25f;
  t.fadeInSpeed = 2;
  t.fadeOutDelay = 500;
  t.fadeOutSpeed = -0.85f;
  t.killOutsideScreen = true;
  t.lifeTime = 4000;
  t.shape = Shape::ring;
  t.followsEmitterDirection = false;
  t.blend = engine::BlendMode::add;
  // Under additive blending a darker particle adds less light, so lowering red, green and blue
  // equally makes a spark die out without a dark edge.
  t.colorChange = {-0.39f, -0.39f, -0.39f, 0};
  return t;
}

}  // namespace

HqFireworks::HqFireworks(core::GameContext& ctx, const engine::Handle<engine::Node>& roof) : ctx_(ctx) {
  const float s = ctx.gui.scaler;
  group_ = ctx.stage().rootGroup().newGroup("hqFireworks");
  // The seed takes one draw from the game's shared generator, which randomColor() also draws from.
  system_ = std::make_unique<engine::ParticleSystem>(group_, static_cast<unsigned>(ctx.random()));

  engine::ParticleType rocket;
  rocket.image = ctx.sheets->imageFile("fireworks_rocket");
  rocket.imageWidth = ctx.S(16);
  rocket.imageHeight = ctx.S(128);
  // The particle's y is the bottom of its 128-unit image, which is why burst() subtracts the
  // scaled height to reach the top.
  rocket.anchorY = 1;
  rocket.startSpeed = 100 * s;
  rocket.speedVariation = 50 * s;
  rocket.speedChange = -0.5f * s;
  rocket.directionSpread = 45;
  rocket.startAlpha = 0;
  rocket.alphaVariation = 0.25f;
  rocket.fadeInSpeed = 2;
  rocket.fadeOutDelay = 750;
  rocket.fadeOutSpeed = -3;
  rocket.startScale = 0.01f * s;
  rocket.scaleVariation = 0.25f;
  rocket.scaleInSpeed = 1.5f;
  rocket.weight = 0;
  rocket.killOutsideScreen = true;
  rocket.lifeTime = 1000;
  rocket.shape = Shape::line;
  rocket.lineExtent = 0.3f * ctx.W();
  rocket.followsEmitterDirection = true;
  rocket.blend = engine::BlendMode::add;
  // launch() overwrites this colour before it starts the launcher.
  rocket.startColor = {1, 0.5f, 0, 1};
  system_->defineType("Rocket", rocket);

  engine::ParticleType stars = sparkType(ctx, "fireworks_stars", 128, 128);
  stars.startSpeed = 10 * s;
  stars.speedVariation = 20 * s;
  stars.speedChange = -0.5f * s;
  stars.directionSpread = 360;
  stars.fadeOutSpeed = -0.3f;
  stars.startScale = 0.45f * s;
  stars.scaleVariation = 0.15f;
  stars.scaleInSpeed = 0.3f;
  stars.weight = 0.008f;
  stars.rotationVariation = 360;
  stars.ringRadius = 20 * s;
  system_->defineType("StarsAndSmoke", stars);

  engine::ParticleType e1 = sparkType(ctx, "fireworks_explosion", 64, 64);
  e1.startSpeed = 65 * s;
  e1.speedVariation = 65 * s;
  e1.speedChange = -1;  // the one rate the layout does not scale
  e1.startScale = 0.01f * s;
  e1.scaleVariation = 0.2f;
  e1.scaleInSpeed = 0.65f;
  e1.weight = 0.06f;
  e1.ringRadius = 30 * s;
  e1.ringAngleStep = 12;
  system_->defineType("Explosion1", e1);

  engine::ParticleType e2 = sparkType(ctx, "sparks1", 128, 128);
  e2.anchorY = 0;
  e2.startSpeed = 50 * s;
  e2.speedVariation = 65 * s;
  e2.speedChange = -1 * s;
  e2.startScale = 0.01f * s;
  e2.scaleVariation = 0.2f;
  e2.scaleInSpeed = 0.5f;
  e2.weight = 0.08f;
  e2.ringRadius = 5 * s;
  e2.ringAngleStep = 12;
  system_->defineType("Explosion2", e2);

  engine::ParticleType e3 = sparkType(ctx, "fireworks_explosion2", 16, 64);
  e3.anchorY = 0;
  e3.startSpeed = 65 * s;
  e3.speedVariation = 65 * s;
  e3.speedChange = -1 * s;
  e3.startScale = 0.01f * s;
  e3.scaleVariation = 0.2f;
  e3.scaleInSpeed = 0.85f;
  e3.weight = 0;
  e3.turnsAlongPath = true;
  e3.ringRadius = 30 * s;
  e3.ringAngleStep = 12;
  system_->defineType("Explosion3", e3);

  // Overrides the spark defaults that do not suit smoke: the colour stays constant, particles
  // survive leaving the screen and they live 6000 instead of 4000. burst() does not recolour this
  // type.
  engine::ParticleType smoke = sparkType(ctx, "smoke3", 256, 256);
  smoke.alphaVariation = 0;
  smoke.fadeInSpeed = 1.5f;
  smoke.fadeOutSpeed = -0.3f;
  smoke.startScale = 0.25f * s;
  smoke.scaleVariation = 0.5f;
  smoke.scaleInSpeed = 0.05f;
  smoke.weight = -0.01f;
  smoke.rotationVariation = 360;
  smoke.rotationChange = 10;
  smoke.killOutsideScreen = false;
  smoke.lifeTime = 6000;
  smoke.ringRadius = 25 * s;
  smoke.startColor = {0.78f, 0.72f, 0.68f, 1};
  smoke.colorChange = {0, 0, 0, 0};
  system_->defineType("Smoke", smoke);

  // The centre is only a starting place for the explosion emitters, since burst() moves one before
  // starting it.
  const float cx = ctx.W() / 2, cy = ctx.H() / 2;
  system_->createEmitter("EmLauncher", roof->x, roof->y + ctx.S(128), 0);
  // The numbers 1 to 3 in these names must match the ones burst() builds from currNum_, as must
  // the Explosion types.
  for (int k = 1; k <= 3; ++k) system_->createEmitter("EmExplosion" + std::to_string(k), cx, cy, 180);
  system_->attach("EmLauncher", "Rocket", 1, 0);
  system_->attach("EmExplosion1", "StarsAndSmoke", 3, 0);
  system_->attach("EmExplosion1", "Explosion1", 30, 0);
  system_->attach("EmExplosion1", "Explosion3", 30, 250);
  system_->attach("EmExplosion1", "Smoke", 3, 250);
  system_->attach("EmExplosion2", "StarsAndSmoke", 3, 0);
  system_->attach("EmExplosion2", "Explosion2", 30, 0);
  system_->attach("EmExplosion2", "Smoke", 3, 250);
  system_->attach("EmExplosion3", "StarsAndSmoke", 3, 0);
  system_->attach("EmExplosion3", "Explosion3", 30, 0);
  system_->attach("EmExplosion3", "Explosion2", 30, 250);
  system_->attach("EmExplosion3", "Smoke", 3, 250);
  // The callback captures this, so the particle system must not outlive the object.
  system_->onParticleEnd("EmLauncher", [this](const engine::ParticleInfo& p) { burst(p); });
  frame_ = ctx.scheduler().onFrame([this](engine::Millis, engine::Millis dt) {
    if (system_) system_->update(dt);
  });
}

// After an earlier cleanUp() the system and group are already empty, so this repeats only the
// frame cancel.
HqFireworks::~HqFireworks() { cleanUp(); }

engine::Color HqFireworks::randomColor() {
  // Each channel falls between 0.5 and 1, which keeps colours bright: a draw of 0.2 gives 0.6.
  std::uniform_real_distribution<float> r(0, 1);
  const float red = 0.5f + 0.5f * r(ctx_.random);
  const float green = 0.5f + 0.5f * r(ctx_.random);
  const float blue = 0.5f + 0.5f * r(ctx_.random);
  return {red, green, blue, 1};
}

void HqFireworks::launch() {
  if (!system_) return;
  engine::ParticleType* rocket = system_->type("Rocket");
  rocket->startColor = randomColor();
  // This small tilt also decides how far sideways burst() places the explosion.
  rocket->startRotation = static_cast<float>(ctx_.randomInt(-5, 5));
  rocket->turnsAlongPath = true;
  system_->start("EmLauncher");
}

void HqFireworks::burst(const engine::ParticleInfo& rocket) {
  // Starting from 0 this gives 1, 2, 3 and then 1 again, because 3 % 3 + 1 is 1.
  currNum_ = currNum_ % 3 + 1;
  const std::string n = std::to_string(currNum_);
  system_->type("StarsAndSmoke")->startColor = randomColor();
  system_->type("Explosion" + n)->startColor = randomColor();
  const float s = ctx_.gui.scaler;
  // Shifts the burst from the rocket's base to about its tip. At scaler 1, a rotation of 4 moves
  // it 20 sideways and a scale of 0.25 lifts it by 32.
  system_->moveEmitter("EmExplosion" + n, rocket.x + rocket.rotation * 5 * s,
                       rocket.y - 128 * rocket.scale * s);
  system_->start("EmExplosion" + n);
}

void HqFireworks::cleanUp() {
  frame_.cancel();
  if (system_) {
    // The first reset acts on the particle system itself, the second destroys it and leaves the
    // pointer null for the checks elsewhere.
    system_->reset();
    system_.reset();
  }
  if (group_) group_->removeSelf();
  group_ = {};
}

}  // namespace zembrio::screens
