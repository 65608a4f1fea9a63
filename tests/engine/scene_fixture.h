// A stage on a virtual clock, with no resource folder: enough for scenes of rectangles
// and sheets without images.
#pragma once

#include "engine/clock.h"
#include "engine/stage.h"

namespace zembrio::engine::test_support {

struct Scene {
  VirtualClock clock;
  Scheduler scheduler{clock};
  Resources resources{""};
  Stage stage{scheduler, resources, 768, 1024};
  Group& root() { return stage.rootGroup(); }
};

}  // namespace zembrio::engine::test_support
