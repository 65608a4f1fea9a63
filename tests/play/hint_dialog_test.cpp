// The hint dialog as the help button opens it: the video row's two looks on the Google build,
// the dialog of an empty stock on Apple devices, and every label inside its box in every
// language, the Japanese ones lower and in their own face.
#include <gtest/gtest.h>

#include <string>

#include "core/game_screen.h"
#include "player.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

constexpr int kLevel = 14;

services::HintDialog& dialog(Player& p) { return p.ctx().services->hintDialog(); }

bool shown(const engine::Handle<engine::Node>& node) {
  if (!node) return false;
  for (const engine::Node* n = node.get(); n; n = n->parent()) {
    if (!n->isVisible) return false;
  }
  return true;
}

// Where the letters of a label lie: its line at its natural width, placed in its box as aligned.
engine::Bounds inkBounds(Player& p, const engine::Text& text) {
  engine::TextStyle natural = text.style();
  natural.width = 0;
  const auto line = p.ctx().resources().renderText(text.text(), natural);
  const float w = line ? line->width() : 0;
  const engine::Bounds box = text.contentBounds();
  const float left =
      text.style().align == engine::TextStyle::Align::left ? box.xMin : (box.xMin + box.xMax - w) / 2;
  return {left, box.yMin, left + w, box.yMax};
}

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
  return inner.xMin >= outer.xMin - 0.5f && inner.xMax <= outer.xMax + 0.5f &&
         inner.yMin >= outer.yMin - 0.5f && inner.yMax <= outer.yMax + 0.5f;
}

// Opens the dialog with `stock` hints through the help button.
void openWith(Player& p, int stock, int videoHintsToday = 2) {
  p.ctx().data.progress.hintsLeft = stock;
  p.ctx().data.progress.videoHintsLeftToday = videoHintsToday;
  ASSERT_TRUE(p.startLevel(kLevel));
  // The video network has a video cached some seconds after it starts (never on Apple devices).
  for (int t = 0; t < 30000 && !p.ctx().flags.isApple && !p.driver().app().videoNetwork().isReady(); t += 500)
    p.wait(500);
  ASSERT_TRUE(p.driver().tap("helpButton"));
  ASSERT_TRUE(p.ctx().services->hintDialogOpen());
}

TEST(HintDialog, TheVideoRowIsUsableOnlyWithAVideoAndHintsLeftToday) {
  struct Case {
    const char* what;
    int stock, videoHintsToday;
    bool offer, enabled;
  };
  const Case cases[] = {
      {"stock, whatever the quota", 3, 0, false, false},
      {"empty stock, a video and two left today", 0, 2, true, true},
      {"empty stock, none left today", 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player p;
    openWith(p, c.stock, c.videoHintsToday);
    services::HintDialog& d = dialog(p);
    EXPECT_EQ(shown(d.hintUseGroup), !c.offer);
    EXPECT_EQ(shown(d.hintOfferGroup), c.offer);
    if (!c.offer) continue;
    EXPECT_FLOAT_EQ(d.videoHintButton->alpha, c.enabled ? 1.f : 0.5f);
    EXPECT_FLOAT_EQ(d.videoHintButton->desaturation, c.enabled ? 0.f : 1.f);
    EXPECT_FLOAT_EQ(d.videoHintText->alpha, c.enabled ? 1.f : 0.5f);
    EXPECT_FLOAT_EQ(d.videoHintTextShadow->alpha, c.enabled ? 1.f : 0.f);
    EXPECT_FLOAT_EQ(d.watchAdButton->alpha, c.enabled ? 1.f : 0.f);
    // A greyed row takes the tap and shows nothing; a usable one starts the black fade.
    ASSERT_TRUE(p.driver().tap("videoHintButton"));
    EXPECT_EQ(static_cast<bool>(p.ctx().services->rewardedVideo().blackFaderRect()), c.enabled);
  }
}

TEST(HintDialog, AppleWithAnEmptyStockShowsTheCounterAtZeroAndTheCloseButtonOnly) {
  Player p("ipad", engine::Store::Apple);
  openWith(p, 0);
  services::HintDialog& d = dialog(p);
  EXPECT_EQ(d.counterText->text(), "0");
  EXPECT_TRUE(shown(d.counterText));
  EXPECT_TRUE(shown(d.closeButton));
  EXPECT_FALSE(shown(d.hintUseGroup));
  EXPECT_EQ(d.hintOfferGroup->numChildren(), 0) << "no video row on Apple devices";
  EXPECT_FALSE(d.videoHintButton);
  ASSERT_TRUE(p.driver().tap("hintCloseButton"));
  EXPECT_FALSE(p.ctx().services->hintDialogOpen());
}

TEST(HintDialog, EveryLabelFitsItsBoxInEveryLanguageAndJapaneseStandsLower) {
  for (const char* lang : {"en", "fi", "es", "de", "it", "pt", "fr", "ja"}) {
    SCOPED_TRACE(lang);
    const bool japanese = std::string(lang) == "ja";
    for (int stock : {3, 0}) {
      Player p("ipad", engine::Store::Google, lang);
      openWith(p, stock);
      core::GameContext& ctx = p.ctx();
      services::HintDialog& d = dialog(p);
      const engine::Bounds panel = d.hintDialog->contentBounds();
      const float S = ctx.S(1);
      // The counter title: one line, clear of the panel's rim, left of the counter box.
      const engine::Bounds title = inkBounds(p, *d.counterTitleText);
      const float rim = 16 * S;
      EXPECT_TRUE(inside(title, {panel.xMin + rim, panel.yMin + rim, panel.xMax - rim, panel.yMax - rim}))
          << d.counterTitleText->text();
      EXPECT_LE(title.xMax, d.hintCounterBox->contentBounds().xMin + 0.5f) << d.counterTitleText->text();
      EXPECT_LT(d.counterTitleText->height, 1.6f * 60 * S) << "one line";
      EXPECT_FLOAT_EQ(d.counterTitleText->y, d.counterText->y + (japanese ? 10 * S : 0));
      EXPECT_EQ(d.counterTitleText->style().font, japanese ? ctx.gui.font2 : ctx.gui.font);
      if (stock > 0) {
        EXPECT_TRUE(inside(inkBounds(p, *d.useHintText), d.useHintButton->contentBounds()))
            << d.useHintText->text();
        EXPECT_EQ(d.useHintText->style().font, japanese ? ctx.gui.font2 : ctx.gui.font);
      } else {
        const engine::Bounds row = d.videoHintButton->contentBounds();
        const engine::Bounds label = inkBounds(p, *d.videoHintText);
        EXPECT_TRUE(inside(label, row)) << d.videoHintText->text();
        EXPECT_LE(label.xMax, d.watchAdButton->contentBounds().xMin + 0.5f) << "clear of the video icon";
        EXPECT_FLOAT_EQ(d.videoHintText->y, d.videoHintButton->y - 8 * S + (japanese ? 4 * S : 0));
      }
    }
  }
}

}  // namespace
}  // namespace zembrio::testing
