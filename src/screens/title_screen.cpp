/*
 * Runs the title scene as a chain of scheduler callbacks. The constructor builds the objects off
 * screen; startTitleEntry brings in the road and the truck, and truckArrived starts the frame
 * callback, the logo and the button. A tap sends control through playButtonTapped, fadeTitleScene
 * and exitTitleScreen, each started by the end of a tween of the one before. Named handles live in
 * timers_ and transitions_, the rest in unstored_. Since the callbacks capture this, all must be
 * cancelled before the screen is destroyed.
 */
#include "screens/title_screen.h"

#include <cmath>

#include "board/sprite_sheets.h"
#include "core/sound_bank.h"
#include "engine/transition.h"

#ifndef ZEMBRIO_COPYRIGHT_NOTICE
// The guard lets a build supply its own text. In a replacement, mind that a hex escape takes in
// every hex digit after it, so the space behind the last escape matters.
#define ZEMBRIO_COPYRIGHT_NOTICE "\xC2\xA9 2026 Zembrio Games"
#endif

namespace zembrio::screens {

namespace {

using engine::Handle;
using engine::Millis;
using engine::Props;
namespace easing = engine::easing;

// The scene moves by whole frames, as the road's texture does: 5.12 units per frame is one
// hundredth of a road repeat.
constexpr float kRoadStepPerFrame = 0.01f;
// One sky repeat takes about 667 frames against the road's 100, so the sky seems far away.
constexpr float kSkyStepPerFrame = 0.0015f;
// In design units: 0.01 of the road's 512. Change it together with kRoadStepPerFrame and the road
// height, or houses and trees will slide over the ground.
constexpr float kRoadsideStep = 5.12f;
// In design units, for an object's centre. The widest cloud reaches 128 * 1.4 / 2 = 89.6 from its
// centre, so it is wholly out of view before it is removed.
constexpr float kOffLeft = -128;

}  // namespace

// The order of the create calls matters. createTitleRoad sets roadTargetY_, from which the logo
// and the play button take their heights, and later objects are drawn over earlier ones, so the
// sky comes first and the first clouds precede the logo.
TitleScreen::TitleScreen(core::GameContext& ctx) : ctx_(ctx), s_(ctx.gui.scaler) {
  core::GameData& data = ctx_.data;
  data.view = "title";
  data.current.started = false;
  // This flag lives in the shared game data and outlasts the screen. Left true from an earlier
  // visit, it would make playButtonTapped ignore the tap and stop new roadside objects.
  data.menu.playButtonTouched = false;

  group_ = ctx_.stage().rootGroup().newGroup("titleScreen");

  createTitleSky();
  createInitialClouds();
  createTitleRoad();
  createTitleTruck();
  createTitleLogo();
  createPlayButton();
  createCornerTexts();

  after(200, [this] { startTitleEntry(); });
  // The random part is drawn once, here, so each repeating timer keeps one interval for the life
  // of the screen: 4 to 5 seconds for this one. The closing 0 asks for endless repeats.
  timers_.store("treeCreator",
                ctx_.scheduler().performWithDelay(
                    3000 + ctx_.randomInt(1000, 2000), [this](auto&) { spawnRoadsideObject(); }, 0));
  timers_.store("cloudCreator",
                ctx_.scheduler().performWithDelay(
                    4000 + ctx_.randomInt(1000, 2000), [this](auto&) { createTitleCloud(false); }, 0));
  timers_.store("logoWobbler",
                ctx_.scheduler().performWithDelay(
                    5000 + ctx_.randomInt(1000, 2000), [this](auto&) { wobbleTitleLogo(); }, 0));
  timers_.store("delayedTitleMusicStarter",
                ctx_.scheduler().performWithDelay(500, [this](auto&) { startTitleMusic(); }));

  // group_ was created before the scenery, so it has to be raised last for the play button to lie
  // above the truck and the road.
  truckGroup_->toFront();
  group_->toFront();
}

TitleScreen::~TitleScreen() { remove(); }

// Callbacks are stopped before objects are removed, because the frame callback and the tween ends
// work on those objects. After a normal exit most of this finds nothing left to do, and the group
// is what remains to be taken away.
void TitleScreen::remove() {
  frameCallback_.cancel();
  cancelTitleTimers();
  cancelTitleTransitions();
  for (engine::TaskHandle& h : unstored_) h.cancel();
  unstored_.clear();
  // A screen taken away in the middle of its send-off still silences the truck.
  if (engineLoopStarted_ && !exited_) ctx_.sounds->audio().stop(engine::Audio::kEngineChannel);
  engineLoopStarted_ = false;
  removeTitleObjects();
  if (group_) group_->removeSelf();
}

// Handles are looked up by the exact strings used in the store calls, odd spellings included. A
// newly stored name must be added to these lists to be counted.
TitleScreen::Probe TitleScreen::probe() const {
  Probe p;
  p.entered = entered_;
  p.tapped = ctx_.data.menu.playButtonTouched;
  p.exited = exited_;
  p.engineLoopStarted = engineLoopStarted_;
  p.roadsideObjects = roadsideObject_ ? 1 : 0;
  p.clouds = static_cast<int>(clouds_.size());
  auto live = [](const engine::HandleRegistry& r, std::initializer_list<const char*> names) {
    std::size_t n = 0;
    for (const char* name : names) n += r.get(name).active() ? 1 : 0;
    return n;
  };
  p.liveTimers = live(timers_, {"treeCreator", "cloudCreator", "logoWobbler", "delayedTitleMusicStarter",
                                "carAnimer", "carMover", "playButtonScroll", "playButtonAnimate"});
  p.liveTransitions =
      live(transitions_, {"roadEntryScroll", "titleCarEntry", "logoEntryScroll", "logoShadowEntryScroll",
                          "carMover", "logowobbler", "logoshadowwobbler", "buttonFloater1", "buttonFloater2",
                          "playButtonAnim", "carDisappearMover", "logoSroll", "logoShadowSroll", "treeFader",
                          "copyRightFader", "versionFader", "skyFader", "roadFader"});
  // unstored_ also holds the cloud fades, so those tweens are counted among the timers.
  for (const engine::TaskHandle& h : unstored_) p.liveTimers += h.active() ? 1 : 0;
  if (frameCallback_.active()) ++p.liveTimers;
  return p;
}

// For one-shot work without a name. The handle goes through keep(), so remove() can still cancel
// the callback while it waits.
engine::TaskHandle TitleScreen::after(Millis delay, std::function<void()> fn) {
  engine::TaskHandle h = ctx_.scheduler().performWithDelay(delay, [fn = std::move(fn)](auto&) { fn(); });
  keep(h);
  return h;
}

void TitleScreen::keep(engine::TaskHandle handle) {
  // Finished handles are dropped on each addition, which keeps the list from growing.
  std::erase_if(unstored_, [](const engine::TaskHandle& h) { return !h.active(); });
  unstored_.push_back(handle);
}

// ---- building

void TitleScreen::createTitleSky() {
  const float W = ctx_.W();
  // Whole units, so that the picture's repeats meet on pixel edges and no seam shows.
  const float height = std::round(256 * s_);
  // Positions refer to the centre, so height / 2 puts the strip's top edge at the top of the
  // screen.
  sky_ = ctx_.stage().rootGroup().newRect(W / 2, height / 2, W, height);
  sky_->name = "skyRectangle";
  sky_->setFillImage(ctx_.sheets->imageFile("titlesky"));
  skyRepeat_ = height;  // one repeat spans the strip's full height, square
  // Without a picture, or with one of zero width, the fill scales keep their defaults and nothing
  // is divided by zero.
  if (sky_->fillImage && sky_->fillImage->width() > 0) {
    sky_->fillScaleX = skyRepeat_ / sky_->fillImage->width();
    sky_->fillScaleY = height / sky_->fillImage->height();
  }
}

void TitleScreen::createTitleRoad() {
  const float W = ctx_.W();
  const float height = std::round(512 * s_);
  // Starts out of sight: the centre is at -400 and half the height is 256, so the lower edge lies
  // 144 design units above the screen.
  road_ = ctx_.stage().rootGroup().newRect(W / 2, -400 * s_, W, height);
  road_->name = "titleScreenRoad";
  road_->setFillImage(ctx_.sheets->imageFile("titleroad"));
  roadRepeat_ = height;
  if (road_->fillImage && road_->fillImage->width() > 0) {
    road_->fillScaleX = roadRepeat_ / road_->fillImage->width();
    road_->fillScaleY = height / road_->fillImage->height();
  }
  // The resting height is only stored here; startTitleEntry moves the road to it.
  roadTargetY_ = ctx_.H() / 2 + 66 * s_;
}

void TitleScreen::createTitleTruck() {
  const float scale = ctx_.gui.carScale;
  board::SpriteSheets& sheets = *ctx_.sheets;
  truckGroup_ = ctx_.stage().rootGroup().newGroup("titleTruck");
  // The sprites get their final screen positions inside the group, and the group's own offset
  // carries them off screen. Hence the entry ends at group y 0, and drifting moves group x around
  // 0.
  const float x = ctx_.W() / 2, y = ctx_.H() / 2 + 36 * s_;

  carShadow_ = sheets.newSprite(*truckGroup_, "truckShadowSequenceData", "rightcargo1");
  carShadow_->name = "titleCarShadow";
  // The truck shows the first look of its table, as a sprite made without a sequence does.
  const auto& trucks = sheets.sequences("truckSequenceData");
  car_ = sheets.newSprite(*truckGroup_, "truckSequenceData",
                          trucks.empty() ? std::string() : trucks.front().name);
  car_->name = "titleCar";
  cargo_ = sheets.newSprite(*truckGroup_, "cargoSequenceData", "redright");
  cargo_->name = "titleCargo";
  for (const Handle<engine::Sprite>& sprite : {carShadow_, car_, cargo_}) {
    sprite->xScale = sprite->yScale = scale;
    sprite->x = x;
    sprite->y = y;
  }
  // Set after the loop, which gives all three sprites the same y; the crate sits 27 design units
  // higher, on the truck.
  cargo_->y = y - 27 * s_;
  truckGroup_->y = -0.75f * ctx_.H();
}

void TitleScreen::createTitleLogo() {
  const std::string file = ctx_.sheets->imageFile("logo");
  const float W = ctx_.W(), H = ctx_.H();
  // With H = 768 and s_ = 1 the road rests at 384 + 66 = 450, so the logo rests at 180.
  logoTargetY_ = 0.4f * roadTargetY_;
  // The shadow is the logo's own picture filled black, 16 design units to the right and below. It
  // is made first so that the logo covers it.
  logoShadow_ = ctx_.stage().rootGroup().newImageRect(file, 512 * s_, 320 * s_);
  logoShadow_->name = "titleLogoShadow";
  logoShadow_->x = W / 2 + 16 * s_;
  logoShadow_->y = -H + 16 * s_;
  logoShadow_->setFillColor(0, 0, 0);
  logoShadow_->alpha = 0.4f;
  logo_ = ctx_.stage().rootGroup().newImageRect(file, 512 * s_, 320 * s_);
  logo_->name = "titleLogo";
  logo_->x = W / 2;
  logo_->y = -H;
}

void TitleScreen::createPlayButton() {
  // The button belongs to group_, not to the root group, so removeTitleObjects leaves it and it
  // goes when remove() takes the group away.
  playButton_ = ctx_.sheets->newSprite(*group_, "nextButtonSequenceData", "nextactive");
  // Named apart from the game's own run control "playButton", which stands on the stage too.
  playButton_->name = "titlePlayButton";
  playButton_->xScale = playButton_->yScale = s_;
  playButton_->x = ctx_.W() / 2;
  // Halfway between the road's centre and the bottom edge, then 110 lower: with H = 768 and s_ = 1
  // that is (450 + 768) / 2 + 110 = 719.
  playButtonRestY_ = (roadTargetY_ + ctx_.H()) / 2 + 110 * s_;
  playButton_->y = playButtonRestY_;
  playButton_->isVisible = false;
  playButton_->addTouchListener([this](const engine::TouchEvent& e) { return playButtonTapped(e); });
}

void TitleScreen::createCornerTexts() {
  engine::TextStyle style;
  style.font = ctx_.gui.font;
  style.size = 24 * s_;
  engine::Group& root = ctx_.stage().rootGroup();
  versionText_ = root.newText(ctx_.data.constants.version, 0, 0, style);
  versionText_->name = "versionText";
  // The reference point is chosen before x and y are set, so that they place the corner of the
  // text and its length does not matter.
  versionText_->setReferencePoint(engine::ReferencePoint::topLeft);
  versionText_->x = 6 * s_;
  versionText_->y = 2 * s_ - 0.3f * versionText_->height;
  versionText_->alpha = 0.2f;

  copyRightText_ = root.newText(ZEMBRIO_COPYRIGHT_NOTICE, 0, 0, style);
  copyRightText_->name = "copyRightText";
  copyRightText_->setReferencePoint(engine::ReferencePoint::topRight);
  copyRightText_->x = ctx_.W() + 4 * s_;
  copyRightText_->y = versionText_->y;
  copyRightText_->alpha = 0.2f;
}

void TitleScreen::createTitleCloud(bool atStart) {
  static const char* const kClouds[] = {"cloud1", "cloud2", "cloud3"};
  const std::string file = ctx_.sheets->imageFile(kClouds[ctx_.randomInt(1, 3) - 1]);
  const float scale = static_cast<float>(ctx_.randomInt(9, 14)) / 10.0f;
  Cloud cloud;
  // Gives 0.45 to 0.9 design units per frame. s_ is already included, so scrollTitleScene
  // subtracts the velocity as it is.
  cloud.velocity = static_cast<float>(ctx_.randomInt(15, 30)) * 0.03f * s_;
  const float x =
      atStart ? ctx_.W() / 2 + static_cast<float>(ctx_.randomInt(-300, 300)) * s_ : ctx_.W() + 128 * s_;
  // randomInt takes whole numbers, so the scaled limits are rounded first.
  const float y = static_cast<float>(
      ctx_.randomInt(static_cast<int>(std::lround(60 * s_)), static_cast<int>(std::lround(160 * s_))));
  engine::Group& root = ctx_.stage().rootGroup();
  cloud.image = root.newImageRect(file, 128 * s_, 128 * s_);
  cloud.image->name = "titleCloud";
  cloud.image->xScale = cloud.image->yScale = scale;
  cloud.image->x = x;
  cloud.image->y = y;
  // The first clouds are made before the logo exists, so its handles must not be used for them;
  // the logo is created above them anyway.
  if (!atStart) {
    // New clouds pass behind the logo.
    logoShadow_->toFront();
    // Raised after the shadow, which would otherwise cover it.
    logo_->toFront();
  }
  clouds_.push_back(cloud);
}

void TitleScreen::createInitialClouds() {
  createTitleCloud(true);
  createTitleCloud(true);
  if (ctx_.randomInt(0, 1) == 1) createTitleCloud(true);
}

// ---- entry

void TitleScreen::startTitleEntry() {
  engine::Scheduler& sch = ctx_.scheduler();
  // The entry is timed by chaining: the road takes 300 ms, then after a pause of 300 ms the truck
  // drops in for 500 ms. With the constructor's delay of 200 ms, truckArrived runs about 1.3
  // seconds after the screen is built.
  transitions_.store(
      "roadEntryScroll", engine::to(sch, road_, {.y = roadTargetY_}, 300, 0, easing::outQuad, [this] {
        transitions_.store("titleCarEntry", engine::to(ctx_.scheduler(), truckGroup_, {.y = 0.0f}, 500, 300,
                                                       easing::outQuad, [this] { truckArrived(); }));
      }));
}

void TitleScreen::truckArrived() {
  engine::Scheduler& sch = ctx_.scheduler();
  bobTitleTruck();
  // Drifts start 2.7 to 3 seconds apart and last 2.1, so each one ends before the next begins.
  timers_.store("carMover", sch.performWithDelay(
                                2300 + ctx_.randomInt(400, 700), [this](auto&) { driftTitleTruck(); }, 0));
  // Started only now, so the road, the sky and the clouds stand still until the truck has landed.
  frameCallback_ = sch.onFrame([this](Millis, Millis) { scrollTitleScene(); });
  // outBack overshoots its target and swings back, which gives the logo its bounce.
  transitions_.store("logoEntryScroll", engine::to(sch, logo_, {.y = logoTargetY_}, 600, 0, easing::outBack));
  transitions_.store("logoShadowEntryScroll",
                     engine::to(sch, logoShadow_, {.y = logoTargetY_ + 16 * s_}, 600, 0, easing::outBack));
  // Waits as long as the logo takes to drop, so the button appears when the logo has settled.
  timers_.store("playButtonScroll", sch.performWithDelay(600, [this](auto&) {
    entered_ = true;
    playButton_->isVisible = true;
    timers_.store("playButtonAnimate", ctx_.scheduler().performWithDelay(
                                           4000, [this](auto&) { floatPlayButton(); }, 0));
  }));
}

// ---- the endless scene

void TitleScreen::scrollTitleScene() {
  // Taking off 1 instead of resetting to 0 keeps the overshoot: the sky passes 1 at about 1.0005
  // and goes on from 0.0005, without a jump.
  if (skyOffset_ >= 1) skyOffset_ -= 1;
  skyOffset_ += kSkyStepPerFrame;
  if (roadOffset_ >= 1) roadOffset_ -= 1;
  roadOffset_ += kRoadStepPerFrame;
  // Shifting the pattern to the left moves the picture leftwards, with the passing objects.
  sky_->fillX = -std::round(skyOffset_ * skyRepeat_);
  // Rounding keeps the shift on whole units. With a repeat of 512, an offset of 0.37 gives -189.
  road_->fillX = -std::round(roadOffset_ * roadRepeat_);

  if (roadsideObject_) {
    roadsideObject_->x -= kRoadsideStep * s_;
    if (roadsideObject_->x < kOffLeft * s_) {
      roadsideObject_->removeSelf();
      // Clearing the handle is what lets spawnRoadsideObject place the next object.
      roadsideObject_ = nullptr;
    }
  }
  for (auto it = clouds_.begin(); it != clouds_.end();) {
    it->image->x -= it->velocity;
    if (!it->image || it->image->x < kOffLeft * s_) {
      it->image->removeSelf();
      // erase returns the next cloud, so the iterator advances only in the other branch.
      it = clouds_.erase(it);
    } else {
      ++it;
    }
  }
}

void TitleScreen::spawnRoadsideObject() {
  if (ctx_.data.menu.playButtonTouched) return;
  // Drawn before the check for an object still on its way, so a tick that spawns nothing still
  // uses up one random number.
  const int side = ctx_.randomInt(0, 1);
  // One object at a time. With W = 1024 and s_ = 1 a crossing covers 1252 units, about 245 frames,
  // and a tick within that time is skipped.
  if (roadsideObject_) return;
  board::SpriteSheets& sheets = *ctx_.sheets;
  engine::Group& root = ctx_.stage().rootGroup();
  // One object in four is a house, the others are trees.
  if (ctx_.randomInt(1, 4) == 1) {
    static const char* const kHouses[] = {"red", "green", "blue", "yellow"};
    roadsideObject_ = sheets.newSprite(root, "tileSequenceDataRegular", kHouses[ctx_.randomInt(1, 4) - 1]);
  } else {
    roadsideObject_ =
        sheets.newSprite(root, "treeSequenceData", "tree" + std::to_string(ctx_.randomInt(1, 8)));
  }
  roadsideObject_->name = "titleRoadsideObject";
  roadsideObject_->xScale = roadsideObject_->yScale = ctx_.gui.carScale;
  roadsideObject_->x = ctx_.W() + 100 * s_;
  // Side 0 is the far side: the object stands higher and the truck is raised to pass in front of
  // it. Side 1 is the near side, where the object passes in front of the truck.
  if (side == 0) {
    roadsideObject_->y = road_->y - 114 * s_;
    truckGroup_->toFront();
  } else {
    roadsideObject_->y = road_->y + 10 * s_;
    roadsideObject_->toFront();
  }
}

// Steps down and up by the same amount, so the truck never wanders off. It re-arms itself with a
// one-shot timer to get a new random pause of 300 to 600 ms each time; cancelling "carAnimer" ends
// the chain.
void TitleScreen::bobTitleTruck() {
  if (carPhase_ == 0) {
    truckGroup_->y += 1 * s_;
    carPhase_ = 1;
  } else {
    truckGroup_->y -= 1 * s_;
    carPhase_ = 0;
  }
  timers_.store("carAnimer", ctx_.scheduler().performWithDelay(200 + ctx_.randomInt(100, 400),
                                                               [this](auto&) { bobTitleTruck(); }));
}

void TitleScreen::driftTitleTruck() {
  // A position around 0, not a step from the present one, so drifts do not add up. Only x is
  // tweened, which leaves y to the bobbing.
  const float x = static_cast<float>(ctx_.randomInt(-10, 10)) * s_;
  transitions_.store("carMover",
                     engine::to(ctx_.scheduler(), truckGroup_, {.x = x}, 2100, 0, easing::inOutQuad));
}

void TitleScreen::wobbleTitleLogo() {
  engine::Scheduler& sch = ctx_.scheduler();
  // The second half is stored under the same name as the first, so one name covers the whole
  // wobble. Growing for 600 ms and shrinking for 1200 fits well within the timer's 6 to 7 seconds.
  transitions_.store(
      "logowobbler",
      engine::to(sch, logo_, {.xScale = 1.05f, .yScale = 1.05f}, 600, 0, easing::inOutQuad, [this] {
        transitions_.store("logowobbler",
                           engine::to(ctx_.scheduler(), logo_, {.xScale = 1.0f, .yScale = 1.0f}, 1200, 0,
                                      easing::inOutQuad));
      }));
  // The shadow grows with the logo but also gets fainter, as if the logo rose towards the viewer.
  transitions_.store("logoshadowwobbler",
                     engine::to(sch, logoShadow_, {.xScale = 1.05f, .yScale = 1.05f, .alpha = 0.25f}, 600, 0,
                                easing::inOutQuad, [this] {
                                  transitions_.store(
                                      "logoshadowwobbler",
                                      engine::to(ctx_.scheduler(), logoShadow_,
                                                 {.xScale = 1.0f, .yScale = 1.0f, .alpha = 0.4f}, 1200, 0,
                                                 easing::inOutQuad));
                                }));
}

void TitleScreen::floatPlayButton() {
  if (ctx_.data.menu.playButtonTouched) return;
  // Down 8 design units and back takes 3 seconds, inside the 4-second repeat. The halves have
  // separate names, and a tap has to cancel both.
  transitions_.store("buttonFloater1",
                     engine::to(ctx_.scheduler(), playButton_, {.y = playButtonRestY_ + 8 * s_}, 1500, 0,
                                easing::inOutQuad, [this] {
                                  transitions_.store(
                                      "buttonFloater2",
                                      engine::to(ctx_.scheduler(), playButton_, {.y = playButtonRestY_}, 1500,
                                                 0, easing::inOutQuad));
                                }));
}

// ---- the send-off

bool TitleScreen::playButtonTapped(const engine::TouchEvent& event) {
  // Acts on release only. Every path returns true, including the phases and repeated taps that
  // change nothing.
  if (event.phase != engine::TouchPhase::ended) return true;
  core::GameData& data = ctx_.data;
  // Only the first tap counts; a second one would start the send-off again.
  if (data.menu.playButtonTouched) return true;
  data.menu.playButtonTouched = true;
  engine::Scheduler& sch = ctx_.scheduler();

  transitions_.cancel("buttonFloater1");
  transitions_.cancel("buttonFloater2");
  // The tap may catch the button in mid-float, so its present height becomes the rest position and
  // the press starts without a jump.
  playButtonRestY_ = playButton_->y;
  playButton_->y = playButtonRestY_ + 10 * s_;
  playButton_->setSequence("nextdown");
  // Two scaled button heights below the bottom edge, so the button ends wholly out of view.
  const float fallY = ctx_.H() + 2 * playButton_->height * playButton_->yScale;
  transitions_.store(
      "playButtonAnim",
      engine::to(sch, playButton_, {.y = playButtonRestY_}, 300, 0, easing::inOutQuad, [this, fallY] {
        transitions_.store("playButtonAnim",
                           engine::to(ctx_.scheduler(), playButton_, {.y = fallY}, 300, 0, easing::inQuad));
      }));

  ctx_.sounds->playSound("dropsound");
  if (ctx_.flags.releaseMode) {
    ctx_.sounds->playLoop("carsound");
    // Remembered so that exitTitleScreen or remove() stops the loop.
    engineLoopStarted_ = true;
  }

  // The timer has to go as well as the tween, or a later drift would pull the departing truck back
  // to the middle. The bobbing may go on, as it touches only y.
  timers_.cancel("carMover");
  transitions_.cancel("carMover");
  // This is the group's offset; the sprites stand at W / 2 inside it, so the truck ends far beyond
  // the right edge. Its arrival there starts the fade.
  transitions_.store("carDisappearMover", engine::to(sch, truckGroup_, {.x = ctx_.W() + 200 * s_}, 1000, 0,
                                                     easing::inQuad, [this] { fadeTitleScene(); }));

  after(200, [this] {
    transitions_.store("logoSroll",
                       engine::to(ctx_.scheduler(), logo_, {.y = -400 * s_}, 500, 0, easing::inQuad));
    transitions_.store("logoShadowSroll",
                       engine::to(ctx_.scheduler(), logoShadow_, {.y = -400 * s_}, 500, 0, easing::inQuad));
  });
  // The music fade ends 1400 ms after the tap, just as the truck's 1000 ms and the road's fade of
  // 400 ms are over.
  after(900, [this] {
    if (!ctx_.sounds->musicChannelStarted()) return;
    engine::Audio& audio = ctx_.sounds->audio();
    audio.fadeOut(engine::Audio::kMusicChannel, 500);
    if (ctx_.flags.releaseMode) audio.fadeOut(engine::Audio::kEngineChannel, 400);
  });
  return true;
}

void TitleScreen::fadeTitleScene() {
  engine::Scheduler& sch = ctx_.scheduler();
  if (roadsideObject_)
    transitions_.store("treeFader", engine::to(sch, roadsideObject_, {.alpha = 0.0f}, 300));
  // There can be several clouds at once, so their fades go to unstored_ instead of sharing one
  // name.
  for (const Cloud& cloud : clouds_) keep(engine::to(sch, cloud.image, {.alpha = 0.0f}, 100));
  transitions_.store("versionFader", engine::to(sch, versionText_, {.alpha = 0.0f}, 200));
  transitions_.store("copyRightFader", engine::to(sch, copyRightText_, {.alpha = 0.0f}, 200));
  transitions_.store("skyFader", engine::to(sch, sky_, {.alpha = 0.0f}, 300));
  // The longest of these fades, so its end is the signal to leave. If another is made longer, the
  // exit will cut it off.
  transitions_.store("roadFader", engine::to(sch, road_, {.alpha = 0.0f}, 400, 0, easing::linear,
                                             [this] { exitTitleScreen(); }));
}

void TitleScreen::exitTitleScreen() {
  if (exiting_) return;
  exiting_ = true;
  // The scrolling uses sky_ and road_, so it has to stop before they are removed.
  frameCallback_.cancel();
  cancelTitleTimers();
  cancelTitleTransitions();
  road_->isVisible = false;
  sky_->isVisible = false;
  // Goes through after(), so that remove() can still cancel it during these 30 ms.
  after(30, [this] {
    removeTitleObjects();
    // Whatever music fade there was, the truck's engine does not follow the player into the menu.
    if (engineLoopStarted_) ctx_.sounds->audio().stop(engine::Audio::kEngineChannel);
    engineLoopStarted_ = false;
    exited_ = true;
    // The listener may take this screen away; nothing of it is touched after the dispatch.
    Handle<engine::Group> target = group_;
    // group_ is still there to carry the event, because removeTitleObjects leaves it alone.
    target->dispatchEvent("titleMenuExit");
  });
}

// Leaves group_ and the play button. Clearing the handles lets remove() call this again after a
// normal exit without touching removed objects.
void TitleScreen::removeTitleObjects() {
  for (Cloud& cloud : clouds_) cloud.image->removeSelf();
  clouds_.clear();
  for (Handle<engine::Node> n :
       {Handle<engine::Node>(road_), Handle<engine::Node>(sky_), Handle<engine::Node>(versionText_),
        Handle<engine::Node>(truckGroup_), Handle<engine::Node>(logoShadow_), Handle<engine::Node>(logo_),
        Handle<engine::Node>(copyRightText_), Handle<engine::Node>(roadsideObject_)}) {
    if (n) n->removeSelf();
  }
  road_ = nullptr;
  sky_ = nullptr;
  versionText_ = nullptr;
  truckGroup_ = nullptr;
  // These sprites are children of truckGroup_ and go with it, so only their handles need clearing.
  car_ = cargo_ = carShadow_ = nullptr;
  logoShadow_ = logo_ = nullptr;
  copyRightText_ = nullptr;
  roadsideObject_ = nullptr;
}

void TitleScreen::startTitleMusic() {
  core::SoundBank& sounds = *ctx_.sounds;
  // Plays in release mode only, and leaves the music channel alone if something has already
  // started on it.
  if (!ctx_.flags.releaseMode || sounds.musicChannelStarted()) return;
  if (!sounds.music("titleMusic")) return;
  sounds.playMusic("titleMusic");
}

}  // namespace zembrio::screens
