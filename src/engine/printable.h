// Outside text (a script line, a command-line value, a file name) as it may appear in a
// message: in double quotes, with control bytes, stray bytes that are not UTF-8, quotes
// and backslashes written as escapes, so that a message never carries raw bytes to the
// terminal nor ends early at a NUL.
//
//   inQuotes("a\tb")        gives "a\tb" with a backslash and a t
//   inQuotes("\xff\x00")    gives "\xff\x00"
//   inQuotes("Käärijä")     gives "Käärijä"  (well-formed UTF-8 stays readable)
#pragma once

#include <string>
#include <string_view>

namespace zembrio::engine {

std::string inQuotes(std::string_view text);

}  // namespace zembrio::engine
