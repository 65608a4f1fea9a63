// The level editor in a headless game, used as a designer uses it: tools picked on the toolbar,
// cells painted by finger, a route drawn, the hint and the level saved; then the files read with
// the game's own readers, added to a copy of the shipped set and played to a win.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/editor.h"
#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "engine/headless/driver.h"
#include "play/play.h"
#include "rules/actions.h"
#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/hint_replay.h"
#include "rules/level_format.h"
#include "rules/run.h"

namespace zembrio::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 361;

fs::path freshFolder(const std::string& what) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 ("zembrio-editor-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A headless game with the editor on (or off), its documents in a folder of its own.
class EditorGame {
 public:
  explicit EditorGame(bool editor = true, fs::path resDir = {}) : data_(freshFolder("data")) {
    engine::Settings s;
    s.device = "ipad";
    s.lang = "en";
    s.editorMode = editor;
    s.dataDir = data_;
    s.resDir = std::move(resDir);
    // A sanitizer build has no images of its own: it may borrow another build's.
    if (const char* res = std::getenv("ZEMBRIO_TEST_RES_DIR"); res && s.resDir.empty()) s.resDir = res;
    driver_ = std::make_unique<engine::headless::HeadlessDriver>(
        s, ZEMBRIO_RES_DIR, [this](engine::App& app) { game_ = core::Game::boot(app).get(); });
  }
  ~EditorGame() {
    driver_.reset();
    std::error_code ec;
    fs::remove_all(data_, ec);
  }

  core::GameContext& ctx() { return game_->context(); }
  engine::headless::HeadlessDriver& driver() { return *driver_; }
  board::LevelEditor& editor() { return *ctx().level->editor(); }
  const rules::Board& board() { return ctx().level->state().board; }
  const fs::path& dataDir() const { return data_; }

  bool start(int level) {
    if (!ctx().game->levelSelected(level)) return false;
    driver_->app().runBetweenFrames();
    driver_->wait(1500);
    return ctx().level->loaded();
  }
  void touch(engine::TouchPhase phase, engine::Point p) {
    driver_->app().touch(phase, 1, p.x, p.y);
    driver_->step();
  }
  // One finger through the centres of these cells.
  void drag(const std::vector<int>& cells) {
    std::vector<engine::Point> points;
    for (int c : cells) points.push_back(ctx().level->cellCentre(c));
    touch(engine::TouchPhase::began, points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const engine::Point a = points[i - 1], b = points[i];
      const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 8)));
      for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        touch(engine::TouchPhase::moved, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      }
    }
    touch(engine::TouchPhase::ended, points.back());
  }
  void tapCell(int cell) { drag({cell}); }
  void row(int r) { drag({(r - 1) * 11 + 1, (r - 1) * 11 + 11}); }
  bool tap(const std::string& name) {
    const bool found = driver_->tap(name);
    driver_->wait(100);
    return found;
  }
  void shot(const std::string& name) {
    const char* dir = std::getenv("ZEMBRIO_TEST_SHOTS");
    if (dir == nullptr) return;
    std::string error;
    driver_->shot((fs::path(dir) / name).string(), error);
  }
  // Grass everywhere: no road, house, crate or vehicle is left.
  void clearBoard() {
    tap("grasstool");
    for (int r = 1; r <= 11; ++r) row(r);
  }

 private:
  fs::path data_;
  core::Game* game_ = nullptr;
  std::unique_ptr<engine::headless::HeadlessDriver> driver_;
};

// A truck takes the crate on its road to the house at the road's end:
//   row 5: house at 49 (column 5); row 6: road 56-60, truck on 56, crate on 58, drop point 60.
void paintSmallLevel(EditorGame& g) {
  g.clearBoard();
  g.tap("roadtool");
  g.drag({56, 57, 58, 59, 60});
  g.tap("redcartool");
  g.tapCell(56);
  g.tap("redcargotool");
  g.tapCell(58);
  g.tap("redhousetool");
  g.tapCell(49);
}

// Plays the board's run through the rules until it is judged.
rules::RunOutcome playOut(rules::Board board) {
  rules::LevelState s{board, rules::startRun(board), rules::Phase::Drawing};
  if (rules::applyAction(s, {rules::ActionKind::Play}) != rules::ActionFault::None) return rules::RunOutcome::Failed;
  for (int tick = 0; tick < 500 && s.phase == rules::Phase::Running; ++tick) rules::advanceRun(s);
  return s.run.levelComplete;
}

// A copy of the resource folder in links, with the designer's two files added to future3/.
fs::path shippedSetWith(const fs::path& levelFile, const fs::path& hintFile) {
  const fs::path res = freshFolder("res");
  const char* borrowed = std::getenv("ZEMBRIO_TEST_RES_DIR");
  const fs::path shipped = borrowed ? fs::path(borrowed) : fs::path(ZEMBRIO_RES_DIR);
  for (const auto& entry : fs::directory_iterator(shipped)) {
    if (entry.path().filename() == "future3") continue;
    fs::create_symlink(entry.path(), res / entry.path().filename());
  }
  fs::create_directories(res / "future3");
  for (const auto& entry : fs::directory_iterator(shipped / "future3")) {
    const fs::path name = entry.path().filename();
    if (name == levelFile.filename() || name == hintFile.filename()) continue;
    fs::create_symlink(entry.path(), res / "future3" / name);
  }
  fs::copy_file(levelFile, res / "future3" / levelFile.filename());
  fs::copy_file(hintFile, res / "future3" / hintFile.filename());
  return res;
}

TEST(EditorGame, APaintedLevelAndItsHintAreSavedReadBackAndWon) {
  EditorGame g;
  ASSERT_EQ(g.driver().startError(), "");
  ASSERT_TRUE(g.start(kLevel));
  ASSERT_TRUE(g.editor().toolBar()->isVisible);
  g.shot("editor_toolbar.png");
  paintSmallLevel(g);

  const rules::Board& b = g.board();
  ASSERT_EQ(b.vehicleCount(), 1);
  EXPECT_EQ(b.vehicles[0].start, 56);
  EXPECT_EQ(b.vehicles[0].colour, rules::Colour::Red);
  EXPECT_EQ(b.vehicles[0].originalDirection, rules::Direction::Up);
  EXPECT_EQ(b.tile(58).groundCargo, rules::Colour::Red);
  EXPECT_EQ(rules::cargosTotal(b), 1);
  EXPECT_EQ(b.tile(49).material, rules::Material::House);
  EXPECT_EQ(b.tile(60).dropPoint.kind, rules::DropPointKind::Level);
  EXPECT_EQ(b.tile(56).shape, rules::Shape::Horizontal);
  EXPECT_EQ(b.tile(60).shape, rules::Shape::Horizontal);
  for (int c = 1; c <= 121; ++c) {
    const bool road = c >= 56 && c <= 60;
    if (!road && c != 49) {
      EXPECT_EQ(b.tile(c).material, rules::Material::Grass) << c;
    }
    // The screen shows what the rules hold.
    EXPECT_EQ(g.ctx().level->tile(c).isRoad(), road) << c;
  }
  const rules::Board painted = b;

  // No tool: the finger draws the truck's route.
  g.editor().unselectTool();
  g.drag({56, 57, 58, 59, 60});
  ASSERT_EQ(g.board().routes[0], (std::vector<rules::Cell>{57, 58, 59, 60}));
  g.shot("editor_painted.png");
  ASSERT_TRUE(g.tap("saveHintButton"));
  const fs::path hintFile = g.dataDir() / g.editor().hintFileName();
  ASSERT_TRUE(fs::exists(hintFile));
  ASSERT_TRUE(g.tap("saveButton"));
  const fs::path levelFile = g.dataDir() / g.editor().levelFileName();
  ASSERT_TRUE(fs::exists(levelFile));
  EXPECT_EQ(levelFile.filename(), rules::levelName(kLevel, g.ctx().levelNumbers));
  EXPECT_EQ(hintFile.filename(), "hint_" + levelFile.filename().string());
  // The level starts again from the shipped file, as a level start always reads it.
  g.driver().wait(1500);
  EXPECT_TRUE(g.ctx().level->loaded());
  EXPECT_NE(g.board(), painted);
  EXPECT_TRUE(g.editor().toolBar()->isVisible);

  // Both files go out in one mail to the design address.
  ASSERT_TRUE(g.tap("shareLevelButton"));
  ASSERT_TRUE(g.driver().find("mailComposer"));
  ASSERT_TRUE(g.tap("mailComposerSend"));
  const std::string sent = g.driver().app().mailComposer().lastWritten();
  ASSERT_FALSE(sent.empty());
  const engine::FileResult mail = g.ctx().files().read(engine::FileRoot::Documents, sent);
  ASSERT_TRUE(mail.ok()) << mail.error;
  EXPECT_NE(mail.text.find("levels@zembrio.example"), std::string::npos);
  for (const fs::path& f : {levelFile, hintFile}) {
    EXPECT_NE(mail.text.find("filename=\"" + f.filename().string() + "\""), std::string::npos) << mail.text;
  }
  EXPECT_NE(mail.text.find("application/octet-stream"), std::string::npos);

  // The game's own readers take both files; the board is the painted one and the hint wins it.
  auto record = rules::readLongLevelRecord(readFile(levelFile), levelFile.string());
  ASSERT_TRUE(record) << record.error;
  auto loaded = rules::buildBoard(*record.value, kLevel, levelFile.string());
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(*loaded.value, painted);
  auto hint = rules::readHintRecord(readFile(hintFile), hintFile.string());
  ASSERT_TRUE(hint) << hint.error;
  EXPECT_EQ(hint.value->hintCarId, (std::array<int, 3>{56, 0, 0}));
  const rules::HintReplay replay = rules::replayHint(*loaded.value, *hint.value);
  ASSERT_TRUE(replay.legal) << replay.problem;
  EXPECT_EQ(playOut(replay.board), rules::RunOutcome::Won);

  // Added to the shipped set, the level loads in the game, its hint is found and wins by finger.
  const fs::path res = shippedSetWith(levelFile, hintFile);
  {
    EditorGame player(false, res);
    ASSERT_EQ(player.driver().startError(), "");
    ASSERT_TRUE(player.start(kLevel));
    EXPECT_EQ(player.ctx().level->editor(), nullptr);
    EXPECT_FALSE(player.driver().find("toolBar"));
    const rules::HintRecord* shipped = player.ctx().levelData->hint(kLevel);
    ASSERT_NE(shipped, nullptr);
    std::vector<int> path{shipped->hintCarId[0]};
    path.insert(path.end(), shipped->linesCar[0].begin(), shipped->linesCar[0].end());
    player.drag(path);
    ASSERT_EQ(player.board().routes[0].size(), 4u);
    // The run controls may not be on the screen yet: then their handler is called as a tap would.
    if (!player.tap("playButton")) {
      engine::TouchEvent up;
      up.phase = engine::TouchPhase::ended;
      player.ctx().play->gamePlayButtonTouched(up);
    }
    EXPECT_EQ(player.ctx().level->state().phase, rules::Phase::Running);
    for (int t = 0; t < 200 && player.ctx().level->state().phase == rules::Phase::Running; ++t) {
      player.driver().wait(100);
    }
    EXPECT_EQ(player.ctx().level->state().run.levelComplete, rules::RunOutcome::Won);
  }
  std::error_code ec;
  fs::remove_all(res, ec);
}

TEST(EditorGame, TheToolbarShowsOnTheLastIslandOnlyAndTeardownHidesIt) {
  EditorGame g;
  ASSERT_EQ(g.driver().startError(), "");
  auto drops = g.driver().find("dropPointAmountSelector").as<engine::Text>();
  ASSERT_TRUE(drops);
  EXPECT_EQ(drops->text(), "Drops: 0");
  EXPECT_FALSE(g.editor().toolBar()->isVisible);
  ASSERT_TRUE(g.start(360));
  EXPECT_FALSE(g.editor().toolBar()->isVisible);
  ASSERT_TRUE(g.start(kLevel));
  EXPECT_TRUE(g.editor().toolBar()->isVisible);
  EXPECT_EQ(drops->text(), g.board().maxPlayerDropPoints > 0 ? "Drops On" : "Drops Off");
  const int before = g.editor().maxPlayerDropPoints();
  g.tap("dropPointAmountSelector");
  EXPECT_EQ(g.editor().maxPlayerDropPoints(), 1 - before);
  EXPECT_EQ(drops->text(), before == 0 ? "Drops On" : "Drops Off");
  g.tap("roadtool");
  EXPECT_EQ(g.editor().selected(), "road");
  g.ctx().level->clearLevel();
  EXPECT_FALSE(g.editor().toolBar()->isVisible);
  EXPECT_FALSE(g.editor().toolPicked());
}

TEST(EditorGame, ColourIconsStepOnlyWhenAlreadyPicked) {
  EditorGame g;
  ASSERT_TRUE(g.start(kLevel));
  std::vector<std::string> picked;
  auto pick = [&](const char* icon) {
    g.tap(icon);
    picked.push_back(g.editor().selected());
  };
  pick("redhousetool");
  pick("redhousetool");
  pick("roadtool");
  pick("redhousetool");  // the colour chosen before
  pick("redhousetool");
  EXPECT_EQ(picked, (std::vector<std::string>{"red", "green", "road", "green", "blue"}));
  picked.clear();
  for (int i = 0; i < 7; ++i) pick("redcartool");
  EXPECT_EQ(picked, (std::vector<std::string>{"redcar", "greencar", "bluecar", "yellowcar", "whitecar", "copter",
                                              "redcar"}));
  picked.clear();
  pick("redcargotool");
  pick("grasstool");
  pick("redcargotool");  // the crate icon moves on at every tap
  EXPECT_EQ(picked, (std::vector<std::string>{"redcargo", "grass", "greencargo"}));
  // The hoverboard shows over the truck icon, which stays the touch target.
  for (int i = 0; i < 6; ++i) g.tap("redcartool");
  EXPECT_EQ(g.editor().selected(), "copter");
  EXPECT_TRUE(g.driver().find("copterTool")->isVisible);
  EXPECT_NEAR(g.driver().find("redcartool")->alpha, 0.01f, 1e-6);
  g.tap("redcartool");
  EXPECT_FALSE(g.driver().find("copterTool")->isVisible);
  EXPECT_EQ(g.driver().find("redcartool")->alpha, 1.0f);
  // A touch on the board's background puts the tool down.
  engine::Point free{-1, -1};
  for (float y = 1020; y > 900 && free.x < 0; y -= 10) {
    for (float x = 4; x < 768 && free.x < 0; x += 12) {
      for (const auto& hit : g.driver().stage().hitObjects(x, y)) {
        if (!hit->hasTouchListeners()) continue;
        if (hit->name == "background01") free = {x, y};
        break;
      }
    }
  }
  ASSERT_GE(free.x, 0);
  g.driver().tap(free.x, free.y);
  EXPECT_FALSE(g.editor().toolPicked());
  EXPECT_FALSE(g.driver().find("editorSelector")->isVisible);
}

TEST(EditorGame, PlayPutsTheToolDownAndTheRunIsTheGamesOwn) {
  EditorGame g;
  ASSERT_TRUE(g.start(kLevel));
  paintSmallLevel(g);
  g.editor().unselectTool();
  g.drag({56, 57, 58, 59, 60});
  g.tap("roadtool");
  ASSERT_TRUE(g.editor().toolPicked());
  engine::TouchEvent up;
  up.phase = engine::TouchPhase::ended;
  if (!g.tap("playButton")) g.ctx().play->gamePlayButtonTouched(up);
  EXPECT_FALSE(g.editor().toolPicked());
  ASSERT_EQ(g.ctx().level->state().phase, rules::Phase::Running);
  // During the run the toolbar does nothing.
  g.tap("grasstool");
  EXPECT_FALSE(g.editor().toolPicked());
  for (int t = 0; t < 200 && g.ctx().level->state().phase == rules::Phase::Running; ++t) g.driver().wait(100);
  EXPECT_EQ(g.ctx().level->state().run.levelComplete, rules::RunOutcome::Won);
}

TEST(EditorGame, PaintingOverVehiclesCratesAndHousesTakesThemAway) {
  EditorGame g;
  ASSERT_TRUE(g.start(kLevel));
  const rules::Board shipped = g.board();
  ASSERT_GT(shipped.vehicleCount(), 0);
  int crate = 0, house = 0;
  for (int c = 1; c <= 121; ++c) {
    if (shipped.tile(c).groundCargo != rules::Colour::None && crate == 0) crate = c;
    if (shipped.tile(c).material == rules::Material::House && house == 0) house = c;
  }
  ASSERT_NE(crate, 0);
  ASSERT_NE(house, 0);
  const int truck = shipped.vehicles[0].start;
  // The truck's route goes with it.
  std::vector<int> trees;
  for (int c = 1; c <= 121; ++c) {
    if (!g.ctx().level->tile(c).tree.empty()) trees.push_back(c);
  }
  g.tap("grasstool");
  for (int c : {truck, crate, house}) g.tapCell(c);
  const rules::Board& b = g.board();
  EXPECT_EQ(b.vehicleCount(), shipped.vehicleCount() - 1);
  EXPECT_LT(rules::vehicleAt(b, truck), 0);
  EXPECT_EQ(b.tile(crate).groundCargo, rules::Colour::None);
  EXPECT_EQ(rules::cargosTotal(b), rules::cargosTotal(shipped) - 1 - (shipped.vehicles[0].cargo[0] != rules::Colour::None));
  EXPECT_EQ(b.tile(house).material, rules::Material::Grass);
  EXPECT_EQ(b.tile(house + 11).dropPoint.kind, rules::DropPointKind::None);
  EXPECT_FALSE(g.ctx().level->tile(house).house);
  EXPECT_FALSE(g.ctx().level->tile(house + 11).dropPoint);
  // Trees elsewhere stand where they stood.
  for (int c : trees) {
    if (c != truck && c != crate && c != house) {
      EXPECT_FALSE(g.ctx().level->tile(c).tree.empty()) << c;
    }
  }
  // A drag with a truck tool places a truck on each empty cell and turns a standing one once.
  g.clearBoard();
  g.tap("redcartool");
  g.drag({1, 2, 3});
  g.drag({3, 4});
  ASSERT_EQ(g.board().vehicleCount(), 4);
  EXPECT_EQ(g.board().vehicles[2].originalDirection, rules::Direction::Right);
  EXPECT_EQ(g.board().vehicles[3].originalDirection, rules::Direction::Up);
  EXPECT_EQ(g.ctx().level->cars().size(), 4u);
}

TEST(EditorGame, ARefusedOrFailedSaveSaysSoAndLosesNothing) {
  EditorGame g;
  ASSERT_TRUE(g.start(kLevel));
  g.clearBoard();
  g.tap("redhousetool");
  g.tapCell(20);   // grass below
  g.tapCell(115);  // the last row
  const rules::Board painted = g.board();
  const fs::path levelFile = g.dataDir() / g.editor().levelFileName();
  const fs::path hintFile = g.dataDir() / g.editor().hintFileName();

  auto alertTitle = [&]() -> std::string {
    auto alert = g.driver().find("alert").as<engine::Group>();
    if (!alert) return "";
    std::string first;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
      if (const auto* t = dynamic_cast<const engine::Text*>(&n); t && first.empty()) first = t->text();
      if (const auto* grp = dynamic_cast<const engine::Group*>(&n)) {
        for (const auto& child : grp->children()) visit(*child);
      }
    };
    visit(*alert);
    return first;
  };
  auto dismiss = [&] {
    EXPECT_TRUE(g.tap("alertButton1"));
    EXPECT_FALSE(g.driver().find("alert"));
  };

  // Nothing saved yet: nothing to mail.
  g.tap("shareLevelButton");
  EXPECT_EQ(alertTitle(), "Nothing to share");
  EXPECT_FALSE(g.driver().find("mailComposer"));
  dismiss();

  g.tap("saveButton");
  EXPECT_EQ(alertTitle(), "No road to house");
  EXPECT_FALSE(fs::exists(levelFile));
  // While the alert is up, the toolbar does nothing.
  g.tap("saveHintButton");
  EXPECT_FALSE(fs::exists(hintFile));
  dismiss();
  g.tap("roadtool");
  g.tapCell(31);
  g.tap("saveButton");
  EXPECT_EQ(alertTitle(), "House on the last row");
  EXPECT_FALSE(fs::exists(levelFile));
  dismiss();

  // An unsolved level: no hint is written, and the designer is told why.
  g.tap("saveHintButton");
  EXPECT_EQ(alertTitle(), "No hint saved");
  EXPECT_FALSE(fs::exists(hintFile));
  dismiss();

  // A level file that cannot be written: the alert, and the painted board stays on screen.
  g.tap("grasstool");
  g.tapCell(115);
  fs::create_directories(levelFile / "in-the-way");
  const rules::Board before = g.board();
  g.tap("saveButton");
  g.driver().wait(1500);
  EXPECT_EQ(alertTitle(), "Saving failed");
  EXPECT_EQ(g.board(), before);
  dismiss();
  fs::remove_all(levelFile);

  // An empty board saves: a level without houses has no drop points.
  g.clearBoard();
  g.tap("saveButton");
  ASSERT_TRUE(fs::exists(levelFile));
  auto record = rules::readLongLevelRecord(readFile(levelFile), "saved");
  ASSERT_TRUE(record) << record.error;
  EXPECT_TRUE(record.value->dropPoints.empty());
  EXPECT_FALSE(record.value->copter);

  // No mail composer to be had: the designer is told to check the mail settings.
  g.driver().wait(1500);
  g.editor().unselectTool();
  fs::create_directories(hintFile.parent_path());
  std::ofstream(hintFile) << "{}";
  g.driver().app().mailComposer().setMode(engine::MailMode::CannotSend);
  g.tap("shareLevelButton");
  EXPECT_EQ(alertTitle(), "Sharing failed");
  EXPECT_FALSE(g.driver().find("mailComposer"));
  dismiss();
  EXPECT_NE(painted, before);
}

TEST(EditorGame, WithoutTheEditorTheBoardOnlyDrawsRoutes) {
  EditorGame g(false);
  ASSERT_TRUE(g.start(kLevel));
  EXPECT_EQ(g.ctx().level->editor(), nullptr);
  const rules::Board before = g.board();
  g.tapCell(60);
  EXPECT_EQ(g.board().tiles, before.tiles);
}

}  // namespace
}  // namespace zembrio::testing
