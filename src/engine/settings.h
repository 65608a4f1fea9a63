#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device_config.h"
#include "engine/printable.h"

namespace zembrio::engine {

// Which store build the game runs as. Apple builds have no back key; Google builds
// use Escape for it.
enum class Store { Google, Apple };

// How the stand-ins for the services a desktop lacks answer, so that every path the game
// has for them can be run here.
enum class NetworkMode { SignedIn, Refused, Cancelled, Error, Silent };
enum class VideoMode { Ok, NoFill, Silent, Error };
enum class MailMode { Ok, CannotSend, Fail };

// Reads an environment variable; std::getenv in the game, a table in tests.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup processEnvironment();

struct Settings {
  std::string device = std::string(kDefaultDevice);
  Store store = Store::Google;
  std::string lang;                 // raw, as the locale gives it ("pt_BR"); the game folds it
  std::filesystem::path dataDir;    // empty only when headless without --data-dir: a temporary folder then
  std::filesystem::path resDir;     // empty: the build's resource folder
  std::filesystem::path scriptFile; // only with --headless
  bool fullscreen = false;
  bool headless = false;
  bool help = false;
  // The game's build flags, overriding the build's defaults so that every path can run here.
  std::optional<bool> releaseMode;  // --release-mode on|off
  std::optional<bool> editorMode;   // --editor
  std::optional<bool> debugMode;    // --debug
  bool simulator = false;           // --simulator: the device reports the simulator
  std::string platformVersion;      // --platform-version; empty: "13.0"
  std::optional<long long> seed;    // --seed: the random seed instead of the date

  // --network, --video, --mail: how the stand-ins answer.
  NetworkMode network = NetworkMode::SignedIn;
  VideoMode video = VideoMode::Ok;
  MailMode mail = MailMode::Ok;

  bool isApple() const { return store == Store::Apple; }
  const DevicePreset& devicePreset() const;
};

struct SettingsResult {
  Settings settings;
  std::string error;    // empty when the command line was understood
  std::string warning;  // one line the player should see, though the game can start

  bool ok() const { return error.empty(); }
};

// `args` excludes the program name.
SettingsResult parseSettings(const std::vector<std::string_view>& args, const EnvLookup& env);
std::string usageText();

// The eight interface languages, English first.
inline constexpr const char* kLanguages[] = {"EN", "FI", "ES", "DE", "IT", "PT", "FR", "JA"};

// The interface language for a raw language value (a locale's "pt_BR", an Apple
// "de-AT"): upper-cased, on Apple cut to two letters, the listed regional forms folded to
// their language; anything that is then not exactly one of the eight is "EN".
std::string foldLanguage(std::string_view raw, bool isApple);
// The value before the fallback to English: upper-cased, cut on Apple, regional forms folded.
std::string languageBeforeFallback(std::string_view raw, bool isApple);
// Whether `raw` names one of the eight, so that English is not a fallback for it.
bool isKnownLanguage(std::string_view raw, bool isApple);

// The language part of the locale (LC_ALL, then LC_MESSAGES, then LANG), without encoding
// or modifier: "pt_BR.UTF-8" gives "pt_BR". On Apple the first entry of LANGUAGE, the
// preferred languages, comes before them. Empty when none is set.
std::string localeLanguage(const EnvLookup& env, bool isApple = false);
// What the system would report about the device the game runs as.
struct SystemInfo {
  std::string model;            // "iPad", "iPhone", "Android"
  std::string environment;      // "device": a desktop run behaves as the device would
  std::string platformVersion;  // a current version of that platform's system
  std::string language;         // raw, as in Settings::lang
};
SystemInfo systemInfoFor(const Settings& settings);

// The calendar, for what must follow the real date (a random seed, quotas per day);
// never for timing, which belongs to the engine clock. Empty when no time is known.
struct CalendarTime {
  std::int64_t secondsSinceEpoch = 0;
  int dayOfMonth = 1;  // local, 1 to 31
  int month = 1;       // local, 1 to 12
  int year = 1970;     // local
};
using Calendar = std::function<std::optional<CalendarTime>()>;
Calendar systemCalendar();
// Always the same moment; the day is taken in UTC so that runs agree everywhere.
Calendar fixedCalendar(std::int64_t secondsSinceEpoch);

// $XDG_DATA_HOME/zembrio, else ~/.local/share/zembrio; empty when neither is known.
std::filesystem::path defaultDataDir(const EnvLookup& env);

}  // namespace zembrio::engine
