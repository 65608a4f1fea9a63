/*
 * Checks that the shipped language files are complete, distinct and exact in wording, and that the
 * parser refuses broken ones. shipped() loads the folder once for the tests that only look texts
 * up. An unknown language or key gives empty text instead of an error, so the completeness tests
 * look for empty strings. The validation tests build their files from validLanguage(), so they do
 * not depend on the shipped wording.
 */
#include "assets/texts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace zembrio::assets {
namespace {

const std::filesystem::path kTextsDir = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets" / "texts";

// A failed load is reported on every call, so in each test that needs the texts. The empty Texts
// returned in that case gives the lookups something to work on, and the tests go on to fail in
// their comparisons.
const Texts& shipped() {
  static const Texts::Loaded loaded = Texts::load(kTextsDir);
  if (!loaded.texts) ADD_FAILURE() << loaded.error;
  static const Texts empty{};
  return loaded.texts ? *loaded.texts : empty;
}

TEST(ShippedTexts, EveryLanguageHasEveryKey) {
  const auto loaded = Texts::load(kTextsDir);
  ASSERT_TRUE(loaded.texts) << loaded.error;
  for (const auto code : kLanguageCodes) {
    for (const auto& key : textKeys()) {
      EXPECT_FALSE(loaded.texts->text(code, key).empty()) << code << " " << key;
    }
  }
}

TEST(ShippedTexts, FortyDistinctCityNamesPerLanguage) {
  for (const auto code : kLanguageCodes) {
    const auto& names = shipped().setNames(code);
    ASSERT_EQ(names.size(), kSetNameCount) << code;
    // A set drops repeats, so two cities with the same name leave one entry too few.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), kSetNameCount) << code;
    for (const auto& name : names) EXPECT_FALSE(name.empty()) << code;
  }
}

TEST(ShippedTexts, ChapterNamesAreTenAndDistinct) {
  for (const auto code : kLanguageCodes) {
    std::set<std::string> titles;
    for (std::size_t i = 1; i <= kChapterCount; ++i) {
      titles.insert(shipped().text(code, "chapterName" + std::to_string(i)));
    }
    EXPECT_EQ(titles.size(), kChapterCount) << code;
    // With nine good titles and one missing, the set still has ten entries, because the missing
    // one goes in as an empty string. Only this check finds that.
    EXPECT_FALSE(titles.contains("")) << code;
  }
}

TEST(ShippedTexts, FixedWordingIsExact) {
  struct Case {
    const char* key;
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {"rateButton", "EN", "Rate Zembrio"},
      {"rateButton", "ES", "Valorar Zembrio"},
      {"rateButton", "FR", "Noter Zembrio"},
      {"rateButton", "DE", "Zembrio Bewerten"},
      {"rateButton", "IT", "Vota Zembrio"},
      {"rateButton", "PT", "Classificar Zembrio"},
      {"rateButton", "FI", "Arvostele Zembrio"},
      {"rateButton", "JA", "Zembrio を評価する"},
      {"moreGames", "EN", "More games"},
      {"moreGames", "ES", "Más juegos"},
      {"moreGames", "FR", "Plus de jeux"},
      {"moreGames", "DE", "Mehr Spiele"},
      {"moreGames", "IT", "Altri giochi"},
      {"moreGames", "PT", "Mais jogos"},
      {"moreGames", "FI", "Muita pelejä"},
      {"moreGames", "JA", "その他のゲーム"},
      {"mailFailedTitle", "EN", "Sharing Failed"},
      {"mailFailedTitle", "ES", "Error al compartir"},
      {"mailFailedTitle", "FR", "Partage échoué"},
      {"mailFailedTitle", "DE", "Teilen fehlgeschlagen"},
      {"mailFailedTitle", "IT", "Condivisione non riuscita"},
      {"mailFailedTitle", "PT", "Partilha falhada"},
  };
  // Compares bytes, so a changed capital or accent fails too.
  for (const auto& c : cases) EXPECT_EQ(shipped().text(c.code, c.key), c.text) << c.code << " " << c.key;
}

// The credits centre the thanks list line by line: 44 names, 11 lines of 2 to 9 names,
// each name followed by ", ", and three dots after the last one.
TEST(ShippedTexts, ThanksListIsOneWellFormedTextForAllLanguages) {
  const std::string& list = shipped().text("EN", "friendList");
  for (const auto code : kLanguageCodes) EXPECT_EQ(shipped().text(code, "friendList"), list) << code;
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list.substr(list.size() - 5), ", ...");

  // Takes off the three dots but keeps the separator before them, so the last line ends like the
  // others: "A B, C D, ..." becomes "A B, C D, ".
  std::istringstream lines(list.substr(0, list.size() - 3));
  std::string line;
  int lineCount = 0, nameCount = 0;
  while (std::getline(lines, line)) {
    ++lineCount;
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.substr(line.size() - 2), ", ") << "line " << lineCount << " must end in a separator";
    int names = 0;
    for (std::size_t start = 0; start < line.size();) {
      const auto end = line.find(", ", start);
      const std::string name = line.substr(start, end - start);
      const auto blank = name.find(' ');
      // Holds when there is exactly one blank and it is neither first nor last. "A B" has it at 1,
      // and 2 is still inside the 3 characters; "A " fails because 2 is its length. The order
      // matters: blank must be known to be a position before it is used in sums.
      EXPECT_TRUE(blank != std::string::npos && blank > 0 && blank + 1 < name.size() &&
                  name.find(' ', blank + 1) == std::string::npos)
          << "\"" << name << "\" is not a given name and a family name";
      ++names;
      start = end + 2;
    }
    EXPECT_GE(names, 2) << "line " << lineCount;
    EXPECT_LE(names, 9) << "line " << lineCount;
    nameCount += names;
  }
  EXPECT_EQ(lineCount, 11);
  EXPECT_EQ(nameCount, 44);
}

TEST(ShippedTexts, SpanishTaglineClosesTheOpeningExclamation) {
  // Sharing puts "¡" before "Zembrio " + the tagline in Spanish only.
  const auto& tagline = shipped().text("ES", "delivers");
  // "¡" is two bytes in UTF-8 and neither is the byte of '!', so this search finds only a closing
  // mark.
  EXPECT_NE(tagline.find('!'), std::string::npos);
  EXPECT_EQ(tagline.find("¡"), std::string::npos);
}

TEST(TextLookup, UnknownLanguageOrKeyGivesEmptyText) {
  EXPECT_EQ(shipped().text("SV", "ok"), "");
  EXPECT_EQ(shipped().text("EN", "noSuchKey"), "");
  EXPECT_TRUE(shipped().setNames("SV").empty());
}

// A plain file the parser accepts. All its cities share one name, so the parser must not ask for
// distinct names; that is checked on the shipped files.
nlohmann::json validLanguage() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& key : textKeys()) doc[key] = "x";
  doc["setNames"] = std::vector<std::string>(kSetNameCount, "Town");
  return doc;
}

TEST(TextValidation, RejectsBrokenLanguageFilesNamingTheFault) {
  struct Case {
    const char* what;
    std::string json;
    const char* expected;
  };
  auto without = [](const char* key) {
    auto d = validLanguage();
    d.erase(key);
    return d.dump();
  };
  auto with = [](const char* key, nlohmann::json value) {
    auto d = validLanguage();
    // Replaces a key that exists and adds one that does not, so this helper makes both wrong
    // values and unknown keys.
    d[key] = std::move(value);
    return d.dump();
  };
  const Case cases[] = {
      {"not json", "{\"ok\": ", "not a JSON object"},
      {"an array", "[]", "not a JSON object"},
      {"missing key", without("showHint"), "\"showHint\""},
      {"missing chapter", without("chapterName10"), "\"chapterName10\""},
      {"number instead of text", with("ok", 1), "\"ok\""},
      {"39 cities", with("setNames", std::vector<std::string>(39, "Town")), "\"setNames\""},
      {"41 cities", with("setNames", std::vector<std::string>(41, "Town")), "\"setNames\""},
      {"city not a string", with("setNames", std::vector<int>(40, 3)), "\"setNames\""},
      {"misspelt key", with("hintSingular", "x"), "unknown key \"hintSingular\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Texts::parseLanguage(c.json, "xx.json", error)) << c.what;
    EXPECT_NE(error.find("xx.json"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  // The unchanged document must pass; otherwise the cases above might be refused for something
  // they all share.
  EXPECT_TRUE(Texts::parseLanguage(validLanguage().dump(), "xx.json", error)) << error;
}

TEST(TextValidation, LoadNamesTheMissingLanguageFile) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zembrio_texts_missing_" + std::to_string(::getpid()));
  // A ja.json left over under the same process id would make the first load succeed.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const auto code : {"en", "fi", "es", "de", "it", "pt", "fr"}) {
    std::ofstream(dir / (std::string(code) + ".json")) << validLanguage().dump();
  }
  auto loaded = Texts::load(dir);
  // Seven valid files are not enough: one missing language means no texts at all. Adding the
  // eighth below must be all it takes.
  EXPECT_FALSE(loaded.texts);
  EXPECT_NE(loaded.error.find("ja.json"), std::string::npos) << loaded.error;

  std::ofstream(dir / "ja.json") << validLanguage().dump();
  loaded = Texts::load(dir);
  EXPECT_TRUE(loaded.texts) << loaded.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zembrio::assets
