/*
 * Loads the texts of all languages at once and answers lookups by language and key. load reads one
 * file per language code and hands its content to parseLanguage, which checks it against the list
 * from textKeys; the first fault drops everything read so far and returns only an error. After a
 * successful load the lookups just read the stored maps, and they hand out references or pointers
 * into the Texts object, which must outlive them.
 */
#include "assets/texts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zembrio::assets {

// The list is built once, on the first call, and starts with "chapterName1" to "chapterName10". A
// key added here becomes required in every language file.
const std::vector<std::string>& textKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (std::size_t i = 1; i <= kChapterCount; ++i) k.push_back("chapterName" + std::to_string(i));
    for (const char* key :
         {"parCountUnlock", "ok", "rateButton2", "recommend", "youAreDoingGreat", "ratingQuestion",
          "maybeLater", "noThanks", "rateButton", "moreGames", "friendList", "hintsLeft", "showHint",
          "hintsingular", "hintsplural", "greetings", "delivers", "mailFailedTitle", "mailFailedText"}) {
      k.emplace_back(key);
    }
    return k;
  }();
  return keys;
}

std::optional<LanguageTexts> Texts::parseLanguage(std::string_view json, const std::string& source,
                                                  std::string& error) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = source + ": not a JSON object";
    return std::nullopt;
  }
  LanguageTexts out;
  for (const auto& key : textKeys()) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) {
      error = source + ": \"" + key + "\" is missing or not a string";
      return std::nullopt;
    }
    out.strings.emplace(key, it->get<std::string>());
  }
  const auto names = doc.find("setNames");
  // The count must match exactly: 39 or 41 names are refused just like a missing list.
  if (names == doc.end() || !names->is_array() || names->size() != kSetNameCount ||
      !std::all_of(names->begin(), names->end(), [](const auto& n) { return n.is_string(); })) {
    error = source + ": \"setNames\" must be a list of " + std::to_string(kSetNameCount) + " strings";
    return std::nullopt;
  }
  out.setNames = names->get<std::vector<std::string>>();
  // A key nobody reads is almost always a misspelt one that the game would miss.
  for (const auto& [key, value] : doc.items()) {
    // By now the map holds exactly the required keys, so whatever is not in it, apart from the
    // list, is unknown.
    if (key != "setNames" && !out.strings.contains(key)) {
      error = source + ": unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  return out;
}

Texts::Loaded Texts::load(const std::filesystem::path& dir) {
  Texts texts;
  for (const auto code : kLanguageCodes) {
    std::string name(code);
    // Taking unsigned char matters, since tolower is undefined for negative values. "EN" gives
    // "en.json".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto path = dir / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::error_code ec;
      return {std::nullopt,
              path.string() + (std::filesystem::exists(path, ec) ? ": cannot be read" : ": no such file")};
    }
    std::ostringstream body;
    body << in.rdbuf();
    std::string error;
    auto language = parseLanguage(body.str(), path.string(), error);
    if (!language) return {std::nullopt, error};
    // Stored under the code as listed, in upper case, so a lookup for "en" finds nothing.
    texts.languages_.emplace(std::string(code), std::move(*language));
  }
  return {std::move(texts), {}};
}

const LanguageTexts* Texts::language(std::string_view code) const {
  const auto it = languages_.find(code);
  return it == languages_.end() ? nullptr : &it->second;
}

const std::string& Texts::text(std::string_view code, std::string_view key) const {
  // A static string, so the returned reference stays valid after the call when nothing is found.
  static const std::string empty;
  const auto* lang = language(code);
  if (!lang) return empty;
  const auto it = lang->strings.find(key);
  return it == lang->strings.end() ? empty : it->second;
}

// An unknown language gives an empty list, so check the code or the size before indexing.
const std::vector<std::string>& Texts::setNames(std::string_view code) const {
  static const std::vector<std::string> none;
  const auto* lang = language(code);
  return lang ? lang->setNames : none;
}

}  // namespace zembrio::assets
