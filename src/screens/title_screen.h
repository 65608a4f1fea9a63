// The animated title screen: a truck with a red crate drives along an endless road under a
// drifting sky, houses and trees pass by, the logo drops in and wobbles, and a play button
// floats below the road. The first tap on it sends the truck off, fades the scene, removes
// every object of the screen and then dispatches "titleMenuExit" on group().
//
//   auto title = std::make_unique<screens::TitleScreen>(ctx);
//   title->group()->addEventListener("titleMenuExit", [&](const engine::Event&) {
//     ctx.app.betweenFrames([&] { title.reset(); openMainMenu(); });
//     return true;
//   });
//
// Its timers and tweens live in tables of its own, so the game's cancel-all helpers do not
// reach them; the destructor (or remove()) ends them and takes away whatever is left.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "engine/display.h"
#include "engine/handle_registry.h"

namespace zembrio::screens {

class TitleScreen {
 public:
  explicit TitleScreen(core::GameContext& ctx);
  ~TitleScreen();
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  // The screen object: it holds the play button and carries "titleMenuExit".
  engine::Handle<engine::Group> group() const { return group_; }
  // Cancels every timer, tween and frame callback of the screen and removes all its objects,
  // the group too. Safe to call more than once.
  void remove();

  // What tests and the benchmark look at.
  struct Probe {
    bool entered = false;  // the play button has been shown
    bool tapped = false;   // the first tap came
    bool exited = false;   // "titleMenuExit" was sent
    bool engineLoopStarted = false;
    int roadsideObjects = 0;  // 0 or 1
    int clouds = 0;
    std::size_t liveTimers = 0, liveTransitions = 0;
  };
  Probe probe() const;

 private:
  struct Cloud {
    engine::Handle<engine::Image> image;
    float velocity = 0;  // content units per frame
  };

  void createTitleSky();
  void createTitleRoad();
  void createTitleTruck();
  void createTitleLogo();
  void createPlayButton();
  void createCornerTexts();
  void createTitleCloud(bool atStart);
  void createInitialClouds();
  void startTitleEntry();
  void truckArrived();
  void scrollTitleScene();
  void spawnRoadsideObject();
  void bobTitleTruck();
  void driftTitleTruck();
  void wobbleTitleLogo();
  void floatPlayButton();
  bool playButtonTapped(const engine::TouchEvent& event);
  void fadeTitleScene();
  void exitTitleScreen();
  void removeTitleObjects();
  void startTitleMusic();
  void cancelTitleTimers() { timers_.cancelAll(); }
  void cancelTitleTransitions() { transitions_.cancelAll(); }
  engine::TaskHandle after(engine::Millis delay, std::function<void()> fn);
  void keep(engine::TaskHandle handle);

  core::GameContext& ctx_;
  float s_ = 1;  // design units to content units
  engine::Handle<engine::Group> group_;
  engine::Handle<engine::Rect> sky_, road_;
  float skyOffset_ = 0, roadOffset_ = 0;  // in repeats of the picture
  float skyRepeat_ = 256, roadRepeat_ = 512;
  float roadTargetY_ = 0;
  engine::Handle<engine::Group> truckGroup_;
  engine::Handle<engine::Sprite> car_, cargo_, carShadow_;
  int carPhase_ = 0;  // bobbing: 0 next moves down, 1 next moves up
  engine::Handle<engine::Image> logo_, logoShadow_;
  float logoTargetY_ = 0;
  engine::Handle<engine::Sprite> playButton_;
  float playButtonRestY_ = 0;
  engine::Handle<engine::Text> versionText_, copyRightText_;
  engine::Handle<engine::Sprite> roadsideObject_;
  std::vector<Cloud> clouds_;
  engine::HandleRegistry timers_;
  engine::HandleRegistry transitions_;
  // One-shot timers and tweens the exit does not need to stop (they have run by then), kept
  // so that a screen taken away early still stops them.
  std::vector<engine::TaskHandle> unstored_;
  engine::TaskHandle frameCallback_;
  bool entered_ = false;
  bool exiting_ = false;
  bool exited_ = false;
  bool engineLoopStarted_ = false;
};

}  // namespace zembrio::screens
