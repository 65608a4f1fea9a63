// The product's store and social identifiers, in one place. These are placeholders until the
// game has its store listings and pages; the rate prompt and the follow buttons read them.
#pragma once

namespace zembrio::services {

inline constexpr const char* kAppStoreId = "000000000";
inline constexpr const char* kGooglePlayPackage = "com.example.zembrio";
inline constexpr const char* kFacebookPageUrl = "https://www.facebook.com/zembrio.example";
inline constexpr const char* kTwitterPageUrl = "https://twitter.com/zembrio_example";

// The store page the rate prompt leads to on this build.
inline const char* storePageUrlPrefix(bool isApple) {
  return isApple ? "https://apps.apple.com/app/id" : "https://play.google.com/store/apps/details?id=";
}
inline const char* storeProductId(bool isApple) { return isApple ? kAppStoreId : kGooglePlayPackage; }

}  // namespace zembrio::services
