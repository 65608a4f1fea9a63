// The teaching aids of three early levels: the hand that drags a route from the first truck
// and then points at play (level 1), the hand that presses the board's middle (level 51, the
// player's drop points) and the crate picture (level 21). Their timers and tweens are stored by
// name in the core's tables, so every cancel-all stops them where they stand.
#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::services {

class Tutorials {
 public:
  explicit Tutorials(core::GameContext& ctx) : ctx_(ctx) {}
  Tutorials(const Tutorials&) = delete;
  Tutorials& operator=(const Tutorials&) = delete;

  // `createTutorialHand`: the hand, hidden, when there is none.
  void createTutorialHand();
  // `showTutorial(kind)`, 1 to 4; false during a run. One asked for while the hint dialog is
  // open waits until the dialog goes.
  bool showTutorial(int kind);
  bool closeCargoTutorialButtonTouched(const engine::TouchEvent& event);
  // The hint dialog went away: a tutorial that waited for it starts now.
  void hintDialogClosed();
  // Play hides the hand (it stays made).
  void hideHand();
  // The level's teardown: the hand and the crate picture go.
  void removeAll();

  engine::Handle<engine::Image> tutorialHand, cargoTutorial;
  engine::Handle<engine::Sprite> cargoTutorialClose;

 private:
  void removeHand();
  core::GameContext& ctx_;
  int waiting_ = 0;
};

}  // namespace zembrio::services
