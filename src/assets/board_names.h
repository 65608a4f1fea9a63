// The frame-sequence names the board code builds from its fields (material + shape + mode,
// colour + direction, ...), listed in one place so the tests can hold the manifest to them.
#pragma once

#include <string>
#include <vector>

namespace zembrio::assets {

extern const std::vector<std::string> kRoadShapes;    // the 15 road shapes
extern const std::vector<std::string> kWaterLooks;    // the 16 plain water looks ("water", "watercross", ...)
extern const std::vector<std::string> kWaterLooks2;   // the 24 looks of the second set
extern const std::vector<std::string> kCrateColors;   // red, yellow, blue, green
extern const std::vector<std::string> kBridgeColors;  // violet, pink, orange, cream
extern const std::vector<std::string> kDirections;    // up, down, left, right

// Every tile-table name: ground looks, shadow pieces, bridges, buttons and houses.
std::vector<std::string> tileTableNames();
// Every route-arrow name of one colour ("red" ... "white", "pink").
std::vector<std::string> arrowNames(const std::string& color);
// Body names of every vehicle kind ("redup", "whiteleft", "pinkdown").
std::vector<std::string> vehicleNames();
// direction + "cargo" + 0..3.
std::vector<std::string> vehicleShadowNames();
// Crates on vehicles, on the ground, and the two coins.
std::vector<std::string> cargoNames();

}  // namespace zembrio::assets
