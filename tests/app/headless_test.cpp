#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/headless/driver.h"

namespace zembrio::engine::headless {
namespace {

namespace fs = std::filesystem;

// A stand-in game: one named button that records what reaches it.
struct Probe {
  // phases, ids and points grow together, one entry for each touch event, so the same index speaks
  // of the same event in all three. A test that clears only one of them loses that pairing.
  std::vector<TouchPhase> phases;
  std::vector<int> ids;
  std::vector<Point> points;
  std::vector<std::string> keys;
  std::vector<std::string> system;
  int frames = 0;
};

// The listeners hold a reference to the probe, so a test must declare its Probe before the driver
// or app; it is then destroyed after them.
GameBoot probeGame(Probe& probe) {
  return [&probe](App& app) {
    Handle<Group> panel = app.stage().root()->newGroup();
    panel->name = "panel";
    // The position is the rect's centre: it covers x 60 to 140 and y 180 to 220. The drag from
    // (70, 190) starts on it only because of that.
    Handle<Rect> button = panel->newRect(100, 200, 80, 40);
    button->name = "button";
    button->addTouchListener([&probe](const TouchEvent& e) {
      probe.phases.push_back(e.phase);
      probe.ids.push_back(e.id);
      probe.points.push_back({e.x, e.y});
      return true;
    });
    app.stage().addKeyListener([&probe](const KeyEvent& e) {
      probe.keys.push_back(e.keyName + " " + e.phase);
      return true;
    });
    app.stage().addSystemListener([&probe](const SystemEvent& e) { probe.system.push_back(e.type); });
    app.scheduler().onFrame([&probe](Millis, Millis) { ++probe.frames; });
  };
}

DriverOptions options(std::string device = "ipad", Store store = Store::Google, GameBoot boot = {}) {
  DriverOptions o;
  o.device = std::move(device);
  o.store = store;
  o.boot = std::move(boot);
  return o;
}

// A file that cannot be loaded gives 0x0, so a missing shot shows up as a failed size comparison
// and not as a crash.
std::pair<int, int> pngSize(const fs::path& file) {
  SDL_Surface* image = IMG_Load(file.c_str());
  if (!image) return {0, 0};
  std::pair<int, int> size{image->w, image->h};
  SDL_FreeSurface(image);
  return size;
}

// A screen kept alive by a pending timer unsubscribes from the stage when it goes; closing the
// game must let it go while the stage still stands.
TEST(Headless, PendingTimersOwningScreensGoBeforeTheStage) {
  struct Screen {
    Stage& stage;
    ListenerId key;
    explicit Screen(Stage& s) : stage(s), key(s.addKeyListener([](const KeyEvent&) { return true; })) {}
    // Uses the stage through a reference, so it must run while the stage is alive.
    ~Screen() { stage.removeListener(key); }
  };
  bool booted = false;
  {
    HeadlessDriver driver(options("ipad", Store::Google, [&booted](App& app) {
      auto screen = std::make_shared<Screen>(app.stage());
      // Once the boot function returns, the timer's copy of the pointer is the last owner. Only
      // 100 ms pass of its 60000, so the timer is still pending when the driver is destroyed, and
      // that is when the screen goes.
      app.scheduler().performWithDelay(60000, [screen](const TimerEvent&) {});
      booted = true;
    }));
    driver.wait(100);
  }
  EXPECT_TRUE(booted);
}

TEST(Headless, ScriptShotHasTheContentSizeOfTheDeviceClass) {
  struct Case {
    const char* device;
    int width, height;
  };
  const Case cases[] = {
      {"ipad", 768, 1024},           {"ipad-retina", 768, 1024},       {"iphone5", 640, 1136},
      {"android-tablet", 800, 1280}, {"android-1600x2302", 800, 1151}, {"android-1200x1600", 1200, 1600},
  };
  TemporaryFolder temp;
  for (const Case& c : cases) {
    HeadlessDriver driver(options(c.device));
    ASSERT_EQ(driver.startError(), "");
    // Nothing here makes the folder named after the device, so taking the shot has to create it.
    fs::path shot = temp.path() / c.device / "shot.png";
    std::string error;
    EXPECT_TRUE(driver.run(parseScript("tap 10 10\nwait 100\nshot " + shot.string()), error)) << error;
    // The picture has canvas size, not pixel size: the 1600x2302 device gives 800x1151.
    EXPECT_EQ(pngSize(shot), std::make_pair(c.width, c.height)) << c.device;
  }
}

TEST(Headless, TapsAndDragsReachTheObjectWithEveryPhase) {
  Probe probe;
  HeadlessDriver driver(options("ipad", Store::Google, probeGame(probe)));
  ASSERT_EQ(driver.startError(), "");
  ASSERT_TRUE(driver.find("button"));

  EXPECT_TRUE(driver.tap("button"));
  EXPECT_EQ(probe.phases, (std::vector{TouchPhase::began, TouchPhase::ended}));

  probe.phases.clear();
  driver.tap(500, 500);  // misses
  EXPECT_TRUE(probe.phases.empty());
  EXPECT_FALSE(driver.tap("nothing"));

  // 30 units in steps of at most 8: four moved phases.
  driver.drag({{70, 190}, {100, 190}});
  // One began, the four moves and one ended.
  ASSERT_EQ(probe.phases.size(), 6u);
  EXPECT_EQ(probe.phases.front(), TouchPhase::began);
  EXPECT_EQ(probe.phases[1], TouchPhase::moved);
  EXPECT_EQ(probe.phases.back(), TouchPhase::ended);

  // The panel is hidden, not the button itself: a tap by name has to look at the parents'
  // visibility too.
  driver.find("panel")->isVisible = false;
  EXPECT_FALSE(driver.tap("button")) << "a player cannot tap what is hidden";

  // Another screen's object of the same name, shown, is the one tapped.
  probe.phases.clear();
  auto other = driver.stage().rootGroup().newRect(600, 600, 40, 40);
  other->name = "button";
  int otherTaps = 0;
  // The comma expression adds one for an ended phase and then returns true, so a whole tap counts
  // once.
  other->addTouchListener(
      [&](const TouchEvent& e) { return otherTaps += e.phase == TouchPhase::ended, true; });
  EXPECT_TRUE(driver.tap("button"));
  EXPECT_EQ(otherTaps, 1);
  EXPECT_TRUE(probe.phases.empty());
}

TEST(Headless, EscapeIsTheBackKeyOnlyOnTheGoogleBuild) {
  struct Case {
    Store store;
    const char* pressed;
    std::vector<std::string> heard;
  };
  // On the Google build "escape" and "back" both arrive as "back", while another key keeps its
  // name. On the Apple build neither of the two is heard at all.
  const Case cases[] = {
      {Store::Google, "escape", {"back down", "back up"}},
      {Store::Google, "back", {"back down", "back up"}},
      {Store::Google, "b", {"b down", "b up"}},
      {Store::Apple, "escape", {}},
      {Store::Apple, "back", {}},
  };
  for (const Case& c : cases) {
    Probe probe;
    HeadlessDriver driver(options("ipad", c.store, probeGame(probe)));
    driver.key(c.pressed);
    EXPECT_EQ(probe.keys, c.heard) << c.pressed;
  }
}

// SDL_PushEvent copies the event into the queue, so the address of this local copy need not
// outlive the call.
void push(SDL_Event event) { SDL_PushEvent(&event); }

// which tells a real mouse from SDL's imitation of one: SDL_TOUCH_MOUSEID marks a mouse event made
// from a finger touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

TEST(Headless, SdlEventsBecomeTouchesKeysAndLifecycleEvents) {
  Probe probe;
  HeadlessDriver driver(options("ipad", Store::Google, probeGame(probe)));
  App& app = driver.app();
  // Drops whatever SDL queued during start-up, such as window events, which would otherwise mix
  // with the ones pushed below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // The left button is the mouse's one touch; other buttons, bare motion and the
  // mouse copies of finger touches are not touches.
  push(mouseMotion(100, 200));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 500));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 500, SDL_TOUCH_MOUSEID));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  push(mouseMotion(110, 205));
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 205));
  // One frame works through the whole queue in order, so a press, a move and a release all arrive
  // within it.
  app.frame();
  EXPECT_EQ(probe.phases, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::ended}));
  EXPECT_EQ(probe.ids, (std::vector{kMouseTouchId, kMouseTouchId, kMouseTouchId}));

  // Fingers come in screen fractions and get ids of their own.
  probe.phases.clear();
  probe.ids.clear();
  // The canvas is 768x1024, so these fractions come out at (100, 200), the button's centre.
  push(finger(SDL_FINGERDOWN, 77, 100.0f / 768, 200.0f / 1024));
  push(finger(SDL_FINGERUP, 77, 100.0f / 768, 200.0f / 1024));
  push(finger(SDL_FINGERUP, 78, 0.5f, 0.5f));  // never went down
  app.frame();
  EXPECT_EQ(probe.phases, (std::vector{TouchPhase::began, TouchPhase::ended}));
  ASSERT_EQ(probe.ids.size(), 2u);
  // Finger ids lie above the mouse's, so a finger and the mouse held together are not taken for
  // one touch.
  EXPECT_GT(probe.ids[0], kMouseTouchId);

  // Losing focus cancels a held touch; minimising suspends, restoring resumes.
  probe.phases.clear();
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // Comes too late: the lost focus has already ended this touch as cancelled, and the release must
  // add no second ending.
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  push(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  push(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
  app.frame();
  EXPECT_EQ(probe.phases, (std::vector{TouchPhase::began, TouchPhase::cancelled}));
  // system is not cleared between the steps, so the list still opens with the start event from
  // boot.
  EXPECT_EQ(probe.system,
            (std::vector<std::string>{kApplicationStart, kApplicationSuspend, kApplicationResume}));
  EXPECT_EQ(probe.keys, (std::vector<std::string>{"back down", "back up"}));

  EXPECT_FALSE(app.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  app.frame();
  EXPECT_TRUE(app.quitRequested());
}

TEST(Window, MousePixelsMapThroughTheLetterboxOntoTheCanvas) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  TemporaryFolder temp;
  Settings settings;
  settings.device = "ipad";
  settings.dataDir = temp.path();
  Probe probe;
  std::string error;
  auto app = App::create({settings, temp.path(), "Zembrio", probeGame(probe)}, error);
  ASSERT_TRUE(app) << error;
  // A windowed app has no virtual clock, so this test cannot step time and runs single frames by
  // hand.
  EXPECT_EQ(app->virtualClock(), nullptr);
  EXPECT_EQ(app->contentWidth(), 768);

  // Wider than the canvas: bars left and right.
  ASSERT_NE(app->window(), nullptr);
  // At this size the height sets the scale: 600 / 1024 is about 0.586, the canvas is 450 pixels
  // wide, and a bar of 275 is left on each side.
  SDL_SetWindowSize(app->window(), 1000, 600);
  // The letterbox is read only after a frame has been run at the new size.
  app->frame();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(app->renderer().sdl(), &width, &height);
  Letterbox box = app->renderer().letterbox();
  ASSERT_GT(box.offsetX, 0);
  // The window point that shows the canvas point (100, 200) of the button.
  int wx = static_cast<int>(std::lround(box.offsetX + 100 * box.scale));
  int wy = static_cast<int>(std::lround(box.offsetY + 200 * box.scale));
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, wx, wy));
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, wx, wy));
  app->frame();
  ASSERT_EQ(probe.points.size(), 2u) << "window " << width << "x" << height << ", scale " << box.scale;
  // A window pixel is whole, so the way back cannot be exact: one pixel is 1 / 0.586, about 1.7
  // canvas units, and the allowance grows as the scale falls.
  EXPECT_NEAR(probe.points[0].x, 100, 1 / box.scale + 0.01);
  EXPECT_NEAR(probe.points[0].y, 200, 1 / box.scale + 0.01);
}

// Closing the window is leaving the game: it hears the suspend, and may save, before the loop ends.
TEST(Window, ClosingItSuspendsTheGameBeforeTheRunEnds) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  TemporaryFolder temp;
  Settings settings;
  settings.dataDir = temp.path();
  Probe probe;
  std::string error;
  auto app = App::create({settings, temp.path(), "Zembrio", probeGame(probe)}, error);
  ASSERT_TRUE(app) << error;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // The quit is already queued when the loop starts; nothing else in this test would end it.
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(probe.system, (std::vector<std::string>{kApplicationStart, kApplicationSuspend}));
}

TEST(Headless, StartAtBootThenSuspendAndResumeOncePerChange) {
  Probe probe;
  HeadlessDriver driver(options("ipad", Store::Google, probeGame(probe)));
  // The start event reaches the probe, so the boot function has added its listeners before that
  // event is sent.
  EXPECT_EQ(probe.system, std::vector<std::string>{kApplicationStart});

  App& app = driver.app();
  // Goes straight to the app, past both the driver and SDL's queue, and leaves the touch held when
  // the game is suspended.
  app.touch(TouchPhase::began, kMouseTouchId, 100, 200);
  app.suspend();
  app.suspend();
  app.resume();
  app.resume();
  EXPECT_EQ(probe.system,
            (std::vector<std::string>{kApplicationStart, kApplicationSuspend, kApplicationResume}));
  // A touch held while the game went away ends as cancelled, and its late end is dropped.
  EXPECT_EQ(probe.phases, (std::vector{TouchPhase::began, TouchPhase::cancelled}));
  EXPECT_FALSE(app.touch(TouchPhase::ended, kMouseTouchId, 100, 200));
  EXPECT_EQ(probe.phases.size(), 2u);
}

TEST(Headless, WhileSuspendedTheClockStandsStillAndQuitSuspendsFirst) {
  Probe probe;
  HeadlessDriver driver(options("ipad", Store::Google, probeGame(probe)));
  std::string error;
  // The suspended state outlasts the script: the scripts run next on the same driver find the game
  // still away.
  ASSERT_TRUE(driver.run(parseScript("wait 100\nsuspend"), error)) << error;
  const int frames = probe.frames;
  ASSERT_TRUE(driver.run(parseScript("wait 5000"), error)) << error;
  EXPECT_EQ(driver.now(), 100) << "no time passes while the game is away";
  EXPECT_EQ(probe.frames, frames);
  ASSERT_TRUE(driver.run(parseScript("resume\nwait 100\nquit"), error)) << error;
  // 100 from the first wait and 100 from the last; the 5000 between them counted for nothing.
  EXPECT_EQ(driver.now(), 200);
  EXPECT_GT(probe.frames, frames);
  EXPECT_EQ(probe.system, (std::vector<std::string>{kApplicationStart, kApplicationSuspend,
                                                    kApplicationResume, kApplicationSuspend}));
  EXPECT_TRUE(driver.app().quitRequested());
}

TEST(Headless, RunsOnAFixedDateThatATestCanMove) {
  HeadlessDriver driver(options());
  std::optional<CalendarTime> today = driver.app().calendarTime();
  ASSERT_TRUE(today);
  EXPECT_EQ(today->secondsSinceEpoch, kHeadlessCalendarStart);
  driver.wait(5000);
  EXPECT_EQ(driver.app().calendarTime()->secondsSinceEpoch, kHeadlessCalendarStart)
      << "the clock is not the calendar";
  // Replaces the source of the date, and the next question is answered from the new one.
  driver.app().setCalendar(fixedCalendar(kHeadlessCalendarStart + 86400 * 5));
  EXPECT_EQ(driver.app().calendarTime()->dayOfMonth, 5);
  // An empty answer stands for a device that cannot tell the date, and it has to pass through as
  // empty.
  driver.app().setCalendar([] { return std::optional<CalendarTime>(); });
  EXPECT_FALSE(driver.app().calendarTime());
}

TEST(Headless, VirtualTimeMovesInFramesOfASixtiethSecond) {
  Probe probe;
  HeadlessDriver driver(options("ipad", Store::Google, probeGame(probe)));
  int before = probe.frames;
  driver.wait(1000);
  EXPECT_EQ(driver.now(), 1000);
  // A frame is 16.67 ms, not a whole number. Rounding each one to 16 or 17 ms would give about 62
  // or 58 frames in a second instead of 60.
  EXPECT_EQ(probe.frames - before, 60);
  driver.wait(0);
  EXPECT_EQ(driver.now(), 1000);
}

TEST(Headless, WorkQueuedInAFrameRunsAfterIt) {
  std::vector<std::string> order;
  HeadlessDriver driver(options("ipad", Store::Google, [&order](App& app) {
    app.scheduler().performWithDelay(10, [&order, &app](const TimerEvent&) {
      order.push_back("timer");
      // Queued work waits for the frame to end, so the timer's callback can still use its screen
      // after asking for the change.
      app.betweenFrames([&order] { order.push_back("screen change"); });
      order.push_back("timer done");
    });
  }));
  driver.wait(20);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "timer done", "screen change"}));
}

TEST(Headless, DocumentsLiveInATemporaryFolderAndNothingLeavesTheMachine) {
  fs::path documents;
  {
    HeadlessDriver driver(options());
    ASSERT_EQ(driver.startError(), "");
    // Copied out, because the driver that knows this path is gone by the time the folder is looked
    // for.
    documents = driver.app().files().documentsDir();
    ASSERT_TRUE(driver.app().files().writeAtomic("logistics.dat", "{}").ok());
    EXPECT_TRUE(fs::exists(documents / "logistics.dat"));
    EXPECT_TRUE(driver.app().urlOpener().open("https://example.org"));
    // The cast proves that the opener is the recording kind: open answers true, yet the address is
    // only written down.
    auto* recorder = dynamic_cast<RecordingUrlOpener*>(&driver.app().urlOpener());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->opened, std::vector<std::string>{"https://example.org"});
  }
  EXPECT_FALSE(fs::exists(documents));
}

TEST(Headless, ScriptFailuresNameTheLine) {
  TemporaryFolder temp;
  fs::path script = temp.path() / "run.txt";
  // Both lines are well formed, so this script starts: the wait runs, and the tap then fails while
  // running.
  std::ofstream(script) << "wait 10\ntap missingButton\n";
  HeadlessDriver driver(options());
  std::string error;
  EXPECT_FALSE(driver.runFile(script, error));
  EXPECT_NE(error.find("line 2: no visible object named \"missingButton\""), std::string::npos) << error;
  EXPECT_FALSE(driver.runFile(temp.path() / "none.txt", error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
  // A wait without its number fails while the script is read, before its first line runs.
  std::ofstream(script) << "wait 10\nwait\n";
  EXPECT_FALSE(driver.runFile(script, error));
  EXPECT_NE(error.find("run.txt\": line 2: wait needs"), std::string::npos) << error;
  // The 10 comes from the first script. Had this one begun, its own wait would have made it 20.
  EXPECT_EQ(driver.now(), 10) << "nothing of a script with a bad line runs";
}

// The game registers its verbs while booting, before any script is read.
TEST(Headless, VerbsTheGameRegistersAtBootRunInScripts) {
  std::vector<std::vector<std::string>> calls;
  bool screenChanged = false;
  HeadlessDriver driver(options("ipad", Store::Google, [&](App& app) {
    // The verb reports a fault by filling error and returning false; the driver puts the script's
    // name and line in front. It refers to calls and screenChanged, which are declared before the
    // driver and so outlive it.
    app.scriptCommands().add("level", [&](const std::vector<std::string>& args, std::string& error) {
      if (args.size() != 1) {
        error = "level needs one number";
        return false;
      }
      calls.push_back(args);
      app.betweenFrames([&screenChanged] { screenChanged = true; });
      return true;
    });
  }));
  ASSERT_EQ(driver.startError(), "");
  TemporaryFolder temp;
  fs::path script = temp.path() / "run.txt";
  std::ofstream(script) << "wait 10\nlevel 7\n";
  std::string error;
  EXPECT_TRUE(driver.runFile(script, error)) << error;
  EXPECT_EQ(calls, std::vector<std::vector<std::string>>{{"7"}});
  EXPECT_TRUE(screenChanged) << "work the verb queued runs before the next line";
  EXPECT_EQ(driver.now(), 10) << "a verb of the game's takes no time";

  std::ofstream(script) << "wait 10\n\nlevel\n";
  EXPECT_FALSE(driver.runFile(script, error));
  EXPECT_NE(error.find("run.txt\": line 3: level needs one number"), std::string::npos) << error;
  std::ofstream(script) << "dump x\n";
  EXPECT_FALSE(driver.runFile(script, error));
  EXPECT_NE(error.find("line 1: unknown command \"dump\""), std::string::npos) << error;
  // A verb can also be added after boot, and the same file that was refused a moment ago then
  // runs.
  EXPECT_TRUE(driver.addCommand("dump", [](const std::vector<std::string>&, std::string&) { return true; }));
  EXPECT_TRUE(driver.runFile(script, error)) << error;
}

}  // namespace
}  // namespace zembrio::engine::headless
