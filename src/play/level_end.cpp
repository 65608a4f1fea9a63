// The end of a run. When nothing moves any more the run is judged by the rules; a win is
// booked at once (record, first completion and its coins, the save), so leaving before the
// result box shows can no longer lose it. Then the result: the check mark and the result
// box for a win, the fail mark and the grey highlight of what went wrong for a failure.
#include "rules/level_end.h"

#include <string>

#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "services/result_box.h"
#include "services/services.h"

namespace zembrio::play {

// Does nothing while a vehicle still moves, so it can be called again and again during a run. Once
// they have all stopped, the rules finish judging and the outcome picks the path: a win is booked
// now and shown after a delay, anything else is shown at once.
void Play::checkRunFinished() {
  if (!loaded()) return;
  rules::LevelState& s = state();
  for (int v = 0; v < s.board.vehicleCount(); ++v) {
    if (s.run.vehicles[v].moving) return;
  }
  // A run whose last tick has not been judged yet is judged now (every vehicle stopped).
  while (rules::advanceRun(s)) {
  }
  core::GameScreen& screen = *ctx_.screen;
  core::LevelFlags& current = ctx_.data.current;
  // With this off, drawRoute() and backgroundTouched() ignore touches, so the routes that were
  // just judged cannot be changed by a finger before the result shows.
  current.uiactive = false;
  setControls("playup", "stopup", "ffup");
  screen.playButton.active = screen.stopButton.active = screen.ffButton.active = false;
  ctx_.sounds->audio().fadeOut(engine::Audio::kEngineChannel, 300);
  // Must come before the result timer is stored below, or that timer would be cancelled with the
  // rest and a win would wait for its result box.
  ctx_.game->cancelAllTimers();
  if (s.run.levelComplete == rules::RunOutcome::Won) {
    current.levelComplete = true;
    bookWin();
    // Shows the win if nothing else has done so by then; resultShowing tells. The remaining timers
    // are cancelled before showLevelResult() and not after it, because that call stores the timers
    // that bring in the check mark and the result box.
    ctx_.timers.store("resultExceptionTimer",
                      ctx_.scheduler().performWithDelay(ctx_.data.constants.superSlowDropVelocity + 50,
                                                        [this](const engine::TimerEvent&) {
                                                          if (ctx_.data.current.resultShowing) return;
                                                          ctx_.game->cancelAllTimers();
                                                          showLevelResult();
                                                        }));
  } else {
    current.levelComplete = false;
    showLevelResult();
  }
}

// Copies the saved progress into the rules' own struct, lets recordWin() update it, and copies the
// four fields back. The board must still hold the routes of the run, since the step count is taken
// from them. The old money and the coins are kept in members because the result box needs them
// later, after the progress has already changed.
void Play::bookWin() {
  core::Progress& p = ctx_.data.progress;
  core::LevelFlags& current = ctx_.data.current;
  const int level = current.level;
  rules::LevelProgress progress;
  progress.levelRecord = p.levelRecord;
  progress.levelsCompleted = p.levelsCompleted;
  progress.money = p.money;
  progress.numberOfLevelsCompleted = p.numberOfLevelsCompleted;
  const int steps = rules::stepCount(board());
  const int chapter = rules::chapterOfSet(rules::setOfLevel(level));
  // Whether this chapter's achievement has been reported is kept per platform, ten places up in
  // the list: chapter 2 reads index 12.
  const bool reported = ctx_.flags.isApple ? ctx_.data.online.gcAchievementsCompleted[chapter + 10]
                                           : ctx_.data.online.gpAchievementsCompleted[chapter + 10];
  const rules::WinOutcome outcome = rules::recordWin(progress, level, steps, p.parMode(), reported);
  p.levelRecord = progress.levelRecord;
  p.levelsCompleted = progress.levelsCompleted;
  p.money = progress.money;
  p.numberOfLevelsCompleted = progress.numberOfLevelsCompleted;
  current.firstTimeComplete = outcome.firstTimeComplete;
  current.firstTimeSetComplete = outcome.firstTimeSetComplete;
  oldMoney_ = outcome.oldMoney;
  // Set on a repeated win too, not just the first; the result box is given firstTimeComplete
  // beside it. A number that is not a level earns 0.
  earnedCoins_ = rules::isLevel(level) ? rules::levelValue(level) : 0;
  core::Hud& hud = ctx_.screen->hud;
  if (outcome.recordChanged) {
    // Reads the record from the saved progress, so the copy back above has to come first.
    const std::string record = " " + std::to_string(p.levelRecord[level]);
    hud.personalBest->setText(record);
    hud.personalBestShadow->setText(record);
    ctx_.game->saveLevelRecords();
  }
  if (hud.parIcon) hud.parIcon->setSequence(outcome.parIcon ? "parenabled" : "par");
  // Runs on every win, even with the record unchanged, and before the game network is told.
  ctx_.game->saveGame();
  ctx_.services->gameNetwork().levelWon(level, outcome.firstTimeComplete, outcome.firstTimeSetComplete);
}

// Shared by wins and failures. The resultShowing guard makes a second call harmless, so the
// delayed win timer and another caller cannot both start the result. levelComplete must be set
// before the call, as it chooses between showSuccess() and showFailure().
bool Play::showLevelResult() {
  core::LevelFlags& current = ctx_.data.current;
  if (current.resultShowing || !loaded()) return true;
  current.hintSuggestionTimer.cancel();
  // Either flag left over from an earlier result would make both buttons of the result box ignore
  // their taps.
  current.nextLevelTouched = current.retryLevelTouched = false;
  current.resultShowing = true;
  current.velocityChanged = false;
  // Crates still in the air a moment later are not coming down.
  ctx_.timers.append(ctx_.scheduler().performWithDelay(300, [this](const engine::TimerEvent&) {
    // The level may have been cleared during the 300 ms wait, so this is asked again when the
    // timer fires.
    if (loaded()) ctx_.level->removeAnimCargos();
  }));
  stopEngineSound();
  core::GameScreen& s = *ctx_.screen;
  setControls("playup", "stopup", "ffup");
  if (s.retryButton) s.retryButton->setSequence("retryactive");
  if (s.cogButton) s.cogButton->setSequence("settingsactive");
  if (s.helpButton) s.helpButton->setSequence("helpup");
  s.playButton.active = s.stopButton.active = s.ffButton.active = false;
  current.uiactive = false;
  // A point past the bottom edge of the canvas: the controls slide down out of sight. The retry
  // button is not among them, since showFailure() brings it in.
  const float below = ctx_.H() + ctx_.S(200);
  auto hide = [&](core::Control& c, const char* name) {
    ctx_.transitions.store(
        name, engine::to(ctx_.scheduler(), c.sprite, {.y = below}, 600, 0, engine::easing::inOutQuad));
  };
  hide(s.stopButton, "stopButtonHider");
  hide(s.playButton, "playButtonHider");
  hide(s.ffButton, "ffButtonHider");
  hide(s.helpButton, "helpButtonHider");
  if (current.levelComplete == true) {
    showSuccess();
  } else {
    showFailure();
  }
  return true;
}

// Runs as a chain of timers, counted from the call: at 350 ms the screen darkens and the title
// moves to the centre, at 850 ms the check mark appears, at 1200 ms the title goes to the top and
// the result box opens, and at 2500 ms the licence group is shown. The inner delays start when the
// 350 ms timer fires, so changing that one shifts the steps inside it.
void Play::showSuccess() {
  engine::Scheduler& sched = ctx_.scheduler();
  ctx_.timers.store("delayedshowlicense", sched.performWithDelay(2500, [this](const engine::TimerEvent&) {
    ctx_.services->showLicenseGroup("show");
  }));
  ctx_.timers.store("successPhase0show", sched.performWithDelay(350, [this](const engine::TimerEvent&) {
    core::GameScreen& s = *ctx_.screen;
    if (s.tileSelector) s.tileSelector->isVisible = false;
    if (s.selectionCircle) s.selectionCircle->isVisible = false;
    ctx_.services->playSound("successsound");
    // The previous rectangle goes first, so that shades do not pile up from one win to the next.
    // The new one is black and fades in to half strength.
    whiteRect_->removeSelf();
    whiteRect_ = ctx_.stage().rootGroup().newRect(ctx_.W() / 2, ctx_.H() / 2, ctx_.W(), ctx_.H());
    whiteRect_->name = "whiteRect";
    whiteRect_->setFillColor(0, 0, 0);
    whiteRect_->alpha = 0;
    ctx_.transitions.store("whiteRectFader", engine::to(ctx_.scheduler(), whiteRect_, {.alpha = 0.5f}, 1400));
    if (s.cogButton) s.cogButton->toFront();
    ctx_.level->showLevelTitle("center");
    s.levelStartTitle.check->isVisible = false;
    ctx_.timers.store("checkMarkEntryTimer",
                      ctx_.scheduler().performWithDelay(500, [this](const engine::TimerEvent&) {
                        auto check = ctx_.screen->levelStartTitle.check;
                        check->isVisible = true;
                        check->xScale = check->yScale = 2;
                        ctx_.services->playSound("smallsuccesssound");
                        // Waits 50 ms, then shrinks for 200 ms, so the mark has settled about 1100
                        // ms after the start, shortly before the title moves to the top.
                        ctx_.transitions.store("titleCheckMarkShrinker",
                                               engine::to(ctx_.scheduler(), check, {.xScale = 1, .yScale = 1},
                                                          200, 50, engine::easing::outQuad));
                      }));
    ctx_.timers.store(
        "resultBoxEntrytimer", ctx_.scheduler().performWithDelay(850, [this](const engine::TimerEvent&) {
          ctx_.level->showLevelTitle("top");
          ctx_.services->setBoardDesaturation(1);
          const int level = ctx_.data.current.level;
          // This run's count, not the record, earns the flag.
          const bool flag =
              ctx_.data.progress.parMode() && loaded() && rules::stepCount(board()) <= rules::levelPar(level);
          // Matching the par is enough for the flag: with a par of 12, 12 steps earn it and 13 do
          // not. loaded() is tested ahead of board(), as the level may be gone by the time this
          // timer fires.
          resultBox().play(earnedCoins_, ctx_.data.current.firstTimeComplete, oldMoney_,
                           ctx_.data.current.latestCarColor, flag);
        }));
  }));
}

// The tilted title shows at once while the retry button slides in; at 600 ms the fail mark and the
// grey highlight appear, and at 1700 ms the title leaves.
void Play::showFailure() {
  core::GameScreen& s = *ctx_.screen;
  hasFailed_ = true;
  s.retryButton.active = true;
  // One angle serves both the mark and its shadow, so they stay aligned.
  const float angle = static_cast<float>(ctx_.randomInt(-6, 6));
  auto& failX = s.levelStartTitle.failX;
  auto& failXShadow = s.levelStartTitle.failXShadow;
  // An earlier failure leaves the mark at 2.1 times its size and the shadow at 2.25 and partly
  // faded; both go back to their starting values before they grow again.
  failX->xScale = failX->yScale = 1;
  failX->rotation = angle;
  failXShadow->xScale = failXShadow->yScale = 1.01f;
  failXShadow->alpha = 1;
  failXShadow->rotation = angle;
  ctx_.level->showLevelTitle("centerrotated");
  ctx_.services->playSound("viuhsound");
  engine::Scheduler& sched = ctx_.scheduler();
  ctx_.timers.cancel("delayedXEntryTimer");
  ctx_.timers.cancel("levelTitleExitTimer");
  ctx_.transitions.store(
      "failBgZoom", engine::to(sched, s.background01, {.alpha = 0.6f}, 1500, 0, engine::easing::inOutQuad));
  if (s.retryButton) s.retryButton->isVisible = true;
  ctx_.transitions.store(
      "retryButtonDisplayer",
      engine::to(sched, s.retryButton.sprite, {.y = s.retryButton.visibleY}, 700, 0, engine::easing::inQuad));
  ctx_.timers.store("delayedXEntryTimer", sched.performWithDelay(600, [this](const engine::TimerEvent&) {
    core::GameScreen& screen = *ctx_.screen;
    auto& x = screen.levelStartTitle.failX;
    auto& shadow = screen.levelStartTitle.failXShadow;
    shadow->isVisible = true;
    shadow->toFront();
    x->isVisible = true;
    x->toFront();
    showFailureHighlight();
    ctx_.services->playSound("failsound");
    ctx_.transitions.store(
        "failBubbleZoom",
        engine::to(ctx_.scheduler(), shadow, {.xScale = 2.25f, .yScale = 2.25f, .alpha = 0.7f}, 1000));
    ctx_.transitions.store("failTextZoom",
                           engine::to(ctx_.scheduler(), x, {.xScale = 2.1f, .yScale = 2.1f}, 1000));
  }));
  ctx_.timers.store("levelTitleExitTimer", sched.performWithDelay(1700, [this](const engine::TimerEvent&) {
    ctx_.services->playSound("viuhsound");
    ctx_.level->showLevelTitle("hidden");
  }));
}

// Only what went wrong keeps its colours: the refused vehicle and its house after a wrong
// delivery; otherwise the colours still waiting for their crates.
void Play::showFailureHighlight() {
  // Works in two modes. With a refused vehicle, that vehicle, the cell of the failure and the
  // ground crates of its colour keep their colours. Without one, what counts is which colours
  // still have a house waiting.
  if (!loaded()) return;
  const rules::Board& b = board();
  const rules::RunState& run = state().run;
  ctx_.screen->background01->desaturation = 1;
  ctx_.level->removeAnimCargos();
  int failed = -1;
  for (int v = 0; v < b.vehicleCount(); ++v) {
    // Should several vehicles have failed, the last one is taken; -1 selects the second mode.
    if (run.vehicles[v].hasFailed) failed = v;
  }
  // Guards the array below: a colour outside Red to Yellow, such as White, is never used as an
  // index there.
  auto colourKnown = [](rules::Colour c) { return c >= rules::Colour::Red && c <= rules::Colour::Yellow; };
  bool undelivered[7] = {};
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    const rules::Tile& t = b.tile(static_cast<rules::Cell>(cell));
    if (t.material == rules::Material::House && !run.houseDelivered.test(static_cast<rules::Cell>(cell))) {
      // One waiting house marks its whole colour. With two red houses and one of them served, red
      // still counts as undelivered: red crates and vehicles stay coloured, while the served house
      // itself turns grey further down.
      undelivered[static_cast<int>(t.houseColour)] = true;
    }
  }
  auto delivered = [&](rules::Colour c) { return colourKnown(c) && !undelivered[static_cast<int>(c)]; };
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    const rules::Cell c = static_cast<rules::Cell>(cell);
    const rules::Tile& t = b.tile(c);
    // A tile without a house, tree or crate yields dead handles. Writing to those is harmless, so
    // the lines below set every sprite without testing for it.
    TileSprites s = view_.tile(cell);
    if (failed >= 0) {
      const bool keep = cell == run.failId;
      const float grey = keep ? 0.f : 1.f;
      s.tile->desaturation = s.house->desaturation = s.tree->desaturation = s.button->desaturation = grey;
      s.dropPoint->desaturation = grey;
      const rules::Colour crate = run.groundCargo[c];
      s.groundCrate->desaturation = keep || crate == b.vehicles[failed].colour ? 0.f : 1.f;
    } else {
      s.tile->desaturation = s.tree->desaturation = s.button->desaturation = 1;
      s.house->desaturation = run.houseDelivered.test(c) ? 1.f : 0.f;
      s.groundCrate->desaturation = delivered(run.groundCargo[c]) ? 1.f : 0.f;
      const rules::Colour dp = t.dropPoint.colour;
      // White is named on its own because delivered() answers false for it; without this test
      // white drop points would keep full colour.
      s.dropPoint->desaturation = dp == rules::Colour::White || delivered(dp) ? 1.f : 0.f;
    }
  }
  for (int v = 0; v < b.vehicleCount(); ++v) {
    VehicleSprites s = view_.vehicle(v);
    const rules::Colour colour = b.vehicles[v].colour;
    if (failed >= 0) {
      const float grey = v == failed ? 0.f : 1.f;
      s.body->desaturation = grey;
      for (auto& crate : s.crates) crate->desaturation = grey;
    } else {
      // A vehicle whose colour is outside the known range keeps its look, since no house can tell
      // whether it is done.
      const bool keep = !colourKnown(colour) || undelivered[static_cast<int>(colour)];
      s.body->desaturation = keep ? 0.f : 1.f;
      for (int slot = 0; slot < 3; ++slot) {
        // A crate turns grey only when its vehicle does and its own colour is delivered, so a
        // crate still awaited stands out on a grey vehicle.
        s.crates[slot]->desaturation = !keep && delivered(run.vehicles[v].cargo[slot]) ? 1.f : 0.f;
      }
    }
    // The lines already driven show faintly, with their fade stopped.
    if (v < static_cast<int>(arrows_.size())) {
      for (int i = 0; i < static_cast<int>(arrows_[v].size()); ++i) {
        // Lines below nextLine have been driven: with nextLine at 3, arrows 0, 1 and 2 are shown
        // and the rest stay as they are.
        if (i >= run.vehicles[v].nextLine) continue;
        auto& arrow = arrows_[v][i].sprite;
        // Cancelled before alpha is set, as a fade still running would overwrite the new value.
        ctx_.transitions.cancel("arrowFade" + std::to_string(v) + "_" + std::to_string(i));
        arrow->isVisible = true;
        arrow->alpha = 0.27f;
      }
    }
    if (!b.routes[v].empty()) setStartArrow(v, true, 0.27f);
  }
}

// Reports the touch as handled in every case, but acts on the end of a touch while the result box
// is showing. The first of the two buttons to be tapped wins, because its flag blocks the other as
// well as a second tap.
bool Play::nextLevelButtonTouched(const engine::TouchEvent& event) {
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || !resultBox().showing()) return true;
  if (current.nextLevelTouched || current.retryLevelTouched) return true;
  current.nextLevelTouched = true;
  // Stops what showSuccess() may still have pending, such as the licence group at 2500 ms. It has
  // to precede the button's own transition and timer, which would otherwise be cancelled too.
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  ctx_.services->playSound("dropsound");
  auto button = resultBox().nextButton();
  button->setSequence("nextdown");
  // Taken before the button is pushed down, so that it eases back to its true place. That takes
  // 300 ms, the same as the wait before the next level.
  const float home = button->y;
  button->y = home + ctx_.S(10);
  ctx_.game->saveGame();
  ctx_.transitions.store("successBubbleZoom", engine::to(ctx_.scheduler(), button, {.y = home}, 300, 0,
                                                         engine::easing::inOutQuad));
  ctx_.timers.store("nextLevelTimer",
                    ctx_.scheduler().performWithDelay(300, [this](const engine::TimerEvent&) {
                      core::GameScreen& s = *ctx_.screen;
                      s.levelStartTitle.failX->isVisible = false;
                      s.levelStartTitle.failXShadow->isVisible = false;
                      resultBox().hide();
                      s.background01->desaturation = 0;
                      goToNextLevel();
                    }));
  return true;
}

bool Play::retryLevelButtonTouched(const engine::TouchEvent& event) {
  core::LevelFlags& current = ctx_.data.current;
  if (event.phase != engine::TouchPhase::ended || !resultBox().showing()) return true;
  if (current.retryLevelTouched || current.nextLevelTouched) return true;
  current.retryLevelTouched = true;
  ctx_.services->playSound("dropsound");
  auto button = resultBox().retryButton();
  button->setSequence("retrydown");
  const float home = button->y;
  button->y = home + ctx_.S(10);
  ctx_.transitions.store("retrySuccessButtonTrans", engine::to(ctx_.scheduler(), button, {.y = home}, 300, 0,
                                                               engine::easing::inOutQuad));
  // The event is captured by value because the original may be gone after 300 ms. It is passed on
  // to retryButtonTouched() with its phase still ended, once that button has been made active.
  ctx_.timers.store("retryLevelTimer",
                    ctx_.scheduler().performWithDelay(300, [this, event](const engine::TimerEvent&) {
                      core::GameScreen& s = *ctx_.screen;
                      s.levelStartTitle.failX->isVisible = false;
                      s.levelStartTitle.failXShadow->isVisible = false;
                      resultBox().hide();
                      s.retryButton.active = true;
                      retryButtonTouched(event);
                    }));
  return true;
}

// The level number and the set flags are read before clearLevel(), so the choice below does not
// depend on what clearing leaves behind.
bool Play::goToNextLevel() {
  core::LevelFlags& current = ctx_.data.current;
  const int finished = current.level;
  ++ctx_.data.menu.activeLevelNumber;
  const bool setJustDone = current.firstTimeSetComplete || current.postponedFirstTimeSetComplete;
  ctx_.level->clearLevel();
  // Sets end at multiples of ten. Replaying level 10 in a finished set goes back to the level set;
  // completing the set for the first time goes to the main menu with the bigger sound; level 7
  // with neither flag set leads straight to level 8.
  if (finished % 10 == 0 && !setJustDone) {
    ctx_.services->playSound("successsound");
    exitToMainMenu(true);
  } else if (setJustDone) {
    ctx_.services->playSound("bigsuccesssound");
    exitToMainMenu(false);
  } else {
    ctx_.game->levelSelected(finished + 1);
  }
  return true;
}

// goToNextLevel() has already cleared the level when it comes here, so clearLevel() must bear
// being called twice in a row.
void Play::exitToMainMenu(bool returnToLevelSet) {
  stopEngineSound();
  if (ctx_.sounds->musicChannelStarted()) ctx_.sounds->audio().fadeOut(engine::Audio::kMusicChannel, 500);
  ctx_.level->clearLevel();
  if (ctx_.flags.releaseMode && !ctx_.flags.isSimulatorRun) {
    // Starts 10 ms after the 500 ms fade has ended, so the menu music is not caught by the fade on
    // the music channel.
    ctx_.timers.store("menuMusicStarter", ctx_.scheduler().performWithDelay(
                                              510, [this](const engine::TimerEvent&) { playMenuMusic(); }));
  }
  ctx_.game->openMainMenu(returnToLevelSet);
}

void Play::playMenuMusic() { ctx_.sounds->playMusic("menuMusic"); }

}  // namespace zembrio::play
