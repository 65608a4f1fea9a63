// Hints: the stock, the help button, the pulse that suggests it, and the replay of a level's
// stored solution, drawn vehicle after vehicle through the same route-drawing step a finger
// uses, so that the player presses play afterwards as after drawing. The dialog in which a
// hint is spent is HintDialog.
#pragma once

#include "core/context.h"
#include "engine/display.h"
#include "rules/level_record.h"

namespace zembrio::services {

class HintDialog;
class Tutorials;

class Hints {
 public:
  // Cells follow each other every kCellTime; a vehicle's end check comes kEndDelay after its
  // last cell, and the next vehicle starts kNextDelay after that check.
  static constexpr engine::Millis kCellTime = 30;
  static constexpr engine::Millis kEndDelay = 100;
  static constexpr engine::Millis kNextDelay = 100;

  Hints(core::GameContext& ctx, HintDialog& dialog) : ctx_(ctx), dialog_(dialog) {}
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;

  bool helpButtonTouched(const engine::TouchEvent& event);
  void updateHelpButtonState();
  void pulseHintButton();
  // `addHints`. `videoCounted`: the rewarded video has already taken the view off today's quota
  // and stored the day, so only the stock changes here.
  bool addHints(int count, bool videoCounted = false);
  void showHintForLevel();
  void drawHint(const rules::HintRecord* hint);

 private:
  void drawVehicle(int slot);
  void finishHint();
  int hintVehicle(int slot) const;

  core::GameContext& ctx_;
  HintDialog& dialog_;
  rules::HintRecord replaying_;  // the record of the running replay (the level data stays put)
};

}  // namespace zembrio::services
