/*
 * Settles a language string in two steps: engine code folds the source, then an exact,
 * case-sensitive comparison keeps seven codes and turns the rest into EN.
 */
#include "core/language.h"

#include <array>

#include "engine/settings.h"

namespace zembrio::core {

std::string rawLanguageCode(std::string_view source, bool isApple) {
  return engine::languageBeforeFallback(source, isApple);
}

std::string settleLanguage(std::string_view code) {
  static constexpr std::array<std::string_view, 7> kKept = {"FI", "ES", "DE", "IT", "PT", "FR", "JA"};
  for (std::string_view kept : kKept) {
    if (code == kept) return std::string(kept);
  }
  return "EN";
}

}  // namespace zembrio::core
