/*
 * Starts the game in a window, or headless from a script, and turns the outcome into an exit code:
 * 0 for help or a finished script, 2 for bad settings, 1 for a failed start or script, and the
 * app's own result otherwise. Settings are parsed first because they choose the path. Both paths
 * get the same boot callback and required resources.
 */
#include <SDL.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "engine/app.h"
#include "engine/headless/driver.h"
#include "engine/printable.h"
#include "engine/settings.h"

using namespace zembrio::engine;

namespace {

// What a folder must hold to be the game's resources; the rest is checked as it loads.
const std::vector<std::string> kRequiredResources{"manifest/", "leveldata4.dat"};

// Returns the exit code so callers can report and leave in one statement. The build hint depends
// on how the error text begins, so rewording that message would drop the hint.
int fail(const std::string& error, const Settings& settings) {
  std::fprintf(stderr, "zembrio: %s\n", error.c_str());
  if (settings.resDir.empty() && error.starts_with("the resource folder ")) {
    std::fprintf(stderr, "zembrio: build the resources with: cmake --build build --target resources\n");
  }
  return 1;
}

// SDL falls back to drivers that draw into memory when there is no display; a window
// there would run unseen for ever.
bool windowIsInvisible() {
  // SDL gives null while no video driver is initialised; that counts as visible here.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  SettingsResult parsed = parseSettings(args, processEnvironment());
  if (!parsed.ok()) {
    std::fprintf(stderr, "zembrio: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.settings.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (!parsed.warning.empty()) std::fprintf(stderr, "zembrio: %s\n", parsed.warning.c_str());

  GameBoot boot = [](App& app) { zembrio::core::Game::boot(app); };
  if (parsed.settings.headless) {
    headless::HeadlessDriver driver(parsed.settings, ZEMBRIO_RES_DIR, boot, kRequiredResources);
    // A start error skips the script, yet the shots are listed before the error is reported, so
    // those written ahead of a failure still show.
    std::string error = driver.startError();
    if (error.empty()) driver.runFile(parsed.settings.scriptFile, error);
    for (const auto& shot : driver.shotsWritten())
      std::printf("zembrio: wrote %s\n", inQuotes(shot.string()).c_str());
    if (!error.empty()) return fail(error, parsed.settings);
    return 0;
  }

  std::string error;
  auto app = App::create({parsed.settings, ZEMBRIO_RES_DIR, "Zembrio", boot, kRequiredResources}, error);
  if (!app) return fail(error, parsed.settings);
  if (windowIsInvisible()) {
    return fail(std::string("no display to open a window on (SDL's video driver is \"") +
                    SDL_GetCurrentVideoDriver() +
                    "\"): run it where DISPLAY or WAYLAND_DISPLAY is set, or use --headless --script FILE",
                parsed.settings);
  }
  return app->run();
}
