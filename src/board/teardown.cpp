// The level teardown: everything that still runs stops, every board object goes, and the
// game screen's controls and overlays return to their state between levels. It may run more
// than once in a row (after a set's last level it does), so every step is safe to repeat.
#include "board/editor.h"
#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "play/play.h"
#include "services/services.h"

namespace zembrio::board {

void Level::clearLevel() {
  core::GameContext& ctx = ctx_;
  core::GameData& data = ctx.data;
  core::GameScreen& screen = *ctx.screen;
  data.current.exitingGame = true;
  data.current.levelComplete = false;

  if (listenedBackground_ && backgroundListener_)
    listenedBackground_->removeEventListener(backgroundListener_);
  listenedBackground_ = {};
  backgroundListener_ = 0;

  ctx.sounds->audio().stop(engine::Audio::kEngineChannel);
  ctx.game->cancelAllTimers();
  ctx.game->cancelAllTransitions();
  dropIn_.cancelAll();
  data.current.hintSuggestionTimer.cancel();
  data.current.hintSuggestionTimer = {};
  ctx.services->hideHintDialog();
  ctx.services->removeTutorials();
  ctx.play->resetDrawingState();
  removeAnimCargos();

  removeBoardObjects();

  for (core::Control* b :
       {&screen.playButton, &screen.stopButton, &screen.ffButton, &screen.retryButton, &screen.helpButton}) {
    (*b)->isVisible = false;
  }
  screen.retryButton->y = screen.retryButton.originalY;
  screen.helpButton->y = screen.helpButton.originalY;
  for (core::Control* b :
       {&screen.exitIcon, &screen.musicButton, &screen.sfxButton, &screen.parCountButton}) {
    (*b)->isVisible = false;
  }
  for (core::Control* b : {&screen.sfxButton, &screen.musicButton}) {
    (*b)->y = b->originalY;
    (*b)->xScale = (*b)->yScale = b->originalScale;
  }
  screen.cogButton->isVisible = screen.exitIcon->isVisible;
  screen.cogButton->setSequence("settingsactive");
  screen.levelStartTitle.failX->isVisible = false;
  screen.levelStartTitle.failXShadow->isVisible = false;
  screen.tileSelector->isVisible = false;
  screen.selectionCircle->isVisible = false;
  screen.background01->alpha = 1;
  screen.levelStartTitleGroup->isVisible = false;
  data.current.resultShowing = false;
  screen.resetShareButtons();
  // A video's black fade that the cancel-all stopped would otherwise stay over the screen.
  ctx.services->rewardedVideo().removeBlackFader();
  // The result sequence may have moved the banner into the result box.
  if (screen.levelStartTitleGroup) ctx.stage().rootGroup().insert(screen.levelStartTitleGroup);
  services::CoinCard& card = ctx.services->coinCard();
  card.refreshNumbers();
  for (auto* money : {&card.moneyCount, &card.moneyCountShadow}) (*money)->xScale = (*money)->yScale = 1;
  screen.hud.stepCounterGroup->isVisible = false;
  screen.hud.flagPoleAnim.cancel();
  screen.hud.flagPoleAnim = {};
  screen.hud.flagPole->isVisible = false;
  if (!ctx.flags.isApple) ctx.game->platformCall("setSystemBarMode lowProfile");

  if (editor_) editor_->levelCleared();
  loaded_ = false;
}

void Level::removeBoardObjects() {
  for (int cell = 121; cell >= 1; --cell) {
    TileView& tile = tiles_[cell];
    if (tile.dropPointHelp) tile.dropPointHelp.sprite->removeSelf();
    for (Placed* p :
         {&tile.groundCargoTexture, &tile.treeSprite, &tile.buttonBaseTexture, &tile.buttonTexture}) {
      if (*p) p->sprite->removeSelf();
    }
    if (tile.house) tile.house->sprite.sprite->removeSelf();
    removeDropPoint(tile);
    if (tile.sprite) tile.sprite->removeSelf();
    tile = TileView{};
  }
  for (auto it = cars_.rbegin(); it != cars_.rend(); ++it) {
    VehicleView& v = *it;
    for (engine::TaskHandle* h : v.transitions()) h->cancel();
    for (engine::TaskHandle& t : v.timers) t.cancel();
    v.ghostCar->removeSelf();
    v.startArrow->removeSelf();
    v.group->removeSelf();
  }
  cars_.clear();
  copter_ = false;
  for (Placed& piece : shadowTiles_) piece.sprite->removeSelf();
  shadowTiles_.clear();
}

}  // namespace zembrio::board
