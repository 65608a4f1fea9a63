// The identifiers of the outside services (game network achievements and leaderboards, the
// rewarded-video app ids, store ids and web addresses), read from one settings file of the
// resource folder ("services.json"). The stand-ins accept only the identifiers listed there.
//
//   {"gameNetwork": {"apple": {"achievements": ["..."], "leaderboard": "..."}, "google": {...}},
//    "rewardedVideo": {"apple": "", "google": "..."},
//    "store": {"apple": "...", "google": "..."},
//    "links": {"download": "https://...", ...}}
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings.h"

namespace zembrio::engine {

inline constexpr const char* kServiceIdsFile = "services.json";

struct ServiceIds {
  struct Network {
    std::vector<std::string> achievements;
    std::string leaderboard;
    bool knowsAchievement(std::string_view id) const;
  };
  Network appleNetwork, googleNetwork;
  std::string appleVideoAppId, googleVideoAppId;
  std::string appleStoreId, googleStoreId;
  std::map<std::string, std::string, std::less<>> links;

  const Network& network(Store store) const { return store == Store::Apple ? appleNetwork : googleNetwork; }
  const std::string& videoAppId(Store store) const {
    return store == Store::Apple ? appleVideoAppId : googleVideoAppId;
  }
  const std::string& storeId(Store store) const {
    return store == Store::Apple ? appleStoreId : googleStoreId;
  }
  // "" for a name the file does not have.
  const std::string& link(std::string_view name) const;
};

// Null with the reason in `error` when the text is not such a file; `source` names it there.
std::optional<ServiceIds> parseServiceIds(std::string_view text, std::string_view source, std::string& error);

}  // namespace zembrio::engine
