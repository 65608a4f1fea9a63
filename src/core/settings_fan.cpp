// The settings fan: the cog opens and closes a column of the exit icon and the three toggles.
#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::core {

namespace {

constexpr engine::Millis kFanSlide = 120;
constexpr engine::Millis kCogDip = 500;
constexpr engine::Millis kTogglePop = 400;
// Passed through ctx_.S before it is added to a button's y.
constexpr float kDip = 8;

bool shown(const engine::Handle<engine::Group>& g) { return g && g->isVisible; }

}  // namespace

// No flag is kept: the fan is open when the exit icon stands exactly at the cog's x, which is the
// target slideFan is given on opening. Partway through a slide this reads as closed.
bool GameScreen::settingsFanOpen() const { return exitIcon->x == cogButton->x; }

// Slides the column to `x`, each control under its own transition name. The par toggle joins in
// only once it is available.
void GameScreen::slideFan(float x) {
  engine::Scheduler& sched = ctx_.scheduler();
  const auto ease = engine::easing::outQuad;
  if (ctx_.data.progress.parCountAvailable) {
    ctx_.transitions.store("parCountButtonMover",
                           engine::to(sched, parCountButton.sprite, {.x = x}, kFanSlide, 0, ease));
  }
  ctx_.transitions.store("musicButtonMover",
                         engine::to(sched, musicButton.sprite, {.x = x}, kFanSlide, 0, ease));
  ctx_.transitions.store("sfxButtonMover", engine::to(sched, sfxButton.sprite, {.x = x}, kFanSlide, 0, ease));
  // The callback holds the context, not this screen. The slides take equal time, so the exit
  // icon's end also clears the names of the music and effects slides.
  GameContext* ctx = &ctx_;
  ctx_.transitions.store("settingsMover",
                         engine::to(sched, exitIcon.sprite, {.x = x}, kFanSlide, 0, ease, [ctx] {
                           ctx->transitions.cancel("settingsMover");
                           ctx->transitions.cancel("musicButtonMover");
                           ctx->transitions.cancel("sfxButtonMover");
                         }));
}

// Acts on the release of the touch only. True means the touch is used up, even when nothing
// happens; false leaves it to the map.
bool GameScreen::cogButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  if (ctx_.play->runUnderWay()) return true;
  // The touch belongs to the map's scroll.
  if (ctx_.data.menu.scrollActive) return false;
  // Mid-slide the exit icon is at neither end and settingsFanOpen would misread it, so taps wait
  // until the slide is over.
  if (ctx_.transitions.get("settingsMover").active()) return true;
  if (const screens::MainMenu* menu = ctx_.game->mainMenu(); menu && shown(menu->thumbButtonDialog()))
    return true;

  if (ctx_.data.progress.parCountAvailable) {
    parCountButton->isVisible = true;
    parCountButton->toFront();
  }
  // The cog comes last and so ends up in front, with the others sliding behind it.
  for (Control* c : {&musicButton, &sfxButton, &exitIcon, &cogButton}) {
    (*c)->isVisible = true;
    (*c)->toFront();
  }
  ctx_.sounds->playSound("switchsound");

  const bool resultShown = ctx_.data.current.resultShowing;
  if (!settingsFanOpen()) {
    if (!resultShown) ctx_.level->showLevelTitle("top");
    cogButton->setSequence("settingsdown");
    slideFan(cogButton->x);
  } else {
    if (!resultShown) ctx_.level->showLevelTitle("hidden");
    cogButton->setSequence("settingsactive");
    slideFan(hiddenSettingButtonX);
  }

  ctx_.transitions.cancel("cogButtonSinker");
  // The dip starts from originalY, not from the present y, so quick taps do not push the cog lower
  // and lower.
  cogButton->y = cogButton.originalY + ctx_.S(kDip);
  ctx_.transitions.store("cogButtonSinker",
                         engine::to(ctx_.scheduler(), cogButton.sprite, {.y = cogButton.originalY}, kCogDip,
                                    0, engine::easing::outQuad));
  return true;
}

// In a level this leads to the main menu, elsewhere to the title screen. Running timers and
// transitions are cancelled at the tap, the screen change itself waits for the gap between frames.
bool GameScreen::exitIconTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  const bool inLevel = ctx_.data.current.started;
  if (!inLevel && ctx_.services->gameNetwork().trophyButtonBusy()) return true;
  ctx_.game->cancelAllTimers();
  ctx_.game->cancelAllTransitions();
  // After the first completion of a set the map plays its celebration, so the set's level
  // view is not reopened.
  const bool returnToLevelSet =
      !(ctx_.data.current.firstTimeSetComplete || ctx_.data.current.postponedFirstTimeSetComplete);
  // The screens change between frames; a second tap in the same frame finds the way taken.
  GameContext* ctx = &ctx_;
  ctx_.app.betweenFrames([ctx, inLevel, returnToLevelSet] {
    if (inLevel) {
      // Checked again because `inLevel` dates from the tap, and an earlier queued call may already
      // have ended the level.
      if (ctx->data.current.started) ctx->play->exitToMainMenu(returnToLevelSet);
    } else if (!ctx->game->titleScreen()) {
      ctx->game->goToTitleScreen();
    }
  });
  return true;
}

// Sets the button lower and at 1.2 times its size, then eases it back over 400 ms. Start and end
// both come from the original values, so a tap during a pop leaves no lasting offset.
void GameScreen::popToggle(Control& button, const char* scalerName) {
  ctx_.transitions.cancel(scalerName);
  button->y = button.originalY + ctx_.S(kDip);
  button->xScale = button->yScale = 1.2f * button.originalScale;
  ctx_.transitions.store(
      scalerName,
      engine::to(ctx_.scheduler(), button.sprite,
                 {.y = button.originalY, .xScale = button.originalScale, .yScale = button.originalScale},
                 kTogglePop, 0, engine::easing::outQuad));
  // Saved as the setting changes: leaving within the pop cancels it, and must not lose the choice.
  ctx_.game->saveGame();
}

// Flips the setting first, then brings the view on show into line: the step counter in the game,
// the city selection on the map or the flag pole in the headquarters.
bool GameScreen::parCountButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  ctx_.sounds->playSound("switchsound");
  Progress& progress = ctx_.data.progress;
  progress.parCountEnabled = !progress.parCountEnabled;
  parCountButton->setSequence(progress.parCountEnabled ? "flagon" : "flagoff");
  hud.stepCounterGroup->isVisible = progress.parMode() && ctx_.data.view == "game";
  if (ctx_.data.view == "mainmenu") {
    if (screens::MainMenu* menu = ctx_.game->mainMenu()) menu->refreshCitySelection();
  }
  if (ctx_.data.view == "hqscreen") {
    if (screens::HqScreen* hq = ctx_.game->hqScreen()) hq->updateFlagPole();
  }
  popToggle(parCountButton, "parCountButtonScaler");
  // Saved as the setting changes: leaving within the pop cancels it, and must not lose the choice.
  ctx_.game->saveGame();
  return true;
}

// Flips the button and returns the new volume, 1 or 0, for the caller to store. The picture's name
// is built from `name`, for example "music" and "off" give "musicoff".
int GameScreen::flipVolume(Control& button, const std::string& name, const char* scalerName) {
  button.enabled = !button.enabled;
  button->setSequence(name + (button.enabled ? "on" : "off"));
  popToggle(button, scalerName);
  return button.enabled ? 1 : 0;
}

bool GameScreen::musicButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  // The volume changes at once, not after the pop, and the music plays on at it.
  Progress& progress = ctx_.data.progress;
  progress.musicVolume = flipVolume(musicButton, "music", "musicButtonScaler");
  ctx_.sounds->setMusicVolume(progress.musicVolume);
  // Needed besides the save inside popToggle, which runs before flipVolume returns and so still
  // sees the old volume in `progress`.
  ctx_.game->saveGame();
  return true;
}

bool GameScreen::sfxButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  Progress& progress = ctx_.data.progress;
  progress.sfxVolume = flipVolume(sfxButton, "sfx", "sfxButtonScaler");
  ctx_.sounds->setSfxVolume(progress.sfxVolume);
  // As with the music, the save in popToggle came before the new volume was stored.
  ctx_.game->saveGame();
  return true;
}

}  // namespace zembrio::core
