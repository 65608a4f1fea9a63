// A local stand-in for a rewarded-video network. After start-up (about a second) and after
// each view it reports a video "cached"; show() covers the canvas with a countdown that takes
// every touch and the back key. A countdown that reaches zero ends the view without an error
// (the reward is earned); closing it early ends it with an error. While a video plays the
// music channel is paused, and only when it was playing.
//
//   VideoNetwork video(scheduler, stage, music, ids.videoAppId(store), VideoMode::Ok);
//   video.init(appId, [](const VideoEvent& e) { if (e.kind == VideoEvent::Kind::Ended && !e.isError)
//   reward(); }); if (video.isReady()) video.show();
//
// Test modes: no fill (never a video), silent (videos show but no event ever comes, and a
// view never ends by itself), error (every view ends with an error at once).
#pragma once

#include <functional>
#include <string>

#include "engine/settings.h"
#include "engine/stage.h"

namespace zembrio::engine {

struct VideoEvent {
  enum class Kind { Cached, Ended };
  Kind kind = Kind::Cached;
  bool isError = false;
  std::string message;
};

// The one music channel a video pauses, as the audio layer offers it.
struct MusicChannel {
  std::function<bool()> playing;
  std::function<void()> pause;
  std::function<void()> resume;
};

class VideoNetwork {
 public:
  static constexpr Millis kCacheDelay = 1000;
  static constexpr int kViewSeconds = 5;
  static constexpr Millis kErrorDelay = 600;

  VideoNetwork(Scheduler& scheduler, Stage& stage, MusicChannel music, std::string appId, VideoMode mode);
  ~VideoNetwork();
  VideoNetwork(const VideoNetwork&) = delete;
  VideoNetwork& operator=(const VideoNetwork&) = delete;

  VideoMode mode() const { return mode_; }
  void setMode(VideoMode mode) { mode_ = mode; }

  // False, and nothing happens, for an app id other than the configured one.
  bool init(const std::string& appId, std::function<void(const VideoEvent&)> listener);
  bool initialised() const { return initialised_; }
  // At once.
  bool isReady() const { return ready_; }
  // False when no video is ready; else the countdown covers the canvas.
  bool show();
  bool showing() const { return view_.alive(); }
  // Takes the view away without any event, for a caller that stopped waiting for it.
  void dismiss();
  // How many times init() was accepted.
  int initCount() const { return initCount_; }

 private:
  void cacheLater();
  void endView(bool isError, const std::string& message);
  void send(const VideoEvent& event);

  Scheduler& scheduler_;
  Stage& stage_;
  MusicChannel music_;
  std::string appId_;
  VideoMode mode_;
  std::function<void(const VideoEvent&)> listener_;
  bool initialised_ = false;
  bool ready_ = false;
  bool pausedMusic_ = false;
  int initCount_ = 0;
  Handle<Group> view_;
  TaskHandle cacheTimer_, viewTimer_;
};

}  // namespace zembrio::engine
