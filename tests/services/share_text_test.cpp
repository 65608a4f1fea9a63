// What a shared result says: the mail's HTML body, whose texts can never break out of their
// place in the markup, the share sheet's message, and the postcard's colour.
#include <gtest/gtest.h>

#include <string>

#include "services/result_share.h"

namespace zembrio::services {
namespace {

// Compares the texts and choices of a shared result with tables of inputs and exact expected
// outputs, without starting a game. The mail cases feed markup, quotes and ampersands through both
// the text and the link, since each is placed into HTML. The later tests cover the language and
// hashtag rules, then the postcard's key and size with their fallback and boundary.
TEST(ShareText, HostileTextsStayTextInTheMailBody) {
  struct Case {
    std::string delivers, url, body;
  };
  const Case cases[] = {
      {"delivers!", "https://example.com/dl", "<b>Zembrio</b> delivers!<br><br>https://example.com/dl"},
      {"<script>alert(1)</script>", "https://x.test/?a=1&b=2",
       "<b>Zembrio</b> &lt;script&gt;alert(1)&lt;/script&gt;<br><br>https://x.test/?a=1&amp;b=2"},
      {"</b><img src=x onerror=\"steal()\">", "\"><a href='evil'>",
       "<b>Zembrio</b> &lt;/b&gt;&lt;img src=x onerror=&quot;steal()&quot;&gt;<br><br>"
       "&quot;&gt;&lt;a href=&#39;evil&#39;&gt;"},
      {"Tom & Jerry's \"van\"", "", "<b>Zembrio</b> Tom &amp; Jerry&#39;s &quot;van&quot;<br><br>"},
      {"&amp; already", "u", "<b>Zembrio</b> &amp;amp; already<br><br>u"},
      {"", "", "<b>Zembrio</b> <br><br>"},
      {"で荷物をお届け！", "https://例え.jp", "<b>Zembrio</b> で荷物をお届け！<br><br>https://例え.jp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delivers);
    const std::string body = shareMailBody("EN", c.delivers, c.url);
    EXPECT_EQ(body, c.body);
    // Only our own tags: exactly one <b>, one </b>, two <br>.
    int opens = 0;
    // An escaped text holds no "<", so the four that remain are those of the fixed tags; a fifth
    // would mean that markup from an input got through.
    for (char ch : body) opens += ch == '<';
    EXPECT_EQ(opens, 4);
    EXPECT_EQ(body.find("#zembrio"), std::string::npos);
  }
}

TEST(ShareText, SpanishOpensWithTheInvertedMarkAndOnlyTwitterCarriesTheHashtag) {
  // The inverted mark stands before the bold tag, and the caller's text brings its own closing
  // mark. French gets no opening mark.
  EXPECT_EQ(shareMailBody("ES", "reparte diversión!", "u"), "¡<b>Zembrio</b> reparte diversión!<br><br>u");
  EXPECT_EQ(shareMailBody("FR", "livre!", "u"), "<b>Zembrio</b> livre!<br><br>u");
  struct Case {
    const char* language;
    bool twitter;
    const char* message;
  };
  const Case cases[] = {
      {"EN", false, "Zembrio delivers!\n"},         {"EN", true, "Zembrio delivers! #zembrio\n"},
      {"ES", false, "¡Zembrio delivers!\n"},        {"ES", true, "¡Zembrio delivers! #zembrio\n"},
      {"JA", true, "Zembrio delivers! #zembrio\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shareSheetMessage(c.language, "delivers!", c.twitter), c.message) << c.language << c.twitter;
  }
}

TEST(ShareText, ThePostcardFollowsTheTrucksColourAndIsRedOtherwise) {
  // Names are matched exactly, case included, so "Blue" falls back to red just as an empty or
  // unknown colour does.
  const std::pair<const char*, const char*> cases[] = {
      {"blue", "postCardBlue"},   {"yellow", "postCardYellow"}, {"green", "postCardGreen"},
      {"white", "postCardWhite"}, {"pink", "postCardPink"},     {"red", "postCardRed"},
      {"", "postCardRed"},        {"purple", "postCardRed"},    {"Blue", "postCardRed"},
  };
  for (const auto& [colour, key] : cases) EXPECT_EQ(postcardImageKey(colour), key) << colour;
}

TEST(ShareText, TheLargerCardIsForCanvasesWiderThan512) {
  // The boundary belongs to the smaller card: 512 still gives 256, and 513 gives 512. Wider
  // canvases stay at 512, as 1080 shows.
  const std::pair<float, float> cases[] = {{320, 256}, {512, 256}, {513, 512}, {640, 512}, {1080, 512}};
  for (const auto& [width, size] : cases) EXPECT_EQ(postcardImageSize(width), size) << width;
}

}  // namespace
}  // namespace zembrio::services
