// The level's title banner lies over the board's top row, and its coin board hangs lower still.
// Whatever a player has to see to solve the level (a house, a crate, a button, a vehicle) must
// not stand on a cell the coin board covers, and no house's roof, which shows its colour, may
// lie under the banner, on any screen class.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "player.h"
#include "rules/level_tables.h"

namespace zembrio::testing {
namespace {

using Box = std::array<double, 4>;  // left, top, right, bottom

double area(const Box& a) { return std::max(0.0, a[2] - a[0]) * std::max(0.0, a[3] - a[1]); }

Box common(const Box& a, const Box& b) {
  return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}

// Calls `visit` with every visible object of the dump's display tree whose name `pattern`
// matches, and the match.
template <typename Visit>
void forEachShown(const nlohmann::json& dump, const std::regex& pattern, Visit visit) {
  auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
    std::smatch m;
    const std::string name = node.value("name", "");
    if (node.value("visible", false) && std::regex_match(name, m, pattern)) visit(node, m);
    if (node.contains("children")) {
      for (const auto& child : node["children"]) self(self, child);
    }
  };
  walk(walk, dump["display"]);
}

// The cells holding a piece, read from the dump: sprites named after their cell, and vehicles.
std::set<int> pieceCells(const nlohmann::json& dump) {
  std::set<int> cells;
  for (const auto& v : dump["vehicles"]) cells.insert(v["cell"].get<int>());
  static const std::regex piece("(house|crate|button)([0-9]+)");
  forEachShown(dump, piece, [&](const nlohmann::json&, const std::smatch& m) { cells.insert(std::stoi(m[2])); });
  return cells;
}

// The cells of the dump's pieces that the coin board covers, as " cell N" words; empty when
// none is (or no coin board shows).
std::string hiddenPieces(const nlohmann::json& dump) {
  const nlohmann::json* board = Player::findNode(dump, "coinboard");
  if (board == nullptr || !board->value("visible", false)) return "";
  const Box coin = (*board)["bounds"].get<Box>();
  const auto& cells = dump["cells"];
  const double half = cells.size() > 1 ? (cells[1]["x"].get<double>() - cells[0]["x"].get<double>()) / 2 : 0;
  std::map<int, Box> cellBox;
  for (const auto& c : cells) {
    const double x = c["x"].get<double>(), y = c["y"].get<double>();
    cellBox[c["cell"].get<int>()] = {x - half, y - half, x + half, y + half};
  }
  std::string hidden;
  for (int cell : pieceCells(dump)) {
    if (area(common(cellBox[cell], coin)) > 0) hidden += " cell " + std::to_string(cell);
  }
  return hidden;
}

// The houses whose roof, the part that shows their colour, the title banner covers (a quarter
// of the house or more), as " houseN" words; empty when none is.
std::string roofsUnderBanner(const nlohmann::json& dump) {
  const nlohmann::json* banner = Player::findNode(dump, "levelStartTitleBox");
  if (banner == nullptr || !banner->value("visible", false)) return "";
  const Box box = (*banner)["bounds"].get<Box>();
  std::string hidden;
  static const std::regex house("house[0-9]+");
  forEachShown(dump, house, [&](const nlohmann::json& node, const std::smatch& m) {
    const Box b = node["bounds"].get<Box>();
    if (area(common(b, box)) * 4 >= area(b)) hidden += " " + m[0].str();
  });
  return hidden;
}

TEST(TitleBanner, HidesNoPieceAndNoRoofOnAnyScreenClass) {
  for (const char* device : {"ipad", "iphone5", "fullhd-phone"}) {
    SCOPED_TRACE(device);
    Player p(device);
    ASSERT_EQ(p.driver().startError(), "");
    for (int level = 1; level <= rules::kLevelCount; ++level) {
      ASSERT_TRUE(p.startLevel(level)) << "level " << level;
      p.wait(1500);  // the banner, and the coin board with it, has dropped in
      const nlohmann::json dump = p.dump();
      EXPECT_EQ(hiddenPieces(dump), "") << "level " << level;
      EXPECT_EQ(roofsUnderBanner(dump), "") << "level " << level;
    }
  }
}

// The checks themselves, on a dump cut down to what they read: three cells of a row, a vehicle
// on the first, a house on the second and a crate on the third; the coin board covers the right
// half, the banner the top of the row, most of the house's roof and a little of the third.
nlohmann::json rowOfThree() {
  return nlohmann::json::parse(R"({
    "cells": [{"cell": 1, "x": 34, "y": 34}, {"cell": 2, "x": 102, "y": 34}, {"cell": 3, "x": 170, "y": 34}],
    "vehicles": [{"cell": 1}],
    "display": {"name": "stage", "kind": "group", "visible": true, "children": [
      {"name": "house2", "kind": "sprite", "visible": true, "bounds": [68, -30, 136, 70]},
      {"name": "house3", "kind": "sprite", "visible": true, "bounds": [136, 0, 204, 100]},
      {"name": "coinboard", "kind": "image", "visible": true, "bounds": [120, 0, 300, 60]},
      {"name": "levelStartTitleBox", "kind": "sprite", "visible": true, "bounds": [0, -60, 300, 10]}]}})");
}

TEST(TitleBanner, CoinBoardCheckNamesTheCellsItCovers) {
  auto dump = rowOfThree();
  EXPECT_EQ(hiddenPieces(dump), " cell 2 cell 3");
  dump["display"]["children"][2]["visible"] = false;
  EXPECT_EQ(hiddenPieces(dump), "");
}

TEST(TitleBanner, RoofCheckNamesTheHousesItCovers) {
  auto dump = rowOfThree();
  EXPECT_EQ(roofsUnderBanner(dump), " house2");
  dump["display"]["children"][3]["bounds"] = {0, -60, 300, 80};
  EXPECT_EQ(roofsUnderBanner(dump), " house2 house3");
  dump["display"]["children"][3]["visible"] = false;
  EXPECT_EQ(roofsUnderBanner(dump), "");
}

}  // namespace
}  // namespace zembrio::testing
