/*
 * Plays taps, drags, keys and scripts into an App with no window while moving its virtual clock by
 * hand. An input call sends an event to app_ and then takes a step(), which goes through
 * advanceTo(): the clock moves to the next frame end, or to the target if that comes sooner, and
 * the app's between-frame work runs. frames_ counts the frame ends reached, so waits and steps
 * share one frame grid. runFile() parses a script with the app's own verbs and hands it to run(),
 * which calls the same methods a test would.
 */
#include "engine/headless/driver.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/printable.h"

namespace zembrio::engine::headless {

namespace {

// Frame k ends at k * 1000 / 60 ms, rounded down, so 60 frames make exactly one second.
Millis frameEnd(long long frame) { return frame * 1000 / 60; }

Settings settingsFrom(const DriverOptions& options) {
  Settings settings;
  settings.device = options.device;
  settings.store = options.store;
  settings.lang = options.lang;
  settings.resDir = options.resDir;
  settings.dataDir = options.dataDir;
  settings.platformVersion = options.platformVersion;
  return settings;
}

}  // namespace

HeadlessDriver::HeadlessDriver(Settings settings, std::filesystem::path defaultResDir, GameBoot boot,
                               std::vector<std::string> requiredResources) {
  settings.headless = true;
  settings.fullscreen = false;
  AppStart start{std::move(settings), std::move(defaultResDir), "Zembrio", std::move(boot),
                 std::move(requiredResources)};
  app_ = App::create(std::move(start), startError_);
  // startError() promises that empty means started, so a null app_ without a reason still gets
  // one.
  if (!app_ && startError_.empty()) startError_ = "the app did not start";
}

HeadlessDriver::HeadlessDriver(DriverOptions options)
    : HeadlessDriver(settingsFrom(options), options.defaultResDir, std::move(options.boot),
                     std::move(options.requiredResources)) {}

Millis HeadlessDriver::now() const { return app_->virtualClock()->now(); }

void HeadlessDriver::advanceTo(Millis target) {
  // A suspended game's clock stands still, however long the script waits.
  if (app_->suspended()) return;
  VirtualClock& clock = *app_->virtualClock();
  // From 0 ms, wait(20) advances 16 ms to the end of frame 1, then 4 ms into frame 2; the next
  // step() goes from 20 to 33, not to 36. Between-frame work runs after both pieces.
  while (clock.now() < target) {
    Millis next = frameEnd(frames_ + 1);
    Millis until = std::min(next, target);
    clock.advance(until - clock.now());
    // A stop inside a frame is not counted, or the next call would skip the rest of that frame.
    if (until == next) ++frames_;
    app_->runBetweenFrames();
  }
}

// The second bound keeps the target ahead of the clock, so the loop in advanceTo() is entered at
// least once unless the app is suspended.
void HeadlessDriver::step() { advanceTo(std::max(frameEnd(frames_ + 1), now() + 1)); }

void HeadlessDriver::wait(long long milliseconds) {
  if (milliseconds > 0) advanceTo(now() + milliseconds);
}

void HeadlessDriver::tap(float x, float y) {
  app_->touch(TouchPhase::began, kMouseTouchId, x, y);
  step();
  app_->touch(TouchPhase::ended, kMouseTouchId, x, y);
  step();
}

Handle<Node> HeadlessDriver::find(const std::string& objectName) const {
  return app_->stage().findByName(objectName);
}

namespace {
// The first object of that name shown on screen (itself and every group above it visible):
// two screens may each have a hidden one of the same name.
Handle<Node> findShown(const Group& group, const std::string& objectName) {
  for (const auto& child : group.children()) {
    // Skipping a hidden group skips everything in it. The search goes depth first in child order,
    // and a group's own name is tested before its children's.
    if (!child->isVisible) continue;
    if (child->name == objectName) return Handle<Node>(child);
    if (auto* g = dynamic_cast<const Group*>(child.get())) {
      if (Handle<Node> found = findShown(*g, objectName)) return found;
    }
  }
  return {};
}
}  // namespace

bool HeadlessDriver::tap(const std::string& objectName) {
  Handle<Node> object = findShown(app_->stage().rootGroup(), objectName);
  if (!object) object = findShown(app_->stage().overlayGroup(), objectName);
  if (!object) return false;
  Bounds b = object->contentBounds();
  // The name only picks the point: bounds of 100 to 200 by 40 to 80 give a touch at (150, 60).
  // True means the touch was sent, not that something reacted to it.
  tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  return true;
}

void HeadlessDriver::drag(const std::vector<ScriptPoint>& path) {
  if (path.empty()) return;
  app_->touch(TouchPhase::began, kMouseTouchId, path.front().x, path.front().y);
  step();
  for (size_t i = 1; i < path.size(); ++i) {
    ScriptPoint from = path[i - 1], to = path[i];
    float length = std::hypot(to.x - from.x, to.y - from.y);
    // From (100, 100) to (100, 300) is 200 units, so 25 moves and 25 frames. A repeated point has
    // length 0; the minimum of 1 still sends one move and keeps the division below from being by
    // zero.
    int steps = std::max(1, static_cast<int>(std::ceil(length / kDragStep)));
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / steps;
      app_->touch(TouchPhase::moved, kMouseTouchId, from.x + (to.x - from.x) * t,
                  from.y + (to.y - from.y) * t);
      step();
    }
  }
  app_->touch(TouchPhase::ended, kMouseTouchId, path.back().x, path.back().y);
  step();
}

void HeadlessDriver::key(const std::string& name) {
  app_->key(name, true);
  step();
  app_->key(name, false);
  step();
}

bool HeadlessDriver::shot(const std::string& file, std::string& error) {
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  std::error_code ec;
  // A bare name such as out.png has no parent folder to make. A missing folder may set ec here,
  // but create_directories sets it afresh.
  if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
    std::filesystem::create_directories(parent, ec);
    if (ec) {
      error = "cannot make the folder " + inQuotes(parent.string()) + " for the shot: " + ec.message();
      return false;
    }
  }
  if (!app_->screenshot(file, error)) return false;
  std::filesystem::path written = std::filesystem::absolute(file, ec);
  shotsWritten_.push_back(ec ? std::filesystem::path(file) : written.lexically_normal());
  return true;
}

bool HeadlessDriver::addCommand(const std::string& verb, ScriptHandler handler) {
  return app_->scriptCommands().add(verb, std::move(handler));
}

bool HeadlessDriver::run(const Script& script, std::string& error) {
  if (!script.ok()) {
    error = script.error;
    return false;
  }
  for (const ScriptStep& s : script.steps) {
    std::string why;
    bool ok = std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, TapAt>) {
            tap(c.at.x, c.at.y);
          } else if constexpr (std::is_same_v<C, TapNamed>) {
            if (!tap(c.name)) {
              why = "no visible object named " + inQuotes(c.name);
              return false;
            }
          } else if constexpr (std::is_same_v<C, Drag>) {
            drag(c.path);
          } else if constexpr (std::is_same_v<C, KeyPress>) {
            key(c.name);
          } else if constexpr (std::is_same_v<C, Wait>) {
            wait(c.milliseconds);
          } else if constexpr (std::is_same_v<C, Lifecycle>) {
            if (c.change == Lifecycle::Change::Resume) {
              app_->resume();
            } else {
              app_->suspend();
              if (c.change == Lifecycle::Change::Quit) app_->requestQuit();
            }
            // advanceTo() returns at once while the app is suspended, so the queued work is run
            // directly here.
            app_->runBetweenFrames();
          } else if constexpr (std::is_same_v<C, GameCommand>) {
            const ScriptHandler* handler = app_->scriptCommands().find(c.verb);
            if (!handler) {
              why = "unknown command \"" + c.verb + "\"";
              return false;
            }
            if (!(*handler)(c.args, why)) {
              if (why.empty()) why = c.verb + " failed";
              return false;
            }
            app_->runBetweenFrames();
          } else {
            // Shot is the one alternative left; a type added to ScriptCommand needs its own branch
            // above.
            return shot(c.file, why);
          }
          return true;
        },
        s.command);
    if (!ok) {
      error = "line " + std::to_string(s.line) + ": " + why;
      return false;
    }
  }
  return true;
}

bool HeadlessDriver::runFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // On some systems a folder opens for reading and yields no text, which would pass as an empty
  // script.
  if (std::filesystem::is_directory(file, ec)) {
    error = "the script " + inQuotes(file.string()) + " is a folder, not a file of commands";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + inQuotes(file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Parsed against the same table run() looks in, so the game's verbs have to be registered before
  // this call.
  Script script = parseScript(text.str(), &app_->scriptCommands());
  if (!script.ok()) {
    error = inQuotes(file.string()) + ": " + script.error;
    return false;
  }
  if (!run(script, error)) {
    error = inQuotes(file.string()) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace zembrio::engine::headless
