/*
 * Checks how a command line and an environment become a Settings, with the environment faked so
 * the machine's own variables play no part. The helper parse hands both to parseSettings, whose
 * result carries the settings, an error and a warning. Other tables call localeLanguage,
 * defaultDataDir and foldLanguage directly, so a failure there points at one step and not at the
 * whole parse. The last tests fill a Settings by hand for systemInfoFor, and check calendars,
 * which are functions that return an optional date when called.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <map>

namespace zembrio::engine {
namespace {

// The lambda owns the map, so the lookup stays usable after this function returns. An absent name
// gives nullopt and a name set to nothing gives an empty string, so cases can pose both.
EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

// The default environment supplies a home folder and a language, so most tests pass arguments
// alone. Passing {} takes both away.
SettingsResult parse(std::vector<std::string_view> args,
                     std::map<std::string, std::string> env = {{"HOME", "/home/p"}, {"LANG", "fi_FI.UTF-8"}}) {
  return parseSettings(args, fakeEnv(std::move(env)));
}

TEST(Settings, DefaultsAreAGoogleTabletWithTheLocaleAndTheUsersDataFolder) {
  SettingsResult r = parse({});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.settings.device, "ipad");
  EXPECT_EQ(r.settings.devicePreset().pixelWidth, 768);
  EXPECT_FALSE(r.settings.isApple());
  // The locale was fi_FI.UTF-8; the encoding after the dot is cut off.
  EXPECT_EQ(r.settings.lang, "fi_FI");
  EXPECT_EQ(r.settings.dataDir, "/home/p/.local/share/zembrio");
  EXPECT_FALSE(r.settings.headless || r.settings.fullscreen || r.settings.help);
}

// A value may follow as the next argument or after an equals sign; the list mixes the two forms,
// and flags such as --fullscreen stand alone.
TEST(Settings, EveryOptionIsUnderstoodInBothSpellings) {
  SettingsResult r = parse({"--device", "iphone5", "--store=apple", "--lang", "pt_BR", "--data-dir=/d",
                            "--res-dir", "/r", "--fullscreen", "--headless", "--script", "run.txt"});
  ASSERT_TRUE(r.ok()) << r.error;
  const Settings& s = r.settings;
  EXPECT_EQ(s.device, "iphone5");
  EXPECT_TRUE(s.isApple());
  EXPECT_EQ(s.lang, "pt_BR");
  EXPECT_EQ(s.dataDir, "/d");
  EXPECT_EQ(s.resDir, "/r");
  EXPECT_EQ(s.scriptFile, "run.txt");
  EXPECT_TRUE(s.fullscreen && s.headless);
}

TEST(Settings, TheStandInsAnswerAsTheirModesSay) {
  SettingsResult defaults = parse({});
  EXPECT_EQ(defaults.settings.network, NetworkMode::SignedIn);
  EXPECT_EQ(defaults.settings.video, VideoMode::Ok);
  EXPECT_EQ(defaults.settings.mail, MailMode::Ok);
  const std::pair<const char*, NetworkMode> networks[] = {{"signed-in", NetworkMode::SignedIn},
                                                          {"refused", NetworkMode::Refused},
                                                          {"cancelled", NetworkMode::Cancelled},
                                                          {"error", NetworkMode::Error},
                                                          {"silent", NetworkMode::Silent}};
  // The value words are matched in lower case as written here; the table of bad command lines has
  // "OK" refused for --mail.
  for (const auto& [name, mode] : networks)
    EXPECT_EQ(parse({"--network", name}).settings.network, mode) << name;
  const std::pair<const char*, VideoMode> videos[] = {{"ok", VideoMode::Ok},
                                                      {"nofill", VideoMode::NoFill},
                                                      {"silent", VideoMode::Silent},
                                                      {"error", VideoMode::Error}};
  for (const auto& [name, mode] : videos) EXPECT_EQ(parse({"--video", name}).settings.video, mode) << name;
  EXPECT_EQ(parse({"--mail=cannot-send"}).settings.mail, MailMode::CannotSend);
  EXPECT_EQ(parse({"--mail", "fail"}).settings.mail, MailMode::Fail);
}

// With no HOME the data folder cannot be worked out. A headless run accepts that and leaves
// dataDir empty, while a windowed run reports an error, as the last check of the next test shows.
TEST(Settings, HeadlessWithoutADataFolderLeavesItToATemporaryOne) {
  SettingsResult r = parse({"--headless", "--script", "run.txt"}, {});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.settings.dataDir.empty());
}

TEST(Settings, BadCommandLinesAreNamedErrors) {
  struct Case {
    std::vector<std::string_view> args;
    const char* mentions;
  };
  // The explicit length of 9 keeps the bytes after the NUL: three for --x, one each for NUL, 0xff
  // and 0x1b, and three for [2J. Unprintable bytes must come back escaped in the message. In
  // {"--lang", "--headless"} the second word is an option, so it does not count as the value.
  const Case cases[] = {
      {{"--colour"}, "unknown option \"--colour\""},
      {{"-x"}, "unknown option"},
      {{"level5"}, "unexpected argument \"level5\""},
      {{"--device"}, "--device needs a value"},
      {{"--device", "nokia"}, "unknown device \"nokia\""},
      {{"--store", "amazon"}, "unknown store \"amazon\""},
      {{"--lang", "--headless"}, "--lang needs a value"},
      {{"--data-dir="}, "--data-dir needs a value"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--script", "a.txt"}, "--script needs --headless"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{std::string_view("--x\0\xff\x1b[2J", 9)}, "unknown option \"--x\\x00\\xff\\x1b[2J\" (see --help)"},
      {{"--device", "no\tkia"}, "unknown device \"no\\tkia\""},
      {{"--network", "maybe"}, "--network takes signed-in, refused, cancelled, error or silent"},
      {{"--video"}, "--video needs a value"},
      {{"--mail", "OK"}, "--mail takes ok, cannot-send or fail"},
  };
  for (const Case& c : cases) {
    SettingsResult r = parse(c.args);
    EXPECT_FALSE(r.ok()) << c.mentions;
    // The text may stand anywhere in the error, so wording around it can change without breaking
    // the case.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
  // No arguments and no environment: the error has to point to the option that would supply the
  // folder.
  EXPECT_NE(parse({}, {}).error.find("--data-dir"), std::string::npos);
}

TEST(Settings, ALanguageOutsideTheEightFallsToEnglishWithOneLineSaid) {
  struct Case {
    const char* lang;
    const char* store;
    const char* warning;  // empty: none
  };
  // "de-AT" appears under both stores because the answer differs: accepted for apple, but warned
  // about for google. The warning repeats the language as it was typed, and the parse still
  // succeeds.
  const Case cases[] = {
      {"fi", "google", ""},
      {"PT_BR", "google", ""},
      {"en-GB", "google", ""},
      {"de-AT", "apple", ""},
      {"XX", "google", "language \"XX\" is not one of EN FI ES DE IT PT FR JA; using English"},
      {"de-AT", "google", "language \"de-AT\" is not one of EN FI ES DE IT PT FR JA; using English"},
  };
  for (const Case& c : cases) {
    SettingsResult r = parse({"--lang", c.lang, "--store", c.store});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.warning, c.warning) << c.lang;
  }
  // sv_SE is not among the eight either, but it came from the locale and not from --lang, so
  // nothing is said.
  EXPECT_EQ(parse({}, {{"LANG", "sv_SE.UTF-8"}, {"HOME", "/h"}}).warning, "")
      << "only a language asked for is named";
}

TEST(Language, FoldsRegionalFormsAndKeepsOnlyTheEight) {
  struct Case {
    const char* raw;
    bool apple;
    const char* language;
  };
  // Outside apple, a region counts only if it is a listed one: es_MX gives ES but es-AR falls to
  // EN, and fr-CA gives FR but fr_BE does not. On apple de-AT still folds to DE. Both - and _
  // separate the region, and case is ignored. A match needs the whole language code, so "j" and
  // "ptx" fall to EN.
  const Case cases[] = {
      {"fi", false, "FI"},    {"pt_BR", false, "PT"}, {"PT-PT", false, "PT"},  {"es_MX", false, "ES"},
      {"es-AR", false, "EN"}, {"en_IN", false, "EN"}, {"fr-CA", false, "FR"},  {"fr_BE", false, "EN"},
      {"de-AT", false, "EN"}, {"de-AT", true, "DE"},  {"zh-Hans", true, "EN"}, {"ja", true, "JA"},
      {"j", true, "EN"},      {"", false, "EN"},      {"C", false, "EN"},      {"it", false, "IT"},
      {"EN", false, "EN"},    {"ptx", false, "EN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foldLanguage(c.raw, c.apple), c.language) << c.raw << (c.apple ? " on apple" : "");
  }
  // foldLanguage answers EN both for English and for a language it does not know, so this second
  // function is needed to tell the two apart.
  EXPECT_TRUE(isKnownLanguage("en-CA", false));
  EXPECT_FALSE(isKnownLanguage("en-US", false));
}

TEST(Settings, HelpListsEveryDevice) {
  // Help is recognised even with an empty environment, where a plain start would fail for want of
  // a data folder.
  EXPECT_TRUE(parse({"--help"}, {}).settings.help);
  std::string text = usageText();
  // Walks the presets themselves, so a device added later is checked without touching this test.
  for (const DevicePreset& preset : devicePresets()) {
    EXPECT_NE(text.find(std::string(preset.name)), std::string::npos) << preset.name;
  }
}

TEST(Settings, LocaleAndDataFolderComeFromTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string lang;
    std::string dataDir;
  };
  // Encoding and modifier are both cut, so de_AT@euro gives de_AT. An empty LC_ALL counts as unset
  // and LANG is used. XDG_DATA_HOME wins over HOME, but a relative path there is ignored. With
  // neither folder usable the result is an empty string.
  const Case cases[] = {
      {{{"LANG", "pt_BR.UTF-8"}, {"HOME", "/h"}}, "pt_BR", "/h/.local/share/zembrio"},
      {{{"LC_ALL", "de_AT@euro"}, {"LANG", "fi_FI"}}, "de_AT", ""},
      {{{"LC_ALL", ""}, {"LANG", "ja_JP.eucJP"}}, "ja_JP", ""},
      {{{"LANG", "C"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "C", "/x/zembrio"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "", "/h/.local/share/zembrio"},
  };
  for (const Case& c : cases) {
    EnvLookup env = fakeEnv(c.env);
    EXPECT_EQ(localeLanguage(env), c.lang);
    EXPECT_EQ(defaultDataDir(env), c.dataDir);
  }
}

TEST(Settings, TheLocaleLanguageFollowsThePosixOrderAndOnAppleThePreferredList) {
  struct Case {
    std::map<std::string, std::string> env;
    bool apple;
    std::string lang;
  };
  // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE is read only with the apple flag, and
  // then only its first item counts: "de_AT:en" gives de_AT, while ":en" has an empty first item
  // and falls through to LANG, not on to en.
  const Case cases[] = {
      {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fi_FI"}}, false, "it_IT"},
      {{{"LC_ALL", "ja_JP"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "fi_FI"}}, false, "ja_JP"},
      {{{"LANGUAGE", "de_AT:en"}, {"LANG", "fi_FI"}}, false, "fi_FI"},
      {{{"LANGUAGE", "de_AT:en"}, {"LANG", "fi_FI"}}, true, "de_AT"},
      {{{"LANGUAGE", ":en"}, {"LANG", "fi_FI"}}, true, "fi_FI"},
      {{{"LANGUAGE", ""}, {"LC_MESSAGES", "es_MX"}}, true, "es_MX"},
  };
  for (const Case& c : cases) EXPECT_EQ(localeLanguage(fakeEnv(c.env), c.apple), c.lang);
  // The same rule through the full parse: the store option decides that LANGUAGE is consulted, and
  // the hyphen in pt-BR is kept as given.
  SettingsResult apple =
      parse({"--store", "apple"}, {{"LANGUAGE", "pt-BR"}, {"LANG", "fi_FI"}, {"HOME", "/h"}});
  EXPECT_EQ(apple.settings.lang, "pt-BR");
}

}  // namespace
}  // namespace zembrio::engine

namespace zembrio::engine {
namespace {

TEST(SystemInfo, ReportsTheChosenDeviceAsARealOneOfItsStore) {
  Settings apple;
  apple.device = "iphone5";
  apple.store = Store::Apple;
  apple.lang = "de-AT";
  SystemInfo info = systemInfoFor(apple);
  EXPECT_EQ(info.model, "iPhone");
  EXPECT_EQ(info.environment, "device");
  EXPECT_EQ(info.language, "de-AT");

  Settings google;
  google.device = "android-tablet";
  SystemInfo android = systemInfoFor(google);
  EXPECT_EQ(android.model, "Android");
  // A current system: not one of the old versions that need another sound path.
  EXPECT_GE(android.platformVersion.size(), 3u);
  // Looks at the start only, so a version like 14.4 passes although "4." occurs inside it.
  EXPECT_NE(android.platformVersion.rfind("4.", 0), 0u);
}

TEST(Calendar, FixedCalendarGivesItsMomentAndUtcDay) {
  struct Case {
    std::int64_t seconds;
    int day;
  };
  // The base part takes the inner braces, so a row reads {{seconds, day}, month, year}.
  struct Dated : Case {
    int month, year;
  };
  // The second and third 2026/2027 moments are one second apart, on either side of midnight UTC,
  // so a calendar using local time would fail in most zones. The last row is a leap day.
  const Dated cases[] = {{{0, 1}, 1, 1970},
                         {{1798718400, 31}, 12, 2026},
                         {{1798761599, 31}, 12, 2026},
                         {{1798761600, 1}, 1, 2027},
                         {{1709164800, 29}, 2, 2024}};
  for (const Dated& c : cases) {
    std::optional<CalendarTime> t = fixedCalendar(c.seconds)();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->secondsSinceEpoch, c.seconds);
    EXPECT_EQ(t->dayOfMonth, c.day) << c.seconds;
    EXPECT_EQ(t->month, c.month) << c.seconds;
    EXPECT_EQ(t->year, c.year) << c.seconds;
  }
  // The real clock cannot be compared with a fixed date, so only the range of the day is checked.
  std::optional<CalendarTime> now = systemCalendar()();
  ASSERT_TRUE(now);
  EXPECT_GE(now->dayOfMonth, 1);
  EXPECT_LE(now->dayOfMonth, 31);
}

}  // namespace
}  // namespace zembrio::engine
