// A small particle service: named particle types described by property tables, named
// emitters that emit their attached types once per start, a callback when a particle of
// an emitter ends, one update step per frame, and a reset of everything.
//
//   ParticleSystem fx(layer, seed);          // particles are images inside `layer`
//   fx.defineType("Spark", {.image = "gfx/spark.png", .imageWidth = 64, .imageHeight = 64,
//                           .startSpeed = 65, .lifeTime = 4000});
//   fx.createEmitter("Burst", 384, 300, 180);
//   fx.attach("Burst", "Spark", 30, 0);
//   fx.onParticleEnd("Burst", [](const ParticleInfo& p) { ... });
//   fx.start("Burst");
//   scheduler.onFrame([&](Millis, Millis dt) { fx.update(dt); });
//
// Units: positions, speeds and radii in content units; speeds per second. Rates (fade,
// scale-in, colour change, rotation change) are per second. Speed change and weight are
// per step of 1/30 s, the service's base step: speedChange adds to the speed (units per
// second) every step, weight adds to the fall speed (units per step) every step, so
// weight 0.1 is a gentle fall and negative weight rises. Angles in degrees; direction 0
// points up, 90 right, 180 down.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/display.h"

namespace zembrio::engine {

struct ParticleType {
  std::string image{};
  float imageWidth = 32, imageHeight = 32;
  float anchorY = 0.5f;  // 0: the image's top sits on the particle, 1: its bottom

  float startSpeed = 0, speedVariation = 0, speedChange = 0;
  float directionSpread = 0;            // random spread around the emitter's direction
  bool followsEmitterDirection = true;  // false: ring particles fly outwards from the centre

  float startAlpha = 1, alphaVariation = 0, fadeInSpeed = 0;
  Millis fadeOutDelay = 0;
  float fadeOutSpeed = 0;  // negative: fades out after the delay

  float startScale = 1, scaleVariation = 0, scaleInSpeed = 0;
  float weight = 0;
  float startRotation = 0, rotationVariation = 0, rotationChange = 0;
  bool turnsAlongPath = false;  // the image points where the particle goes

  bool killOutsideScreen = true;
  Millis lifeTime = 1000;

  enum class Shape { point, line, ring } shape = Shape::point;
  float lineExtent = 0;  // width of the line the particles start on
  float ringRadius = 0;
  float ringAngleStep = 0;  // 0: random places on the ring

  BlendMode blend = BlendMode::add;
  Color startColor{1, 1, 1, 1};
  Color colorChange{0, 0, 0, 0};  // per second, each channel
};

struct ParticleInfo {
  float x = 0, y = 0, rotation = 0, scale = 1;
  std::string type;
};

class ParticleSystem {
 public:
  ParticleSystem(const Handle<Group>& layer, unsigned seed);
  ~ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  void defineType(const std::string& name, const ParticleType& type);
  // Null for an unknown name; changes apply to particles emitted afterwards.
  ParticleType* type(const std::string& name);

  void createEmitter(const std::string& name, float x, float y, float direction);
  void moveEmitter(const std::string& name, float x, float y);
  void attach(const std::string& emitter, const std::string& type, int count, Millis delay);
  // Emits every attachment once (each after its delay). Unknown names do nothing.
  void start(const std::string& emitter);
  // Called for every particle of that emitter when it ends, with where it was.
  void onParticleEnd(const std::string& emitter, std::function<void(const ParticleInfo&)> callback);

  // Particles outside these bounds (content coordinates) are removed; default: the layer's
  // stage content area.
  void setScreenBounds(const Bounds& bounds) { screen_ = bounds; }

  void update(Millis dt);
  // Removes every emitter, type, live particle and callback.
  void reset();
  int liveCount() const { return static_cast<int>(particles_.size()); }

 private:
  struct Attachment {
    std::string type;
    int count;
    Millis delay;
  };
  struct Emitter {
    float x = 0, y = 0, direction = 0;
    std::vector<Attachment> attachments;
    std::function<void(const ParticleInfo&)> onEnd;
  };
  struct Pending {
    std::string emitter, type;
    int count;
    Millis due;
  };
  struct Particle {
    std::string emitter, type;
    Handle<Image> image;
    float x, y, vx, vy, speed, fall;
    float alpha, scale, rotation;
    Color color;
    Millis age = 0;
  };

  void emit(const std::string& emitterName, const std::string& typeName, int count);
  bool step(Particle& p, const ParticleType& t, float seconds);
  float random01();
  float spread(float range);  // uniform in [-range/2, range/2]

  Handle<Group> layer_;
  std::mt19937 rng_;
  Bounds screen_;
  Millis now_ = 0;
  std::map<std::string, ParticleType> types_;
  std::map<std::string, Emitter> emitters_;
  std::vector<Pending> pending_;
  std::vector<Particle> particles_;
};

}  // namespace zembrio::engine
