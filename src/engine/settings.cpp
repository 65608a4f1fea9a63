/*
 * Turns command-line arguments and environment variables into Settings, and supplies the language,
 * calendar and save folder defaults around them. parseSettings walks the arguments once and stops
 * at the first fault with a message in the result's error. Checks on combinations and the defaults
 * for language and save folder come after the walk, because they depend on options that may stand
 * anywhere on the line. The default lookups read variables through an EnvLookup passed in, which
 * processEnvironment binds to the real environment.
 */
#include "engine/settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace zembrio::engine {
namespace fs = std::filesystem;

namespace {

// A variable set to nothing counts as unset, so an empty LC_ALL does not hide a filled LANG.
std::optional<std::string> nonEmpty(const EnvLookup& env, const char* name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// N is deduced from the table, so a mode can be added there without touching a count. The match is
// exact, and out keeps its value when nothing matches.
template <class Mode, std::size_t N>
bool pickMode(std::string_view value, const std::pair<const char*, Mode> (&modes)[N], Mode& out) {
  for (const auto& [name, mode] : modes) {
    if (value == name) {
      out = mode;
      return true;
    }
  }
  return false;
}

}  // namespace

// Upper-cases the code and strips the region where the platform's rule allows it. On apple
// everything is cut to two letters, so "fi_FI" gives "FI". Elsewhere just the listed regional
// codes are shortened: "pt_BR" gives "PT", but "fi_FI" stays "FI_FI".
std::string languageBeforeFallback(std::string_view raw, bool isApple) {
  std::string code(raw);
  // toupper is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes, hence the cast to unsigned char.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (isApple && code.size() > 2) code.resize(2);
  // An apple code has at most two letters by now and skips the table.
  if (code.size() > 2) {
    static const char* const kRegional[][2] = {
        {"PT-PT", "PT"}, {"PT-BR", "PT"}, {"PT_PT", "PT"}, {"PT_BR", "PT"}, {"ES-MX", "ES"}, {"ES_MX", "ES"},
        {"EN-GB", "EN"}, {"EN-AU", "EN"}, {"EN-IN", "EN"}, {"EN-CA", "EN"}, {"EN_GB", "EN"}, {"EN_AU", "EN"},
        {"EN_IN", "EN"}, {"EN_CA", "EN"}, {"FR-CA", "FR"}, {"FR_CA", "FR"},
    };
    for (const auto& [regional, language] : kRegional) {
      if (code == regional) return language;
    }
  }
  return code;
}

// Tests the shortened code, so the answer for the same text can differ between the platforms: the
// region may be cut on one and kept on the other.
bool isKnownLanguage(std::string_view raw, bool isApple) {
  std::string code = languageBeforeFallback(raw, isApple);
  for (const char* language : kLanguages) {
    if (code == language) return true;
  }
  return false;
}

std::string foldLanguage(std::string_view raw, bool isApple) {
  return isKnownLanguage(raw, isApple) ? languageBeforeFallback(raw, isApple) : std::string("EN");
}

EnvLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // Copied into a string at once, because the buffer getenv points to may change when the
    // environment does.
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

const DevicePreset& Settings::devicePreset() const {
  const DevicePreset* preset = findDevicePreset(device);
  // kDefaultDevice must name an entry of the preset table: its lookup is dereferenced without a
  // check.
  return preset ? *preset : *findDevicePreset(kDefaultDevice);
}

SystemInfo systemInfoFor(const Settings& settings) {
  SystemInfo info;
  info.model = std::string(settings.devicePreset().model);
  info.environment = settings.simulator ? "simulator" : "device";
  // The fallback must agree with the default that usageText prints for --platform-version.
  info.platformVersion = settings.platformVersion.empty() ? "13.0" : settings.platformVersion;
  // The code goes out as it was given, neither upper-cased nor folded to a known language.
  info.language = settings.lang;
  return info;
}

Calendar systemCalendar() {
  return []() -> std::optional<CalendarTime> {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // time reports failure as -1 and localtime_r as null; either one gives no date rather than a
    // wrong one.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local)) return std::nullopt;
    // tm counts months from 0 and years from 1900: tm_mon 2 and tm_year 124 mean month 3 of 2024.
    return CalendarTime{static_cast<std::int64_t>(now), local.tm_mday, local.tm_mon + 1,
                        local.tm_year + 1900};
  };
}

// Works the date out once and returns the same one on each call. It uses UTC, so the same seconds
// give the same day in every time zone: 0 is day 1, month 1, 1970.
Calendar fixedCalendar(std::int64_t secondsSinceEpoch) {
  std::time_t at = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm utc{};
  // If gmtime_r cannot convert the seconds, they are still kept and the date fields stay at their
  // defaults.
  CalendarTime time{secondsSinceEpoch};
  if (gmtime_r(&at, &utc)) time = {secondsSinceEpoch, utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900};
  return [time]() -> std::optional<CalendarTime> { return time; };
}

std::string localeLanguage(const EnvLookup& env, bool isApple) {
  std::optional<std::string> value;
  if (isApple) {
    // The list of preferred languages, most wanted first: "fi:en_GB:en".
    if (std::optional<std::string> list = nonEmpty(env, "LANGUAGE")) {
      // Without a colon find gives npos and substr takes the whole text. A list that starts with a
      // colon has an empty first entry and leaves the choice to the variables below.
      std::string first = list->substr(0, list->find(':'));
      if (!first.empty()) value = first;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first filled variable wins, so the order of the names is their priority.
    if (!value) value = nonEmpty(env, name);
  }
  if (!value) return {};
  std::string code = *value;
  // Drops the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR" and "de_DE@euro" becomes
  // "de_DE". The region stays, for languageBeforeFallback to deal with.
  code = code.substr(0, code.find_first_of(".@"));
  return code;
}

fs::path defaultDataDir(const EnvLookup& env) {
  // A relative XDG_DATA_HOME is ignored, since the save folder would otherwise move with the
  // working directory.
  if (std::optional<std::string> xdg = nonEmpty(env, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "zembrio";
  }
  if (std::optional<std::string> home = nonEmpty(env, "HOME")) return fs::path(*home) / ".local/share/zembrio";
  // An empty path means no folder was found; parseSettings turns that into an error.
  return {};
}

std::string usageText() {
  std::string text =
      "usage: zembrio [options]\n"
      "  --device NAME     screen to run as (default ipad), one of:\n";
  for (const DevicePreset& preset : devicePresets()) {
    // The canvas size is computed from the preset, so the help text follows the preset table
    // without being edited.
    DisplayConfig canvas = displayConfigFor(preset.model, preset.pixelWidth, preset.pixelHeight);
    auto size = [](int w, int h) { return std::to_string(w) + " x " + std::to_string(h); };
    // Pads the name to 18 columns, so "ipad" gets 14 spaces. A name of 18 letters or more still
    // gets one, which also keeps the unsigned subtraction from wrapping.
    text += "      " + std::string(preset.name) + std::string(preset.name.size() < 18 ? 18 - preset.name.size() : 1, ' ') +
            std::string(preset.description) + ", " + size(preset.pixelWidth, preset.pixelHeight) + " pixels, canvas " +
            size(canvas.contentWidth, canvas.contentHeight) + (preset.name == kDefaultDevice ? " (default)" : "") +
            "\n";
  }
  text +=
      "  --store STORE     apple or google (default google; Escape is the back key on google)\n"
      "  --lang CODE       language code such as fi or pt_BR (default: from LC_ALL, LC_MESSAGES or\n"
      "                    LANG; on apple first from LANGUAGE)\n"
      "  --data-dir DIR    folder for the save files (default $XDG_DATA_HOME/zembrio or\n"
      "                    ~/.local/share/zembrio)\n"
      "  --res-dir DIR     folder of the game's images, sounds and levels\n"
      "  --fullscreen      fill the screen\n"
      "  --headless        run without a window or sound, on a virtual clock; needs --script\n"
      "  --script FILE     with --headless: run the commands of FILE, then stop (tap, drag, key,\n"
      "                    wait, shot, suspend, resume, quit, level, dump; an empty file only\n"
      "                    starts the game)\n"
      "  --release-mode on|off  title screen first and music (default: the build's, on)\n"
      "  --editor          the level editor's toolbar and painting (default: the build's, off)\n"
      "  --debug           the developer reset in the main menu (default: the build's, off)\n"
      "  --simulator       behave as the simulator: menu first, no music, B is a back key\n"
      "  --platform-version V  the system version the device reports (default 13.0)\n"
      "  --seed N          the random seed (default: the clock; 5 when headless)\n"
      "  --network MODE    the game network's answers: signed-in (default), refused,\n"
      "                    cancelled, error or silent (never answers)\n"
      "  --video MODE      the rewarded videos: ok (default), nofill, silent (never answers)\n"
      "                    or error (every view ends with an error)\n"
      "  --mail MODE       the mail composer: ok (default), cannot-send, or fail (sending fails)\n"
      "  --help            show this text\n";
  return text;
}

SettingsResult parseSettings(const std::vector<std::string_view>& args, const EnvLookup& env) {
  SettingsResult result;
  Settings& s = result.settings;
  bool langGiven = false;
  bool dataDirGiven = false;
  // Returns a copy of the result with the settings gathered so far, so callers must look at error
  // before using them.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view option = arg;
    std::optional<std::string_view> inlineValue;
    // Splits at the first "=", so a value may hold more of them: "--data-dir=/a=b" gives "/a=b".
    // Arguments without the leading "--" are left whole.
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      option = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    // May step i past the next argument, so it must be called at most once per option. Just a
    // leading "--" rules a value out: "--seed -5" works, and a value that does begin with "--" can
    // be given after "=".
    auto value = [&]() -> std::optional<std::string_view> {
      if (inlineValue) return inlineValue;
      // "--lang --headless" is a forgotten value, not a language called "--headless".
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) return args[++i];
      return std::nullopt;
    };
    auto takesNoValue = [&] { return !inlineValue; };

    if (option == "--device" || option == "--store" || option == "--lang" || option == "--data-dir" ||
        option == "--res-dir" || option == "--script" || option == "--release-mode" ||
        option == "--platform-version" || option == "--seed" || option == "--network" ||
        option == "--video" || option == "--mail") {
      std::optional<std::string_view> v = value();
      // "--lang=" has an inline value that is empty, so emptiness is tested as well as absence.
      if (!v || v->empty()) return fail("option " + std::string(option) + " needs a value");
      if (option == "--device") {
        // Refused here, so that devicePreset() does not quietly fall back to the default for a
        // mistyped name.
        if (!findDevicePreset(*v)) return fail("unknown device " + inQuotes(*v) + " (see --help)");
        s.device = std::string(*v);
      } else if (option == "--store") {
        if (*v == "apple") {
          s.store = Store::Apple;
        } else if (*v == "google") {
          s.store = Store::Google;
        } else {
          return fail("unknown store " + inQuotes(*v) + ": use apple or google");
        }
      } else if (option == "--lang") {
        s.lang = std::string(*v);
        langGiven = true;
      } else if (option == "--data-dir") {
        s.dataDir = fs::path(std::string(*v));
        dataDirGiven = true;
      } else if (option == "--res-dir") {
        s.resDir = fs::path(std::string(*v));
      } else if (option == "--release-mode") {
        if (*v != "on" && *v != "off") return fail("--release-mode takes on or off");
        s.releaseMode = *v == "on";
      } else if (option == "--platform-version") {
        s.platformVersion = std::string(*v);
      } else if (option == "--seed") {
        long long seed = 0;
        auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        // from_chars stops at the first character that does not fit, so "12abc" is caught by end
        // and a number too large for long long by ec.
        if (ec != std::errc() || end != v->data() + v->size()) return fail("--seed takes a whole number");
        s.seed = seed;
      } else if (option == "--network") {
        static const std::pair<const char*, NetworkMode> kModes[] = {{"signed-in", NetworkMode::SignedIn},
                                                                     {"refused", NetworkMode::Refused},
                                                                     {"cancelled", NetworkMode::Cancelled},
                                                                     {"error", NetworkMode::Error},
                                                                     {"silent", NetworkMode::Silent}};
        // pickMode writes to the setting just on a match.
        if (!pickMode(*v, kModes, s.network)) {
          return fail("--network takes signed-in, refused, cancelled, error or silent");
        }
      } else if (option == "--video") {
        static const std::pair<const char*, VideoMode> kModes[] = {{"ok", VideoMode::Ok},
                                                                   {"nofill", VideoMode::NoFill},
                                                                   {"silent", VideoMode::Silent},
                                                                   {"error", VideoMode::Error}};
        if (!pickMode(*v, kModes, s.video)) return fail("--video takes ok, nofill, silent or error");
      } else if (option == "--mail") {
        static const std::pair<const char*, MailMode> kModes[] = {
            {"ok", MailMode::Ok}, {"cannot-send", MailMode::CannotSend}, {"fail", MailMode::Fail}};
        if (!pickMode(*v, kModes, s.mail)) return fail("--mail takes ok, cannot-send or fail");
      } else {
        // The last branch takes whatever the list above lets in. An option added to that list
        // without a branch of its own would end up as the script file.
        s.scriptFile = fs::path(std::string(*v));
      }
    } else if (option == "--fullscreen" || option == "--headless" || option == "--help" || option == "--editor" ||
               option == "--debug" || option == "--simulator") {
      // Flags are switched on by being present, so "--headless=off" is refused rather than read as
      // on.
      if (!takesNoValue()) return fail("option " + std::string(option) + " takes no value");
      if (option == "--editor") s.editorMode = true;
      if (option == "--debug") s.debugMode = true;
      if (option == "--simulator") s.simulator = true;
      if (option == "--fullscreen") s.fullscreen = true;
      if (option == "--headless") s.headless = true;
      // Noted rather than acted on at once, so faults in later arguments are still reported.
      if (option == "--help") s.help = true;
    } else if (arg.starts_with("-")) {
      return fail("unknown option " + inQuotes(arg) + " (see --help)");
    } else {
      return fail("unexpected argument " + inQuotes(arg) + " (see --help)");
    }
  }

  // Checked after the loop because --script may come before --headless.
  if (!s.scriptFile.empty() && !s.headless) return fail("--script needs --headless");
  if (s.headless && s.scriptFile.empty() && !s.help) {
    return fail("--headless needs --script FILE: the commands to run without a window (see --help)");
  }
  // Has to wait for the loop: LANGUAGE counts on apple alone, and --store may come after other
  // options.
  if (!langGiven) s.lang = localeLanguage(env, s.isApple());
  // Just a language typed by the user is worth a warning. One from the environment, such as "C",
  // passes without a word. The setting itself keeps the text as typed.
  if (langGiven && !s.help && !isKnownLanguage(s.lang, s.isApple())) {
    std::string known;
    for (const char* language : kLanguages) known += (known.empty() ? "" : " ") + std::string(language);
    result.warning = "language " + inQuotes(s.lang) + " is not one of " + known + "; using English";
  }
  // A headless run gets no default folder: dataDir stays as it was unless --data-dir is given, so
  // a script does not end up in the player's usual save folder.
  if (!dataDirGiven && !s.headless && !s.help) {
    s.dataDir = defaultDataDir(env);
    if (s.dataDir.empty()) return fail("no folder for the save files: set HOME or use --data-dir");
  }
  return result;
}

}  // namespace zembrio::engine
