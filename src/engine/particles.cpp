/*
 * Emits, moves and ends image particles, driven by a clock that advances only in update. start
 * emits undelayed attachments at once and queues the others; update then emits what is due, steps
 * each particle, removes the ended ones and finally runs their callbacks. Particles and queue
 * entries refer to types and emitters by name and look them up when needed. An emitter must
 * therefore exist before attach, onParticleEnd or start, and a type before its particles are
 * emitted.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/stage.h"

namespace zembrio::engine {

namespace {
constexpr float kStepsPerSecond = 30;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
}  // namespace

ParticleSystem::ParticleSystem(const Handle<Group>& layer, unsigned seed) : layer_(layer), rng_(seed) {
  if (Stage* s = layer ? layer->stage() : nullptr) screen_ = {0, 0, s->contentWidth(), s->contentHeight()};
}

ParticleSystem::~ParticleSystem() { reset(); }

void ParticleSystem::defineType(const std::string& name, const ParticleType& type) { types_[name] = type; }

// The pointer stays valid until reset. step reads the type each frame, so changed rates and
// lifeTime also reach live particles, while start values and the image matter only at emission.
ParticleType* ParticleSystem::type(const std::string& name) {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

void ParticleSystem::createEmitter(const std::string& name, float x, float y, float direction) {
  // Creating a name again moves and turns the emitter but keeps its attachments and callback.
  Emitter& e = emitters_[name];
  e.x = x, e.y = y, e.direction = direction;
}

void ParticleSystem::moveEmitter(const std::string& name, float x, float y) {
  if (auto it = emitters_.find(name); it != emitters_.end()) it->second.x = x, it->second.y = y;
}

void ParticleSystem::attach(const std::string& emitter, const std::string& typeName, int count,
                            Millis delay) {
  if (auto it = emitters_.find(emitter); it != emitters_.end())
    it->second.attachments.push_back({typeName, std::max(0, count), std::max<Millis>(0, delay)});
}

void ParticleSystem::onParticleEnd(const std::string& emitter,
                                   std::function<void(const ParticleInfo&)> callback) {
  if (auto it = emitters_.find(emitter); it != emitters_.end()) it->second.onEnd = std::move(callback);
}

void ParticleSystem::start(const std::string& emitter) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return;
  for (const auto& a : it->second.attachments) {
    if (a.delay == 0) {
      emit(emitter, a.type, a.count);
    } else {
      // Only names, count and due time are stored, so a delayed emission starts from wherever the
      // emitter is by then.
      pending_.push_back({emitter, a.type, a.count, now_ + a.delay});
    }
  }
}

float ParticleSystem::random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

float ParticleSystem::spread(float range) { return (random01() - 0.5f) * range; }

void ParticleSystem::emit(const std::string& emitterName, const std::string& typeName, int count) {
  auto e = emitters_.find(emitterName);
  auto t = types_.find(typeName);
  if (e == emitters_.end() || t == types_.end() || !layer_) return;
  const Emitter& em = e->second;
  const ParticleType& type = t->second;
  for (int i = 0; i < count; ++i) {
    float x = em.x, y = em.y;
    float heading = em.direction + spread(type.directionSpread);
    if (type.shape == ParticleType::Shape::line) {
      x += spread(type.lineExtent);
    } else if (type.shape == ParticleType::Shape::ring) {
      // With a step of 90, four particles start at the top, right, bottom and left of the ring.
      const float around = type.ringAngleStep != 0 ? float(i) * type.ringAngleStep : random01() * 360;
      x += type.ringRadius * std::sin(around * kDegrees);
      y -= type.ringRadius * std::cos(around * kDegrees);
      // Outwards means along the particle's own angle on the ring; the emitter's direction then
      // plays no part.
      if (!type.followsEmitterDirection) heading = around + spread(type.directionSpread);
    }
    const float speed = type.startSpeed + random01() * type.speedVariation;
    // The direction is a unit vector with y growing downwards: heading 90 gives (1, 0), 180 gives
    // (0, 1). Speed is kept apart so that speedChange can alter it without turning the particle.
    Particle p{emitterName,
               typeName,
               {},
               x,
               y,
               std::sin(heading * kDegrees),
               -std::cos(heading * kDegrees),
               speed,
               0,
               std::clamp(type.startAlpha + random01() * type.alphaVariation, 0.0f, 1.0f),
               std::max(0.0f, type.startScale + random01() * type.scaleVariation),
               type.startRotation + spread(type.rotationVariation),
               type.startColor,
               0};
    if (type.turnsAlongPath) p.rotation = heading;
    auto img = layer_->newImageRect(type.image, type.imageWidth, type.imageHeight);
    img->anchorY = type.anchorY;
    img->blendMode = type.blend;
    p.image = img;
    // A step of zero seconds puts position, scale, alpha and tint on the image before it is first
    // shown, without ageing the particle.
    step(p, type, 0);
    particles_.push_back(std::move(p));
  }
}

// Advances one particle, copies its state to the image and returns whether it lives on.
bool ParticleSystem::step(Particle& p, const ParticleType& t, float seconds) {
  const float steps = seconds * kStepsPerSecond;
  p.age += static_cast<Millis>(std::lround(seconds * 1000));
  // Speeds never turn round: a slowing particle comes to rest.
  p.speed = std::max(0.0f, p.speed + t.speedChange * steps);
  p.fall += t.weight * steps;
  const float dx = p.vx * p.speed * seconds;
  // Speed is per second but fall is per base step, hence the different factors. Weight 0.1 builds
  // up a fall of 3 units per step after one second, which is 90 units per second.
  const float dy = p.vy * p.speed * seconds + p.fall * steps;
  p.x += dx, p.y += dy;
  // The inverse of the heading formula in emit: moving right gives 90. A particle at rest has no
  // direction and keeps its last angle.
  if (t.turnsAlongPath && (dx != 0 || dy != 0)) p.rotation = std::atan2(dx, -dy) / kDegrees;
  p.rotation += t.rotationChange * seconds;
  // Fading out replaces fading in once the delay is reached. With a delay of 1000 and a speed of
  // -2, full alpha is gone about half a second later.
  if (p.age >= t.fadeOutDelay && t.fadeOutSpeed < 0) {
    p.alpha += t.fadeOutSpeed * seconds;
  } else {
    p.alpha = std::min(1.0f, p.alpha + t.fadeInSpeed * seconds);
  }
  p.scale = std::max(0.0f, p.scale + t.scaleInSpeed * seconds);
  const auto channel = [seconds](float c, float change) {
    return std::clamp(c + change * seconds, 0.0f, 1.0f);
  };
  // Tint alpha stays 1 because transparency is carried by the image's own alpha.
  p.color = {channel(p.color.r, t.colorChange.r), channel(p.color.g, t.colorChange.g),
             channel(p.color.b, t.colorChange.b), 1};
  if (Image* img = p.image.get()) {
    img->x = p.x, img->y = p.y;
    img->rotation = p.rotation;
    img->xScale = img->yScale = p.scale;
    img->alpha = std::clamp(p.alpha, 0.0f, 1.0f);
    img->setFillColor(p.color);
  }
  // Zero alpha ends a particle only during its fade-out, so one that starts invisible and fades in
  // survives.
  const bool faded = p.alpha <= 0 && p.age >= t.fadeOutDelay && t.fadeOutSpeed < 0;
  const bool outside = t.killOutsideScreen &&
                       (p.x < screen_.xMin || p.x > screen_.xMax || p.y < screen_.yMin || p.y > screen_.yMax);
  return p.age < t.lifeTime && !faded && !outside;
}

void ParticleSystem::update(Millis dt) {
  if (dt < 0) return;
  now_ += dt;
  std::vector<Pending> due;
  // Due entries leave the queue before any is emitted, so each fires once, in queue order rather
  // than by due time.
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.due > now_) return false;
    due.push_back(p);
    return true;
  });
  // Particles emitted here are also stepped below, by the whole dt.
  for (const auto& p : due) emit(p.emitter, p.type, p.count);

  const float seconds = float(dt) / 1000.0f;
  std::vector<std::pair<std::string, ParticleInfo>> ended;
  std::erase_if(particles_, [&](Particle& p) {
    auto t = types_.find(p.type);
    if (t != types_.end() && step(p, t->second, seconds)) return false;
    ended.push_back({p.emitter, {p.x, p.y, p.rotation, p.scale, p.type}});
    if (p.image) p.image->removeSelf();
    return true;
  });
  // Callbacks run last: they may start emitters, which adds particles.
  for (const auto& [emitter, info] : ended) {
    auto e = emitters_.find(emitter);
    if (e != emitters_.end() && e->second.onEnd) {
      // Runs a copy, since the callback may replace itself or call reset, which would destroy the
      // stored function while it runs. For the same reason the emitter is looked up afresh for
      // each ended particle.
      auto callback = e->second.onEnd;
      callback(info);
    }
  }
}

// Live particles vanish without their end callbacks. The layer, screen bounds and random sequence
// are kept, so the system can be filled again; the destructor uses this too, to take its images
// off the layer.
void ParticleSystem::reset() {
  for (auto& p : particles_)
    if (p.image) p.image->removeSelf();
  particles_.clear();
  pending_.clear();
  emitters_.clear();
  types_.clear();
  now_ = 0;
}

}  // namespace zembrio::engine
