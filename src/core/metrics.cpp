/*
 * Picks the board's sizes and top margin from the rounded canvas width, then derives the scaled
 * tile sizes and drawing distances from them. The width cases are exact matches, with a scaled
 * layout for other widths. The font table is a separate lookup that computeMetrics does not call,
 * so its result keeps the default fonts.
 */
#include "core/metrics.h"

#include <cmath>

namespace zembrio::core {

Metrics computeMetrics(float W, float H, bool isApple, bool editorMode) {
  Metrics m;
  m.screenW = W;
  m.screenH = H;
  m.scaler = W / 768.0f;
  m.yScaler = H / 1024.0f;
  auto regularTiles = [&] {
    m.tilesize = m.tilewidth = 68;
    m.tileheight = 96;
  };
  const int w = static_cast<int>(std::lround(W));
  if (w == 640 || w == 720) {
    m.noScaling = true;
    m.assetClass = assets::AssetClass::Phone;
    m.useIphoneGraphics = true;
    m.carScale = 1;
    m.tilesize = m.tilewidth = 56;
    m.tileheight = 57;
    m.grassfieldwidth = 640;
    m.grassfieldheight = 663;
    m.grassfieldmargin = 12;
    if (isApple) {
      // Apple keeps a half unit that the other branches floor away: H = 1136 gives 236.5 here and
      // 236 at width 640 elsewhere.
      m.gridTopMargin = (H - 663) / 2;
    } else if (w == 640) {
      m.gridTopMargin = std::floor((H - 663) / 2);
    } else {
      m.gridTopMargin = std::floor((H - 663) / 2 - 30 * m.scaler);
    }
  } else if (w == 750) {
    // This replaces 750 / 768, so s() returns design lengths unchanged at this width.
    m.scaler = 1;
    regularTiles();
    m.grassfieldwidth = m.grassfieldheight = 748;
    m.grassfieldmargin = 1;
    m.gridTopMargin = std::floor((H - 748) / 2) - 40;
  } else if (w == 800) {
    m.noScaling = true;
    regularTiles();
    m.grassfieldwidth = m.grassfieldheight = 768;
    m.grassfieldmargin = 10;
    m.gridTopMargin = std::floor((H - 768 * m.scaler) / 2 - 30 * m.scaler);
  } else if (w == 1080 || w == 1200) {
    m.noScaling = true;
    m.assetClass = assets::AssetClass::FullHd;
    m.useFullHdGraphics = true;
    m.tilesize = m.tilewidth = 94;
    m.tileheight = 132;
    m.grassfieldwidth = m.grassfieldheight = 1034;
    m.grassfieldmargin = 0;
    const int h = static_cast<int>(std::lround(H));
    if (h == 1406) {
      m.gridTopMargin = std::floor(50 * m.scaler);
    } else if (isApple) {
      m.gridTopMargin = std::floor(200 * m.scaler);
    } else {
      m.gridTopMargin = std::floor(260 * m.scaler);
    }
  } else if (w == 540) {
    m.carScale = m.scaler;
    regularTiles();
    m.grassfieldwidth = 768 * m.scaler;
    m.grassfieldheight = 800;
    m.grassfieldmargin = 10 * m.scaler;
    m.gridTopMargin = std::floor((H - 800 * m.scaler) / 2 - 30 * m.scaler);
  } else {
    m.carScale = m.scaler;
    regularTiles();
    m.grassfieldwidth = 768 * m.scaler;
    m.grassfieldheight = 800;
    m.grassfieldmargin = std::floor(10 * m.scaler);
    // At 768 x 1024 the margin is 112 - 20 = 92, or 112 - 4 = 108 in the editor.
    m.gridTopMargin = std::floor((H - 800 * m.scaler) / 2 - (editorMode ? 4 : 20) * m.scaler);
  }
  // This copy must be taken before applyBannerAdMargin runs, since that function restores the
  // margin from it.
  m.originalGridTopMargin = m.gridTopMargin;
  if (w == 800 || m.noScaling) {
    m.scaledtilesize = m.tilesize;
    m.scaledtilewidth = m.tilewidth;
  } else {
    // At width 540 the scaler is 0.703125, so a 68-unit tile becomes 47.8125; the noScaling widths
    // keep their tile size as it is.
    m.scaledtilesize = m.tilesize * m.scaler;
    m.scaledtilewidth = m.tilewidth * m.scaler;
  }
  m.halfscaledtilesize = m.scaledtilesize * 0.5f;
  m.drawingSensitivity1 = m.scaledtilesize * 0.4f;
  m.drawingSensitivity2 = m.scaledtilesize * 0.35f;
  // The limit is a height-to-width ratio: 1024 / 768 = 1.33 fails and 1136 / 640 = 1.775 passes.
  m.bannerAdsFit = H / W >= 1.37f;
  m.bannerAdMargin = 0;
  applyBannerAdMargin(m, isApple);
  return m;
}

void applyBannerAdMargin(Metrics& m, bool isApple) {
  if (isApple) return;
  m.bannerAdMargin = 0;
  m.gridTopMargin = m.originalGridTopMargin;
}

FontSizes fontSizesFor(std::string_view language) {
  // Values follow the field order of FontSizes, so reordering that struct would silently change
  // these rows.
  if (language == "FI" || language == "DE") return {20, 36, 48, 52, 32, 0};
  if (language == "ES") return {15, 30, 36, 48, 28, 0};
  if (language == "IT") return {20, 36, 48, 40, 32, 0};
  if (language == "PT") return {15, 30, 40, 48, 28, 0};
  if (language == "FR") return {16, 34, 44, 44, 28, 0};
  if (language == "JA") return {28, 40, 48, 68, 26, 2};
  return {18, 34, 44, 58, 32, 0};
}

}  // namespace zembrio::core
