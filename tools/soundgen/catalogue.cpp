/*
 * Turns the JSON sound table into a flat list of entries, refusing the whole table at the first
 * fault: the caller gets a complete list, or nullopt with `error` set. The two sections are read
 * in turn, effects first, and both must be present, though either may be empty.
 */
#include "catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace zembrio::soundgen {

namespace {
bool safeRelativePath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(p)) {
    if (part == "..") return false;
  }
  // The length test asks for something before the extension: "a.wav" passes, a bare ".wav" does
  // not. Case matters too.
  return p.size() > 4 && p.compare(p.size() - 4, 4, ".wav") == 0;
}
}  // namespace

std::optional<std::vector<SoundEntry>> readCatalogue(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  // With exceptions off, a file that cannot be opened or parsed comes back discarded, so both end
  // in the message below.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path.string() + ": not a JSON object";
    return std::nullopt;
  }
  std::vector<SoundEntry> entries;
  for (const auto& [section, kind] : {std::pair{"effects", SoundEntry::Kind::Effect},
                                      std::pair{"music", SoundEntry::Kind::Music}}) {
    const auto table = doc.find(section);
    if (table == doc.end() || !table->is_object()) {
      error = path.string() + ": no \"" + section + "\" table";
      return std::nullopt;
    }
    for (const auto& [key, value] : table->items()) {
      SoundEntry e{key, kind, {}, {}, false};
      if (!value.is_object() || !value.contains("apple") || !value.contains("android") ||
          !value["apple"].is_string() || !value["android"].is_string()) {
        error = path.string() + ": \"" + key + "\" needs \"apple\" and \"android\" paths";
        return std::nullopt;
      }
      e.apple = value["apple"].get<std::string>();
      e.android = value["android"].get<std::string>();
      // Music loops whatever its entry says; an effect loops when it has "loop": true.
      e.loop = kind == SoundEntry::Kind::Music || value.value("loop", false);
      if (!safeRelativePath(e.apple) || !safeRelativePath(e.android)) {
        error = path.string() + ": \"" + key + "\" must name .wav files inside the resource folder";
        return std::nullopt;
      }
      entries.push_back(std::move(e));
    }
  }
  return entries;
}

}  // namespace zembrio::soundgen
