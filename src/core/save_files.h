// The player's files in the documents folder: the save file "logistics.dat" (one JSON object)
// and the record file "records.dat" (400 best step counts). Both are written atomically with
// the previous good copy kept beside them; a save that does not decode falls back to that copy,
// then to the defaults. Every value read is checked for type and range.
#pragma once

#include <string>

#include "core/game_data.h"
#include "engine/files.h"
#include "engine/json_util.h"

namespace zembrio::core {

inline constexpr const char* kSaveFileName = "logistics.dat";
inline constexpr const char* kRecordFileName = "records.dat";
inline constexpr const char* kSaveVersion = "v28";

// Bounds of what a save may hold; anything outside is clamped to them.
inline constexpr int kMaxMoney = 1'000'000'000;
inline constexpr int kMaxHintsLeft = 200;  // more reads as kHintsAfterTooMany
inline constexpr int kHintsAfterTooMany = 5;
inline constexpr int kMaxVideoHintsPerDay = 2;
inline constexpr int kMaxBonusCoinsPerDay = 6;
inline constexpr int kMaxStepRecord = 1'000'000;
inline constexpr size_t kMaxLeaderboardName = 256;

// Where the state of the last load came from.
enum class SaveSource { Defaults, SaveFile, PreviousCopy };

class SaveFiles {
 public:
  explicit SaveFiles(const engine::Files& files) : files_(files) {}

  // Start-up: applies the save file to `data` (whose defaults are already set).
  void load(GameData& data, bool isApple);
  // `saveGame`: false when the file could not be written (the game goes on).
  bool saveGame(const GameData& data);
  // `saveLevelRecords`.
  bool saveLevelRecords(const GameData& data);
  // The record file.
  void loadLevelRecords(GameData& data);

  SaveSource saveSource() const { return saveSource_; }
  SaveSource recordSource() const { return recordSource_; }
  // The record the next save writes: the file's own object, so keys no save sets survive.
  const engine::Json& saveRecord() const { return saveRecord_; }

  // The pure halves, for tests and tools.
  static engine::Json defaultRecord(const GameData& data);
  // True when `record` is a save of this version (an object whose version is kSaveVersion).
  static bool isCurrentSave(const engine::Json& record);
  // The load rules: every known key checked for type and range, the rest left alone.
  static void applyRecord(const engine::Json& record, GameData& data);
  // Sets every key a save writes from `data`.
  static void fillRecord(engine::Json& record, const GameData& data);
  // Entries 1-400 of the record file into levelRecord; false when it is not an array.
  static bool applyLevelRecords(const engine::Json& records, GameData& data);
  static engine::Json levelRecordsJson(const GameData& data);

 private:
  struct Slot {
    bool writable = true;     // false after a read that failed for another reason than "no such file"
    bool fileIsGood = false;  // the file on disk holds a good copy worth keeping as the previous one
  };
  bool write(const char* name, Slot& slot, const std::string& text);

  const engine::Files& files_;
  engine::Json saveRecord_ = engine::Json::object();
  Slot save_;
  Slot records_;
  SaveSource saveSource_ = SaveSource::Defaults;
  SaveSource recordSource_ = SaveSource::Defaults;
};

}  // namespace zembrio::core
