// The interface language: a two-letter upper-case code, one of the eight the game speaks.
#pragma once

#include <string>
#include <string_view>

namespace zembrio::core {

// Rules 1 to 3: upper-cased; on Apple devices cut to two characters; elsewhere the regional
// forms of PT, ES, EN and FR are folded. Any other value stays as it is.
std::string rawLanguageCode(std::string_view source, bool isApple);
// Rule 4: FI ES DE IT PT FR JA are kept, anything else (EN included) is EN.
std::string settleLanguage(std::string_view code);
// Both steps: the code the game runs in.
inline std::string chooseLanguage(std::string_view source, bool isApple) {
  return settleLanguage(rawLanguageCode(source, isApple));
}

}  // namespace zembrio::core
