/*
 * Spells out, by joining words, the frame-sequence names of the board's pictures. The vectors hold
 * the word lists; the functions loop over them and return a fresh vector on each call. The vectors
 * are filled at program start, so a static initialiser in another file cannot count on them yet.
 * One text may come from several functions: "redup" is in arrowNames("red"), vehicleNames() and
 * cargoNames(), so those lists cannot share a table whose names must be unique.
 */
#include "assets/board_names.h"

namespace zembrio::assets {

const std::vector<std::string> kRoadShapes = {"horizontal", "vertical",    "cross",       "corner1",   "corner2",
                                              "corner3",    "corner4",     "tripleup",    "tripledown", "tripleleft",
                                              "tripleright", "up",         "down",        "left",      "right"};
const std::vector<std::string> kWaterLooks = {
    "water",        "watercross",   "watervertical", "waterhorizontal", "watercorner1",  "watercorner2",
    "watercorner3", "watercorner4", "waterright",    "waterleft",       "waterdown",     "waterup",
    "watertripleup", "watertripledown", "watertripleleft", "watertripleright"};
// The first four differ from names built in tileTableNames() only by the case of the last letter:
// "watercorner1B" here, "watercorner1b" there. A lookup that ignored case would mix them up.
const std::vector<std::string> kWaterLooks2 = {
    "watercorner1B",           "watercorner2B",          "watercorner3B",          "watercorner4B",
    "waterfattripleup",        "waterfattripledown",     "waterfattripleleft",     "waterfattripleright",
    "watersmallcorner1",       "watersmallcorner2",      "watersmallcorner3",      "watersmallcorner4",
    "waterfatright",           "waterfatleft",           "waterfatup",             "waterfatdown",
    "waterhorizontaldownright", "waterhorizontaldownleft", "waterhorizontalupright", "waterhorizontalupleft",
    "waterverticalupright",    "waterverticaldownright", "waterverticalupleft",    "waterverticaldownleft"};
const std::vector<std::string> kCrateColors = {"red", "yellow", "blue", "green"};
const std::vector<std::string> kBridgeColors = {"violet", "pink", "orange", "cream"};
const std::vector<std::string> kDirections = {"up", "down", "left", "right"};

// Puts fixed names first, then builds each family in loops. The total is 134: 6 fixed, 16 corner,
// 15 road, 40 water, 25 further shadow, 16 bridge, 8 button and 8 crate names.
std::vector<std::string> tileTableNames() {
  std::vector<std::string> n = {"grass", "grass2", "road", "roadhorizontalbridge", "roadverticalbridge", "buttonbase"};
  for (int i = 1; i <= 4; ++i) {
    std::string corner = "corner" + std::to_string(i);
    n.push_back("grass" + corner);
    n.push_back("road" + corner + "b");  // a bend on the island's corner
    n.push_back("water" + corner + "b");
    n.push_back("shadow" + corner);
  }
  for (const std::string& s : kRoadShapes) n.push_back("road" + s);
  n.insert(n.end(), kWaterLooks.begin(), kWaterLooks.end());
  n.insert(n.end(), kWaterLooks2.begin(), kWaterLooks2.end());
  n.push_back("shadowhorizontal");
  for (const char* kind : {"sideshadow", "sideshadowshort", "sideshadowmedium", "sideshadowlong"}) {
    for (const char* look : {"left", "right", "corner1", "corner2", "corner3", "corner4"}) {
      // Both parts are character pointers, which cannot be added, so one becomes a std::string
      // first.
      n.push_back(std::string(kind) + look);
    }
  }
  for (const char* d : {"horizontal", "vertical"}) {
    for (const char* st : {"open", "closed"}) {
      for (const std::string& c : kBridgeColors) n.push_back(std::string("roadbridge") + d + st + c);
    }
  }
  for (const char* st : {"up", "down"}) {
    for (const std::string& c : kBridgeColors) n.push_back(std::string("button") + st + c);
  }
  for (const std::string& c : kCrateColors) {
    n.push_back(c);
    n.push_back(c + "on");
  }
  return n;
}

// Gives 14 names: 6 shapes, plus 2 for each of the 4 directions, such as "redup" and "redstartup".
// The colour is not checked; whatever text is passed goes in front.
std::vector<std::string> arrowNames(const std::string& color) {
  std::vector<std::string> n;
  for (const char* s : {"horizontal", "vertical", "corner1", "corner2", "corner3", "corner4"}) n.push_back(color + s);
  for (const std::string& d : kDirections) {
    n.push_back(color + d);
    n.push_back(color + "start" + d);
  }
  return n;
}

std::vector<std::string> vehicleNames() {
  std::vector<std::string> n;
  // kCrateColors lacks white and pink, so it cannot serve here. Six colours times four directions
  // give 24 names.
  for (const char* c : {"red", "yellow", "blue", "green", "white", "pink"}) {
    for (const std::string& d : kDirections) n.push_back(c + d);
  }
  return n;
}

std::vector<std::string> vehicleShadowNames() {
  std::vector<std::string> n;
  for (const std::string& d : kDirections) {
    for (int k = 0; k <= 3; ++k) n.push_back(d + "cargo" + std::to_string(k));
  }
  return n;
}

std::vector<std::string> cargoNames() {
  std::vector<std::string> n = {"coinright", "coindown"};
  for (const std::string& c : kCrateColors) {
    n.push_back(c + "shadow");
    for (const std::string& d : kDirections) n.push_back(c + d);
  }
  return n;
}

}  // namespace zembrio::assets
