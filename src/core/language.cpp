#include "core/language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zembrio::core {

std::string rawLanguageCode(std::string_view source, bool isApple) {
  std::string code(source);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  if (isApple) {
    if (code.size() >= 2) code.resize(2);
    return code;
  }
  if (code.size() > 2) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kFolds = {{
        {"PT-PT", "PT"}, {"PT-BR", "PT"}, {"PT_PT", "PT"}, {"PT_BR", "PT"}, {"ES-MX", "ES"}, {"ES_MX", "ES"},
        {"EN-GB", "EN"}, {"EN-AU", "EN"}, {"EN-IN", "EN"}, {"EN-CA", "EN"}, {"EN_GB", "EN"}, {"EN_AU", "EN"},
        {"EN_IN", "EN"}, {"EN_CA", "EN"}, {"FR-CA", "FR"}, {"FR_CA", "FR"},
    }};
    for (const auto& [from, to] : kFolds) {
      if (code == from) return std::string(to);
    }
  }
  return code;
}

std::string settleLanguage(std::string_view code) {
  static constexpr std::array<std::string_view, 7> kKept = {"FI", "ES", "DE", "IT", "PT", "FR", "JA"};
  for (std::string_view kept : kKept) {
    if (code == kept) return std::string(kept);
  }
  return "EN";
}

}  // namespace zembrio::core
