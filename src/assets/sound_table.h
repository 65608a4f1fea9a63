// The sound table (sounds.json in the resource folder): every effect and music stream
// by the key the game plays it with, the file the Apple set and the Android set open,
// and how each is played and loaded. The sound generator writes exactly these files;
// the game loads them by the same keys.
//
//   "effects": { "<key>": { "apple": "sounds/x.wav", "android": "sounds-android/x.wav",
//                           "androidLoad": "start" | "menu",
//                           "loop": true, "channel": 2,   (engine and hover loops only)
//                           "hoverWorld": true } },       (only with the hover world)
//   "music":   { "<key>": { "apple": "music/x.wav", "android": "music-android/x_22k.wav",
//                           "androidLoad": "start" | "firstUse" } }
//
// "androidLoad" says when the Android set loads a sound: at start-up, with the first
// main menu, or on its first use. Music always loops on channel 1.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zembrio::assets {

struct SoundEntry {
  enum class Kind { Effect, Music };
  enum class Load { Start, Menu, FirstUse };
  std::string key;
  Kind kind = Kind::Effect;
  std::string apple;    // path inside the resource folder
  std::string android;  // may equal `apple` (the hover loops)
  bool loop = false;
  int channel = 0;  // 0: any free effect channel
  Load androidLoad = Load::Start;
  bool hoverWorld = false;

  const std::string& file(bool appleSet) const { return appleSet ? apple : android; }
};

// Refuses a table with a missing or mistyped field, or a path that could leave the
// resource folder or is not a WAV file; `error` names the file and the key.
std::optional<std::vector<SoundEntry>> readSoundTable(const std::filesystem::path& path, std::string& error);

}  // namespace zembrio::assets
