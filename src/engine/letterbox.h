// Letterbox mapping between window pixels and content units: the canvas is scaled
// uniformly until it fits the window and centred; the rest are bars. Pure functions.
#pragma once

namespace zembrio::engine {

struct Letterbox {
  double scale = 1;
  double offsetX = 0, offsetY = 0;  // window pixels of the canvas's top-left corner
};

Letterbox computeLetterbox(double windowWidth, double windowHeight, double contentWidth,
                           double contentHeight);

struct ContentPoint {
  double x = 0, y = 0;
};

ContentPoint windowToContent(const Letterbox& box, double windowX, double windowY);
ContentPoint contentToWindow(const Letterbox& box, double contentX, double contentY);

}  // namespace zembrio::engine
