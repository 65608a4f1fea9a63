// Shared look of the board: the colours of the two worlds and the geometry every board painter
// agrees on (a cell is 68 design units; a tile frame is 68 x 96 with the top face in its upper
// 68 x 68 and the island's front edge below it).
#pragma once

#include <string>

#include "draw.h"

namespace zembrio::assetgen::board {

inline constexpr double kCell = 68;
inline constexpr double kFrameH = 96;       // tile frame height in design units
inline constexpr double kFront = kFrameH - kCell;  // the island's front edge below the face
inline constexpr double kCornerRadius = 34;  // island corners, grass and road bends alike
inline constexpr double kRoadHalf = 19;      // half the road's width
inline constexpr double kKerb = 3;
inline constexpr double kRiverInset = 18;    // a river leaves this much bank on a closed side

struct Theme {
  Color grass, grassLight, grassDark;
  Color soil, soilDark, soilLine;
  Color asphalt, asphaltDark, kerb, marking, markingCentre;
  Color water, waterDeep, waterLight, bank, bankDark;
  Color foam;
  bool futu = false;
};

const Theme& regularTheme();
const Theme& futuTheme();

// The ground under a bridge in the face's coordinates (face at 0..68, front edge below): grass,
// the river it spans (running up and down under a horizontal road, else left and right) and the
// island's front edge, and the road on both banks up to the span [spanFrom, spanTo]. Drawn by
// the tile painter, so bridges and tiles always match.
void drawBridgeGround(cairo_t* cr, const Theme& t, bool horizontalRoad, double spanFrom, double spanTo);

// The outline every board object wears, and a helper that fills the current path with it.
inline constexpr Color kInk = Color::hex(0x2B2A33);
void outlined(cairo_t* cr, const Color& fill, double width = 1.6);

// A colour of the vehicles, crates and houses, or of the bridges and buttons.
Color vehicleColor(const std::string& name);
Color bridgeColor(const std::string& name);

}  // namespace zembrio::assetgen::board
