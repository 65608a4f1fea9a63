/*
 * Turns the settings and the system information into one set of build and platform flags, with a
 * compile-time default of 1 or 0 used for each mode the settings leave unset.
 */
#include "core/build_flags.h"

#ifndef ZEMBRIO_RELEASE_MODE
#define ZEMBRIO_RELEASE_MODE 1
#endif
#ifndef ZEMBRIO_EDITOR_MODE
#define ZEMBRIO_EDITOR_MODE 0
#endif
#ifndef ZEMBRIO_DEBUG_MODE
#define ZEMBRIO_DEBUG_MODE 0
#endif

namespace zembrio::core {

bool isOldAndroidVersion(const std::string& v) {
  if (v.size() < 3) return true;
  return v.starts_with("2.") || v.starts_with("3.") || v.starts_with("4.0") || v.starts_with("4.1");
}

BuildFlags buildFlagsFor(const engine::Settings& settings, const engine::SystemInfo& system) {
  BuildFlags f;
  f.isApple = settings.isApple();
  f.isGoogleAndroid = !f.isApple;
  f.isAmazonAndroid = false;
  f.releaseMode = settings.releaseMode.value_or(ZEMBRIO_RELEASE_MODE != 0);
  f.editorMode = settings.editorMode.value_or(ZEMBRIO_EDITOR_MODE != 0);
  f.debugMode = settings.debugMode.value_or(ZEMBRIO_DEBUG_MODE != 0);
  f.isSimulatorRun = system.environment == "simulator";
  f.adsAllowed = !f.isApple;
  f.videoAdsAllowed = !f.isAmazonAndroid;
  f.model = system.model;
  f.platformVersion = system.platformVersion;
  // Apple devices skip this block and keep both flags false, so a system version beginning with
  // "6." does not mark them as an Android device.
  if (!f.isApple) {
    f.isOldAndroid = isOldAndroidVersion(system.platformVersion);
    f.androidMDevice = system.platformVersion.starts_with("6.");
  }
  return f;
}

}  // namespace zembrio::core
