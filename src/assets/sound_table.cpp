/*
 * Turns the JSON sound table into one flat list of checked entries, effects first and then music.
 * readSoundTable walks both sections, puts each entry through the path and load-time helpers, and
 * gives up at the first fault, so a caller gets the whole list or none of it. The error text is
 * written only on failure; on success it keeps whatever it held before.
 */
#include "assets/sound_table.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace zembrio::assets {

namespace {
// Whole path parts are compared with "..", so "a/../b.wav" is refused while "a..b.wav" passes. The
// ending is matched with case, so "x.WAV" is refused, and a bare ".wav" is too short.
bool safeRelativePath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(p)) {
    if (part == "..") return false;
  }
  return p.size() > 4 && p.compare(p.size() - 4, 4, ".wav") == 0;
}

std::optional<SoundEntry::Load> loadTime(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto s = value.get<std::string>();
  if (s == "start") return SoundEntry::Load::Start;
  if (s == "menu") return SoundEntry::Load::Menu;
  if (s == "firstUse") return SoundEntry::Load::FirstUse;
  return std::nullopt;
}
}  // namespace

std::optional<std::vector<SoundEntry>> readSoundTable(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    std::error_code ec;
    error = path.string() + (std::filesystem::exists(path, ec) ? ": cannot be read" : ": no such file");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path.string() + (doc.is_discarded() ? ": not valid JSON" : ": not a JSON object");
    return std::nullopt;
  }
  std::vector<SoundEntry> entries;
  for (const auto& [section, kind] :
       {std::pair{"effects", SoundEntry::Kind::Effect}, std::pair{"music", SoundEntry::Kind::Music}}) {
    const auto table = doc.find(section);
    if (table == doc.end() || !table->is_object()) {
      error = path.string() + ": no \"" + section + "\" table";
      return std::nullopt;
    }
    for (const auto& [key, value] : table->items()) {
      auto fail = [&](const char* why) {
        error = path.string() + ": \"" + key + "\" " + why;
        return std::nullopt;
      };
      if (!value.is_object() || !value.contains("apple") || !value.contains("android") ||
          !value["apple"].is_string() || !value["android"].is_string()) {
        return fail("needs \"apple\" and \"android\" paths");
      }
      SoundEntry e;
      e.key = key;
      e.kind = kind;
      e.apple = value["apple"].get<std::string>();
      e.android = value["android"].get<std::string>();
      if (!safeRelativePath(e.apple) || !safeRelativePath(e.android)) {
        return fail("must name .wav files inside the resource folder");
      }
      // A missing field becomes null here, which loadTime refuses just like an unknown word, so an
      // entry cannot leave out its load time.
      const auto load = loadTime(value.value("androidLoad", nlohmann::json()));
      if (!load) return fail("needs \"androidLoad\": \"start\", \"menu\" or \"firstUse\"");
      e.androidLoad = *load;
      // The defaults are JSON values, so a wrongly typed field comes back as it is and meets the
      // type check below instead of throwing.
      const auto loop = value.value("loop", nlohmann::json(false));
      const auto channel = value.value("channel", nlohmann::json(0));
      const auto hover = value.value("hoverWorld", nlohmann::json(false));
      if (!loop.is_boolean() || !hover.is_boolean() || !channel.is_number_integer()) {
        return fail("has a mistyped \"loop\", \"channel\" or \"hoverWorld\"");
      }
      e.loop = kind == SoundEntry::Kind::Music || loop.get<bool>();
      e.channel = kind == SoundEntry::Kind::Music ? 1 : channel.get<int>();
      e.hoverWorld = hover.get<bool>();
      // 0 passes, as it is what an effect without a channel gets. Music already holds 1 here,
      // whatever its own field said.
      if (e.channel < 0 || e.channel > 32) return fail("has a channel outside 1 to 32");
      entries.push_back(std::move(e));
    }
  }
  return entries;
}

}  // namespace zembrio::assets
