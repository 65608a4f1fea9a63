/*
 * Simulates a rewarded video: a cache timer makes one ready, show uses it up and covers the stage
 * with a countdown view, and endView takes that down and reports the outcome. Taking a view down
 * starts caching again, so the cycle repeats without another init. The mode steers the same path:
 * NoFill never becomes ready, Error ends the view with an error, and Silent runs the timers but
 * sends no events.
 */
#include "engine/video_network.h"

#include <algorithm>

#include "engine/modal_view.h"

namespace zembrio::engine {

VideoNetwork::VideoNetwork(Scheduler& scheduler, Stage& stage, MusicChannel music, std::string appId,
                           VideoMode mode)
    : scheduler_(scheduler), stage_(stage), music_(std::move(music)), appId_(std::move(appId)), mode_(mode) {}

VideoNetwork::~VideoNetwork() {
  cacheTimer_.cancel();
  viewTimer_.cancel();
}

bool VideoNetwork::init(const std::string& appId, std::function<void(const VideoEvent&)> listener) {
  // Only the id given to the constructor is accepted, and a refused call leaves the earlier
  // listener in place.
  if (appId.empty() || appId != appId_) return false;
  ++initCount_;
  listener_ = std::move(listener);
  initialised_ = true;
  if (!ready_) cacheLater();
  return true;
}

void VideoNetwork::send(const VideoEvent& event) {
  if (mode_ == VideoMode::Silent || !listener_) return;
  // A copy: the listener may start the network again and so replace itself.
  auto listener = listener_;
  listener(event);
}

void VideoNetwork::cacheLater() {
  if (mode_ == VideoMode::NoFill) return;
  // A second call restarts the delay, so there is one pending timer and one Cached event for it.
  cacheTimer_.cancel();
  cacheTimer_ = scheduler_.performWithDelay(kCacheDelay, [this](const TimerEvent&) {
    ready_ = true;
    send({VideoEvent::Kind::Cached, false, ""});
  });
}

bool VideoNetwork::show() {
  if (!ready_ || view_.alive()) return false;
  ready_ = false;
  if (music_.playing && music_.playing()) {
    if (music_.pause) music_.pause();
    // Remembered so that dismiss resumes only music that was paused here.
    pausedMusic_ = true;
  }
  // The back key is taken and does nothing: a video cannot be left that way.
  view_ = openModal(stage_, "videoAd", 1.0f, nullptr);
  const float cw = stage_.contentWidth(), ch = stage_.contentHeight();
  auto screen = view_->newRect(cw / 2, ch / 2, cw, ch);
  screen->setFillColor(0.08f, 0.1f, 0.16f);
  auto band = view_->newRect(cw / 2, ch / 2, cw, std::min(cw, ch) * 0.5f);
  band->setFillColor(0.2f, 0.32f, 0.55f);
  auto caption = view_->newText("Video", cw / 2, ch / 2 - std::min(cw, ch) * 0.16f,
                                {"", 34, 0, TextStyle::Align::center});
  caption->setFillColor(0.85f, 0.9f, 1);
  auto count = view_->newText(std::to_string(kViewSeconds), cw / 2, ch / 2 + 10,
                              {"", 120, 0, TextStyle::Align::center});
  count->name = "videoAdCountdown";
  count->setFillColor(1, 1, 1);
  auto hint = view_->newText("Reward in a moment", cw / 2, ch / 2 + std::min(cw, ch) * 0.18f,
                             {"", 24, 0, TextStyle::Align::center});
  hint->setFillColor(0.85f, 0.9f, 1);
  addModalButton(*view_, stage_,
                 {.name = "videoAdClose",
                  .label = "X",
                  .x = cw - 44,
                  .y = 44,
                  .w = 56,
                  .h = 56,
                  .fill = {0.35f, 0.35f, 0.4f}},
                 [this] { endView(true, "closed before the end"); });

  if (mode_ == VideoMode::Error) {
    viewTimer_ = scheduler_.performWithDelay(
        kErrorDelay, [this](const TimerEvent&) { endView(true, "the video failed"); });
    return true;
  }
  Handle<Text> countText = count;
  viewTimer_ = scheduler_.performWithDelay(
      1000,
      [this, countText](const TimerEvent& e) {
        // When count reaches kViewSeconds, left is 0 and the view ends without an error, which is
        // the only path that reports isError as false.
        const int left = kViewSeconds - e.count;
        if (countText) countText->setText(std::to_string(std::max(left, 0)));
        // A silent network leaves the finished video on the screen: its end never comes.
        if (left <= 0 && mode_ != VideoMode::Silent) endView(false, "");
      },
      kViewSeconds);
  return true;
}

void VideoNetwork::dismiss() {
  viewTimer_.cancel();
  if (view_) view_->removeSelf();
  view_ = {};
  if (pausedMusic_ && music_.resume) music_.resume();
  pausedMusic_ = false;
  cacheLater();
}

void VideoNetwork::endView(bool isError, const std::string& message) {
  // The close button and a timer can both lead here; once one has removed the view, the other does
  // nothing and no second event goes out.
  if (!view_.alive()) return;
  // The view is gone, paused music has been resumed and caching has been restarted before the
  // listener runs, so it finds the finished state.
  dismiss();
  send({VideoEvent::Kind::Ended, isError, message});
}

}  // namespace zembrio::engine
