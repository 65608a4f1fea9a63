// The application: window (or an off-screen surface when headless), the frame loop,
// and the translation of SDL's input and lifecycle events into the stage's touches,
// keys and system events.
//
//   AppStart start{settings, ZEMBRIO_RES_DIR, "Zembrio", [](App& app) { buildGame(app); }};
//   std::string error;
//   auto app = App::create(std::move(start), error);
//   return app ? app->run() : 1;
//
// One frame: input events are dispatched, the clock ticks (timers, tweens, per-frame
// callbacks), work queued with betweenFrames() runs, then the stage is drawn. So a screen
// change asked for inside a touch handler or a timer happens after that frame, never in
// the middle of one.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/device_config.h"
#include "engine/files.h"
#include "engine/game_network.h"
#include "engine/headless/script.h"
#include "engine/mail_composer.h"
#include "engine/outbox.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/service_ids.h"
#include "engine/settings.h"
#include "engine/share_sheet.h"
#include "engine/stage.h"
#include "engine/url_opener.h"
#include "engine/video_network.h"

namespace zembrio::engine {

class App;
using GameBoot = std::function<void(App&)>;

struct AppStart {
  Settings settings;
  std::filesystem::path defaultResDir;  // used when the settings name none
  std::string title = "Zembrio";
  GameBoot boot;                        // builds the game on the stage; may be empty
  // What the resource folder must hold for the game to start ("manifest/" for a folder);
  // when empty, the folder is not checked.
  std::vector<std::string> requiredResources = {};
};

// The names the stage hears for the application's lifecycle.
inline constexpr const char* kApplicationStart = "applicationStart";
inline constexpr const char* kApplicationSuspend = "applicationSuspend";
inline constexpr const char* kApplicationResume = "applicationResume";
inline constexpr const char* kBackKey = "back";

// Headless runs start on this day (2026-12-31 12:00 UTC) so that they repeat exactly.
inline constexpr std::int64_t kHeadlessCalendarStart = 1798718400;

// The touch id the mouse uses; fingers get ids above it.
inline constexpr int kMouseTouchId = 0;

// The key name the stage hears for a key the player pressed, if any. Escape is the
// back key of the Google build; Apple devices have no back key at all.
std::optional<std::string> stageKeyName(const std::string& pressed, Store store);

class App {
 public:
  // Null, with the reason in `error`, when SDL or the window cannot start.
  static std::unique_ptr<App> create(AppStart start, std::string& error);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The windowed loop, until the window closes or requestQuit(). Returns the exit code.
  int run();
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Runs after the current frame's input and timers, before it is drawn.
  void betweenFrames(std::function<void()> work);

  // For the boot callback: the game it built lives as long as the app and goes before the
  // stage, so its teardown can still remove what it put there.
  void adopt(std::shared_ptr<void> owned) { owned_.push_back(std::move(owned)); }
  // For the boot callback: the game cannot start (its data is missing or broken); create()
  // then fails with this message.
  void failStart(std::string message) { bootError_ = std::move(message); }

  const Settings& settings() const { return settings_; }
  const SystemInfo& systemInfo() const { return systemInfo_; }
  // The date as the game may read it; a fixed day in headless runs, replaceable by tests.
  std::optional<CalendarTime> calendarTime() const { return calendar_ ? calendar_() : std::nullopt; }
  void setCalendar(Calendar calendar) { calendar_ = std::move(calendar); }
  const DisplayConfig& display() const { return display_; }
  bool headless() const { return settings_.headless; }
  float contentWidth() const { return static_cast<float>(display_.contentWidth); }
  float contentHeight() const { return static_cast<float>(display_.contentHeight); }

  Clock& clock() { return *clock_; }
  // Only in headless runs; null otherwise.
  VirtualClock* virtualClock() { return virtualClock_; }
  Scheduler& scheduler() { return *scheduler_; }
  Resources& resources() { return *resources_; }
  Stage& stage() { return *stage_; }
  Renderer& renderer() { return *renderer_; }
  // Null when headless.
  SDL_Window* window() const { return window_.get(); }
  Audio& audio() { return *audio_; }
  const Files& files() const { return *files_; }
  UrlOpener& urlOpener() { return *urlOpener_; }
  // The stand-ins for the services a desktop lacks, answering as the settings' modes say.
  const ServiceIds& serviceIds() const { return serviceIds_; }
  MailComposer& mailComposer() { return *mailComposer_; }
  ShareSheet& shareSheet() { return *shareSheet_; }
  GameNetwork& gameNetwork() { return *gameNetwork_; }
  VideoNetwork& videoNetwork() { return *videoNetwork_; }
  // The game's own verbs for headless scripts; register them while booting.
  headless::ScriptCommands& scriptCommands() { return scriptCommands_; }

  // Input in content coordinates, as the event loop and the headless driver give it.
  bool touch(TouchPhase phase, int id, float x, float y);
  // `pressed` is the lower-case key name ("escape", "b", "back").
  bool key(const std::string& pressed, bool down);
  // The game leaves the screen and comes back; while suspended the clock stands still and
  // resumes without counting the time away.
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }
  // Every touch still down ends as cancelled (the window lost focus).
  void cancelTouches();

  // Draws the stage now and writes it to a PNG file of the canvas's pixel size.
  bool screenshot(const std::string& path, std::string& error);
  // The scene as it stands now, in a content rectangle (`display.captureBounds`), or one
  // object alone on a transparent ground (`display.capture`), at the output's pixel density;
  // null when the renderer cannot make it.
  std::shared_ptr<Texture> captureScreen(const Bounds& area);
  std::shared_ptr<Texture> captureObject(const Node& object);
  // Output pixels per content unit: a picture saved at its size on screen has this many
  // pixels per unit.
  double pixelsPerUnit() const { return renderer_->letterbox().scale; }

  // One windowed frame: events, tick, between-frames work, draw.
  void frame();
  // Runs the work queued with betweenFrames(), including work queued by that work.
  void runBetweenFrames();

 private:
  App() = default;
  bool start(AppStart& start, std::string& error);
  bool startStandIns(std::string& error);
  void handle(const SDL_Event& event);
  ContentPoint windowToContent(int windowX, int windowY) const;
  int fingerTouchId(SDL_FingerID finger, bool create);

  struct SdlSession {
    bool started = false;
    bool forcedDummyDrivers = false;
    ~SdlSession();
  };
  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };

  // Declaration order is teardown order, reversed: the stage goes first, SDL last.
  SdlSession sdl_;
  Settings settings_;
  SystemInfo systemInfo_;
  Calendar calendar_;
  DisplayConfig display_;
  std::unique_ptr<TemporaryFolder> temporaryDocuments_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Stage> stage_;
  ServiceIds serviceIds_;
  std::unique_ptr<Outbox> outbox_;
  std::unique_ptr<MailComposer> mailComposer_;
  std::unique_ptr<ShareSheet> shareSheet_;
  std::unique_ptr<GameNetwork> gameNetwork_;
  std::unique_ptr<VideoNetwork> videoNetwork_;
  headless::ScriptCommands scriptCommands_;  // handlers may own screens: they go before the stage

  std::vector<std::function<void()>> betweenFrames_;
  std::vector<std::shared_ptr<void>> owned_;
  std::string bootError_;
  std::map<int, ContentPoint> touchesDown_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  bool suspended_ = false;
  bool minimized_ = false;
  bool quit_ = false;
};

}  // namespace zembrio::engine
