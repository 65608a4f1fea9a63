// The island ground shared by the main menu's pages and the headquarters picture: one
// coastline model in page coordinates (768 x 511: two rows of 256 tiles overlapping by one
// pixel), so tiles of any corner variants meet without a seam.
#pragma once

#include <cairo.h>

namespace zembrio::assetgen::ui {

inline constexpr double kIslandTile = 256;
inline constexpr double kIslandRowStep = 255;
inline constexpr double kIslandPageWidth = 768;
// The road every page carries towards the headquarters, in page coordinates.
inline constexpr double kRoadTop = 204;
inline constexpr double kRoadBottom = 252;

enum class IslandStyle { Ground, Hover };

// Which coastline each corner of a page takes (1 to 3; the hover world uses 1 and 2).
struct IslandCorners {
  int upLeft = 1;
  int upRight = 1;
  int downLeft = 1;
  int downRight = 1;
};

struct IslandOptions {
  bool bridgeLeft = true;   // the road leaves the page on the left over a bridge
  bool bridgeRight = true;
  // Where the asphalt begins when there is no bridge on the left; a turning circle ends a
  // road that starts at the coast, anything further in joins what the caller draws there.
  double roadStart = 60;
};

// Draws a whole page: shallow water, beach, grass, the road and its bridge stubs.
void paintIslandPage(cairo_t* cr, const IslandCorners& corners, IslandStyle style,
                     const IslandOptions& options = {});
// Appends the page's coastline as a closed path.
void islandOutline(cairo_t* cr, const IslandCorners& corners);
// One column of the long bridge between the headquarters and the first page, or the bridge
// whose far half is a hover lane (the way into the hover world).
void paintCauseway(cairo_t* cr, bool intoHoverWorld);
// One column of the hover-world land after the last page.
void paintWorldsEnd(cairo_t* cr);

}  // namespace zembrio::assetgen::ui
