// The product's store and social addresses, from the one settings file of service identifiers
// (assets/services.json, read by the engine into App::serviceIds()). Its values are
// placeholders until the game has its store listings and pages; the rate prompt, the follow
// buttons and the shared messages read them here.
#pragma once

#include <string>
#include <string_view>

#include "engine/app.h"

namespace zembrio::services {

// The store page the rate prompt leads to on this build.
inline std::string storePageUrl(const engine::App& app) {
  const bool apple = app.settings().isApple();
  return std::string(apple ? "https://apps.apple.com/app/id"
                           : "https://play.google.com/store/apps/details?id=") +
         app.serviceIds().storeId(app.settings().store);
}
inline std::string facebookPageUrl(const engine::App& app) { return app.serviceIds().link("facebook"); }
inline std::string twitterPageUrl(const engine::App& app) { return app.serviceIds().link("twitter"); }
// The game's download page: the end of a shared mail and the link of a shared post.
inline std::string downloadUrl(const engine::App& app) { return app.serviceIds().link("download"); }

// The maker's other games that the credits promote: on Apple devices the game's App Store page,
// on the Google build the Google Play page of its package (links "<game>Apple", "<game>Google").
inline std::string promotedGameUrl(const engine::App& app, std::string_view game) {
  return app.serviceIds().link(std::string(game) + (app.settings().isApple() ? "Apple" : "Google"));
}

inline constexpr const char* kCopyrightNotice = "(c) 2026 Zembrio makers";

}  // namespace zembrio::services
