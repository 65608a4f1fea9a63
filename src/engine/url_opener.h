#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zembrio::engine {

// Only web pages and mail addresses: the address comes from configuration and
// sharing texts, and must never be able to open a local file or another program.
bool isAllowedUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the address is refused or the desktop could not open it.
  bool open(std::string_view url);

 protected:
  virtual bool launch(const std::string& url) = 0;
};

// Hands the address to the desktop through SDL, which starts the browser or mail
// program directly, with no shell in between.
class DesktopUrlOpener : public UrlOpener {
 protected:
  bool launch(const std::string& url) override;
};

// Remembers what it was asked to open instead of opening it.
class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  bool launch(const std::string& url) override;
};

}  // namespace zembrio::engine
