#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::screens {

class MainMenu {
 public:
  explicit MainMenu(core::GameContext& ctx) : ctx_(ctx) {}
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

 private:
  [[maybe_unused]] core::GameContext& ctx_;
};

}  // namespace zembrio::screens
