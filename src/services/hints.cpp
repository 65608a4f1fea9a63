/*
 * Answers the help button and plays a level's solution as a timed drawing. A tap leads to a
 * tutorial, to the drawing if this level's hint is already bought, or to the dialog. drawHint
 * copies the solution and clears the way, then drawVehicle puts one vehicle's cells on timers and
 * hands over to the next until finishHint. The shared drawingHint flag is set for that whole time
 * and keeps the help button from starting anything else.
 */
#include "services/hints.h"

#include "board/level.h"
#include "core/daily_quota.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "engine/transition.h"
#include "play/play.h"
#include "rules/board.h"
#include "services/hint_dialog.h"
#include "services/services.h"

namespace zembrio::services {

namespace {
// One timer name per vehicle slot. Slot 0 is started directly by drawHint, so its name is not
// used.
const char* const kSlotDelayNames[rules::kHintVehicles] = {"", "hint2Delay", "hint3Delay"};
}  // namespace

bool Hints::helpButtonTouched(const engine::TouchEvent& event) {
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || !current.uiactive) return true;
  if (ctx_.level == nullptr || !ctx_.level->loaded()) return true;
  if (ctx_.play->runUnderWay() || current.drawingHint) return true;
  const int level = current.level;
  // The first level and the first level with drop points teach instead of hinting.
  if (level == 1) {
    const rules::Board& b = ctx_.level->state().board;
    // Nine or more entries in the first vehicle's route choose tutorial 2; eight, or a board
    // without vehicles, choose tutorial 1. The count is tested before routes[0] is read.
    ctx_.services->showTutorial(b.vehicleCount() > 0 && b.routes[0].size() > 8 ? 2 : 1);
    return true;
  }
  if (level == 51) {
    ctx_.services->showTutorial(3);
    return true;
  }
  ctx_.services->playSound("switchsound");
  if (ctx_.screen->helpButton) ctx_.screen->helpButton->setSequence("helpdown");
  ctx_.level->showLevelTitle("hidden");
  // isLevel guards the index. A bought hint is shown again without the dialog and without touching
  // the stock.
  if (rules::isLevel(level) && ctx_.data.progress.hintPurchased[level]) {
    showHintForLevel();
    return true;
  }
  dialog_.open();
  return true;
}

void Hints::updateHelpButtonState() {
  core::Control& help = ctx_.screen->helpButton;
  if (!help) return;
  const int level = ctx_.data.current.level;
  // Comes first: during a run the button shows "helpup" even on a level whose hint is bought.
  if (ctx_.play->runUnderWay()) {
    help->setSequence("helpup");
  } else if (rules::isLevel(level) && ctx_.data.progress.hintPurchased[level]) {
    help->setSequence("helpavailable");
  } else {
    help->setSequence("helpactive");
  }
}

void Hints::pulseHintButton() {
  const core::LevelFlags& current = ctx_.data.current;
  core::Control& help = ctx_.screen->helpButton;
  if (!help || ctx_.play->runUnderWay() || current.resultShowing || dialog_.isOpen()) return;
  if (rules::isLevel(current.level) && ctx_.data.progress.hintPurchased[current.level]) return;
  const float base = help->xScale;
  help->toFront();
  // The callbacks hold this handle by value, and the last one tests it, since the button may be
  // gone by then.
  engine::Handle<engine::Node> button = help.sprite;
  engine::Scheduler* scheduler = &ctx_.scheduler();
  // Two swells, each out and back; the button ends exactly at its own scale.
  auto swell = [scheduler, button, base](float factor, std::function<void()> then) {
    engine::to(*scheduler, button, {.xScale = factor * base, .yScale = factor * base}, 500, 0,
               engine::easing::outQuad, [scheduler, button, base, then = std::move(then)] {
                 engine::to(*scheduler, button, {.xScale = base, .yScale = base}, 500, 0,
                            engine::easing::outQuad, then);
               });
  };
  ctx_.timers.store("hintAnimStartTimer",
                    ctx_.scheduler().performWithDelay(100, [swell, button, base](const engine::TimerEvent&) {
                      swell(1.11f, [swell, button, base] {
                        swell(1.15f, [button, base] {
                          if (!button) return;
                          button->xScale = button->yScale = base;
                        });
                      });
                    }));
}

bool Hints::addHints(int count, bool videoCounted) {
  core::Progress& p = ctx_.data.progress;
  // A single hint not yet counted is booked against the day's videos: 3 left becomes 2, and 0
  // stays 0. Without a calendar time the day stamps keep their old values, but the count still
  // drops.
  if (count == 1 && !videoCounted) {
    if (std::optional<engine::CalendarTime> today = ctx_.app.calendarTime()) {
      p.lastVideoHintUsedDay = core::dayKey(*today);
      p.lastVideoHintUsedDate = core::dateKey(*today);
    }
    p.videoHintsLeftToday = std::max(0, p.videoHintsLeftToday - 1);
  }
  ctx_.services->playSound("successsound");
  p.hintsLeft += count;
  ctx_.game->saveGame();
  if (dialog_.isOpen()) dialog_.showStock();
  return true;
}

void Hints::showHintForLevel() { drawHint(ctx_.levelData->hint(ctx_.data.current.level)); }

// The record names a vehicle by a cell, which is looked up on the current board; an id that is no
// cell gives -1.
int Hints::hintVehicle(int slot) const {
  const int id = replaying_.hintCarId[slot];
  if (!rules::isCell(id)) return -1;
  return rules::vehicleAt(ctx_.level->state().board, static_cast<rules::Cell>(id));
}

void Hints::drawHint(const rules::HintRecord* hint) {
  play::Play& play = *ctx_.play;
  if (hint == nullptr || ctx_.level == nullptr || !ctx_.level->loaded()) {
    play.exitLineEditMode();
    return;
  }
  // Copied because the timers read it long after this call has returned.
  replaying_ = *hint;
  ctx_.data.current.drawingHint = true;
  play.exitDrawingMode();
  if (ctx_.screen->selectionCircle) ctx_.screen->selectionCircle->isVisible = false;
  // Must come before drawVehicle, or it would cancel the hint's own timers.
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  play.clearForHint();
  play.selectForHint(-1);
  ctx_.level->showLevelTitle("hidden");
  ctx_.services->playSound("vihjejingle");
  drawVehicle(0);
}

// One vehicle's cells on their timers, then the check that hands over to the next vehicle.
// A vehicle that no vehicle of the board matches draws nothing but keeps its time.
void Hints::drawVehicle(int slot) {
  const int vehicle = hintVehicle(slot);
  const std::vector<int>& cells = replaying_.linesCar[slot];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int cell = cells[i];
    // The first cell waits one kCellTime. Three cells appear at 1, 2 and 3 times kCellTime, and
    // the closing check follows kEndDelay after the third.
    ctx_.timers.append(ctx_.scheduler().performWithDelay(static_cast<engine::Millis>(i + 1) * kCellTime,
                                                         [this, vehicle, cell](const engine::TimerEvent&) {
                                                           ctx_.play->selectForHint(vehicle);
                                                           ctx_.play->appendRouteLine(cell);
                                                         }));
  }
  const engine::Millis end = static_cast<engine::Millis>(cells.size()) * kCellTime + kEndDelay;
  ctx_.timers.store(
      "endDrawingHint", ctx_.scheduler().performWithDelay(end, [this, slot](const engine::TimerEvent&) {
        const int next = slot + 1;
        // The first later slot without a matching vehicle ends the replay; slots after it are not
        // tried.
        if (next >= rules::kHintVehicles || hintVehicle(next) < 0) {
          finishHint();
          return;
        }
        ctx_.timers.store(kSlotDelayNames[next],
                          ctx_.scheduler().performWithDelay(
                              kNextDelay, [this, next](const engine::TimerEvent&) { drawVehicle(next); }));
      }));
}

void Hints::finishHint() {
  // Cleared here so that the help button answers taps again.
  ctx_.data.current.drawingHint = false;
  if (ctx_.screen->helpButton) ctx_.screen->helpButton->setSequence("helpavailable");
  ctx_.play->exitLineEditMode();
  ctx_.play->selectForHint(-1);
}

}  // namespace zembrio::services
