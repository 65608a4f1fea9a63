// The headquarters' fireworks: every launch sends one rocket up from the roof, and each
// rocket bursts, at the end of its life, from one of three explosion emitters in turn into a
// ring of coloured sparks with stars and a drifting smoke cloud. Built on the engine's
// particle service; everything is made once by the constructor and reused by every launch.
#pragma once

#include <memory>
#include <random>

#include "engine/display.h"
#include "engine/particles.h"

namespace zembrio::core {
struct GameContext;
}

namespace zembrio::screens {

class HqFireworks {
 public:
  // `roof` places the launcher: its x, 128 (scaled) below its y.
  HqFireworks(core::GameContext& ctx, const engine::Handle<engine::Node>& roof);
  ~HqFireworks();
  HqFireworks(const HqFireworks&) = delete;
  HqFireworks& operator=(const HqFireworks&) = delete;

  void launch();
  // Ends the effect: no frame step, no particle, no callback and no layer are left.
  void cleanUp();

  int currNum() const { return currNum_; }
  int liveCount() const { return system_ ? system_->liveCount() : 0; }
  engine::Handle<engine::Group> layer() const { return group_; }

 private:
  void burst(const engine::ParticleInfo& rocket);
  engine::Color randomColor();

  core::GameContext& ctx_;
  engine::Handle<engine::Group> group_;
  std::unique_ptr<engine::ParticleSystem> system_;
  engine::TaskHandle frame_;
  int currNum_ = 0;
};

}  // namespace zembrio::screens
