// The headquarters island, shown on top of the main menu. It dispatches "exitHq" on group()
// when the player swipes back to the map or the reward truck has driven off.
//
// Until the island is built this is a plain screen that keeps to the calls the game makes.
#pragma once

#include <optional>

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::screens {

class HqScreen {
 public:
  HqScreen(core::GameContext& ctx, bool showReward);
  ~HqScreen();
  HqScreen(const HqScreen&) = delete;
  HqScreen& operator=(const HqScreen&) = delete;

  engine::Handle<engine::Group> group() const { return group_; }

  // Shows the stage of the headquarters for the completed sets; `testValue` is the developer
  // reset's own stage.
  void updateHq(std::optional<int> testValue, bool animate);
  // Removes every headquarters and credits object and the group itself; sends nothing.
  bool removeMenuAssets();
  void closeCreditsWindow();
  // The par toggle changed: the flag pole follows par mode.
  void updateFlagPole();

  engine::Handle<engine::Group> creditsGroup;  // the credits window, open while visible

 private:
  core::GameContext& ctx_;
  engine::Handle<engine::Group> group_;
};

}  // namespace zembrio::screens
