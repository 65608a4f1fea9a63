/*
 * Checks which addresses a RecordingUrlOpener accepts: web addresses with a host and mail
 * addresses with a recipient, but no other scheme, bare path, leading space or embedded newline.
 */
#include "engine/url_opener.h"

#include <gtest/gtest.h>

namespace zembrio::engine {
namespace {

TEST(UrlOpener, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/zembrio", true},
      {"http://example.org", true},
      {"HTTPS://Example.org", true},
      {"mailto:friend@example.org?subject=Zembrio", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https://", false},
      {"https:///local", false},
      {"mailto:", false},
      {"", false},
      {"https://example.org/\nrm -rf ~", false},
      {" https://example.org", false},
  };
  for (const Case& c : cases) {
    // A new opener for each row, so the count shows whether this address alone was recorded.
    RecordingUrlOpener opener;
    EXPECT_EQ(opener.open(c.url), c.allowed) << c.url;
    EXPECT_EQ(opener.opened.size(), c.allowed ? 1u : 0u) << c.url;
  }
}

}  // namespace
}  // namespace zembrio::engine
