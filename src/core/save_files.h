// The player's files in the documents folder: the save file "logistics.dat" (one JSON object)
// and the record file "records.dat" (400 best step counts). Both are written atomically with
// the previous good copy kept beside them; a save that does not decode falls back to that copy,
// then to the defaults. Every value read is checked for type and range.
#pragma once

#include <string>

#include "core/game_data.h"
#include "engine/files.h"

namespace zembrio::core {

inline constexpr const char* kSaveFileName = "logistics.dat";
inline constexpr const char* kRecordFileName = "records.dat";
inline constexpr const char* kSaveVersion = "v28";

class SaveFiles {
 public:
  explicit SaveFiles(const engine::Files& files) : files_(files) {}

  // Start-up: applies the save file to `data` (whose defaults are already set).
  void load(GameData& data, bool isApple);
  // `saveGame`: false when the file could not be written (the game goes on).
  bool saveGame(const GameData& data);
  // `saveLevelRecords`.
  bool saveLevelRecords(const GameData& data);
  // The record file, read with the first main menu.
  void loadLevelRecords(GameData& data);

 private:
  const engine::Files& files_;
};

}  // namespace zembrio::core
