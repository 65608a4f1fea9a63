// The save file and the record file: what a save keeps, what a load accepts, and that no
// broken, foreign or half-written file costs the player a good copy.
#include "core/save_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace zembrio::core {
namespace {

namespace fs = std::filesystem;
using engine::Json;

GameData freshData(bool isApple = false) {
  GameData data;
  applyStartDefaults(data, isApple);
  return data;
}

struct Folder {
  engine::TemporaryFolder tmp{"zembrio-save-test"};
  engine::Files files{tmp.path(), tmp.path()};

  fs::path path(const std::string& name) const { return tmp.path() / name; }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool has(const std::string& name) const { return fs::exists(path(name)); }
  Json json(const std::string& name) const { return engine::parseJson(get(name)).value; }
};

const std::string kPrev = engine::Files::previousCopyName(kSaveFileName);
const std::string kRecordsPrev = engine::Files::previousCopyName(kRecordFileName);

// A good save of this version with some progress in it.
Json goodRecord(int money) {
  GameData data = freshData();
  data.progress.money = money;
  data.progress.levelsCompleted[1] = data.progress.levelsCompleted[2] = true;
  data.progress.levelSetLocked[2] = false;
  Json record = SaveFiles::defaultRecord(data);
  SaveFiles::fillRecord(record, data);
  return record;
}

GameData loadFrom(const Folder& folder, SaveSource* source = nullptr, bool isApple = false) {
  GameData data = freshData(isApple);
  SaveFiles saves(folder.files);
  saves.load(data, isApple);
  if (source) *source = saves.saveSource();
  return data;
}

TEST(SaveFiles, FirstStartWritesTheCompletionFlagsAndTheDefaultsStand) {
  for (bool isApple : {false, true}) {
    Folder folder;
    SaveSource source;
    GameData data = loadFrom(folder, &source, isApple);
    EXPECT_EQ(source, SaveSource::Defaults);
    Json flags = folder.json(kSaveFileName);
    ASSERT_TRUE(flags.is_array());
    ASSERT_EQ(flags.size(), 400u);
    for (const Json& f : flags) EXPECT_EQ(f, false);
    EXPECT_EQ(data.progress.hintsLeft, isApple ? 5 : 3);
    EXPECT_FALSE(data.progress.levelSetLocked[1]);
    for (int set = 2; set <= kSetCount; ++set) EXPECT_TRUE(data.progress.levelSetLocked[set]) << set;
    EXPECT_EQ(data.progress.money, 0);
    EXPECT_EQ(data.progress.numberOfLevelsCompleted, 0);
    // The flags carry no version: the next start keeps the defaults too.
    GameData again = loadFrom(folder, &source, isApple);
    EXPECT_EQ(source, SaveSource::Defaults);
    EXPECT_EQ(again.progress.hintsLeft, isApple ? 5 : 3);
  }
}

TEST(SaveFiles, ASaveIsReadBackWholeAndKeepsKeysNoSaveWrites) {
  Folder folder;
  Json stored = goodRecord(0);
  stored["gpLoginEnabled"] = true;
  stored["somethingElse"] = {{"a", 1}};
  folder.put(kSaveFileName, engine::writeJson(stored));

  GameData data = freshData();
  SaveFiles saves(folder.files);
  saves.load(data, false);
  Progress& p = data.progress;
  p.levelsCompleted[7] = p.levelsCompleted[400] = true;
  p.hintPurchased[3] = true;
  p.levelSetLocked[40] = false;
  p.money = 1234;
  p.hintsLeft = 17;
  p.musicVolume = 0;
  p.sfxVolume = 0;
  p.latestCity = 29;
  p.latestPage = 8;
  p.ratingAsked = p.parCountEnabled = p.parCountAlreadyShown = p.facebookEnabled = true;
  p.videoHintsLeftToday = 1;
  p.bonusCoinsLeftToday = 3;
  p.lastVideoHintUsedDay = "09";
  p.lastBonusCoinUsedDay = "31";
  p.lastVideoHintUsedDate = "2026-12-09";
  p.lastBonusCoinUsedDate = "2024-02-29";
  p.leaderboardFacebookNames[0] = "Ann";
  p.leaderboardFacebookScores[1] = 42;
  p.leaderboardFacebookIds[2] = 1234567890123456.0;
  ASSERT_TRUE(saves.saveGame(data));

  Json file = folder.json(kSaveFileName);
  EXPECT_EQ(file["version"], "v28");
  EXPECT_EQ(file["zoppa"], "");
  EXPECT_EQ(file["gpLoginEnabled"], true);
  EXPECT_EQ(file["somethingElse"]["a"], 1);
  EXPECT_EQ(file["levelsCompleted"].size(), 400u);
  EXPECT_EQ(file["hintsUsed"].size(), 400u);
  EXPECT_EQ(file["levelSetLocked"].size(), 40u);
  EXPECT_EQ(file["leaderboardFacebookIds"][2].dump(), "1234567890123456");
  for (const char* key :
       {"leaderboardFacebookNames", "leaderboardFacebookScores", "leaderboardFacebookIds"}) {
    ASSERT_EQ(file[key].size(), 10u) << key;
  }
  EXPECT_EQ(file["leaderboardFacebookNames"][0], p.leaderboardFacebookNames[0]);
  EXPECT_EQ(file["leaderboardFacebookScores"][1].get<double>(), p.leaderboardFacebookScores[1]);

  SaveSource source;
  GameData back = loadFrom(folder, &source);
  EXPECT_EQ(source, SaveSource::SaveFile);
  const Progress& b = back.progress;
  EXPECT_EQ(b.levelsCompleted, p.levelsCompleted);
  EXPECT_EQ(b.numberOfLevelsCompleted, 4);
  EXPECT_EQ(b.hintPurchased, p.hintPurchased);
  EXPECT_EQ(b.levelSetLocked, p.levelSetLocked);
  EXPECT_EQ(b.money, 1234);
  EXPECT_EQ(b.hintsLeft, 17);
  EXPECT_EQ(b.musicVolume, 0);
  EXPECT_EQ(b.sfxVolume, 0);
  EXPECT_EQ(b.latestCity, 29);
  EXPECT_EQ(b.latestPage, 8);
  EXPECT_TRUE(b.ratingAsked && b.parCountEnabled && b.parCountAlreadyShown && b.facebookEnabled);
  EXPECT_EQ(b.videoHintsLeftToday, 1);
  EXPECT_EQ(b.bonusCoinsLeftToday, 3);
  EXPECT_EQ(b.lastVideoHintUsedDay, "09");
  EXPECT_EQ(b.lastBonusCoinUsedDay, "31");
  EXPECT_EQ(b.lastVideoHintUsedDate, "2026-12-09");
  EXPECT_EQ(b.lastBonusCoinUsedDate, "2024-02-29");
  EXPECT_EQ(b.leaderboardFacebookNames, p.leaderboardFacebookNames);
  EXPECT_EQ(b.leaderboardFacebookScores, p.leaderboardFacebookScores);
  EXPECT_EQ(b.leaderboardFacebookIds, p.leaderboardFacebookIds);
}

// One key of an otherwise good save set to `value`, and what the load makes of it.
struct FieldCase {
  const char* name;
  const char* key;
  Json value;
  std::function<void(const Progress&)> expect;
};

TEST(SaveFiles, EveryValueIsCheckedForTypeAndRange) {
  const std::vector<FieldCase> cases = {
      {"hints above 200 read as 5", "hintsLeft", 500, [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 5); }},
      {"hints 200 stand", "hintsLeft", 200, [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 200); }},
      {"negative hints are none", "hintsLeft", -4, [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 0); }},
      {"fractional hints round down", "hintsLeft", 2.9, [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 2); }},
      {"hints as text give the free hints", "hintsLeft", "9",
       [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 3); }},
      {"hints missing give the free hints", "hintsLeft", nullptr,
       [](const Progress& p) { EXPECT_EQ(p.hintsLeft, 3); }},
      {"negative money is none", "money", -50, [](const Progress& p) { EXPECT_EQ(p.money, 0); }},
      {"huge money is held", "money", 1e300, [](const Progress& p) { EXPECT_EQ(p.money, kMaxMoney); }},
      {"money as text is dropped", "money", "99", [](const Progress& p) { EXPECT_EQ(p.money, 0); }},
      {"music 0.2 is off", "musicVolume", 0.2, [](const Progress& p) { EXPECT_EQ(p.musicVolume, 0); }},
      {"music 7 is on", "musicVolume", 7, [](const Progress& p) { EXPECT_EQ(p.musicVolume, 1); }},
      {"effects false is dropped", "sfxVolume", false, [](const Progress& p) { EXPECT_EQ(p.sfxVolume, 1); }},
      {"effects -1 is off", "sfxVolume", -1, [](const Progress& p) { EXPECT_EQ(p.sfxVolume, 0); }},
      {"city 41 is no city", "latestCity", 41, [](const Progress& p) { EXPECT_EQ(p.latestCity, 0); }},
      {"city 2.5 is no city", "latestCity", 2.5, [](const Progress& p) { EXPECT_EQ(p.latestCity, 0); }},
      {"city 40 stands", "latestCity", 40, [](const Progress& p) { EXPECT_EQ(p.latestCity, 40); }},
      {"page 0 is no page", "latestPage", 0, [](const Progress& p) { EXPECT_EQ(p.latestPage, 1); }},
      {"page 11 is no page", "latestPage", 11, [](const Progress& p) { EXPECT_EQ(p.latestPage, 1); }},
      {"rating asked as 1 is dropped", "ratingAsked", 1,
       [](const Progress& p) { EXPECT_FALSE(p.ratingAsked); }},
      {"par mode as text is dropped", "parCountEnabled", "true",
       [](const Progress& p) { EXPECT_FALSE(p.parCountEnabled); }},
      {"video hints missing give 2", "videoHintsLeftToday", nullptr,
       [](const Progress& p) { EXPECT_EQ(p.videoHintsLeftToday, 2); }},
      {"video hints \"\" give 2", "videoHintsLeftToday", "",
       [](const Progress& p) { EXPECT_EQ(p.videoHintsLeftToday, 2); }},
      {"video hints 9 are held to 2", "videoHintsLeftToday", 9,
       [](const Progress& p) { EXPECT_EQ(p.videoHintsLeftToday, 2); }},
      {"video hints 0 stand", "videoHintsLeftToday", 0,
       [](const Progress& p) { EXPECT_EQ(p.videoHintsLeftToday, 0); }},
      {"bonus coins \"\" give 5", "bonusCoinsLeftToday", "",
       [](const Progress& p) { EXPECT_EQ(p.bonusCoinsLeftToday, 5); }},
      {"bonus coins 100 are held to 6", "bonusCoinsLeftToday", 100,
       [](const Progress& p) { EXPECT_EQ(p.bonusCoinsLeftToday, 6); }},
      {"day 32 is no day", "lastVideoHintUsedDay", "32",
       [](const Progress& p) { EXPECT_EQ(p.lastVideoHintUsedDay, ""); }},
      {"day 7 is not two digits", "lastBonusCoinUsedDay", "7",
       [](const Progress& p) { EXPECT_EQ(p.lastBonusCoinUsedDay, ""); }},
      {"day as a number is dropped", "lastVideoHintUsedDay", 12,
       [](const Progress& p) { EXPECT_EQ(p.lastVideoHintUsedDay, ""); }},
      {"date 2025-02-29 is no day", "lastVideoHintUsedDate", "2025-02-29",
       [](const Progress& p) { EXPECT_EQ(p.lastVideoHintUsedDate, ""); }},
      {"date in another form is dropped", "lastBonusCoinUsedDate", "12/31/2026",
       [](const Progress& p) { EXPECT_EQ(p.lastBonusCoinUsedDate, ""); }},
      {"completion flags of the wrong type are false", "levelsCompleted", Json::array({true, 1, "x", true}),
       [](const Progress& p) {
         EXPECT_TRUE(p.levelsCompleted[1]);
         EXPECT_FALSE(p.levelsCompleted[2]);
         EXPECT_FALSE(p.levelsCompleted[3]);
         EXPECT_TRUE(p.levelsCompleted[4]);
         EXPECT_EQ(p.numberOfLevelsCompleted, 2);
       }},
      {"completion flags past 400 are dropped", "levelsCompleted", Json(std::vector<bool>(1000, true)),
       [](const Progress& p) {
         EXPECT_EQ(p.numberOfLevelsCompleted, 400);
         EXPECT_TRUE(p.parCountAvailable);
       }},
      {"completion flags not an array are dropped", "levelsCompleted", Json{{"1", true}},
       [](const Progress& p) { EXPECT_EQ(p.numberOfLevelsCompleted, 0); }},
      {"200 completed levels open par mode", "levelsCompleted", Json(std::vector<bool>(200, true)),
       [](const Progress& p) { EXPECT_TRUE(p.parCountAvailable); }},
      {"199 completed levels do not", "levelsCompleted", Json(std::vector<bool>(199, true)),
       [](const Progress& p) { EXPECT_FALSE(p.parCountAvailable); }},
      {"set 1 is never locked", "levelSetLocked", Json::array({true, false, true}),
       [](const Progress& p) {
         EXPECT_FALSE(p.levelSetLocked[1]);
         EXPECT_FALSE(p.levelSetLocked[2]);
         EXPECT_TRUE(p.levelSetLocked[3]);
       }},
      {"a mistyped lock keeps its set locked", "levelSetLocked", Json::array({false, 0}),
       [](const Progress& p) { EXPECT_TRUE(p.levelSetLocked[2]); }},
      {"locks past 40 are dropped", "levelSetLocked", Json(std::vector<bool>(100, false)),
       [](const Progress& p) { EXPECT_FALSE(p.levelSetLocked[40]); }},
      {"hint flags past 400 are dropped", "hintsUsed", Json(std::vector<bool>(401, true)),
       [](const Progress& p) { EXPECT_TRUE(p.hintPurchased[400]); }},
      {"leaderboard names keep only short texts", "leaderboardFacebookNames",
       Json::array({"Ann", 5, std::string(300, 'x'), "Bo", "", "", "", "", "", "", "eleventh"}),
       [](const Progress& p) {
         EXPECT_EQ(p.leaderboardFacebookNames[0], "Ann");
         EXPECT_EQ(p.leaderboardFacebookNames[1], "");
         EXPECT_EQ(p.leaderboardFacebookNames[2], "");
         EXPECT_EQ(p.leaderboardFacebookNames[3], "Bo");
       }},
      {"leaderboard scores keep only numbers", "leaderboardFacebookScores", Json::array({1, "2", 3.5}),
       [](const Progress& p) {
         EXPECT_EQ(p.leaderboardFacebookScores[0], 1);
         EXPECT_EQ(p.leaderboardFacebookScores[1], 0);
         EXPECT_EQ(p.leaderboardFacebookScores[2], 3.5);
       }},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    Json record = goodRecord(0);
    record["levelsCompleted"] = Json::array();
    if (c.value.is_null()) {
      record.erase(c.key);
    } else {
      record[c.key] = c.value;
    }
    folder.put(kSaveFileName, engine::writeJson(record));
    SaveSource source;
    GameData data = loadFrom(folder, &source);
    EXPECT_EQ(source, SaveSource::SaveFile);
    c.expect(data.progress);
    // The next save writes every key back in range.
    SaveFiles saves(folder.files);
    GameData again = freshData();
    saves.load(again, false);
    ASSERT_TRUE(saves.saveGame(again));
    EXPECT_TRUE(SaveFiles::isCurrentSave(folder.json(kSaveFileName)));
  }
}

// Contents of a save file that must not be applied.
const std::vector<std::pair<const char*, std::string>> kBadSaves = {
    {"empty", ""},
    {"truncated", engine::writeJson(goodRecord(77)).substr(0, 200)},
    {"garbage", "\x01\x02not json at all\xff"},
    {"wrong version",
     [] {
       Json r = goodRecord(77);
       r["version"] = "v27";
       return engine::writeJson(r);
     }()},
    {"version as a number",
     [] {
       Json r = goodRecord(77);
       r["version"] = 28;
       return engine::writeJson(r);
     }()},
    {"no version: the flags of a first start", engine::writeJson(Json(std::vector<bool>(400, false)))},
    {"not an object", "\"v28\""},
};

TEST(SaveFiles, ABrokenSaveFallsBackToThePreviousCopyAndNeverLosesIt) {
  const std::string previous = engine::writeJson(goodRecord(500));
  for (const auto& [name, content] : kBadSaves) {
    SCOPED_TRACE(name);
    Folder folder;
    folder.put(kSaveFileName, content);
    folder.put(kPrev, previous);
    GameData data = freshData();
    SaveFiles saves(folder.files);
    saves.load(data, false);
    EXPECT_EQ(saves.saveSource(), SaveSource::PreviousCopy);
    EXPECT_EQ(data.progress.money, 500);
    EXPECT_EQ(data.progress.numberOfLevelsCompleted, 2);
    EXPECT_EQ(folder.get(kPrev), previous);
    // The first save replaces the broken file, not the good copy.
    data.progress.money = 501;
    ASSERT_TRUE(saves.saveGame(data));
    EXPECT_EQ(folder.get(kPrev), previous);
    EXPECT_EQ(folder.json(kSaveFileName)["money"], 501);
    // From then on the copy is the last good save.
    data.progress.money = 502;
    ASSERT_TRUE(saves.saveGame(data));
    EXPECT_EQ(folder.json(kPrev)["money"], 501);
    EXPECT_EQ(folder.json(kSaveFileName)["money"], 502);
  }
}

TEST(SaveFiles, ABrokenSaveWithNoGoodCopyLeavesTheDefaults) {
  for (const auto& [name, content] : kBadSaves) {
    for (const std::string& previous : {std::string(), std::string("{broken"), content}) {
      SCOPED_TRACE(std::string(name) + " / previous: " + previous.substr(0, 20));
      Folder folder;
      folder.put(kSaveFileName, content);
      if (!previous.empty()) folder.put(kPrev, previous);
      SaveSource source;
      GameData data = loadFrom(folder, &source);
      EXPECT_EQ(source, SaveSource::Defaults);
      EXPECT_EQ(data.progress.money, 0);
      EXPECT_EQ(data.progress.hintsLeft, 3);
      // Nothing is written until the player saves.
      EXPECT_EQ(folder.get(kSaveFileName), content);
    }
  }
}

TEST(SaveFiles, AMissingSaveIsRestoredFromThePreviousCopy) {
  Folder folder;
  const std::string previous = engine::writeJson(goodRecord(321));
  folder.put(kPrev, previous);
  SaveSource source;
  GameData data = loadFrom(folder, &source);
  EXPECT_EQ(source, SaveSource::PreviousCopy);
  EXPECT_EQ(data.progress.money, 321);
  EXPECT_EQ(folder.get(kSaveFileName), previous);
  EXPECT_EQ(folder.get(kPrev), previous);
}

// A save that cannot be read for another reason than its absence may hold the player's
// progress: it is neither created nor replaced.
TEST(SaveFiles, AnUnreadableSaveIsNeverCreatedOrReplaced) {
  Folder folder;
  fs::create_directory(folder.path(kSaveFileName));
  folder.put(kPrev, engine::writeJson(goodRecord(40)));
  GameData data = freshData();
  SaveFiles saves(folder.files);
  saves.load(data, false);
  EXPECT_EQ(data.progress.money, 40);
  EXPECT_FALSE(saves.saveGame(data));
  EXPECT_TRUE(fs::is_directory(folder.path(kSaveFileName)));
  EXPECT_EQ(folder.json(kPrev)["money"], 40);

  fs::create_directory(folder.path(kRecordFileName));
  saves.loadLevelRecords(data);
  EXPECT_FALSE(saves.saveLevelRecords(data));
  EXPECT_TRUE(fs::is_directory(folder.path(kRecordFileName)));
}

TEST(SaveFiles, ASaveThatFailsToWriteLeavesTheFileAsItWas) {
  Folder folder;
  GameData data = freshData();
  SaveFiles saves(folder.files);
  saves.load(data, false);
  data.progress.money = 10;
  ASSERT_TRUE(saves.saveGame(data));
  const std::string before = folder.get(kSaveFileName);
  folder.files.beforeReplace = [] { return false; };
  data.progress.money = 11;
  EXPECT_FALSE(saves.saveGame(data));
  EXPECT_EQ(folder.get(kSaveFileName), before);
  EXPECT_EQ(loadFrom(folder).progress.money, 10);
}

// The record file: 400 whole numbers of 0 or more, whatever was on disk.
TEST(SaveFiles, RecordsReadOnlyWholeStepCounts) {
  struct Case {
    const char* name;
    Json entry;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a count", 57, 57},         {"zero", 0, 0},
      {"negative", -3, 0},         {"fraction", 12.5, 0},
      {"whole as real", 14.0, 14}, {"text", "9", 0},
      {"null", nullptr, 0},        {"bool", true, 0},
      {"too large", 1e12, 0},      {"an object", Json::object(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    folder.put(kRecordFileName, engine::writeJson(Json::array({5, c.entry, 6})));
    GameData data = freshData();
    SaveFiles saves(folder.files);
    saves.loadLevelRecords(data);
    EXPECT_EQ(saves.recordSource(), SaveSource::SaveFile);
    EXPECT_EQ(data.progress.levelRecord[1], 5);
    EXPECT_EQ(data.progress.levelRecord[2], c.expected);
    EXPECT_EQ(data.progress.levelRecord[3], 6);
    EXPECT_EQ(data.progress.levelRecord[4], 0);
  }
}

TEST(SaveFiles, RecordsAreBoundedAndAlwaysWrittenAsFourHundredNumbers) {
  Folder folder;
  Json many = Json::array();
  for (int i = 0; i < 450; ++i) many.push_back(i + 1);
  folder.put(kRecordFileName, engine::writeJson(many));
  GameData data = freshData();
  SaveFiles saves(folder.files);
  saves.loadLevelRecords(data);
  EXPECT_EQ(data.progress.levelRecord[400], 400);
  data.progress.levelRecord[10] = -5;  // never written as it stands
  ASSERT_TRUE(saves.saveLevelRecords(data));
  Json written = folder.json(kRecordFileName);
  ASSERT_EQ(written.size(), 400u);
  for (const Json& n : written) EXPECT_TRUE(n.is_number_integer() && n.get<int>() >= 0) << n;
  EXPECT_EQ(written[9], 0);
  EXPECT_EQ(written[399], 400);
}

TEST(SaveFiles, ABrokenRecordFileFallsBackToItsPreviousCopy) {
  for (const std::string& broken : {std::string(""), std::string("[1,2"), std::string("{\"a\":1}")}) {
    SCOPED_TRACE(broken);
    Folder folder;
    folder.put(kRecordFileName, broken);
    folder.put(kRecordsPrev, "[9,8,7]");
    GameData data = freshData();
    SaveFiles saves(folder.files);
    saves.loadLevelRecords(data);
    EXPECT_EQ(saves.recordSource(), SaveSource::PreviousCopy);
    EXPECT_EQ(data.progress.levelRecord[3], 7);
    data.progress.levelRecord[4] = 30;
    ASSERT_TRUE(saves.saveLevelRecords(data));
    EXPECT_EQ(folder.get(kRecordsPrev), "[9,8,7]");
    EXPECT_EQ(folder.json(kRecordFileName)[3], 30);
  }
  Folder none;
  GameData data = freshData();
  SaveFiles saves(none.files);
  saves.loadLevelRecords(data);
  EXPECT_EQ(saves.recordSource(), SaveSource::Defaults);
  EXPECT_FALSE(none.has(kRecordFileName));  // a first run has no record file
}

// A process killed at any moment while it saves leaves a save that decodes, in the file or in
// its previous copy.
TEST(SaveFiles, KilledWhileSavingTheSaveStillDecodes) {
  Folder folder;
  {
    GameData data = freshData();
    SaveFiles saves(folder.files);
    saves.load(data, false);
    ASSERT_TRUE(saves.saveGame(data));
  }
  std::mt19937 random(2026);
  constexpr int kKills = 200;
  int fromFile = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      GameData data = freshData();
      SaveFiles saves(folder.files);
      saves.load(data, false);
      const int start = data.progress.money;
      for (int i = 1; i < 200000; ++i) {
        data.progress.money = start + i;
        data.progress.levelsCompleted[1 + i % 400] = !data.progress.levelsCompleted[1 + i % 400];
        saves.saveGame(data);
        saves.saveLevelRecords(data);
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(500, 8000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended before it was killed";

    GameData data = freshData();
    SaveFiles saves(folder.files);
    saves.load(data, false);
    ASSERT_NE(saves.saveSource(), SaveSource::Defaults) << "kill " << kill;
    if (saves.saveSource() == SaveSource::SaveFile) ++fromFile;
    EXPECT_EQ(data.progress.numberOfLevelsCompleted,
              static_cast<int>(std::count(data.progress.levelsCompleted.begin() + 1,
                                          data.progress.levelsCompleted.end(), true)));
    saves.loadLevelRecords(data);
  }
  EXPECT_GT(fromFile, 0);
}

}  // namespace
}  // namespace zembrio::core
