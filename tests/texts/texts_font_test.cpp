#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "assets/texts.h"

namespace zembrio::assets {
namespace {

const std::filesystem::path kRes = ZEMBRIO_RES_DIR;

// The letters of the 40 sets, as level names show them.
constexpr std::string_view kSetLetters[] = {"A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",
                                            "K",  "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",
                                            "U",  "V",  "W",  "X",  "Y",  "Z",  "XY", "XZ", "FA", "FB",
                                            "FC", "FD", "FE", "FF", "FG", "FH", "FI", "FJ", "FK", "FL"};

// Decodes UTF-8; a malformed sequence becomes U+FFFD, which no font of ours provides,
// so a broken text file fails the coverage test instead of passing silently.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      ok = ok && (cc >> 6) == 2;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

class FontCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    latin_ = TTF_OpenFont((kRes / "fonts" / "gui_font.otf").c_str(), 24);
    japanese_ = TTF_OpenFont((kRes / "fonts" / "gui_font2.otf").c_str(), 24);
    ASSERT_TRUE(latin_ && japanese_) << TTF_GetError();
  }
  void TearDown() override {
    if (latin_) TTF_CloseFont(latin_);
    if (japanese_) TTF_CloseFont(japanese_);
    TTF_Quit();
  }
  TTF_Font* latin_ = nullptr;
  TTF_Font* japanese_ = nullptr;
};

TEST_F(FontCoverage, EveryGlyphOfEveryTextIsInItsLanguagesFont) {
  const auto loaded = Texts::load(kRes / "texts");
  ASSERT_TRUE(loaded.texts) << loaded.error;
  for (const auto code : kLanguageCodes) {
    TTF_Font* font = code == "JA" ? japanese_ : latin_;
    const auto* lang = loaded.texts->language(code);
    ASSERT_NE(lang, nullptr);
    auto check = [&](const std::string& key, const std::string& text) {
      for (const char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') continue;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << code << " " << key << ": U+" << std::hex
                                                     << static_cast<unsigned>(cp) << " in \"" << text << "\"";
      }
    };
    for (const auto& [key, text] : lang->strings) check(key, text);
    for (const auto& name : lang->setNames) check("setNames", name);
  }
}

// Numbers and the fixed suffixes are drawn with the Latin font in every language.
TEST_F(FontCoverage, LatinFontDrawsNumbersAndFixedSuffixes) {
  for (const char32_t cp : decodeUtf8("0123456789 +$x/-.:")) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(latin_, cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
  }
}

// Labels are drawn into boxes of fixed width; a translation that runs past its box is
// cut off or spills over the art. Sizes and boxes are design units of the 768-wide
// layout, so the check holds at every scale.
TEST_F(FontCoverage, EveryLabelFitsItsBox) {
  struct Sizes {
    int citySign, menuTitle, showHint, bigCitySign, banner;
  };
  const std::map<std::string_view, Sizes> sizes = {
      {"EN", {18, 58, 32, 34, 44}}, {"FI", {20, 52, 32, 36, 48}}, {"ES", {15, 48, 28, 30, 36}},
      {"DE", {20, 52, 32, 36, 48}}, {"IT", {20, 40, 32, 36, 48}}, {"PT", {15, 48, 28, 30, 40}},
      {"FR", {16, 44, 28, 34, 44}}, {"JA", {28, 68, 26, 40, 48}},
  };
  const auto loaded = Texts::load(kRes / "texts");
  ASSERT_TRUE(loaded.texts) << loaded.error;
  for (const auto code : kLanguageCodes) {
    TTF_Font* face = code == "JA" ? japanese_ : latin_;
    const Sizes& size = sizes.at(code);
    auto fits = [&](const std::string& what, const std::string& text, int points, int box) {
      ASSERT_EQ(TTF_SetFontSize(face, points), 0) << TTF_GetError();
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(face, line.c_str(), &w, &h), 0) << TTF_GetError();
        EXPECT_LE(w, box) << code << " " << what << ": \"" << line << "\" at " << points << " is " << w;
      }
    };
    const auto& t = *loaded.texts;
    // The name must stay inside the painted rim of its 144-wide sign board, not just its 216 box.
    for (const auto& city : t.setNames(code)) fits("city sign", city, size.citySign, 124);
    // The set view's title: the name starts 206 left of the middle and the count "10 / 10 " ends
    // 190 right of it, in the same line; the two must not run into each other.
    {
      ASSERT_EQ(TTF_SetFontSize(face, size.bigCitySign), 0) << TTF_GetError();
      int count = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(face, "10 / 10 ", &count, &h), 0) << TTF_GetError();
      for (const auto& city : t.setNames(code)) {
        fits("set view title", city, size.bigCitySign, 396 - 12 - count);
      }
    }
    // The level title banner: "city   letters-10" in a 500-wide box; a longer title would wrap onto
    // a second line over the board.
    {
      const auto& cities = t.setNames(code);
      for (std::size_t s = 0; s < cities.size(); ++s) {
        fits("banner", cities[s] + "   " + std::string(kSetLetters[s]) + "-10", size.banner, 492);
      }
    }
    for (std::size_t i = 1; i <= kChapterCount; ++i) {
      fits("island title", " " + t.text(code, "chapterName" + std::to_string(i)) + " ", size.menuTitle, 768);
    }
    fits("showHint", t.text(code, "showHint"), size.showHint, 160);
    fits("parCountUnlock", t.text(code, "parCountUnlock"), size.showHint, 512);
    // The message is centred on the dialog's header band, which holds two lines.
    const std::string unlock = t.text(code, "parCountUnlock");
    EXPECT_LE(std::count(unlock.begin(), unlock.end(), '\n'), 1)
        << code << " parCountUnlock: \"" << unlock << "\"";
    fits("hintsLeft", t.text(code, "hintsLeft"), 60, 512);
    fits("ok", t.text(code, "ok"), 20, 160);
    fits("video hint row", " 1 " + t.text(code, "hintsingular") + " ", 32, 400);
    fits("rateButton", t.text(code, "rateButton"), 32, 512);
    fits("moreGames", t.text(code, "moreGames"), 32, 512);
    fits("friendList", t.text(code, "friendList"), 18, 550);
  }
  TTF_SetFontSize(latin_, 24);
  TTF_SetFontSize(japanese_, 24);
}

}  // namespace
}  // namespace zembrio::assets
