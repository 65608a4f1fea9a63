/*
 * Builds a quoted copy of a text in one pass over its bytes. Printable ASCII other than quotes and
 * backslashes is copied, as are whole UTF-8 sequences, and the rest becomes escapes.
 */
#include "engine/printable.h"

namespace zembrio::engine {

namespace {

// The length of the well-formed UTF-8 sequence of two bytes or more at `at`, or 0.
size_t utf8Sequence(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF.
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  // A sequence cut off by the end of the text counts as malformed, which also keeps the reads
  // below in range.
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  unsigned char second = byte(at + 1);
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string inQuotes(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (size_t length = c >= 0x80 ? utf8Sequence(text, i) : 0) {
      out.append(text.substr(i, length));
      // The loop's own step adds the last one: a three-byte sequence moves i by 2 here.
      i += length - 1;
    } else {
      // One byte is escaped and the scan resumes at the next: 0x1B gives \x1b.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  out += '"';
  return out;
}

}  // namespace zembrio::engine
