// The level start: background, tile look and music by the level's range, the board built
// from the rules' Board, the controls and the step display reset, and the hint suggestion.
#include "board/level.h"

#include <cmath>

#include "board/editor.h"
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "core/set_tables.h"
#include "core/sound_bank.h"
#include "play/play.h"
#include "rules/board_build.h"
#include "services/services.h"

namespace zembrio::board {

namespace {

// Up to the last packed level the three backgrounds take turns in blocks of 40 levels. Level 40
// gives 39 / 40 = 0 and backgroundimage2, level 41 gives 1 and backgroundimage3, and level 121
// gives 3 % 3 = 0, the first one again.
const char* backgroundFor(int level) {
  if (level > rules::kLastPackedLevel) return "backgroundimagefutu";
  switch (((level - 1) / 40) % 3) {
    case 0:
      return "backgroundimage2";
    case 1:
      return "backgroundimage3";
    default:
      return "backgroundimage5";
  }
}

// Unlike the backgrounds, the tracks do not keep rotating: packed levels 81 to 120 and those from
// 201 on fall through to gameMusic3.
const char* musicFor(int level) {
  if (level > rules::kLastPackedLevel) return "gameMusic4";
  if (level <= 40 || (level >= 121 && level <= 160)) return "gameMusic";
  if ((level >= 41 && level <= 80) || (level >= 161 && level <= 200)) return "gameMusic2";
  return "gameMusic3";
}

}  // namespace

Level::Level(core::GameContext& ctx) : ctx_(ctx) {}
// Defined here, where board/editor.h is included, because editor_ is a unique_ptr and deleting its
// LevelEditor needs the complete type.
Level::~Level() = default;

// Starts the level named by data.current.level. When its board cannot be loaded it returns false
// with the reason in lastError_, and by then the previous level has already been cleared.
bool Level::startLevel(bool keepMusic) {
  core::GameContext& ctx = ctx_;
  core::GameData& data = ctx.data;
  core::GameScreen& screen = *ctx.screen;
  const int level = data.current.level;

  // A level is left only through the teardown, so whatever the last one left is gone first.
  if (loaded_) clearLevel();
  auto board = ctx.levelData->board(level);
  if (!board) {
    lastError_ = board.error;
    return false;
  }
  lastError_.clear();
  data.menu.setNumber = core::setOfLevel(level);
  data.menu.activeLevelNumber = core::placeInSet(level);

  ctx.sounds->setSfxVolume(data.progress.sfxVolume);

  const std::string bg = ctx.sheets->imageFile(backgroundFor(level));
  // The background object is kept between levels that share an image file and made anew when the
  // file changes or there is none yet.
  if (screen.currentBg != bg || !screen.background01) {
    if (screen.background01) screen.background01->removeSelf();
    screen.background01 = screen.backgroundGroup->newImageRect(bg, ctx.W(), ctx.H());
    screen.background01->name = "background01";
    screen.background01->x = ctx.W() / 2;
    screen.background01->y = ctx.H() / 2;
    screen.currentBg = bg;
  }
  // The old listener comes off the object it was added to before both handles are overwritten.
  // Otherwise a background kept from the last level would collect one more touch listener at each
  // start.
  if (listenedBackground_ && backgroundListener_)
    listenedBackground_->removeEventListener(backgroundListener_);
  core::GameContext* c = &ctx;
  listenedBackground_ = screen.background01;
  backgroundListener_ = screen.background01->addTouchListener(
      [c](const engine::TouchEvent& e) { return c->play->backgroundTouched(e); });

  const std::string coins = std::to_string(rules::levelValue(level));
  screen.levelStartTitle.coinboardText->setText(coins);
  screen.levelStartTitle.coinboardTextShadow->setText(coins);
  ctx.services->showLicenseGroup("hidden");
  ctx.services->hideHintDialog();
  data.current.levelComplete = false;

  data.current.exitingGame = false;
  showBoard(*board.value);

  ctx.services->createDropPointHelpMarkers();
  animateBoardIn();

  // The settings fan, folded away.
  const core::Progress& progress = data.progress;
  screen.parCountButton->isVisible = progress.parCountAvailable;
  screen.parCountButton->setSequence(progress.parCountEnabled ? "flagon" : "flagoff");
  for (core::Control* b : {&screen.exitIcon, &screen.musicButton, &screen.sfxButton}) (*b)->isVisible = true;
  for (core::Control* b : {&screen.musicButton, &screen.sfxButton}) {
    (*b)->y = b->originalY;
    (*b)->xScale = (*b)->yScale = b->originalScale;
  }
  screen.cogButton->isVisible = true;
  screen.cogButton->setSequence("settingsactive");
  screen.cogButton->y = screen.cogButton.originalY;
  for (core::Control* b :
       {&screen.exitIcon, &screen.musicButton, &screen.sfxButton, &screen.parCountButton}) {
    (*b)->x = screen.hiddenSettingButtonX;
  }
  screen.parCountButton->y = screen.parCountButton.originalY;

  // The control bar.
  for (core::Control* b : {&screen.playButton, &screen.stopButton, &screen.ffButton, &screen.helpButton}) {
    (*b)->isVisible = true;
  }
  for (core::Control* b : {&screen.stopButton, &screen.playButton, &screen.ffButton, &screen.retryButton}) {
    (*b)->y = b->originalY;
  }
  for (core::Control* b : {&screen.playButton, &screen.stopButton, &screen.ffButton, &screen.retryButton,
                           &screen.cogButton, &screen.helpButton}) {
    (*b)->toFront();
  }
  screen.playButton->setSequence("playup");
  screen.stopButton->setSequence("stopup");
  screen.ffButton->setSequence("ffup");
  ctx.services->updateHelpButtonState();
  for (core::Control* b : {&screen.playButton, &screen.stopButton, &screen.ffButton}) b->active = false;

  // The run's state.
  data.current.carVelocity = data.constants.slowVelocity;
  data.current.velocityChanged = false;
  data.current.drawingHint = false;
  data.current.postponedFirstTimeSetComplete = false;
  data.current.firstTimeComplete = false;
  data.current.firstTimeSetComplete = false;
  screen.selectionCircle->isVisible = false;
  ctx.play->resetDrawingState();
  screen.setStepCount(0);

  // The step display.
  const int par = rules::levelPar(level);
  // A record of 0 means none yet and shows a dash. With a par of 12, a record of 12 lights the
  // icon, while 13 or no record leaves it at "par".
  if (screen.hud.parCount && par > 0) {
    const int record = progress.levelRecord[level];
    screen.hud.parCount->setText(" " + std::to_string(par));
    screen.hud.parCountShadow->setText(" " + std::to_string(par));
    const std::string best = record == 0 ? " -" : " " + std::to_string(record);
    screen.hud.personalBest->setText(best);
    screen.hud.personalBestShadow->setText(best);
    screen.hud.parIcon->setSequence(record != 0 && record <= par ? "parenabled" : "par");
  }

  ctx.services->playSound("levelstartsound");
  if (ctx.flags.releaseMode && !ctx.flags.isSimulatorRun) playLevelMusic(keepMusic);

  data.current.started = true;
  // Cancelled before the handle is overwritten further down; after that nothing here could stop
  // the old timer, and it could pulse the hint button alongside the new one.
  data.current.hintSuggestionTimer.cancel();
  auto tutorial = [c](int number) {
    // The callback runs after startLevel has returned, so it captures the context pointer and the
    // number by value, not the locals by reference.
    return [c, number](const engine::TimerEvent&) { c->services->showTutorial(number); };
  };
  // The tutorial numbers do not follow level order: level 1 shows tutorial 1, level 21 shows 4 and
  // level 51 shows 3, each after its own delay.
  if (level == 1) {
    ctx.services->createTutorialHand();
    ctx.timers.store("tutorialStart", ctx.scheduler().performWithDelay(2500, tutorial(1)));
  } else if (level == 51) {
    ctx.timers.store("dropPointTutorialTimer", ctx.scheduler().performWithDelay(3000, tutorial(3)));
  } else if (level == 21) {
    ctx.timers.store("tutorial4Starter", ctx.scheduler().performWithDelay(2000, tutorial(4)));
  }
  data.current.hintSuggestionTimer = ctx.scheduler().performWithDelay(
      data.constants.hintSuggestFrequency, [c](const engine::TimerEvent&) { c->services->pulseHintButton(); },
      0);
  if (screen.hud.stepCounterGroup)
    screen.hud.stepCounterGroup->isVisible = level <= 400 && progress.parMode();
  if (!ctx.flags.isApple) ctx.game->platformCall("setSystemBarMode lowProfile");
  // The editor has already had boardLoaded from showBoard by now, so on a level start it hears of
  // the board first and of the level number second.
  if (editor_) editor_->levelStarted(level);
  return true;
}

// Replaces whatever is loaded with a fresh drawing state for this board. The tile table is chosen
// here, and showPaintedBoard does not set it again, so painted boards keep the look picked for the
// level.
void Level::showBoard(const rules::Board& board) {
  if (loaded_) clearLevel();
  state_ = rules::LevelState{board, rules::startRun(board), rules::Phase::Drawing};
  tileTable_ = ctx_.data.current.level > rules::kLastPackedLevel ? "tileSequenceDataFuture"
                                                                 : "tileSequenceDataRegular";
  buildBoard();
  loaded_ = true;
  if (editor_) editor_->boardLoaded(state_.board);
}

// With keepMusic set, a track that is playing carries on even if this level's own track is a
// different one.
void Level::playLevelMusic(bool keepMusic) {
  core::SoundBank& sounds = *ctx_.sounds;
  const std::string track = musicFor(ctx_.data.current.level);
  const bool playing = sounds.musicChannelStarted() && sounds.audio().isPlaying(engine::Audio::kMusicChannel);
  if (playing && keepMusic) return;
  // One pending music change at a time: a newer request replaces it.
  ctx_.timers.cancel("musicChange");
  if (playing) {
    // The new track starts at 510 ms, just after the 500 ms fade, so the two do not overlap.
    sounds.audio().fadeOut(engine::Audio::kMusicChannel, 500);
    core::SoundBank* bank = &sounds;
    ctx_.timers.store("musicChange",
                      ctx_.scheduler().performWithDelay(
                          510, [bank, track](const engine::TimerEvent&) { bank->playMusic(track); }));
  } else {
    sounds.playMusic(track);
  }
}

engine::Point Level::cellCentre(int cell) const {
  // A number off the board gives a default point instead of a tile position.
  if (cell < 1 || cell > 121) return {};
  return tileLocation(ctx_.gui, cell);
}

std::vector<Level::VehicleInfo> Level::vehicles() const {
  std::vector<VehicleInfo> out;
  if (!loaded_) return out;
  for (int v = 0; v < state_.board.vehicleCount(); ++v) {
    const rules::Vehicle& vehicle = state_.board.vehicles[v];
    // While routes are drawn a vehicle is reported at its start cell; in the other phases its
    // place comes from the run, which uses the same vehicle index as the board.
    const int cell = state_.phase == rules::Phase::Drawing ? vehicle.start : state_.run.vehicles[v].cell;
    out.push_back({v, cell, std::string(rules::colourName(vehicle.colour)),
                   vehicle.isCopter() ? "hoverboard" : "truck", cellCentre(cell)});
  }
  return out;
}

}  // namespace zembrio::board
