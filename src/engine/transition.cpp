/*
 * Turns a set of optional target values into one scheduler tween: each value given becomes a
 * track, begin fills in the start values and apply writes the blend.
 */
#include "engine/transition.h"

#include <array>
#include <memory>

namespace zembrio::engine {

namespace {
// Property setters, kept apart from time keeping and easing.
using Field = float Node::*;
struct Track {
  Field field;
  float from = 0, to = 0;
};

void addTrack(std::vector<Track>& tracks, Field field, const std::optional<float>& target) {
  if (target) tracks.push_back({field, 0, *target});
}
}  // namespace

TaskHandle to(Scheduler& scheduler, const Handle<Node>& target, const Props& props, Millis time, Millis delay,
              Easing easing, std::function<void()> onComplete) {
  // Shared, because begin and apply are separate closures and apply must see the start values that
  // begin stored.
  auto tracks = std::make_shared<std::vector<Track>>();
  addTrack(*tracks, &Node::x, props.x);
  addTrack(*tracks, &Node::y, props.y);
  addTrack(*tracks, &Node::xScale, props.xScale);
  addTrack(*tracks, &Node::yScale, props.yScale);
  addTrack(*tracks, &Node::rotation, props.rotation);
  addTrack(*tracks, &Node::alpha, props.alpha);
  addTrack(*tracks, &Node::width, props.width);
  addTrack(*tracks, &Node::height, props.height);
  addTrack(*tracks, &Node::desaturation, props.desaturation);

  TweenSpec spec;
  spec.time = time;
  spec.delay = delay;
  spec.easing = easing;
  spec.begin = [target, tracks] {
    Node* n = target.get();
    if (!n) return false;
    for (auto& t : *tracks) t.from = n->*t.field;
    return true;
  };
  spec.apply = [target, tracks](double e) {
    Node* n = target.get();
    if (!n) return false;
    for (const auto& t : *tracks) {
      // From 100 to 300, an e of 0.25 gives 150; at 1 the target is assigned as it is, so rounding
      // cannot leave it slightly off.
      n->*t.field = e >= 1.0 ? t.to : static_cast<float>(t.from + (t.to - t.from) * e);
    }
    return true;
  };
  spec.onComplete = std::move(onComplete);
  return scheduler.tween(std::move(spec));
}

}  // namespace zembrio::engine
