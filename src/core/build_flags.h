// The build and platform flags, fixed at start-up and never changed afterwards. The desktop
// build takes them from the settings (command line) over the build's own defaults, so that
// every path of the game can run here.
#pragma once

#include <string>

#include "engine/settings.h"

namespace zembrio::core {

struct BuildFlags {
  bool isApple = false;
  // `storeTarget`
  bool isGoogleAndroid = true;
  bool isAmazonAndroid = false;  // never true
  bool releaseMode = true;
  bool editorMode = false;
  bool debugMode = false;
  bool isSimulatorRun = false;
  bool reportingEnabled = true;
  bool adsAllowed = true;        // false on Apple devices
  bool videoAdsAllowed = true;   // false only on the Amazon build
  bool isOldAndroid = false;     // effects through the event-sound player
  bool androidMDevice = false;   // platform version "6."
  std::string model;             // "iPad", "iPhone", "Android"
  std::string platformVersion;
};

// The flags for these settings and system information.
BuildFlags buildFlagsFor(const engine::Settings& settings, const engine::SystemInfo& system);

// Old Android: a version string that is missing, shorter than three characters, or begins
// with "2.", "3.", "4.0" or "4.1".
bool isOldAndroidVersion(const std::string& platformVersion);

}  // namespace zembrio::core
