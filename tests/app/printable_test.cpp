/*
 * Checks inQuotes: quotes, backslashes, tabs and line ends get short escapes, other control bytes
 * and invalid UTF-8 become \x with two hex digits, and well-formed UTF-8 passes unchanged.
 */
#include "engine/printable.h"

#include <gtest/gtest.h>

namespace zembrio::engine {
namespace {

TEST(Printable, OutsideTextIsQuotedWithEveryUnprintableByteEscaped) {
  struct Case {
    std::string_view text;
    const char* shown;
  };
  using namespace std::string_view_literals;
  // The sv suffix keeps the bytes after the NUL in "cut\0here"; a plain literal would end there.
  const Case cases[] = {
      {"tap", R"("tap")"},
      {"", R"("")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"a\tb\r\n", R"("a\tb\r\n")"},
      {"cut\0here"sv, R"("cut\x00here")"},
      {"\x1b[2J\x7f", R"("\x1b[2J\x7f")"},
      {"K\xc3\xa4\xc3\xa4rij\xc3\xa4 \xe6\x97\xa5", "\"K\xc3\xa4\xc3\xa4rij\xc3\xa4 \xe6\x97\xa5\""},
      {"\xff\xfe", R"("\xff\xfe")"},
      {"\xc3", R"("\xc3")"},                  // a sequence cut short
      {"\xc0\xaf", R"("\xc0\xaf")"},          // an overlong '/'
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},  // a surrogate
      {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},
  };
  for (const Case& c : cases) EXPECT_EQ(inQuotes(c.text), c.shown);
}

}  // namespace
}  // namespace zembrio::engine
