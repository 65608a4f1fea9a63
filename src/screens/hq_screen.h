#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::screens {

class HqScreen {
 public:
  explicit HqScreen(core::GameContext& ctx) : ctx_(ctx) {}
  HqScreen(const HqScreen&) = delete;
  HqScreen& operator=(const HqScreen&) = delete;

 private:
  [[maybe_unused]] core::GameContext& ctx_;
};

}  // namespace zembrio::screens
