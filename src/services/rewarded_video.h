// The rewarded video of the Google build: one hint for a video watched to its end, at most two
// a day. The advertising service is loaded 100 ms after the game screen is built and the video
// network started at 2.5 s (once more at 16 s if it has said nothing yet). A request fades the
// screen to black and then shows the video; the network's end-of-view event grants the reward
// once per request. A view that never ends gives the screen back after kViewTimeout with no
// reward. The network itself is the engine's stand-in (engine/video_network.h), which also
// pauses and resumes the music channel around the video.
#pragma once

#include <functional>

#include "core/context.h"
#include "engine/video_network.h"

namespace zembrio::services {

class RewardedVideo {
 public:
  static constexpr engine::Millis kLoadDelay = 100;
  static constexpr engine::Millis kInitAdsDelay = 1000;
  static constexpr engine::Millis kFirstInit = 1500;
  static constexpr engine::Millis kSecondInit = 15000;
  static constexpr engine::Millis kFadeTime = 400;
  static constexpr engine::Millis kViewTimeout = 60000;

  explicit RewardedVideo(core::GameContext& ctx) : ctx_(ctx) {}
  ~RewardedVideo();
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  // The game screen has been built: the service loads at 100 ms and `initAds` runs at 1000 ms.
  // Nothing on Apple devices or without ads.
  void start();
  void initAds();
  bool serviceLoaded() const { return loaded_; }
  bool videoAdsAwake() const { return videoAdsAwake_; }

  // The hint dialog's video row: a video can be asked for now (today's quota is not spent and
  // the network has one ready).
  bool canOfferVideo() const;
  // `showVideoAd`: false when the advertising service is not loaded. Otherwise the screen fades
  // to black and the video shows if one is ready (else the black goes at once and nothing else
  // happens). A view that ends without an error spends one of today's videos, calls `onReward`
  // (which adds the hint) and saves; a later press during the fade restarts the same fade.
  bool showVideo(std::function<void()> onReward);
  void videoAdListener(const engine::VideoEvent& event);
  // The level's teardown: the fade stops, the black screen goes; no video is shown.
  void removeBlackFader();

  engine::Handle<engine::Rect> blackFaderRect() const { return blackFaderRect_; }

 private:
  bool available() const;
  void initNetwork();
  void fadeComplete();
  void endRequest();

  core::GameContext& ctx_;
  bool loaded_ = false;
  bool videoAdsAwake_ = false;
  bool requestOpen_ = false;
  std::function<void()> onReward_;
  engine::Handle<engine::Rect> blackFaderRect_;
  engine::TaskHandle loadTimer_, initAdsTimer_, firstInit_, secondInit_, viewTimeout_, fadeWatch_;
};

}  // namespace zembrio::services
