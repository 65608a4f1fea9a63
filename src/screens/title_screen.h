#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::screens {

class TitleScreen {
 public:
  explicit TitleScreen(core::GameContext& ctx) : ctx_(ctx) {}
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

 private:
  [[maybe_unused]] core::GameContext& ctx_;
};

}  // namespace zembrio::screens
