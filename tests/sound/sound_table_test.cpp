/*
 * Pins the shipped sound table to the keys, file names, loop flags, load times and channels the
 * game expects. shippedTable() reads the JSON afresh for each test and indexes it by key, so the
 * tests share no state. The expected keys and names are written out here, so renaming a sound in
 * the table means changing it here as well. The last test feeds the reader broken tables and looks
 * for the reason in its error text.
 */
#include "assets/sound_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "effects.h"
#include "music.h"

namespace zembrio::soundgen {
namespace {

const std::filesystem::path kTable = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets" / "sounds.json";

// EXPECT is used because ASSERT needs a function that returns void. A failed read gives an empty
// map and a test already marked as failed, and loops over the map then do nothing. If a key comes
// twice, emplace keeps the first entry.
std::map<std::string, assets::SoundEntry> shippedTable() {
  std::string error;
  const auto entries = assets::readSoundTable(kTable, error);
  EXPECT_TRUE(entries) << error;
  std::map<std::string, assets::SoundEntry> byKey;
  if (entries) {
    for (const auto& e : *entries) byKey.emplace(e.key, e);
  }
  return byKey;
}

// The game opens these names; only the extension is ours (the files are WAV).
TEST(SoundTable, EveryEffectKeyWithItsFileName) {
  const std::map<std::string, std::string> effects = {
      {"successsound", "success-plign"},
      {"bigsuccesssound", "success-plign2"},
      {"failsound", "tryagain-toeoetti-soft"},
      {"brakesound", "jarrutus"},
      {"smallsuccesssound", "rekkaperilla-cazing"},
      {"collectsound", "paketti-kyytiin-5-short"},
      {"viuhsound", "viuh-1"},
      {"levelstartsound", "voitinkojotain"},
      {"switchsound", "silta-naks-3"},
      {"carcrashsound", "rekkakolari"},
      {"dropsound", "korkki-soft"},
      {"carsound", "hassurekka-22-volfix"},
      {"carsoundff", "hassurekka-ff-22-volfix"},
      {"vihjejingle", "vihje-namiska-fix"},
      {"deliverysound1", "delivery-chord-3-1"},
      {"deliverysound2", "delivery-chord-3-2"},
      {"deliverysound3", "delivery-chord-3-3"},
      {"deliverysound4", "delivery-chord-3-4"},
      {"deliverysound5", "delivery-chord-3-5"},
      {"deliverysound6", "delivery-chord-3-6"},
      {"deliverysound7", "delivery-chord-3-7"},
      {"deliverysound8", "delivery-chord-3-8"},
      {"rejectsound", "nocoins-neu2-volfix"},
      {"helicopter", "kopter3"},
      {"closeshavesound", "driveby-neu"},
  };
  const auto table = shippedTable();
  for (const auto& [key, name] : effects) {
    ASSERT_TRUE(table.contains(key)) << key;
    EXPECT_EQ(table.at(key).apple, "sounds/" + name + ".wav");
    EXPECT_EQ(table.at(key).android, "sounds-android/" + name + ".wav");
  }
  // The hover loops use one file for both platforms, so they cannot go through the list above,
  // which expects separate folders.
  for (const auto& [key, name] :
       {std::pair{"hoversound", "hoverloop6-volfix"}, std::pair{"hoversoundff", "hoverloop6-ff-volfix"}}) {
    ASSERT_TRUE(table.contains(key)) << key;
    EXPECT_EQ(table.at(key).apple, std::string("hoversound/") + name + ".wav");
    EXPECT_EQ(table.at(key).android, table.at(key).apple);
  }
  // Adds 1 for every effect, as true counts as 1. The 25 keys above and the two hover loops make
  // 27, so an effect that is in the table but not listed here upsets the count.
  std::size_t effectCount = 0;
  for (const auto& [key, e] : table) effectCount += e.kind == assets::SoundEntry::Kind::Effect;
  EXPECT_EQ(effectCount, 27u);
}

TEST(SoundTable, EveryMusicKeyWithBothFiles) {
  const std::map<std::string, std::string> music = {
      {"titleMusic", "zembrio_02v03_r8b"},        {"menuMusic", "zembrio_menu_01v02_r8b"},
      {"gameMusic", "zembrio_ingame_01v01_r8b"},  {"gameMusic2", "zembrio_ingame_03v02_r8b"},
      {"gameMusic3", "zembrio_ingame_04v03_r8b"}, {"gameMusic4", "zembrio_ingame_05v02_r8b"},
  };
  const auto table = shippedTable();
  for (const auto& [key, name] : music) {
    ASSERT_TRUE(table.contains(key)) << key;
    EXPECT_EQ(table.at(key).kind, assets::SoundEntry::Kind::Music);
    EXPECT_EQ(table.at(key).apple, "music/" + name + ".wav");
    // sound_files_test.cpp expects the songs in this folder at 22050.
    EXPECT_EQ(table.at(key).android, "music-android/" + name + "_22k.wav");
  }
}

TEST(SoundTable, OnlyTheEngineAndHoverSoundsLoop) {
  const std::set<std::string> loops = {"carsound", "carsoundff", "hoversound", "hoversoundff"};
  for (const auto& [key, e] : shippedTable()) {
    if (e.kind != assets::SoundEntry::Kind::Effect) continue;
    EXPECT_EQ(e.loop, loops.contains(key)) << key;
    // The table's flag and isLoopEffect() are held against the same set, so the two cannot drift
    // apart unnoticed.
    EXPECT_EQ(isLoopEffect(key), loops.contains(key)) << key;
  }
}

// Android loads the engine loops and the drop sound at start-up, the other effects with
// the first main menu and three of the in-game songs when a level first needs them.
TEST(SoundTable, AndroidLoadsEachSoundWhenItIsFirstNeeded) {
  using Load = assets::SoundEntry::Load;
  const std::set<std::string> atStart = {"dropsound",    "carsound",   "carsoundff", "hoversound",
                                         "hoversoundff", "titleMusic", "menuMusic",  "gameMusic"};
  const std::set<std::string> onFirstUse = {"gameMusic2", "gameMusic3", "gameMusic4"};
  for (const auto& [key, e] : shippedTable()) {
    // Menu is what remains: a new key has to load with the menu unless it is added to one of the
    // two sets.
    const Load expected = atStart.contains(key)      ? Load::Start
                          : onFirstUse.contains(key) ? Load::FirstUse
                                                     : Load::Menu;
    EXPECT_EQ(e.androidLoad, expected) << key;
    EXPECT_EQ(e.hoverWorld, key == "hoversound" || key == "hoversoundff") << key;
    // Kind is asked before the loop flag, so a song gets 1 even if it loops. carsound gets 2 and
    // switchsound 0.
    EXPECT_EQ(e.channel, e.kind == assets::SoundEntry::Kind::Music ? 1 : e.loop ? 2 : 0) << key;
  }
}

TEST(SoundTable, EveryKeyHasSomethingToPlay) {
  for (const auto& [key, e] : shippedTable()) {
    // A key filed under the wrong kind is looked up in the other kind's list.
    const auto& known = e.kind == assets::SoundEntry::Kind::Effect ? effectKeys() : musicKeys();
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << key;
  }
}

TEST(SoundTable, RefusesEntriesThatCouldWriteOutsideTheResourceFolder) {
  // Each case pairs a table with a piece of the message it must cause. Quotes inside the piece
  // count: "a" in quotes matches the key by name, while a bare letter would match almost any
  // message. The third path starts in a folder and then climbs two levels, so a check of the
  // path's beginning alone would let it through.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"effects": {"a": {"apple": "../a.wav", "android": "b.wav"}}, "music": {}})", "\"a\""},
      {R"({"effects": {"a": {"apple": "/tmp/a.wav", "android": "b.wav"}}, "music": {}})", "\"a\""},
      {R"({"effects": {"a": {"apple": "sounds/../../a.wav", "android": "b.wav"}}, "music": {}})", "\"a\""},
      {R"({"effects": {"a": {"apple": "a.mp3", "android": "b.wav"}}, "music": {}})", "\"a\""},
      {R"({"effects": {"a": {"apple": "a.wav"}}, "music": {}})", "\"a\""},
      {R"({"effects": {}, "music": {"m": {"apple": "m.wav", "android": 3}}})", "\"m\""},
      {R"({"effects": {"a": {"apple": "a.wav", "android": "b.wav"}}, "music": {}})", "\"androidLoad\""},
      {R"({"effects": {"a": {"apple": "a.wav", "android": "b.wav", "androidLoad": "later"}}, "music": {}})",
       "\"androidLoad\""},
      {R"({"effects": {"a": {"apple": "a.wav", "android": "b.wav", "androidLoad": "menu", "channel": "2"}},
           "music": {}})",
       "\"channel\""},
      {R"({"effects": {"a": {"apple": "a.wav", "android": "b.wav", "androidLoad": "menu", "channel": 40}},
           "music": {}})",
       "channel outside"},
      {R"({"effects": {}})", "\"music\""},
      {R"([1, 2])", "not a JSON object"},
  };
  const auto path =
      std::filesystem::temp_directory_path() / ("zembrio_bad_sounds_" + std::to_string(::getpid()) + ".json");
  for (const auto& [json, expected] : cases) {
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read. Each round overwrites the last.
    std::ofstream(path) << json;
    std::string error;
    EXPECT_FALSE(assets::readSoundTable(path, error)) << json;
    EXPECT_NE(error.find(expected), std::string::npos) << json << " -> " << error;
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace zembrio::soundgen
