// The layout metrics of the game: every position is a design unit of a 768-wide layout times
// `scaler`; the board and its sprites have their own sizes per asset class. Computed once at
// start-up from the canvas; only `gridLeftMargin` is set later, by the level loaders.
#pragma once

#include <string>
#include <string_view>

#include "assets/manifest.h"

namespace zembrio::core {

struct FontSizes {
  float citySignFontSize = 18;
  float bigCitySignFontSize = 34;
  float biggestCitySignFontSize = 44;
  float menuTitleFontSize = 58;
  float showHintFontSize = 32;
  float citySignYOffset = 0;
};

struct Metrics {
  float screenW = 768, screenH = 1024;
  float scaler = 1, yScaler = 1;
  bool noScaling = false;
  assets::AssetClass assetClass = assets::AssetClass::Regular;
  bool useIphoneGraphics = false;
  bool useFullHdGraphics = false;
  float carScale = 1;
  float tilesize = 68, tilewidth = 68, tileheight = 96;
  float scaledtilesize = 68, scaledtilewidth = 68, halfscaledtilesize = 34;
  float grassfieldwidth = 768, grassfieldheight = 800;
  float grassfieldmargin = 10;
  float gridTopMargin = 0;
  float originalGridTopMargin = 0;
  float gridLeftMargin = 0;
  float bannerAdMargin = 0;
  bool bannerAdsFit = false;
  float drawingSensitivity1 = 0, drawingSensitivity2 = 0;
  FontSizes fonts;
  // Fonts: the Latin display face, and the Japanese one when the language is JA (else empty).
  std::string font;
  std::string font2;
  float lineEnabledAlpha = 0.8f;
  float lineDisabledAlpha = 0.6f;

  // A design length in content units.
  float s(float designUnits) const { return designUnits * scaler; }
  // The font of localised texts.
  const std::string& textFont() const { return font2.empty() ? font : font2; }
};

// Width cases of the layout; `isApple` and `editorMode` change the grid's top margin.
Metrics computeMetrics(float contentWidth, float contentHeight, bool isApple, bool editorMode);
FontSizes fontSizesFor(std::string_view language);
// The banner rule: off Apple devices the grid keeps the top margin of its width case.
void applyBannerAdMargin(Metrics& metrics, bool isApple);

}  // namespace zembrio::core
