// Routes and driving: drawing routes by touch, the run controls, the run on the step timer
// and the level's end. The board's touches and the run controls come here.
#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::play {

class Play {
 public:
  explicit Play(core::GameContext& ctx) : ctx_(ctx) {}
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  bool tileTouched(const engine::TouchEvent& event);
  bool backgroundTouched(const engine::TouchEvent& event);
  // The marker of a free crossing on `cell`: places the player's drop point there.
  bool dropPointHelpTouched(const engine::TouchEvent& event, int cell);
  bool gamePlayButtonTouched(const engine::TouchEvent& event);
  bool stopButtonTouched(const engine::TouchEvent& event);
  bool ffButtonTouched(const engine::TouchEvent& event);
  bool retryButtonTouched(const engine::TouchEvent& event);
  // A run is under way (`timers.carMoverTimer` exists).
  bool runUnderWay() const;
  // Clears the drawing state a level leaves behind (selection, edit mode, armed taps).
  void resetDrawingState();

 private:
  core::GameContext& ctx_;
};

}  // namespace zembrio::play
