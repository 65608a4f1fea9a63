#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/texts.h"

namespace zembrio::assets {
namespace {

const std::filesystem::path kRes = ZEMBRIO_RES_DIR;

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

}  // namespace
}  // namespace zembrio::assets
