// Localised texts: one JSON object per language in texts/<code>.json of the resource
// folder (code in lower case: en.json, fi.json, ...). Every file carries every key of
// kTextKeys as a string and `setNames` as a list of 40 city names; `load` refuses a
// folder where any language lacks a key, so the game never has to fall back.
//
//   auto loaded = zembrio::assets::Texts::load(resDir / "texts");
//   if (!loaded.texts) { report(loaded.error); ... }
//   const std::string& caption = loaded.texts->text("FI", "showHint");
//   const std::string& city = loaded.texts->setNames("JA")[0];
//
// Japanese texts are drawn with the Japanese font (`gui.font2`); every other language,
// and numbers in every language, with the Latin one.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrio::assets {

inline constexpr std::array<std::string_view, 8> kLanguageCodes = {"EN", "FI", "ES", "DE",
                                                                   "IT", "PT", "FR", "JA"};
inline constexpr std::size_t kSetNameCount = 40;
inline constexpr std::size_t kChapterCount = 10;

// Every key whose value is one string (the chapter names included); `setNames` is the
// only list.
const std::vector<std::string>& textKeys();

struct LanguageTexts {
  std::map<std::string, std::string, std::less<>> strings;
  std::vector<std::string> setNames;
};

class Texts {
 public:
  struct Loaded;
  static Loaded load(const std::filesystem::path& dir);
  // Checks one language's JSON text; the error names `source` and the faulty key.
  static std::optional<LanguageTexts> parseLanguage(std::string_view json, const std::string& source,
                                                    std::string& error);

  // An unknown language or key gives an empty text rather than a crash.
  const std::string& text(std::string_view language, std::string_view key) const;
  const std::vector<std::string>& setNames(std::string_view language) const;
  const LanguageTexts* language(std::string_view code) const;

 private:
  std::map<std::string, LanguageTexts, std::less<>> languages_;
};

struct Texts::Loaded {
  std::optional<Texts> texts;
  std::string error;
};

}  // namespace zembrio::assets
