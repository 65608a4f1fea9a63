// Bad resources at start-up: one clear message naming the file and the fault, a failing start,
// and never a byte of the player's save lost.
#include <gtest/gtest.h>

#include <fstream>

#include "board/level.h"
#include "core/game.h"
#include "core/save_files.h"
#include "engine/headless/driver.h"
#include "resource_copy.h"

namespace zembrio::core {
namespace {

namespace fs = std::filesystem;
using testing::ResourceCopy;

// Boots the game headlessly on a copy of the resources with one file broken, then reads the start
// error and the state of the player's save. The whole boot happens in the constructor here, so a
// test has to break the copy and write the save before it builds this object. The table test
// repeats that with fresh folders for each broken file and expects the start to fail. The hover
// level test breaks a file that the boot does not need, and goes on to select levels in the
// running game.
struct Started {
  // Weak, so holding it here does not keep the game alive; it has to be locked before use.
  std::weak_ptr<Game> game;
  std::unique_ptr<engine::headless::HeadlessDriver> driver;

  Started(const fs::path& resDir, const fs::path& dataDir) {
    engine::headless::DriverOptions o;
    o.device = "ipad";
    o.defaultResDir = ZEMBRIO_RES_DIR;
    o.resDir = resDir;
    o.dataDir = dataDir;
    // The lambda stores through this, so the object must stay at its address for as long as the
    // driver may call boot.
    o.boot = [this](engine::App& app) { game = Game::boot(app); };
    driver = std::make_unique<engine::headless::HeadlessDriver>(o);
  }
};

// Reads in binary so the comparison is byte for byte. A file that cannot be opened gives an empty
// string, so a deleted save also shows up as a difference.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save with progress in it, as the player left it.
std::string playersSave() {
  GameData data;
  // The defaults go in first and the progress on top of them; in the other order the defaults
  // could wipe the 77 and the completed level.
  applyStartDefaults(data, false);
  data.progress.money = 77;
  data.progress.levelsCompleted[1] = true;
  engine::Json record = SaveFiles::defaultRecord(data);
  SaveFiles::fillRecord(record, data);
  return engine::writeJson(record);
}

struct Case {
  const char* name;
  std::function<void(const ResourceCopy&)> breakIt;
  std::vector<std::string> says;  // every part must be in the message
};

TEST(StartupErrors, ABrokenResourceStopsTheStartWithOneMessageNamingIt) {
  // The returned lambda keeps the pointer and not the text, so file must outlive it. The string
  // literals in the table do.
  auto garbage = [](const char* file) {
    return [file](const ResourceCopy& r) { r.replace(file, "\x01\x02zz{"); };
  };
  auto missing = [](const char* file) { return [file](const ResourceCopy& r) { r.remove(file); }; };
  auto truncated = [](const char* file, size_t bytes) {
    return [file, bytes](const ResourceCopy& r) { r.truncate(file, bytes); };
  };
  // An empty array is well-formed JSON, so that row can only be refused for its content, and its
  // message must contain 280 besides the file name.
  const std::vector<Case> cases = {
      {"levels truncated", truncated("leveldata4.dat", 3000), {"leveldata4.dat"}},
      {"levels garbage", garbage("leveldata4.dat"), {"leveldata4.dat"}},
      {"levels missing", missing("leveldata4.dat"), {"leveldata4.dat", "no such file"}},
      {"levels an empty array",
       [](const ResourceCopy& r) { r.replace("leveldata4.dat", "[]"); },
       {"leveldata4.dat", "280"}},
      {"hints truncated", truncated("vihjedata3.dat", 3000), {"vihjedata3.dat"}},
      {"hints garbage", garbage("vihjedata3.dat"), {"vihjedata3.dat"}},
      {"hints missing", missing("vihjedata3.dat"), {"vihjedata3.dat", "no such file"}},
      {"board manifest truncated", truncated("manifest/board.json", 500), {"board.json"}},
      {"board manifest garbage", garbage("manifest/board.json"), {"board.json"}},
      {"board manifest missing", missing("manifest/board.json"), {"board.json"}},
      {"Finnish texts truncated", truncated("texts/fi.json", 200), {"fi.json"}},
      {"Finnish texts garbage", garbage("texts/fi.json"), {"fi.json"}},
      {"Finnish texts missing", missing("texts/fi.json"), {"fi.json"}},
      {"sound table garbage", garbage("sounds.json"), {"sounds.json"}},
      {"sound table missing", missing("sounds.json"), {"sounds.json"}},
      {"level numbers garbage", garbage("levelnumbers.json"), {"levelnumbers.json"}},
      {"a sheet's image truncated", truncated("images/tileSheet.png", 100), {"images/tileSheet.png"}},
      {"a sheet's image missing", missing("images/tileSheet.png"), {"images/tileSheet.png"}},
  };
  const std::string save = playersSave();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so one broken file cannot cause the error expected from the next.
    ResourceCopy res(ZEMBRIO_RES_DIR);
    c.breakIt(res);
    engine::TemporaryFolder data("zembrio-bad-start");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // boot opens the save.
    std::ofstream(data.path() / kSaveFileName, std::ios::binary) << save;
    Started started(res.root(), data.path());
    const std::string& error = started.driver->startError();
    ASSERT_NE(error, "");
    for (const std::string& part : c.says) EXPECT_NE(error.find(part), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(contents(data.path() / kSaveFileName), save);
    // No previous copy either: the failed start has not set the save aside under its second name.
    EXPECT_FALSE(fs::exists(data.path() / engine::Files::previousCopyName(kSaveFileName)));
  }
}

// A hover level's own file is read when it starts: the game starts, that level does not.
TEST(StartupErrors, ABrokenHoverLevelFileKeepsOnlyThatLevelFromStarting) {
  ResourceCopy res(ZEMBRIO_RES_DIR);
  auto numbers = rules::readLevelNumbers(res.read("levelnumbers.json"), "levelnumbers.json");
  ASSERT_TRUE(bool(numbers));
  // The path is worked out from the level numbers table, so the test follows the table if level
  // 300 is stored elsewhere.
  const std::string file = rules::levelFiles({}, 300, *numbers.value).levelFile.generic_string();
  res.replace(file, "{\"tiles\": [");
  engine::TemporaryFolder data("zembrio-bad-level");
  Started started(res.root(), data.path());
  // Must stop here on failure, since a boot that failed could leave the weak pointer empty and the
  // next line dereferences it.
  ASSERT_EQ(started.driver->startError(), "");
  Game& game = *started.game.lock();
  EXPECT_FALSE(game.levelSelected(300));
  const std::string& error = game.context().level->lastError();
  EXPECT_NE(error.find(file), std::string::npos) << error;
  // Selected after the failure in the same game, so the refused level must leave nothing behind
  // that blocks the next.
  EXPECT_TRUE(game.levelSelected(301));
}

}  // namespace
}  // namespace zembrio::core
