#include "core/save_files.h"

namespace zembrio::core {

// The whole save format comes with the save-file work; until then nothing is read or written.
void SaveFiles::load(GameData&, bool) {}
bool SaveFiles::saveGame(const GameData&) { return true; }
bool SaveFiles::saveLevelRecords(const GameData&) { return true; }
void SaveFiles::loadLevelRecords(GameData&) {}

}  // namespace zembrio::core
