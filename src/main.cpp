#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "engine/app.h"
#include "engine/headless/driver.h"
#include "engine/settings.h"

using namespace zembrio::engine;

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

  GameBoot boot = [](App& app) { zembrio::core::Game::boot(app); };
  if (parsed.settings.headless) {
    headless::HeadlessDriver driver(parsed.settings, ZEMBRIO_RES_DIR, boot);
    std::string error = driver.startError();
    if (error.empty() && !parsed.settings.scriptFile.empty()) driver.runFile(parsed.settings.scriptFile, error);
    if (!error.empty()) {
      std::fprintf(stderr, "zembrio: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }

  std::string error;
  auto app = App::create({parsed.settings, ZEMBRIO_RES_DIR, "Zembrio", boot}, error);
  if (!app) {
    std::fprintf(stderr, "zembrio: %s\n", error.c_str());
    return 1;
  }
  return app->run();
}
