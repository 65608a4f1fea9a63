/*
 * Checks an address against a short list of schemes before a launcher sees it; open is the public
 * way in and the subclasses supply launch.
 */
#include "engine/url_opener.h"

#include <SDL.h>

#include <array>
#include <cctype>

namespace zembrio::engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lower-cased, so the prefix must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isAllowedUrl(std::string_view url) {
  for (char c : url) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  for (std::string_view prefix : std::array<std::string_view, 2>{"http://", "https://"}) {
    if (startsWithNoCase(url, prefix)) {
      std::string_view rest = url.substr(prefix.size());
      return !rest.empty() && rest.front() != '/';
    }
  }
  // 7 is the length of "mailto:", so at least one character must follow it.
  return startsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool UrlOpener::open(std::string_view url) {
  if (!isAllowedUrl(url)) return false;
  return launch(std::string(url));
}

bool DesktopUrlOpener::launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool RecordingUrlOpener::launch(const std::string& url) {
  opened.push_back(url);
  return true;
}

}  // namespace zembrio::engine
