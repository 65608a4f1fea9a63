/*
 * Brings up SDL and the engine's parts in dependency order, feeds SDL's events to the stage and
 * paces the frame loop. create() calls start(), which builds everything, runs the game's boot
 * callback and announces the application start. After that, frame() passes events through handle()
 * to touch(), key(), suspend() and resume(), ticks the clock, runs the queued work and draws. A
 * headless app goes through the same start with dummy drivers, a virtual clock and a surface in
 * memory, but run() returns at once, leaving the driving to its caller.
 */
#include "engine/app.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/picture.h"
#include "engine/printable.h"

namespace zembrio::engine {

namespace {

constexpr Color kCanvasColour{0.42f, 0.71f, 0.86f, 1};
constexpr Color kBarColour{0, 0, 0, 1};
// Used for both starting and quitting, so that SDL's count for each subsystem balances.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

std::string lowerCase(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The canvas at its content size, shrunk until it fits the screen with a margin.
void initialWindowSize(const DisplayConfig& display, int& width, int& height) {
  width = display.contentWidth;
  height = display.contentHeight;
  SDL_Rect usable;
  // Without usable bounds the content size stands as it is.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The tighter side decides. A canvas of 768 by 1024 on a usable area of 1366 by 768 gives
  // min(1.60, 0.675), so the window opens at 518 by 691. A canvas that already fits is not
  // enlarged.
  double fit = std::min(0.9 * usable.w / width, 0.9 * usable.h / height);
  if (fit < 1) {
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
  }
}

}  // namespace

std::optional<std::string> stageKeyName(const std::string& pressed, Store store) {
  // "ac back" is SDL's name for the hardware back key, in lower case.
  if (pressed == "escape" || pressed == "ac back" || pressed == kBackKey) {
    if (store == Store::Apple) return std::nullopt;
    return std::string(kBackKey);
  }
  // SDL gives an empty name to a key it has no name for; the stage does not hear of it.
  if (pressed.empty()) return std::nullopt;
  return pressed;
}

App::SdlSession::~SdlSession() {
  if (!started) return;
  // Counted per subsystem, so another app still running (tests make several) keeps SDL.
  SDL_QuitSubSystem(kSubsystems);
  // Shuts SDL down completely only when no subsystem is left running for anyone.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  if (forcedDummyDrivers) {
    // The hints apply to the whole process, so they are cleared to let a later windowed app pick
    // real drivers.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
}

std::unique_ptr<App> App::create(AppStart start, std::string& error) {
  std::unique_ptr<App> app(new App());
  // On failure the half-built app is destroyed on return, so the destructor has to cope with
  // members that were never made, such as the scheduler.
  if (!app->start(start, error)) return nullptr;
  return app;
}

App::~App() {
  // Pending callbacks may own screens that unsubscribe from the stage as they go, and scene
  // objects may hold sounds and timers: drop both, in that order, while everything else stands.
  if (scheduler_) scheduler_->cancelAll();
  scriptCommands_ = {};
  while (!owned_.empty()) owned_.pop_back();  // last built goes first
  // Done by hand because the mail composer, share sheet and networks are declared after the stage
  // and would otherwise be destroyed before it.
  stage_.reset();
}

// The order matters, as later parts take references to earlier ones. Any failure returns false
// with the reason in `error`.
bool App::start(AppStart& start, std::string& error) {
  // Moved out of `start`, so from here on only settings_ may be read.
  settings_ = std::move(start.settings);
  systemInfo_ = systemInfoFor(settings_);
  calendar_ = settings_.headless ? fixedCalendar(kHeadlessCalendarStart) : systemCalendar();
  const DevicePreset& device = settings_.devicePreset();
  display_ = displayConfigFor(device.model, device.pixelWidth, device.pixelHeight);

  if (settings_.headless) {
    // No window, no sound card: the same code runs, drawing into memory. Overrides
    // the environment, so a headless run never needs a display, whatever is set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdl_.forcedDummyDrivers = true;
  }
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  sdl_.started = true;

  std::filesystem::path resDir = settings_.resDir.empty() ? start.defaultResDir : settings_.resDir;
  if (!start.requiredResources.empty()) {
    // An empty answer means the folder is fine; otherwise the text is the reason, prefixed to tell
    // whether the default folder or the option was at fault.
    if (std::string why = checkResourceFolder(resDir, start.requiredResources); !why.empty()) {
      error = (settings_.resDir.empty() ? "the resource folder " : "--res-dir ") + why;
      return false;
    }
  }
  std::filesystem::path dataDir = settings_.dataDir;
  if (!dataDir.empty()) {
    if (std::string why = makeDocumentsFolder(dataDir); !why.empty()) {
      error = "the data folder (--data-dir): " + why;
      return false;
    }
  } else {
    // With no folder named, documents go to a temporary one, held as a member so that it lasts as
    // long as the app.
    temporaryDocuments_ = std::make_unique<TemporaryFolder>("zembrio-documents");
    dataDir = temporaryDocuments_->path();
    if (dataDir.empty()) {
      error = "cannot create a temporary documents folder";
      return false;
    }
  }
  files_ = std::make_unique<Files>(resDir, dataDir);
  audio_ = std::make_unique<Audio>(*files_);
  audio_->open();  // without a device the game runs silently
  if (settings_.headless) {
    urlOpener_ = std::make_unique<RecordingUrlOpener>();
  } else {
    urlOpener_ = std::make_unique<DesktopUrlOpener>();
  }

  if (settings_.headless) {
    auto clock = std::make_unique<VirtualClock>();
    // The plain pointer is taken before ownership moves into clock_, which knows the object only
    // as a Clock.
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<RealClock>();
  }
  scheduler_ = std::make_unique<Scheduler>(*clock_);
  resources_ = std::make_unique<Resources>(resDir.string());
  resources_->setUseSuffix(display_.allowAt2x);

  if (settings_.headless) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, display_.contentWidth, display_.contentHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32));
    // If either step fails the renderer stays null, and the check shared with the windowed path
    // reports it.
    if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  } else {
    int width = 0, height = 0;
    initialWindowSize(display_, width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(start.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags));
    if (!window_) {
      error = std::string("cannot open the window: ") + SDL_GetError();
      return false;
    }
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Software drawing is the fallback where no accelerated renderer can be made.
    if (!sdlRenderer_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!sdlRenderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), display_.contentWidth, display_.contentHeight);
  renderer_->setClearColor(kBarColour);
  renderer_->setBackgroundColor(kCanvasColour);
  // Has to wait for the renderer, which works out the letterbox, and comes before the boot
  // callback can ask for images.
  resources_->setImageScale(renderer_->letterbox().scale);

  stage_ = std::make_unique<Stage>(*scheduler_, *resources_, contentWidth(), contentHeight());
  // Runs ahead of the boot callback, so the game can already reach mail, sharing and the networks
  // while it is being built.
  if (!startStandIns(error)) return false;
  if (start.boot) start.boot(*this);
  // The callback returns nothing; it reports failure through failStart(), whose message is picked
  // up here.
  if (!bootError_.empty()) {
    error = bootError_;
    return false;
  }
  // Sent after booting so that listeners the game has just added hear it. Work queued by the boot
  // or by those listeners then runs before the first frame.
  stage_->systemEvent(kApplicationStart);
  runBetweenFrames();
  return true;
}

bool App::startStandIns(std::string& error) {
  // Without the file every service refuses every identifier; a broken one is a broken build.
  if (files_->exists(FileRoot::Resource, kServiceIdsFile)) {
    FileResult file = files_->read(FileRoot::Resource, kServiceIdsFile);
    std::optional<ServiceIds> ids;
    if (file.ok())
      ids = parseServiceIds(file.text, (files_->resourceDir() / kServiceIdsFile).string(), error);
    // A failed read leaves `ids` empty, so the read error is reported; a failed parse has already
    // filled in `error` itself.
    if (!file.ok()) error = file.error;
    if (!ids) return false;
    serviceIds_ = std::move(*ids);
  }
  // Asks for the date at each call rather than storing it, so a calendar replaced later through
  // setCalendar() is respected.
  outbox_ = std::make_unique<Outbox>(*files_, [this] { return calendarTime(); });
  mailComposer_ = std::make_unique<MailComposer>(*stage_, *outbox_, settings_.mail);
  shareSheet_ = std::make_unique<ShareSheet>(*stage_, *outbox_);
  gameNetwork_ = std::make_unique<GameNetwork>(*scheduler_, *stage_, *files_,
                                               serviceIds_.network(settings_.store), settings_.network);
  // The callbacks keep this plain pointer. It stays valid for them because audio_ is declared
  // before videoNetwork_ and is therefore destroyed after it.
  Audio* audio = audio_.get();
  MusicChannel music{
      [audio] { return audio->isPlaying(Audio::kMusicChannel) && !audio->isPaused(Audio::kMusicChannel); },
      [audio] { audio->pause(Audio::kMusicChannel); }, [audio] { audio->resume(Audio::kMusicChannel); }};
  videoNetwork_ = std::make_unique<VideoNetwork>(*scheduler_, *stage_, std::move(music),
                                                 serviceIds_.videoAppId(settings_.store), settings_.video);
  return true;
}

void App::betweenFrames(std::function<void()> work) { betweenFrames_.push_back(std::move(work)); }

void App::runBetweenFrames() {
  // Work may queue more work; it runs in this same gap, in order.
  while (!betweenFrames_.empty()) {
    std::vector<std::function<void()>> batch;
    // Swapping the list out lets running work call betweenFrames() without disturbing the loop
    // over the batch; the new entries form the next batch. Work that queued itself again every
    // time would keep this from ending.
    batch.swap(betweenFrames_);
    for (auto& work : batch) work();
  }
}

// Keeps the last position of each touch that is down, which cancelTouches() needs later. Whatever
// the source, the stage gets no move or end without a beginning.
bool App::touch(TouchPhase phase, int id, float x, float y) {
  if (phase == TouchPhase::began) {
    touchesDown_[id] = {x, y};
  } else if (!touchesDown_.contains(id)) {
    return false;  // a touch that never began here, or was already cancelled
  } else if (phase == TouchPhase::moved) {
    touchesDown_[id] = {x, y};
  } else {
    touchesDown_.erase(id);
  }
  return stage_->touch(phase, id, x, y);
}

void App::cancelTouches() {
  // Taken out before the stage is told, so a handler that comes back here finds nothing left to
  // cancel. The clear() is needed because a moved-from map has no guaranteed content.
  auto down = std::move(touchesDown_);
  touchesDown_.clear();
  for (const auto& [id, at] : down) {
    stage_->touch(TouchPhase::cancelled, id, static_cast<float>(at.x), static_cast<float>(at.y));
  }
  // Forgetting the mouse and fingers means that later moves or releases of the same press are
  // ignored until a new press begins.
  mouseDown_ = false;
  fingers_.clear();
}

bool App::key(const std::string& pressed, bool down) {
  std::optional<std::string> name = stageKeyName(pressed, settings_.store);
  if (!name) return false;
  return stage_->key(*name, down ? "down" : "up");
}

void App::suspend() {
  // Minimizing and going to the background can both ask for this, as can the end of run(); the
  // guard lets the game hear one suspend for each resume.
  if (suspended_) return;
  suspended_ = true;
  cancelTouches();
  stage_->systemEvent(kApplicationSuspend);
}

void App::resume() {
  if (!suspended_) return;
  suspended_ = false;
  // Drops the time away before the game hears of its return, so the next tick does not jump ahead.
  clock_->forgetElapsed();
  stage_->systemEvent(kApplicationResume);
}

bool App::screenshot(const std::string& path, std::string& error) {
  renderer_->draw(*stage_);
  if (!renderer_->capturePng(path)) {
    error = "cannot write " + inQuotes(path) + ": " + SDL_GetError();
    return false;
  }
  return true;
}

std::shared_ptr<Texture> App::captureScreen(const Bounds& area) {
  return pictureFromSurface(renderer_->capture(*stage_, area), area.xMax - area.xMin, area.yMax - area.yMin);
}

std::shared_ptr<Texture> App::captureObject(const Node& object) {
  const Bounds area = object.contentBounds();
  // An object with no area gives no picture, so nothing is drawn for it.
  if (area.empty()) return nullptr;
  return pictureFromSurface(renderer_->capture(*stage_, area, &object), area.xMax - area.xMin,
                            area.yMax - area.yMin);
}

ContentPoint App::windowToContent(int windowX, int windowY) const {
  // Mouse positions are in window points; the letterbox is in renderer pixels, which
  // differ on high-density screens.
  double sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &ow, &oh);
    if (ww > 0 && wh > 0) {
      // If the window is 800 points wide and the output 1600 pixels, the factor is 2 and a mouse
      // at 100 lands on pixel 200. Without a window both factors stay 1.
      sx = static_cast<double>(ow) / ww;
      sy = static_cast<double>(oh) / wh;
    }
  }
  return renderer_->windowToContent(windowX * sx, windowY * sy);
}

int App::fingerTouchId(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  // A move or lift of a finger that is not known, for instance after cancelTouches(), gets -1 and
  // is dropped by the caller.
  if (!create) return -1;
  int id = kMouseTouchId + 1;
  // Takes one above the highest id in use. With fingers 1 and 2 down and 1 lifted, the next is 3,
  // so no two fingers share an id; once all are up, counting restarts at 1.
  for (const auto& [f, used] : fingers_) id = std::max(id, used + 1);
  fingers_[finger] = id;
  return id;
}

void App::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // A touchscreen also reports its fingers as a mouse; they arrive as fingers below.
      bool motion = event.type == SDL_MOUSEMOTION;
      if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) break;
      if (!motion && event.button.button != SDL_BUTTON_LEFT) break;
      int wx = motion ? event.motion.x : event.button.x;
      int wy = motion ? event.motion.y : event.button.y;
      ContentPoint p = windowToContent(wx, wy);
      float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
      if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        touch(TouchPhase::began, kMouseTouchId, x, y);
      } else if (event.type == SDL_MOUSEMOTION && mouseDown_) {
        touch(TouchPhase::moved, kMouseTouchId, x, y);
      } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        touch(TouchPhase::ended, kMouseTouchId, x, y);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = fingerTouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) break;
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(sdlRenderer_.get(), &ow, &oh);
      // SDL reports finger positions as fractions of the window, so 0.5 on an output 1600 pixels
      // wide becomes 800. No correction for window points is needed.
      ContentPoint p = renderer_->windowToContent(event.tfinger.x * ow, event.tfinger.y * oh);
      float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
      if (event.type == SDL_FINGERDOWN) {
        touch(TouchPhase::began, id, x, y);
      } else if (event.type == SDL_FINGERMOTION) {
        touch(TouchPhase::moved, id, x, y);
      } else {
        fingers_.erase(event.tfinger.fingerId);
        touch(TouchPhase::ended, id, x, y);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a held key are skipped, so the stage hears one "down" for each press.
      if (event.key.repeat) break;
      key(lowerCase(SDL_GetKeyName(event.key.keysym.sym)), event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Losing focus ends the touches but does not suspend: timers and drawing go on.
          cancelTouches();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          suspend();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          // A window also reports being shown when it first opens, and can be maximized without
          // having been minimized; the flag limits the resume to a real return.
          if (minimized_) {
            minimized_ = false;
            resume();
          }
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      suspend();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      resume();
      break;
    default:
      break;
  }
}

void App::frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // While suspended the clock stands still: no timers, tweens or frames.
  if (!suspended_) clock_->tick();
  // Runs even while suspended, so work queued by a suspend listener is not held back until the
  // return.
  runBetweenFrames();
  // A suspended app with its window still up goes on being drawn; only a minimized one skips it.
  if (!minimized_) {
    renderer_->draw(*stage_);
    renderer_->present();
  }
}

int App::run() {
  if (settings_.headless) return 0;
  const double frameMs = 1000.0 / display_.framesPerSecond;
  double nextFrame = static_cast<double>(clock_->now());
  while (!quit_) {
    frame();
    // The target advances by the exact frame length, kept as a double. At 60 frames a second that
    // is 16.67 ms, and the fraction lost when the delay is cut to whole milliseconds does not add
    // up.
    nextFrame += frameMs;
    double now = static_cast<double>(clock_->now());
    if (nextFrame > now) {
      SDL_Delay(static_cast<Uint32>(nextFrame - now));
    } else if (now - nextFrame > 4 * frameMs) {
      // At 60 frames a second this applies once the loop is more than about 67 ms behind; smaller
      // delays are made up by frames without a pause.
      nextFrame = now;  // after a stall, do not race to catch up
    }
  }
  // Closing the window is leaving the game: it hears the suspend (and saves) first.
  suspend();
  return 0;
}

}  // namespace zembrio::engine
