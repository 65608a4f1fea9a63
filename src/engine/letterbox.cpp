/*
 * Scales by the smaller of the width and height ratios, so that the whole canvas fits, and uses
 * that scale with the offsets to convert points both ways.
 */
#include "engine/letterbox.h"

#include <algorithm>

namespace zembrio::engine {

Letterbox computeLetterbox(double windowWidth, double windowHeight, double contentWidth,
                           double contentHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || contentWidth <= 0 || contentHeight <= 0) return {};
  const double scale = std::min(windowWidth / contentWidth, windowHeight / contentHeight);
  // A 1920 by 1080 window with 960 by 1080 content gives scale 1 and offsets 480 and 0.
  return {scale, (windowWidth - contentWidth * scale) / 2, (windowHeight - contentHeight * scale) / 2};
}

ContentPoint windowToContent(const Letterbox& box, double windowX, double windowY) {
  if (box.scale <= 0) return {};
  return {(windowX - box.offsetX) / box.scale, (windowY - box.offsetY) / box.scale};
}

ContentPoint contentToWindow(const Letterbox& box, double contentX, double contentY) {
  return {contentX * box.scale + box.offsetX, contentY * box.scale + box.offsetY};
}

}  // namespace zembrio::engine
