// The run controls: play starts a run (or returns a fast run to normal speed), fast-forward
// speeds it up, stop ends it and puts the board back, retry leaves a result for a new run.
// A run keeps the routes; only vehicles, crates, drop points, bridges and buttons go back.
#include "board/editor.h"
#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "services/services.h"

namespace zembrio::play {

namespace {
void look(core::Control& control, const char* sequence) {
  if (control) control->setSequence(sequence);
}
}  // namespace

void Play::setControls(const char* play, const char* stop, const char* ff) {
  core::GameScreen& s = *ctx_.screen;
  look(s.playButton, play);
  look(s.stopButton, stop);
  look(s.ffButton, ff);
}

void Play::stopEngineSound() { ctx_.sounds->audio().stop(engine::Audio::kEngineChannel); }

// The engine loop: the hover loop while only the hoverboard moves, else the truck loop
// while any truck moves.
void Play::engineLoop(bool fast) {
  int cars = 0;
  bool hover = false;
  const rules::Board& b = board();
  const rules::RunState& run = state().run;
  for (int v = 0; v < b.vehicleCount(); ++v) {
    if (!run.vehicles[v].moving || b.routes[v].empty()) continue;
    if (b.vehicles[v].isCopter()) {
      hover = true;
    } else {
      ++cars;
    }
  }
  // carsoundPlaying_ records which loop is on, so that carMoverTick can change to the hover loop
  // once the trucks have stopped. If nothing moves, no loop is started and the flag keeps its
  // value.
  if (hover && cars == 0) {
    ctx_.sounds->playLoop(fast ? "hoversoundff" : "hoversound");
    carsoundPlaying_ = false;
  } else if (cars > 0) {
    ctx_.sounds->playLoop(fast ? "carsoundff" : "carsound");
    carsoundPlaying_ = true;
  }
}

bool Play::gamePlayButtonTouched(const engine::TouchEvent& event) {
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || current.drawingHint || ctx_.services->hintDialogOpen() ||
      current.resultShowing || !loaded()) {
    return true;
  }
  core::GameScreen& s = *ctx_.screen;
  // An active stop button stands for a run in progress. In that case play starts nothing and only
  // brings a fast run back to normal speed; at normal speed already, the touch changes nothing.
  if (s.stopButton.active) {
    if (current.carVelocity == ctx_.data.constants.slowVelocity) return true;
    current.carVelocity = ctx_.data.constants.slowVelocity;
    // The sound changes at once, but the step timer is left alone here: carMoverTick sees this
    // flag and stores a timer with the new period.
    current.velocityChanged = true;
    s.ffButton.active = true;
    s.playButton.active = false;
    look(s.playButton, "playdown");
    look(s.ffButton, "ffactive");
    stopEngineSound();
    engineLoop(false);
    return true;
  }
  if (!s.playButton.active || failMarkShowing() || resultBoxShowing()) return true;
  startRun();
  return true;
}

void Play::startRun() {
  core::GameScreen& s = *ctx_.screen;
  core::LevelFlags& current = ctx_.data.current;
  // The rules are asked before the screen is touched, so a refused start leaves the selection, the
  // controls and the timers as they were.
  if (rules::applyAction(state(), {rules::ActionKind::Play}) != rules::ActionFault::None) return;
  if (s.selectionCircle) s.selectionCircle->isVisible = false;
  if (board::LevelEditor* editor = ctx_.level->editor()) editor->unselectTool();
  exitLineEditMode();
  selected_ = -1;
  exitDrawingMode();
  setControls("playdown", "stopactive", "ffactive");
  look(s.helpButton, "helpup");
  ctx_.services->hideTutorialHand();
  s.playButton.active = false;
  s.stopButton.active = true;
  s.ffButton.active = true;
  if (s.levelStartTitleGroup) s.levelStartTitleGroup->isVisible = false;
  lastFailVehicle_ = -1;
  current.resultShowing = false;
  look(s.cogButton, "settingsup");
  current.uiactive = false;
  // Has to come before the first tick below, whose movements and fades are transitions too and
  // would be cancelled with the rest.
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    if (board().tile(static_cast<rules::Cell>(cell)).dropPoint.kind == rules::DropPointKind::None) {
      view_.tile(cell).dropPointHelp->isVisible = false;
    }
  }
  current.levelComplete.reset();
  const int n = board().vehicleCount();
  // Sized and zeroed before the first tick, because its Move events already read shakeY_, and an
  // offset left from an earlier run would shift the vehicles' targets.
  shakeY_.assign(n, 0);
  shakePosition_.assign(n, 0);
  for (int v = 0; v < n; ++v) {
    VehicleSprites sprites = view_.vehicle(v);
    sprites.group->xScale = sprites.group->yScale = sprites.originalScale;
    sprites.group->toFront();
    sprites.startArrow->alpha = 0;
  }
  stopEngineSound();
  ctx_.sounds->audio().setVolume(engine::Audio::kEngineChannel,
                                 static_cast<float>(ctx_.data.progress.sfxVolume));
  // The first step is taken at once instead of one period later. The step timer isn't stored yet,
  // so runUnderWay() may still be false inside this call.
  carMoverTick();
  // The first step can already end the run. Storing the step timer then would make runUnderWay()
  // true for a run that is over.
  if (state().phase != rules::Phase::Running) return;
  const int velocity = current.carVelocity;
  ctx_.timers.store("carMoverTimer", ctx_.scheduler().performWithDelay(
                                         velocity, [this](const engine::TimerEvent&) { carMoverTick(); }, 0));
  // Nine tenths of a step, so the shake drifts against the steps: with a step of 500 ms it comes
  // every 450 ms.
  ctx_.timers.store("carShakerTimer",
                    ctx_.scheduler().performWithDelay(
                        velocity * 9 / 10, [this](const engine::TimerEvent&) { shakeCars(); }, 0));
  engineLoop(false);
}

bool Play::ffButtonTouched(const engine::TouchEvent& event) {
  core::GameScreen& s = *ctx_.screen;
  if (event.phase != engine::TouchPhase::ended || !s.stopButton.active || !s.ffButton.active ||
      failMarkShowing() || resultBoxShowing() || ctx_.services->hintDialogOpen()) {
    return true;
  }
  stopEngineSound();
  ctx_.data.current.carVelocity = ctx_.data.constants.fastVelocity;
  ctx_.data.current.velocityChanged = true;
  engineLoop(true);
  // Play and fast-forward swap their active flags, so just one of the two answers next, and play
  // becomes the way back to normal speed.
  s.ffButton.active = false;
  s.playButton.active = true;
  look(s.ffButton, "ffdown");
  look(s.playButton, "playactive");
  return true;
}

bool Play::stopButtonTouched(const engine::TouchEvent& event) {
  core::GameScreen& s = *ctx_.screen;
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || !s.stopButton.active || failMarkShowing() ||
      resultBoxShowing() || ctx_.services->hintDialogOpen() || current.resultShowing) {
    return true;
  }
  stopEngineSound();
  // Pending steps, crash timers and crate flights go before the board is put back. Left alive,
  // their callbacks would move sprites or judge a run on a board that is already home.
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  rules::applyAction(state(), {rules::ActionKind::Stop});
  resetBoardLooks();
  ctx_.services->playSound("viuhsound");
  dimRoutesForIdle();
  s.levelStartTitle.failX->isVisible = false;
  s.levelStartTitle.failXShadow->isVisible = false;
  setControls("playactive", "stopup", "ffup");
  look(s.cogButton, "settingsactive");
  ctx_.services->updateHelpButtonState();
  s.playButton.active = true;
  s.stopButton.active = false;
  s.ffButton.active = false;
  // The flag is cleared along with the return to slow speed, so the next run starts at its normal
  // period and its first timed step has no speed change to carry out.
  current.velocityChanged = false;
  current.carVelocity = ctx_.data.constants.slowVelocity;
  current.levelComplete.reset();
  current.uiactive = true;
  return true;
}

bool Play::retryButtonTouched(const engine::TouchEvent& event) {
  core::GameScreen& s = *ctx_.screen;
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || !s.retryButton.active || !loaded()) return true;
  // Cleared at once, so a second touch while the controls are still sliding is turned away by the
  // check above.
  s.retryButton.active = false;
  ctx_.services->playSound("switchsound");
  stopEngineSound();
  look(s.retryButton, "retrydown");
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  rules::applyAction(state(), {rules::ActionKind::Stop});
  resetBoardLooks();
  s.resetShareButtons();
  s.hud.flagPoleAnim.cancel();
  s.hud.flagPole->isVisible = false;
  s.levelStartTitleGroup->toFront();
  if (current.firstTimeSetComplete) current.postponedFirstTimeSetComplete = true;
  look(s.cogButton, "settingsactive");
  s.levelStartTitle.failX->isVisible = false;
  s.levelStartTitle.failXShadow->isVisible = false;
  current.levelComplete.reset();
  s.background01->alpha = 1;
  ctx_.services->setBoardDesaturation(0);
  dimRoutesForIdle();
  setControls("playactive", "stopup", "ffup");
  ctx_.services->updateHelpButtonState();
  ctx_.level->showLevelTitle("hidden");
  ctx_.services->showLicenseGroup("hidden");
  ctx_.services->coinCard().refreshNumbers();
  auto slide = [&](core::Control& c, const char* name, engine::Millis time, engine::Easing easing) {
    // Each slide is stored under a name of its own and heads for the control's recorded home
    // height, so the result does not depend on where the control was when retry was touched.
    ctx_.transitions.store(name, engine::to(ctx_.scheduler(), c.sprite, {.y = c.originalY}, time, 0, easing));
  };
  slide(s.retryButton, "retryButtonHider", 150, engine::easing::inQuad);
  slide(s.stopButton, "stopButtonDisplayer", 300, engine::easing::inOutQuad);
  slide(s.playButton, "playButtonDisplayer", 300, engine::easing::inOutQuad);
  slide(s.helpButton, "helpButtonHider", 300, engine::easing::inQuad);
  slide(s.ffButton, "ffButtonDisplayer", 300, engine::easing::inOutQuad);
  // Touch comes back when the controls are home, whether or not their sprites exist.
  ctx_.timers.store("retryControlsBack",
                    ctx_.scheduler().performWithDelay(300, [this](const engine::TimerEvent&) {
                      core::GameScreen& screen = *ctx_.screen;
                      core::LevelFlags& flags = ctx_.data.current;
                      // The delay equals the longest slide, 300 ms. Until this runs, a
                      // resultShowing left set by the result keeps boardTouchesOff() true and
                      // makes gamePlayButtonTouched() return early, so neither drawing nor a new
                      // run starts halfway through.
                      screen.playButton.active = true;
                      screen.stopButton.active = false;
                      screen.ffButton.active = false;
                      flags.carVelocity = ctx_.data.constants.slowVelocity;
                      flags.uiactive = true;
                      flags.resultShowing = false;
                      // The old suggestion timer is cancelled before its handle is overwritten;
                      // otherwise it could go on beside the new one, with no handle left to stop
                      // it.
                      flags.hintSuggestionTimer.cancel();
                      flags.hintSuggestionTimer = ctx_.scheduler().performWithDelay(
                          ctx_.data.constants.hintSuggestFrequency,
                          [this](const engine::TimerEvent&) { ctx_.services->pulseHintButton(); }, 0);
                    }));
  return true;
}

void Play::dimRoutesForIdle() {
  for (int v = 0; v < board().vehicleCount(); ++v) {
    if (v < static_cast<int>(arrows_.size())) {
      for (LineArrow& a : arrows_[v]) {
        // A run both fades an arrow to alpha 0 and hides it once passed, so both have to be undone
        // for the kept route to show again.
        a.sprite->isVisible = true;
        a.sprite->alpha = ctx_.gui.lineDisabledAlpha;
      }
    }
    const bool hasRoute = !board().routes[v].empty();
    setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineDisabledAlpha : 0);
  }
}

}  // namespace zembrio::play
