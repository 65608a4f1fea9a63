// Drives the whole game without a window, for end-to-end tests and scripted runs.
//
//   DriverOptions options;
//   options.device = "iphone5";
//   options.boot = startGame;
//   HeadlessDriver driver(options);
//   driver.tap(384, 900);                 // content coordinates
//   driver.tap("playButton");             // the centre of a named object
//   driver.drag({{100, 100}, {100, 300}});
//   driver.wait(1000);                    // 60 frames on the virtual clock
//   driver.find("levelTitle");
//   driver.shot("out.png");
//   driver.addCommand("level", openLevel);  // a verb of the game's, for scripts
//
// Time moves only through wait() and the one frame each input step takes, so a run is
// the same every time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/headless/script.h"

namespace zembrio::engine::headless {

struct DriverOptions {
  std::string device = std::string(kDefaultDevice);
  Store store = Store::Google;
  std::string lang = "en";
  std::string platformVersion;    // empty: the device's current one
  std::filesystem::path resDir;   // empty: the build's resource folder given as defaultResDir
  std::filesystem::path dataDir;  // empty: a temporary folder, removed afterwards
  std::filesystem::path defaultResDir;
  GameBoot boot;
  std::vector<std::string> requiredResources;  // as AppStart's
};

class HeadlessDriver {
 public:
  // Builds the app from full settings (the executable's path); `settings.headless` is forced.
  HeadlessDriver(Settings settings, std::filesystem::path defaultResDir, GameBoot boot,
                 std::vector<std::string> requiredResources = {});
  explicit HeadlessDriver(DriverOptions options);

  // Empty when the app started; the reason otherwise (then nothing else may be called).
  const std::string& startError() const { return startError_; }
  App& app() { return *app_; }
  Stage& stage() { return app_->stage(); }

  // Each input step takes one frame after every touch phase, as a player's would.
  void tap(float x, float y);
  // False when no visible object has that name.
  bool tap(const std::string& objectName);
  // Began at the first point, moved through the others with steps of at most
  // kDragStep content units in between, ended at the last.
  void drag(const std::vector<ScriptPoint>& path);
  // Press and release.
  void key(const std::string& name);
  // Runs frames of 1000/60 ms until `milliseconds` have passed.
  void wait(long long milliseconds);
  // One frame.
  void step();
  // A relative file is taken from the current folder; missing folders on its way are made.
  bool shot(const std::string& file, std::string& error);
  // Every picture shot() wrote, as absolute paths, so a caller can say where they went.
  const std::vector<std::filesystem::path>& shotsWritten() const { return shotsWritten_; }

  // A script verb of the game's; the same as app().scriptCommands().add(), which the boot
  // code uses. False when the verb is built in or taken. After the handler runs, the work it
  // queued between frames runs too, without time passing.
  bool addCommand(const std::string& verb, ScriptHandler handler);

  Handle<Node> find(const std::string& objectName) const;
  Millis now() const;

  // Runs a parsed script; the error names the line that failed.
  bool run(const Script& script, std::string& error);
  bool runFile(const std::filesystem::path& file, std::string& error);

  static constexpr float kDragStep = 8;

 private:
  void advanceTo(Millis target);
  std::unique_ptr<App> app_;
  std::string startError_;
  long long frames_ = 0;
  std::vector<std::filesystem::path> shotsWritten_;
};

}  // namespace zembrio::engine::headless
