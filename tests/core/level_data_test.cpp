// The level and hint data as the game reads it: what stops the start, what only costs a level
// its hint, what keeps a level from starting, and the one rule by which a hint is spent.
#include "core/level_data.h"

#include <gtest/gtest.h>

#include "engine/json_util.h"
#include "resource_copy.h"

namespace zembrio::core {
namespace {

using engine::Json;
using testing::ResourceCopy;

const std::filesystem::path kAssets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";

struct Data {
  ResourceCopy res{kAssets};
  engine::TemporaryFolder docs{"zembrio-docs"};
  engine::Files files{res.root(), docs.path()};
  rules::LevelNumbers numbers{};
  std::unique_ptr<LevelData> data;

  Data() {
    auto read = rules::readLevelNumbers(res.read("levelnumbers.json"), "levelnumbers.json");
    EXPECT_TRUE(bool(read)) << read.error;
    if (read) numbers = *read.value;
  }
  LevelData& make() {
    data = std::make_unique<LevelData>(files, numbers);
    return *data;
  }
  std::string hoverHintFile(int level) const {
    return rules::levelFiles({}, level, numbers).hintFile.generic_string();
  }
  std::string hoverLevelFile(int level) const {
    return rules::levelFiles({}, level, numbers).levelFile.generic_string();
  }
  Json packedHints() const { return engine::parseJson(res.read("vihjedata3.dat")).value; }
};

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const std::string& p : problems) {
    if (p.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(LevelData, TheShippedDataGivesEveryLevelABoardAndAHint) {
  Data d;
  LevelData& data = d.make();
  ASSERT_EQ(data.loadHintData(), "");
  ASSERT_EQ(data.loadLevelData(), "");
  EXPECT_TRUE(data.problems().empty()) << data.problems().front();
  for (int level : {1, 21, 57, 280, 281, 360, 361, 400}) {
    EXPECT_NE(data.hint(level), nullptr) << level;
    auto board = data.board(level);
    EXPECT_TRUE(bool(board)) << level << ": " << board.error;
  }
  EXPECT_EQ(data.hint(0), nullptr);
  EXPECT_EQ(data.hint(401), nullptr);
  EXPECT_FALSE(bool(data.board(401)));
}

// Either packed file must be an array of 280 objects, or the game does not start.
TEST(LevelData, ABrokenPackedFileStopsTheStartWithItsName) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const ResourceCopy&)> breakIt;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"hints missing", "vihjedata3.dat", [](const ResourceCopy& r) { r.remove("vihjedata3.dat"); },
       "no such file"},
      {"hints truncated", "vihjedata3.dat", [](const ResourceCopy& r) { r.truncate("vihjedata3.dat", 500); },
       ""},
      {"hints garbage", "vihjedata3.dat",
       [](const ResourceCopy& r) { r.replace("vihjedata3.dat", "\x7f\x01zz"); }, ""},
      {"hints an object", "vihjedata3.dat", [](const ResourceCopy& r) { r.replace("vihjedata3.dat", "{}"); },
       "280"},
      {"hints 279 entries", "vihjedata3.dat",
       [](const ResourceCopy& r) {
         Json j = engine::parseJson(r.read("vihjedata3.dat")).value;
         j.erase(j.end() - 1);
         r.replace("vihjedata3.dat", j.dump());
       },
       "280"},
      {"hints with a null", "vihjedata3.dat",
       [](const ResourceCopy& r) {
         Json j = engine::parseJson(r.read("vihjedata3.dat")).value;
         j[9] = nullptr;
         r.replace("vihjedata3.dat", j.dump());
       },
       "level 10"},
      {"levels missing", "leveldata4.dat", [](const ResourceCopy& r) { r.remove("leveldata4.dat"); },
       "no such file"},
      {"levels truncated", "leveldata4.dat",
       [](const ResourceCopy& r) { r.truncate("leveldata4.dat", 1000); }, ""},
      {"levels garbage", "leveldata4.dat",
       [](const ResourceCopy& r) { r.replace("leveldata4.dat", "[[[[,"); }, ""},
      {"levels 281 entries", "leveldata4.dat",
       [](const ResourceCopy& r) {
         Json j = engine::parseJson(r.read("leveldata4.dat")).value;
         j.push_back(j[0]);
         r.replace("leveldata4.dat", j.dump());
       },
       "280"},
      {"levels with a number", "leveldata4.dat",
       [](const ResourceCopy& r) {
         Json j = engine::parseJson(r.read("leveldata4.dat")).value;
         j[3] = 7;
         r.replace("leveldata4.dat", j.dump());
       },
       "level 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data d;
    c.breakIt(d.res);
    LevelData& data = d.make();
    std::string error = data.loadHintData();
    if (error.empty()) error = data.loadLevelData();
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// A hint the replay could not follow is no hint: the level is left without one.
TEST(LevelData, AHintThatCannotBeFollowedIsNoRecord) {
  struct Case {
    const char* name;
    Json record;
  };
  auto hint = [](Json id, Json lines) {
    return Json{
        {"hintCar1Id", id},           {"hintCar2Id", 0},           {"hintCar3Id", 0}, {"linesCar1", lines},
        {"linesCar2", Json::array()}, {"linesCar3", Json::array()}};
  };
  const std::vector<Case> cases = {
      {"a vehicle on cell 122", hint(122, Json::array({121}))},
      {"a vehicle on cell -1", hint(-1, Json::array())},
      {"a first cell not beside the vehicle", hint(56, Json::array({58, 59}))},
      {"a jump in the route", hint(56, Json::array({57, 59}))},
      {"a diagonal step", hint(56, Json::array({57, 69}))},
      {"a route with no vehicle", hint(0, Json::array({57}))},
      {"a cell as text", hint(56, Json::array({"57"}))},
      {"a key missing", Json{{"hintCar1Id", 56}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data d;
    Json hints = d.packedHints();
    hints[4] = c.record;
    d.res.replace("vihjedata3.dat", hints.dump());
    LevelData& data = d.make();
    ASSERT_EQ(data.loadHintData(), "");
    EXPECT_EQ(data.hint(5), nullptr);
    EXPECT_NE(data.hint(4), nullptr);
    EXPECT_NE(data.hint(6), nullptr);
    EXPECT_TRUE(mentions(data.problems(), "vihjedata3.dat: level 5"))
        << ::testing::PrintToString(data.problems());
  }
}

TEST(LevelData, AMissingOrBrokenHoverHintLeavesOnlyThatLevelWithoutAHint) {
  struct Case {
    const char* name;
    int level;
    std::function<void(const Data&, const std::string&)> breakIt;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"missing, last of hovervihje", 360, [](const Data& d, const std::string& f) { d.res.remove(f); },
       false},
      {"missing, first of future3", 361, [](const Data& d, const std::string& f) { d.res.remove(f); }, false},
      {"garbage", 281, [](const Data& d, const std::string& f) { d.res.replace(f, "not json"); }, true},
      {"empty", 400, [](const Data& d, const std::string& f) { d.res.replace(f, ""); }, true},
      {"a bad route", 300,
       [](const Data& d, const std::string& f) {
         Json j = engine::parseJson(d.res.read(f)).value;
         j["linesCar1"] = Json::array({1, 3});
         d.res.replace(f, j.dump());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data d;
    const std::string file = d.hoverHintFile(c.level);
    EXPECT_EQ(file.substr(0, c.level <= 360 ? 11 : 8), c.level <= 360 ? "hovervihje/" : "future3/");
    c.breakIt(d, file);
    LevelData& data = d.make();
    ASSERT_EQ(data.loadHintData(), "");
    EXPECT_EQ(data.hint(c.level), nullptr);
    EXPECT_NE(data.hint(c.level - 1), nullptr);
    EXPECT_NE(data.hint(c.level == 400 ? 399 : c.level + 1), nullptr);
    EXPECT_EQ(mentions(data.problems(), file), c.reported) << ::testing::PrintToString(data.problems());
    EXPECT_LE(data.problems().size(), 1u);
  }
}

TEST(LevelData, ABrokenHoverLevelFileNamesItselfWhenTheLevelStarts) {
  struct Case {
    const char* name;
    std::function<void(const Data&, const std::string&)> breakIt;
  };
  const std::vector<Case> cases = {
      {"missing", [](const Data& d, const std::string& f) { d.res.remove(f); }},
      {"garbage", [](const Data& d, const std::string& f) { d.res.replace(f, "{{{"); }},
      {"truncated", [](const Data& d, const std::string& f) { d.res.truncate(f, 40); }},
      {"an array", [](const Data& d, const std::string& f) { d.res.replace(f, "[]"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data d;
    const std::string file = d.hoverLevelFile(333);
    c.breakIt(d, file);
    LevelData& data = d.make();
    ASSERT_EQ(data.loadHintData(), "");
    ASSERT_EQ(data.loadLevelData(), "");
    auto board = data.board(333);
    EXPECT_FALSE(bool(board));
    EXPECT_NE(board.error.find(file), std::string::npos) << board.error;
    EXPECT_TRUE(bool(data.board(334)));
  }
}

TEST(LevelData, AHintIsSpentOnlyWhenItCanBeShown) {
  struct Case {
    const char* name;
    int hintsLeft;
    bool purchased;
    bool hasRecord;
    bool dialogOpen;
    int level;
    bool spent;
  };
  const std::vector<Case> cases = {
      {"a hint in stock", 3, false, true, true, 57, true},
      {"the last hint", 1, false, true, true, 400, true},
      {"an empty stock", 0, false, true, true, 57, false},
      {"a negative stock", -2, false, true, true, 57, false},
      {"already unlocked", 3, true, true, true, 57, false},
      {"no hint record", 3, false, false, true, 57, false},
      {"the dialog closed by a first tap", 3, false, true, false, 57, false},
      {"level 0", 3, false, true, true, 0, false},
      {"level 401", 3, false, true, true, 401, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Progress p;
    p.hintsLeft = c.hintsLeft;
    if (rules::isLevel(c.level)) p.hintPurchased[c.level] = c.purchased;
    const Progress before = p;
    EXPECT_EQ(spendHint(p, c.level, c.hasRecord, c.dialogOpen), c.spent);
    if (c.spent) {
      EXPECT_EQ(p.hintsLeft, c.hintsLeft - 1);
      EXPECT_TRUE(p.hintPurchased[c.level]);
    } else {
      EXPECT_EQ(p.hintsLeft, before.hintsLeft);
      EXPECT_EQ(p.hintPurchased, before.hintPurchased);
    }
  }
  // Two taps within one press: the first closes the dialog, the second spends nothing.
  Progress p;
  p.hintsLeft = 2;
  bool dialogOpen = true;
  if (spendHint(p, 12, true, dialogOpen)) dialogOpen = false;
  EXPECT_FALSE(spendHint(p, 12, true, dialogOpen));
  EXPECT_EQ(p.hintsLeft, 1);
}

}  // namespace
}  // namespace zembrio::core
