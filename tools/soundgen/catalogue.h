// The sound table (assets/sounds.json): every effect and music stream by key, with
// the file the Apple set and the Android set open. The generator writes exactly these
// files; the game loads them by the same keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zembrio::soundgen {

struct SoundEntry {
  enum class Kind { Effect, Music };
  std::string key;
  Kind kind = Kind::Effect;
  std::string apple;    // path inside the resource folder
  std::string android;  // may equal `apple` (the hover loops)
  bool loop = false;
};

// Refuses a table with a missing field, a path that could leave the resource folder,
// or a file that is not a WAV; `error` names the key.
std::optional<std::vector<SoundEntry>> readCatalogue(const std::filesystem::path& path, std::string& error);

}  // namespace zembrio::soundgen
