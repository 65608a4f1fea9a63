// The script verbs tests read the game through: `level N` and `dump FILE`.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/game.h"
#include "engine/headless/driver.h"

namespace zembrio {
namespace {

// Drops what boot returns, since these tests see the game only through script commands and the
// dump file.
engine::headless::DriverOptions gameOptions(std::string device = "ipad") {
  engine::headless::DriverOptions o;
  o.device = std::move(device);
  o.defaultResDir = ZEMBRIO_RES_DIR;
  o.boot = [](engine::App& app) { core::Game::boot(app); };
  return o;
}

// Parses with the app's own command table, so `level` and `dump` are known words. A parse error
// stops before anything runs, and parse and run errors both land in `error`, so callers need not
// know which stage refused a line.
bool runScript(engine::headless::HeadlessDriver& driver, const std::string& text, std::string& error) {
  auto script = engine::headless::parseScript(text, &driver.app().scriptCommands());
  if (!script.ok()) {
    error = script.error;
    return false;
  }
  return driver.run(script, error);
}

TEST(TestCommands, LevelThenDumpDescribesTheBoard) {
  engine::headless::HeadlessDriver driver(gameOptions());
  ASSERT_EQ(driver.startError(), "");
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zembrio-dump-test.json";
  std::string error;
  // The wait gives the level time to load before its state is dumped.
  ASSERT_TRUE(runScript(driver, "level 57\nwait 1500\ndump " + file.string() + "\n", error)) << error;
  std::ifstream in(file);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["level"], 57);
  EXPECT_TRUE(j["loaded"].get<bool>());
  EXPECT_EQ(j["steps"], 0);
  EXPECT_EQ(j["phase"], "drawing");
  EXPECT_EQ(j["verdict"], "undecided");
  ASSERT_EQ(j["cells"].size(), 121u);
  // Cells stand on a grid: 11 in a row, each a tile width apart.
  const double dx = j["cells"][1]["x"].get<double>() - j["cells"][0]["x"].get<double>();
  EXPECT_GT(dx, 0);
  // Index 11 is the first cell of the second row, so it shares its x with index 0: cells are
  // listed row by row.
  EXPECT_DOUBLE_EQ(j["cells"][11]["x"].get<double>(), j["cells"][0]["x"].get<double>());
  EXPECT_FALSE(j["vehicles"].empty());
  for (const auto& v : j["vehicles"]) {
    const int cell = v["cell"];
    // Vehicle cells count from 1 and the JSON array from 0, so a vehicle on cell 13 is compared
    // with index 12.
    EXPECT_DOUBLE_EQ(v["x"].get<double>(), j["cells"][cell - 1]["x"].get<double>());
  }
  EXPECT_EQ(j["display"]["kind"], "group");
  // A level was chosen as its window does: the menu is gone, its set remembered.
  EXPECT_FALSE(j["menu"]["open"].get<bool>());
  // Level 57 lies in set 6, which holds levels 51 to 60.
  EXPECT_EQ(j["menu"]["setNumber"], 6);
  std::filesystem::remove(file);
}

TEST(TestCommands, BadArgumentsAreNamed) {
  engine::headless::HeadlessDriver driver(gameOptions());
  ASSERT_EQ(driver.startError(), "");
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"level 0", "level needs one number from 1 to 400"},
      {"level 401", "level needs one number from 1 to 400"},
      {"level x", "level needs one number from 1 to 400"},
      {"level", "level needs one number from 1 to 400"},
      {"dump", "dump needs one file name"},
  };
  // All cases share one driver, so a refused line must leave it able to take the next. The numbers
  // 0 and 401 sit just outside the accepted range.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(runScript(driver, std::string(c.line) + "\n", error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << ": " << error;
  }
}

}  // namespace
}  // namespace zembrio
