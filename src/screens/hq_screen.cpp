// The headquarters frame: build order, the island with its roads and billboard, the statue,
// the red truck's arrival and departure, the swipe back to the map, the rating prompt, the
// start of the fireworks and the teardown.
#include "screens/hq_screen.h"

#include <cmath>
#include <string_view>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/alert.h"
#include "screens/hq_fireworks.h"
#include "screens/main_menu.h"
#include "services/service_ids.h"
#include "services/services.h"

namespace zembrio::screens {

using engine::easing::inOutQuad;
using engine::easing::outQuad;

namespace {

// Every timer and tween the screen stores: its teardown cancels them all, so none can run
// against a removed screen whichever path closed it.
constexpr const char* kOwnHandles[] = {
    "statueZoomStarter", "statueAnimLoop", "statueZoom2", "statueZoom3", "hqcartrans", "hqcarshadowtrans",
    "hqcarcrowntrans", "delayedCarWroomSound", "hqIslandTrans", "hqBuildingTrans", "skytrans", "fireworksTimer",
    "itemdrop", "helicopterfly", "cargoMaskEnabler", "helicopterLanding", "delayedHelicopterLandingSound",
    "delayedHelicopterLanded", "delayedHelicopterSlowDown", "delayedHelicopterLandingDelay",
    "castleRewardDelay", "castleAppear", "clocktowerRewardDelay", "clockTowerAppear", "pondRewardDelay",
    "pondAppear", "gardenRewardDelay", "gardenAppear", "rateButtonScaler", "mokkaloButtonScaler",
    "tumblixButtonScaler", "zeluButtonScaler", "facebookButtonScaler", "twitterbuttonScaler", "page1trans",
    "page2trans", "page3trans", "statueOpensCredits"};

}  // namespace

// The order of the build calls matters. The billboard goes into the group that createHqIsland()
// makes, and the statue and the truck's drive need the building group, the truck sprites and the
// crown to exist already.
HqScreen::HqScreen(core::GameContext& ctx, bool showReward) : ctx_(ctx), showReward_(showReward) {
  group_ = ctx_.stage().rootGroup().newGroup("hqScreen");
  core::MenuState& menu = ctx_.data.menu;
  menu.hqCreditsPageNumber = 1;
  menu.hqAnimationBusy = false;
  menu.hqAnimationTestValue = 0;
  // The clouds belong to the main menu, so they are shifted in place; without a game or a menu
  // there is nothing to move.
  if (MainMenu* m = ctx_.game ? ctx_.game->mainMenu() : nullptr) {
    for (auto& c : m->cloudSprites()) c.image->x -= S(128);
  }
  createHqIsland();
  createCompanyLogo();
  createHqBuilding();
  createCreditsWindow();
  createStatue();
  // Only the first pulse is started here; pulseStatue() arms each following one itself.
  storeTimer("statueZoomStarter", 600, [this] { pulseStatue(); });
  driveHqTruckIn();
  // The listener sits on the game screen's background group, which this screen does not own.
  // Removing the screen's own groups would leave it behind, so its id is kept for
  // removeMenuAssets().
  if (ctx_.screen && ctx_.screen->backgroundGroup) {
    swipeListener_ = ctx_.screen->backgroundGroup->addTouchListener(
        [this](const engine::TouchEvent& e) { return hqBackgroundTouched(e); });
  }
  updateFlagPole();
}

// Does nothing when the teardown has already been run explicitly.
HqScreen::~HqScreen() { removeMenuAssets(); }

void HqScreen::playSound(const char* key) {
  // When nothing was played, the remembered rotor channel must stay as it is, so this returns
  // before reading the last channel.
  if (!ctx_.sounds || !ctx_.sounds->playSound(key)) return;
  const int channel = ctx_.sounds->lastEffectChannel();
  // The rotor is halted when the screen goes; a later effect on its channel means it is over.
  if (std::string_view(key) == "helicopter") {
    helicopterChannel_ = channel;
  } else if (channel == helicopterChannel_) {
    // If the rotor ran on channel 4 and a new effect now gets channel 4, the teardown must not
    // stop that effect. Zero means no rotor channel is known.
    helicopterChannel_ = 0;
  }
}

// The callbacks usually capture this, so a name used here must also stand in kOwnHandles, or the
// teardown will not cancel the timer.
void HqScreen::storeTimer(const std::string& name, engine::Millis delay, std::function<void()> fn) {
  ctx_.timers.store(name, ctx_.scheduler().performWithDelay(delay, [fn](const engine::TimerEvent&) { fn(); }));
}

// Names need an entry in kOwnHandles here too. Tweens and timers live in separate stores, and the
// teardown tries every listed name in both.
void HqScreen::storeTween(const std::string& name, const engine::Handle<engine::Node>& target,
                          const engine::Props& p, engine::Millis time, engine::Millis delay,
                          engine::Easing easing, std::function<void()> done) {
  ctx_.transitions.store(name, engine::to(ctx_.scheduler(), target, p, time, delay, easing, std::move(done)));
}

// Set s covers levels (s - 1) * 10 + 1 to s * 10, so set 3 is levels 21 to 30. The inner loop ends
// at the first unfinished level.
int HqScreen::countCompleteSets() const {
  const auto& done = ctx_.data.progress.levelsCompleted;
  int n = 0;
  for (int s = 1; s <= core::kSetCount; ++s) {
    bool all = true;
    for (int l = (s - 1) * 10 + 1; l <= s * 10 && all; ++l) all = done[l];
    n += all ? 1 : 0;
  }
  return n;
}

// The perfect marks are read from the main menu's cities, so without a menu the answer is false.
bool HqScreen::allSetsPerfect() const {
  const MainMenu* m = ctx_.game ? ctx_.game->mainMenu() : nullptr;
  if (!m) return false;
  for (int s = 1; s <= core::kSetCount; ++s)
    if (!m->city(s).isPerfect) return false;
  return true;
}

// The pole belongs to the HUD and outlasts this screen. It shows only in par mode with all sets
// perfect, and the torn_ check keeps a late call from bringing it back after the teardown has
// hidden it.
void HqScreen::updateFlagPole() {
  if (torn_ || !ctx_.screen) return;
  engine::Handle<engine::Sprite> pole = ctx_.screen->hud.flagPole;
  if (!pole) return;
  if (!ctx_.data.progress.parMode() || !allSetsPerfect()) {
    pole->isVisible = false;
    return;
  }
  ctx_.screen->flagPoleShowHq();
}

// ---- the island and the billboard

void HqScreen::createHqIsland() {
  // This group hangs under the stage root and not under group_, so the swipe can move it
  // separately and the teardown must remove it separately.
  hqIslandGroup_ = ctx_.stage().rootGroup().newGroup("hqIslandGroup");
  hqIsland_ = hqIslandGroup_->newImageRect(ctx_.sheets->imageFile("hqIsland"), S(768), S(1024));
  hqIsland_->name = "hqIsland";
  hqIsland_->x = W() / 2;
  hqIsland_->y = H() / 2;
  // The road carries on for one screen towards the map's first page; it comes into view
  // while the player swipes left.
  const float r = std::floor(S(112));
  for (const char* kind : {"roadup", "roaddown"}) {
    for (float dx : {512.f, 768.f, 1024.f}) {
      auto tile = ctx_.sheets->newSprite(*hqIslandGroup_, "menuIslandSequenceData", kind);
      tile->name = std::string("hqRoad_") + kind;
      tile->xScale = tile->yScale = ctx_.gui.scaler;
      tile->x = hqIsland_->x + S(dx);
      // The fifth letter tells the two rows apart: 'u' in "roadup" adds nothing, 'd' in "roaddown"
      // puts the tile 255 scaled units lower.
      tile->y = hqIsland_->y - r + (kind[4] == 'd' ? S(255) : 0);
    }
  }
}

void HqScreen::createCompanyLogo() {
  // As a child of the island group, the billboard follows the swipe without code of its own.
  companyLogo_ = hqIslandGroup_->newImageRect(ctx_.sheets->imageFile("hqBillboard"), S(136), S(200));
  companyLogo_->name = "companyLogo";
  companyLogo_->x = W() / 2 - S(110);
  companyLogo_->y = H() / 2 - S(250);
  companyLogo_->isVisible = false;
}

// ---- the statue

void HqScreen::createStatue() {
  vlStatue_ = hqBuildingGroup_->newImageRect(ctx_.sheets->imageFile("vlStatue"), S(68), S(102));
  vlStatue_->name = "vlStatue";
  vlStatue_->x = W() / 2 - S(1);
  vlStatue_->y = H() / 2 + S(24);
  vlStatue_->addTouchListener([this](const engine::TouchEvent& e) { return statueTouched(e); });
}

// One pulse grows for 500 ms and shrinks for 500 ms. Both halves share one name, so a single
// cancel stops whichever is running.
void HqScreen::pulseStatue() {
  if (torn_ || !vlStatue_) return;
  ctx_.transitions.cancel("statueZoom2");
  storeTween("statueZoom2", vlStatue_, {.xScale = 1.2f, .yScale = 1.2f}, 500, 0, inOutQuad, [this] {
    storeTween("statueZoom2", vlStatue_, {.xScale = 1, .yScale = 1}, 500, 0, inOutQuad);
  });
  // Counted from the start of the pulse, so the statue rests for about four seconds between
  // pulses. The chain ends once the screen is torn down or the statue is gone.
  storeTimer("statueAnimLoop", 5000, [this] { pulseStatue(); });
}

bool HqScreen::statueTouched(const engine::TouchEvent& e) {
  // hqBackgroundTouched() sets this flag during a swipe, so a finger released over the statue does
  // not open the credits.
  if (ctx_.data.menu.scrollActive) return false;
  // Only a release acts, and only while the credits are closed; the other phases are still
  // claimed.
  if (e.phase != engine::TouchPhase::ended || creditsOpen()) return true;
  playSound("vihjejingle");
  ctx_.data.menu.hqCreditsPageNumber = 1;
  // Stops a running pulse, which would otherwise set the same scale as the zoom below. The credits
  // open when that zoom has finished.
  ctx_.transitions.cancel("statueZoom2");
  vlStatue_->xScale = vlStatue_->yScale = 1.5f;
  storeTween("statueZoom3", vlStatue_, {.xScale = 1, .yScale = 1}, 300, 0, outQuad,
             [this] { openCreditsWindow(); });
  return true;
}

// ---- the red truck

void HqScreen::faceRedTruck(bool right) {
  // Index 2 is the red truck in both arrays. The crown is a separate sprite, placed 20 scaled
  // units towards the side the truck faces.
  cars_[2]->setSequence(right ? "redright" : "redleft");
  carShadows_[2]->setSequence(right ? "rightcargo0" : "leftcargo0");
  crown_->x = cars_[2]->x + (right ? S(20) : -S(20));
}

void HqScreen::driveHqTruckIn() {
  // The game-network button on the coin card is usable again on the island.
  if (!ctx_.flags.isApple && ctx_.services) ctx_.services->gameNetwork().endTrophyBusy();
  auto truck = cars_[2], shadow = carShadows_[2];
  truck->x = shadow->x = W() - 0.3f * truck->width * ctx_.gui.carScale;
  truck->isVisible = shadow->isVisible = true;
  // Must follow the placement above, because the crown's position is derived from the truck's x.
  faceRedTruck(false);
  const core::Progress& progress = ctx_.data.progress;
  // The truck parks when all levels are done, when no reward is to be shown, or when all sets are
  // complete. Otherwise it stops near the right edge, turns and drives off, which ends the visit.
  const bool stays = progress.numberOfLevelsCompleted == core::kLevelCount || !showReward_ ||
                     countCompleteSets() == core::kSetCount;
  const float target = stays ? parkedX_[2] : W() - S(200);
  // Shadow, crown and truck use the same duration, delay and easing, so they move as one. Only the
  // truck's tween carries the callback.
  storeTween("hqcarshadowtrans", shadow, {.x = target}, 1400, 700, outQuad);
  storeTween("hqcarcrowntrans", crown_, {.x = target - S(20)}, 1400, 700, outQuad);
  storeTween("hqcartrans", truck, {.x = target}, 1400, 700, outQuad, [this, stays] {
    faceRedTruck(true);
    if (stays) return;
    playSound("viuhsound");
    const float away = W() + S(300);
    storeTween("hqcarshadowtrans", carShadows_[2], {.x = away}, 600, 1500, outQuad);
    // Turning right has moved the crown from 20 behind the target to 20 ahead of it, so its end
    // point needs the opposite sign from the arrival.
    storeTween("hqcarcrowntrans", crown_, {.x = away + S(20)}, 600, 1500, outQuad);
    storeTween("hqcartrans", cars_[2], {.x = away}, 600, 1500, outQuad, [this] {
      // The player reading the credits leaves when the window closes.
      if (creditsOpen()) {
        // Leaving is postponed and not dropped: the flag records that the exit is still due.
        pendingExit_ = true;
        return;
      }
      group_->dispatchEvent("exitHq");
    });
    // The truck sets off 1500 ms after turning and is gone at 2100 ms, so this sound falls within
    // the drive.
    storeTimer("delayedCarWroomSound", 2000, [this] { playSound("closeshavesound"); });
  });
}

// ---- the swipe

bool HqScreen::hqBackgroundTouched(const engine::TouchEvent& e) {
  core::MenuState& menu = ctx_.data.menu;
  // Touches are claimed but have no effect while another animation, a screen change or the credits
  // are in control.
  if (torn_ || menu.hqAnimationBusy || !menu.menuUIActive || menu.enteringHq || menu.exitingHq || creditsOpen())
    return true;
  const float dx = e.x - e.xStart;
  // Once past 10 the touch counts as a swipe, even if the finger comes back. The flag is cleared
  // in hqScrollBackComplete().
  if (std::fabs(dx) > 10) menu.scrollActive = true;
  MainMenu* m = ctx_.game ? ctx_.game->mainMenu() : nullptr;
  const auto clouds = m ? m->cloudSprites() : std::vector<MainMenu::CloudSprite>{};
  switch (e.phase) {
    case engine::TouchPhase::began:
      // Records where the sky and the clouds stand, so that an abandoned swipe can bring them
      // back.
      lastX_ = e.x;
      beginSkyOffset_ = m ? m->skyTextureOffset() : 0;
      menu.trophyButtonTapActive = false;
      cloudStartX_.clear();
      for (auto& c : clouds) cloudStartX_.push_back(c.image->x);
      return true;
    case engine::TouchPhase::moved:
      hqIslandGroup_->x = hqBuildingGroup_->x = dx;
      // Unlike the groups, which are set to dx directly, the clouds add a share of dx at each move
      // event. Their way back cannot be worked out from dx, hence the recorded positions.
      for (auto& c : clouds) c.image->x += c.velocity * dx * 0.05f;
      // Uses the step since the last event and not the whole drag: moving right by 256 scaled
      // units lowers the offset by 0.3.
      if (m) m->setSkyTextureOffset(m->skyTextureOffset() - (e.x - lastX_) / S(256) * 0.3f);
      lastX_ = e.x;
      return true;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled: {
      ctx_.stage().setFocus({});
      // Only a swipe to the left leaves. On a screen 1000 wide, a dx of -301 exits, while -300 or
      // +301 springs back.
      if (-dx > 0.3f * W()) {
        playSound("viuhsound");
        group_->dispatchEvent("exitHq");
        return true;
      }
      storeTween("hqIslandTrans", hqIslandGroup_, {.x = 0}, 360, 0, outQuad);
      // Both groups return in the same time, so one completion callback is enough.
      storeTween("hqBuildingTrans", hqBuildingGroup_, {.x = 0}, 360, 0, outQuad,
                 [this] { hqScrollBackComplete(); });
      ctx_.transitions.cancel("skytrans");
      if (m) {
        // The begin and apply callbacks outlive this call and must see the same start value, so it
        // is held in a shared pointer and read when the tween begins.
        auto from = std::make_shared<float>(0);
        const float to = beginSkyOffset_;
        engine::TweenSpec spec;
        spec.time = 360;
        spec.easing = outQuad;
        spec.begin = [m, from] {
          *from = m->skyTextureOffset();
          return true;
        };
        spec.apply = [this, m, from, to](double t) {
          // m is a raw pointer, so it is compared with the current menu before use; a closed
          // screen or a replaced menu ends the tween.
          if (torn_ || !ctx_.game || ctx_.game->mainMenu() != m) return false;
          m->setSkyTextureOffset(*from + (to - *from) * static_cast<float>(t));
          return true;
        };
        ctx_.transitions.store("skytrans", ctx_.scheduler().tween(std::move(spec)));
      }
      // These handles have no names in the transition store, so they are cancelled here and in the
      // teardown by hand.
      for (auto& t : cloudMovers_) t.cancel();
      cloudMovers_.clear();
      // Bounded by both lists, because the clouds are fetched anew for each event and may differ
      // in number from the recorded positions.
      for (std::size_t k = 0; k < clouds.size() && k < cloudStartX_.size(); ++k)
        cloudMovers_.push_back(
            engine::to(ctx_.scheduler(), clouds[k].image, {.x = cloudStartX_[k]}, 360, 0, outQuad));
      // After springing back, a drag of 80 is reported as handled and one of 150 is not.
      return std::fabs(dx) < 100;
    }
  }
  return true;
}

void HqScreen::hqScrollBackComplete() {
  // During an exit the flag stays set, so the statue keeps ignoring touches.
  if (!ctx_.data.menu.exitingHq) ctx_.data.menu.scrollActive = false;
}

// ---- the rating prompt

void HqScreen::askForRating() {
  std::vector<std::string> buttons = {ctx_.text("ok"), ctx_.text("maybeLater")};
  if (ctx_.flags.isApple) buttons.push_back(ctx_.text("noThanks"));
  // The callback captures the context and not this, so the context has to outlive the alert.
  core::GameContext& ctx = ctx_;
  // The answer only touches the saved state and the store, so it still counts after the
  // screen has gone.
  ratingAlert_ = engine::showAlert(ctx_.stage(), {.title = ctx_.text("youAreDoingGreat"),
                                                  .message = ctx_.text("ratingQuestion"),
                                                  .buttons = buttons,
                                                  .onComplete =
                                                      [&ctx](int index) {
                                                        // The answers count from 1: 1 is ok, 2 is later and
                                                        // 3 is the refusal offered on Apple devices. Any
                                                        // other index leaves ratingAsked unchanged.
                                                        if (index != 1 && index != 3) return;
                                                        ctx.data.progress.ratingAsked = true;
                                                        // Saved before the store page opens, so the answer
                                                        // is kept even if the player does not return to the
                                                        // game.
                                                        if (ctx.game) ctx.game->saveGame();
                                                        if (index == 1) openRateThisApp(ctx);
                                                      },
                                                  .font = ctx_.gui.textFont()});
}

// Takes the context as a parameter because the rating answer may arrive when no screen exists.
void HqScreen::openRateThisApp(core::GameContext& ctx) {
  ctx.app.urlOpener().open(services::storePageUrl(ctx.app));
}

// ---- fireworks

void HqScreen::startFireworks() {
  // make_unique builds the new effect before the old one is destroyed, so the old one is ended
  // first to avoid two running together.
  if (fireworks_) fireworks_->cleanUp();
  fireworks_ = std::make_unique<HqFireworks>(ctx_, roof_);
  ctx_.timers.cancel("fireworksTimer");
  // Stored directly because storeTimer() has no parameter for the last argument. The first rocket
  // leaves after 2500 ms.
  ctx_.timers.store("fireworksTimer", ctx_.scheduler().performWithDelay(
                                          2500,
                                          [this](const engine::TimerEvent&) {
                                            if (fireworks_) fireworks_->launch();
                                          },
                                          0));
}

// Stays true between rockets, until the teardown drops the effect.
bool HqScreen::fireworksRunning() const { return fireworks_ != nullptr; }
int HqScreen::fireworksParticleCount() const { return fireworks_ ? fireworks_->liveCount() : 0; }

// ---- teardown

bool HqScreen::removeMenuAssets() {
  if (torn_) return true;
  // Set before anything is removed, so a callback that still arrives during the teardown sees the
  // screen as closed.
  torn_ = true;
  if (swipeListener_ && ctx_.screen && ctx_.screen->backgroundGroup)
    ctx_.screen->backgroundGroup->removeEventListener(swipeListener_);
  swipeListener_ = 0;
  ctx_.timers.cancel("fireworksTimer");
  // The rotor is stopped only if its channel is still playing.
  if (helicopterChannel_ > 0 && ctx_.sounds && ctx_.sounds->audio().isPlaying(helicopterChannel_))
    ctx_.sounds->audio().stop(helicopterChannel_);
  helicopterChannel_ = 0;
  if (fireworks_) {
    fireworks_->cleanUp();
    fireworks_.reset();
  }
  for (const char* key : kOwnHandles) {
    ctx_.timers.cancel(key);
    ctx_.transitions.cancel(key);
  }
  for (auto& t : cloudMovers_) t.cancel();
  cloudMovers_.clear();
  removeCreditsWindow();
  // The helicopter and the cargo group are removed on their own because removing the island and
  // building groups is not relied on to take them along. Handles that were never filled are
  // skipped.
  for (engine::Handle<engine::Node> n :
       {engine::Handle<engine::Node>(hqIslandGroup_), engine::Handle<engine::Node>(hqBuildingGroup_),
        engine::Handle<engine::Node>(helicopter_), engine::Handle<engine::Node>(hqCargoDropGroup_)})
    if (n) n->removeSelf();
  // Cleared after the removal, so later checks such as the one in pulseStatue() find empty
  // handles.
  hqIslandGroup_ = hqBuildingGroup_ = hqCargoDropGroup_ = {};
  hqIsland_ = companyLogo_ = vlStatue_ = bank_ = crown_ = {};
  helicopter_ = landingPad_ = landingPadShadow_ = buildingShadow_ = roof_ = cargo_ = whiteCargo_ = {};
  landmarks_ = {};
  pondCar_ = pondCarShadow_ = {};
  floors_ = silos_ = cars_ = carShadows_ = {};
  if (ctx_.screen && ctx_.screen->hud.flagPole) ctx_.screen->hud.flagPole->isVisible = false;
  // This flag lives in the shared menu state, where a leftover true would block swipes.
  ctx_.data.menu.hqAnimationBusy = false;
  if (group_) group_->removeSelf();
  return true;
}

}  // namespace zembrio::screens
