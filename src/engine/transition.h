// Transitions of display-object properties, on top of Scheduler::tween.
//
//   TaskHandle h = to(stage.scheduler(), truck, {.x = 300, .alpha = 0.5}, 400, 100,
//                     easing::outQuad, [] { arrived(); });
//   h.cancel();
//
// Start values are read when the delay is over. The end values are set exactly. When the
// target is removed before the end, the transition ends silently: no further writes and no
// onComplete.
#pragma once

#include <functional>
#include <optional>

#include "engine/display.h"
#include "engine/scheduler.h"

namespace zembrio::engine {

struct Props {
  std::optional<float> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{}, width{}, height{}, desaturation{};
};

TaskHandle to(Scheduler& scheduler, const Handle<Node>& target, const Props& props, Millis time,
              Millis delay = 0, Easing easing = easing::linear, std::function<void()> onComplete = {});

}  // namespace zembrio::engine
