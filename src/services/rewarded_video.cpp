/*
 * Carries a video view from request to reward. start() arms the timers that mark the service
 * loaded and bring up the network, whose events arrive in videoAdListener. showVideo keeps the
 * reward callback and fades in a black rectangle; fadeComplete then shows the video, and an end
 * event or the view timeout closes the request through endRequest. requestOpen_ links the two
 * halves: an end event pays out only while it is set.
 */
#include "services/rewarded_video.h"

#include "core/daily_quota.h"
#include "core/game.h"
#include "engine/transition.h"

namespace zembrio::services {

namespace {
constexpr const char* kFadeName = "blackFaderRectEntry";
}

RewardedVideo::~RewardedVideo() {
  // These timers' callbacks capture `this`, so one that fired later would use a destroyed object.
  for (engine::TaskHandle* t :
       {&loadTimer_, &initAdsTimer_, &firstInit_, &secondInit_, &viewTimeout_, &fadeWatch_}) {
    t->cancel();
  }
}

bool RewardedVideo::available() const {
  return !ctx_.flags.isApple && ctx_.flags.adsAllowed && ctx_.flags.videoAdsAllowed;
}

void RewardedVideo::start() {
  if (!available()) return;
  loadTimer_ =
      ctx_.scheduler().performWithDelay(kLoadDelay, [this](const engine::TimerEvent&) { loaded_ = true; });
  initAdsTimer_ =
      ctx_.scheduler().performWithDelay(kInitAdsDelay, [this](const engine::TimerEvent&) { initAds(); });
}

void RewardedVideo::initAds() {
  core::OnlineState& online = ctx_.data.online;
  // The flag lives in the shared game data, so a repeated call arms no second pair of start
  // timers.
  if (online.adsInitStarted) return;
  online.adsInitStarted = true;
  firstInit_ =
      ctx_.scheduler().performWithDelay(kFirstInit, [this](const engine::TimerEvent&) { initNetwork(); });
  // A network that has said nothing by then is started once more, and never again.
  secondInit_ = ctx_.scheduler().performWithDelay(kSecondInit, [this](const engine::TimerEvent&) {
    if (!videoAdsAwake_) initNetwork();
  });
}

void RewardedVideo::initNetwork() {
  if (!available() || !loaded_) return;
  engine::App& app = ctx_.app;
  app.videoNetwork().init(app.serviceIds().videoAppId(app.settings().store),
                          [this](const engine::VideoEvent& e) { videoAdListener(e); });
}

bool RewardedVideo::canOfferVideo() const {
  return available() && loaded_ && ctx_.data.progress.videoHintsLeftToday > 0 &&
         ctx_.app.videoNetwork().isReady();
}

// Only loaded_ is tested here. The quota is canOfferVideo's test, which the caller makes first,
// and readiness is tested again once the screen is black.
bool RewardedVideo::showVideo(std::function<void()> onReward) {
  if (!loaded_) return false;
  onReward_ = std::move(onReward);
  requestOpen_ = true;
  engine::Stage& stage = ctx_.stage();
  if (!blackFaderRect_) {
    blackFaderRect_ = stage.rootGroup().newRect(ctx_.W() / 2, ctx_.H() / 2, ctx_.W(), ctx_.H());
    blackFaderRect_->name = "blackFaderRect";
    // It takes the touches that would reach the board while the screen is black.
    blackFaderRect_->isHitTestable = true;
    blackFaderRect_->addTouchListener([](const engine::TouchEvent&) { return true; });
  }
  blackFaderRect_->toFront();
  blackFaderRect_->setFillColor(0, 0, 0);
  blackFaderRect_->alpha = 0;
  ctx_.transitions.cancel(kFadeName);
  ctx_.transitions.store(kFadeName, engine::to(ctx_.scheduler(), blackFaderRect_, {.alpha = 1}, kFadeTime, 0,
                                               engine::easing::linear, [this] { fadeComplete(); }));
  // A fade that a teardown or a cancel-all stopped leaves no black screen behind.
  fadeWatch_.cancel();
  fadeWatch_ = ctx_.scheduler().performWithDelay(kFadeTime + 50, [this](const engine::TimerEvent&) {
    // Runs at 450 ms, 50 ms after a normal fade ends. By then the video is showing or fadeComplete
    // has removed the rectangle, so a rectangle with neither a video nor a running fade is a
    // leftover.
    if (blackFaderRect_ && !ctx_.app.videoNetwork().showing() && !ctx_.transitions.get(kFadeName).active()) {
      removeBlackFader();
    }
  });
  return true;
}

void RewardedVideo::fadeComplete() {
  engine::VideoNetwork& network = ctx_.app.videoNetwork();
  if (!network.isReady() || !network.show()) {
    // No video: the black goes at once and nothing else happens.
    requestOpen_ = false;
    // With the request closed and the callback dropped, a late end event cannot pay for a video
    // that was not shown.
    onReward_ = nullptr;
    removeBlackFader();
    return;
  }
  viewTimeout_.cancel();
  viewTimeout_ = ctx_.scheduler().performWithDelay(kViewTimeout, [this](const engine::TimerEvent&) {
    // The network never said the view ended: the player gets the screen back, without a reward.
    ctx_.app.videoNetwork().dismiss();
    endRequest();
  });
}

void RewardedVideo::endRequest() {
  viewTimeout_.cancel();
  requestOpen_ = false;
  onReward_ = nullptr;
  removeBlackFader();
}

void RewardedVideo::removeBlackFader() {
  ctx_.transitions.cancel(kFadeName);
  fadeWatch_.cancel();
  if (blackFaderRect_) blackFaderRect_->removeSelf();
  blackFaderRect_ = {};
}

void RewardedVideo::videoAdListener(const engine::VideoEvent& event) {
  videoAdsAwake_ = true;
  if (event.kind != engine::VideoEvent::Kind::Ended) return;
  // One reward per requested view, however many end events arrive.
  const bool rewarded = requestOpen_ && !event.isError;
  // Moved out first because endRequest clears onReward_; `rewarded` is read above for the same
  // reason.
  std::function<void()> onReward = std::move(onReward_);
  endRequest();
  if (!rewarded) return;
  core::Progress& p = ctx_.data.progress;
  p.videoHintsLeftToday = std::max(0, p.videoHintsLeftToday - 1);
  // Without a calendar time the stored day and date stay as they were, but the view still counts
  // against the quota.
  if (std::optional<engine::CalendarTime> today = ctx_.app.calendarTime()) {
    p.lastVideoHintUsedDay = core::dayKey(*today);
    p.lastVideoHintUsedDate = core::dateKey(*today);
  }
  // The reward comes before the save, so the save includes what the callback changed.
  if (onReward) onReward();
  if (ctx_.game) ctx_.game->saveGame();
}

}  // namespace zembrio::services
