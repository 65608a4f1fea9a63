/*
 * Turns the text of a settings file into a ServiceIds, or into one error line that names the
 * source and the first fault found. parseServiceIds parses the text, then fills a local ServiceIds
 * section by section. Its helpers return false and leave a reason, to which parseServiceIds adds
 * the source name. An absent section or key is no fault and leaves its fields empty.
 */
#include "engine/service_ids.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/printable.h"

namespace zembrio::engine {

namespace {
using Json = nlohmann::json;

// Every value must be text; a missing one is "", anything else is a broken file.
bool readText(const Json& object, const char* key, std::string& out, std::string& error,
              const std::string& where) {
  // A missing key leaves out as it was, which is the empty string of a fresh ServiceIds.
  if (!object.is_object() || !object.contains(key)) return true;
  const Json& v = object[key];
  if (!v.is_string()) {
    // where is the dotted path so far, so the reason reads like "store.apple is not text".
    error = where + "." + key + " is not text";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

bool readNetwork(const Json& root, const char* store, ServiceIds::Network& out, std::string& error) {
  if (!root.contains("gameNetwork") || !root["gameNetwork"].is_object()) return true;
  const Json& all = root["gameNetwork"];
  // The const operator[] must not be used with a key that is absent, so contains has to come
  // first.
  if (!all.contains(store)) return true;
  const Json& n = all[store];
  const std::string where = std::string("gameNetwork.") + store;
  if (!n.is_object()) {
    error = where + " is not an object";
    return false;
  }
  if (n.contains("achievements")) {
    const Json& list = n["achievements"];
    // The whole list is checked before anything is copied, so the get below cannot throw halfway
    // through. An empty list passes.
    if (!list.is_array() ||
        !std::all_of(list.begin(), list.end(), [](const Json& v) { return v.is_string(); })) {
      error = where + ".achievements is not a list of texts";
      return false;
    }
    for (const Json& v : list) out.achievements.push_back(v.get<std::string>());
  }
  return readText(n, "leaderboard", out.leaderboard, error, where);
}
}  // namespace

bool ServiceIds::Network::knowsAchievement(std::string_view id) const {
  // An empty id is refused even if the list itself holds an empty text.
  return !id.empty() && std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

const std::string& ServiceIds::link(std::string_view name) const {
  // The result is a reference, so the value for an unknown name must outlive the call.
  static const std::string kNone;
  auto it = links.find(name);
  return it == links.end() ? kNone : it->second;
}

std::optional<ServiceIds> parseServiceIds(std::string_view text, std::string_view source,
                                          std::string& error) {
  // The false turns exceptions off: text that is not JSON comes back as a discarded value, tested
  // below.
  Json root = Json::parse(text, nullptr, false);
  auto failed = [&](const std::string& why) {
    error = inQuotes(source) + ": " + why;
    return std::nullopt;
  };
  if (root.is_discarded()) return failed("is not JSON");
  if (!root.is_object()) return failed("is not a JSON object");
  ServiceIds ids;
  std::string why;
  // The || stops at the first failure, so why still describes that one.
  if (!readNetwork(root, "apple", ids.appleNetwork, why) ||
      !readNetwork(root, "google", ids.googleNetwork, why)) {
    return failed(why);
  }
  // Pairs each section name with the two fields it fills, so both sections go through the same
  // checks.
  for (const auto& [section, apple, google] :
       {std::tuple{"rewardedVideo", &ids.appleVideoAppId, &ids.googleVideoAppId},
        std::tuple{"store", &ids.appleStoreId, &ids.googleStoreId}}) {
    if (!root.contains(section)) continue;
    const Json& s = root[section];
    if (!s.is_object()) return failed(std::string(section) + " is not an object");
    if (!readText(s, "apple", *apple, why, section) || !readText(s, "google", *google, why, section)) {
      return failed(why);
    }
  }
  if (root.contains("links")) {
    const Json& links = root["links"];
    if (!links.is_object()) return failed("links is not an object");
    // Link names are free: whatever name the file uses becomes a key of the map.
    for (const auto& [name, value] : links.items()) {
      if (!value.is_string()) return failed("links." + name + " is not text");
      ids.links[name] = value.get<std::string>();
    }
  }
  return ids;
}

}  // namespace zembrio::engine
