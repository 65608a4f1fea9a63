// The coin board hangs from the level's title banner over the board's top row. Whatever a
// player has to see to solve the level (a house, a crate, a button, a vehicle) must not stand
// on a cell it covers, on any screen class.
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

bool overlaps(const Box& a, const Box& b) {
  return std::min(a[2], b[2]) > std::max(a[0], b[0]) && std::min(a[3], b[3]) > std::max(a[1], b[1]);
}

// The cells holding a piece, read from the dump: sprites named after their cell, and vehicles.
std::set<int> pieceCells(const nlohmann::json& dump) {
  std::set<int> cells;
  for (const auto& v : dump["vehicles"]) cells.insert(v["cell"].get<int>());
  static const std::regex piece("(house|crate|button)([0-9]+)");
  auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
    std::smatch m;
    const std::string name = node.value("name", "");
    if (node.value("visible", false) && std::regex_match(name, m, piece)) cells.insert(std::stoi(m[2]));
    if (node.contains("children")) {
      for (const auto& child : node["children"]) self(self, child);
    }
  };
  walk(walk, dump["display"]);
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
    if (overlaps(cellBox[cell], coin)) hidden += " cell " + std::to_string(cell);
  }
  return hidden;
}

TEST(CoinBoard, HidesNoPieceOnAnyScreenClass) {
  for (const char* device : {"ipad", "iphone5", "fullhd-phone"}) {
    SCOPED_TRACE(device);
    Player p(device);
    ASSERT_EQ(p.driver().startError(), "");
    for (int level = 1; level <= rules::kLevelCount; ++level) {
      ASSERT_TRUE(p.startLevel(level)) << "level " << level;
      p.wait(1500);  // the title banner, and the coin board with it, has dropped in
      EXPECT_EQ(hiddenPieces(p.dump()), "") << "level " << level;
    }
  }
}

// The check itself, on a dump cut down to what it reads: three cells of a row, a house on the
// second and a crate on the third, a vehicle on the first; the board covers the right half.
TEST(CoinBoard, NamesTheCellsItCovers) {
  const auto dump = nlohmann::json::parse(R"({
    "cells": [{"cell": 1, "x": 34, "y": 34}, {"cell": 2, "x": 102, "y": 34}, {"cell": 3, "x": 170, "y": 34}],
    "vehicles": [{"cell": 1}],
    "display": {"name": "stage", "kind": "group", "visible": true, "children": [
      {"name": "house2", "kind": "sprite", "visible": true},
      {"name": "crate3", "kind": "sprite", "visible": true},
      {"name": "coinboard", "kind": "image", "visible": true, "bounds": [120, 0, 300, 60]}]}})");
  EXPECT_EQ(hiddenPieces(dump), " cell 2 cell 3");
  auto hidden = dump;
  hidden["display"]["children"][2]["visible"] = false;
  EXPECT_EQ(hiddenPieces(hidden), "");
}

}  // namespace
}  // namespace zembrio::testing
