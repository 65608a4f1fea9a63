// The application's start, suspend and resume, and the back key.
#include "board/level.h"
#include "core/daily_quota.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "services/result_box.h"
#include "services/services.h"

namespace zembrio::core {

namespace {

constexpr engine::Millis kGameNetworkDelay = 200;
constexpr engine::Millis kAudioResumeDelay = 400;

bool shown(const engine::Handle<engine::Group>& g) { return g && g->isVisible; }

engine::TouchEvent endedTouch() {
  engine::TouchEvent e;
  e.phase = engine::TouchPhase::ended;
  return e;
}

}  // namespace

void Game::installListeners() {
  engine::Stage& stage = ctx_->stage();
  stageListeners_.push_back(
      stage.addSystemListener([this](const engine::SystemEvent& e) { onSystemEvent(e.type); }));
  // Apple devices have no back key.
  if (!ctx_->flags.isApple) {
    stageListeners_.push_back(
        stage.addKeyListener([this](const engine::KeyEvent& e) { return onKeyEvent(e); }));
  }
}

void Game::refreshDailyQuotas() {
  // Only the Google build has rewarded videos.
  if (ctx_->flags.isApple || !ctx_->flags.videoAdsAllowed) return;
  if (std::optional<engine::CalendarTime> today = ctx_->app.calendarTime()) {
    core::refreshDailyQuotas(ctx_->data.progress, *today);
  }
}

void Game::startGameNetwork() { services_->gameNetwork().signIn(); }

bool Game::onSystemEvent(const std::string& type) {
  const BuildFlags& flags = ctx_->flags;
  engine::Audio& audio = sounds_->audio();
  if (type == engine::kApplicationSuspend) {
    // The player may never come back: what was played is kept now.
    saveGame();
    if (!flags.isApple) {
      audio.pause(engine::Audio::kAllChannels);
      if (flags.isOldAndroid) platformCall("pauseEventSounds");
    }
    return true;
  }
  if (type == engine::kApplicationStart) {
    refreshDailyQuotas();
    if (flags.isApple) {
      if (!ctx_->data.online.gameCenterCanceled) startGameNetwork();
    } else if (!flags.isSimulatorRun) {
      ctx_->scheduler().performWithDelay(kGameNetworkDelay,
                                         [this](const engine::TimerEvent&) { startGameNetwork(); });
    }
    return true;
  }
  if (type == engine::kApplicationResume) {
    if (!flags.isApple) {
      platformCall("setSystemBarMode lowProfile");
      // The present result can no longer be shared.
      if (services::ResultBox* box = ctx_->play ? ctx_->play->builtResultBox() : nullptr)
        box->share().resumed();
      audioResumerTimer_.cancel();
      engine::Audio* a = &audio;
      audioResumerTimer_ = ctx_->scheduler().performWithDelay(
          kAudioResumeDelay, [a](const engine::TimerEvent&) { a->resume(engine::Audio::kAllChannels); });
      refreshDailyQuotas();
    }
    return true;
  }
  return false;
}

bool Game::onKeyEvent(const engine::KeyEvent& event) {
  const bool backKey =
      event.keyName == engine::kBackKey || (ctx_->flags.isSimulatorRun && event.keyName == "b");
  if (!backKey) return false;
  if (event.phase == "up") backKeyReleased();
  return true;
}

void Game::backKeyReleased() {
  GameContext& ctx = *ctx_;
  GameData& data = ctx.data;
  const std::string& view = data.view;
  // One thing at a time: the fan moving, a chosen level starting and the menu's own dialogs
  // keep the key.
  if (ctx.transitions.get("settingsMover").active()) return;
  if (view == "hqscreen" && hqScreen_ && shown(hqScreen_->creditsGroup)) {
    hqScreen_->closeCreditsWindow();
    return;
  }
  if (view == "mainmenu") {
    // The level chosen is on its way in (the menu has gone already).
    if (data.current.started) return;
    if (mainMenu_) {
      screens::MainMenu& menu = *mainMenu_;
      // A level starting, the par-mode notice or the rate dialog opening: the key does nothing.
      if (menu.backKeyTaken()) return;
      if (shown(menu.levelTitleGroup())) {
        if (!data.menu.openingLevelSet && !data.menu.closingLevelSet) menu.closeLevelSelection();
        return;
      }
      if (shown(menu.thumbButtonDialog())) {
        menu.closeThumbButtonDialog();
        return;
      }
    }
  }
  if (view == "title") {
    ctx.app.requestQuit();
    return;
  }
  if (view == "game" && services_->hintDialogOpen()) {
    services_->closeHintDialogButtonTouched(endedTouch());
    return;
  }
  // Open means the exit icon stands at the cog, as the cog itself judges it; an icon stopped
  // midway by a cancelled slide counts as closed.
  if (screen_->settingsFanOpen()) {
    screen_->exitIconTouched(endedTouch());
  } else {
    screen_->cogButtonTouched(endedTouch());
  }
}

bool Game::submitHighScore(int value) { return services_->gameNetwork().submitHighScore(value); }

}  // namespace zembrio::core
