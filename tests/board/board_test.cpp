// The board on screen shows what the rules' board holds, for every level and screen class;
// the drop-in gives touch back on time; the teardown leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "board/sprite_sheets.h"
#include "board_fixture.h"
#include "core/game_screen.h"
#include "rules/board_build.h"
#include "services/services.h"

namespace zembrio {
namespace {

using testing::HeadlessGame;

// Every object under `node`, depth first.
void walk(const engine::Node& node, const std::function<void(const engine::Node&)>& fn) {
  // The parent is visited before its children, and a node that is not a group ends the descent.
  fn(node);
  if (const auto* g = dynamic_cast<const engine::Group*>(&node)) {
    for (const auto& child : g->children()) {
      // A removed child can still be in its parent's list, so it is skipped together with
      // everything below it. Without this the counts would include objects already taken off the
      // screen.
      if (!child->isRemoved()) walk(*child, fn);
    }
  }
}

// A snapshot of what is alive, compared before and after a teardown. The listeners figure counts
// objects that have touch listeners, not the listeners themselves.
struct Census {
  int objects = 0, listeners = 0;
  std::size_t tasks = 0;
  bool operator==(const Census&) const = default;
};

// Counts the root and the overlay trees, their top groups included, plus the scheduler's active
// tasks. An object left in either tree therefore shows up as a difference.
Census census(HeadlessGame& g) {
  Census c;
  auto count = [&](const engine::Node& n) {
    ++c.objects;
    if (n.hasTouchListeners()) ++c.listeners;
  };
  walk(g.ctx().stage().rootGroup(), count);
  walk(g.ctx().stage().overlayGroup(), count);
  c.tasks = g.ctx().scheduler().activeCount();
  return c;
}

// GoogleTest uses this operator to print a Census when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Census& c) {
  return out << c.objects << " objects, " << c.listeners << " listeners, " << c.tasks << " timers and tweens";
}

// Positions are sums and products of floats, so they are compared within a hundredth instead of
// exactly.
bool near(float a, float b) { return std::abs(a - b) < 0.01f; }

// Finds which row group is the node's direct parent. Rows count from 1, so the 0 returned for a
// null node or another parent never equals an expected row.
int rowGroupOf(core::GameScreen& screen, const engine::Node* node) {
  for (int row = 1; row <= 11; ++row) {
    if (node && node->parent() == screen.rowGroups[row].get()) return row;
  }
  return 0;
}

// The board on screen after the drop-in against the rules' board of the level.
void expectBoardShowsRules(HeadlessGame& g, int n) {
  SCOPED_TRACE("level " + std::to_string(n));
  board::Level& level = g.level();
  core::GameScreen& screen = *g.ctx().screen;
  const rules::Board& board = level.state().board;
  ASSERT_TRUE(level.loaded());
  const float W = g.ctx().W(), H = g.ctx().H();
  // Tallied from the rules' board during the cell loop, then compared at the end with the objects
  // found by name on the stage.
  int houses = 0, crates = 0, dropPoints = 0;
  // Cells count from 1 along rows of 11, so the row is (cell - 1) / 11 + 1: cell 11 is in row 1,
  // cell 12 in row 2 and cell 121 in row 11.
  for (int cell = 1; cell <= 121; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const rules::Tile& rt = board.tile(cell);
    const board::TileView& tile = level.tiles()[cell];
    ASSERT_TRUE(tile.sprite);
    EXPECT_EQ(tile.sprite->parent(), screen.tileGroup.get());
    const engine::Point centre = level.cellCentre(cell);
    EXPECT_TRUE(near(tile.sprite->x, centre.x) && near(tile.sprite->y, centre.y))
        << tile.sprite->x << "," << tile.sprite->y << " against " << centre.x << "," << centre.y;
    // A sequence without frames means the sheet does not know the name, and the sprite would draw
    // nothing.
    EXPECT_GT(tile.sprite->numFrames(), 0) << "no look " << tile.sprite->sequence();
    // Nothing of the board is cut off by the screen's edges.
    EXPECT_GE(centre.x - g.ctx().gui.halfscaledtilesize, -0.5f);
    EXPECT_LE(centre.x + g.ctx().gui.halfscaledtilesize, W + 0.5f);
    EXPECT_LE(centre.y + g.ctx().gui.halfscaledtilesize, H);
    if (rt.material == rules::Material::House) {
      ++houses;
      ASSERT_TRUE(tile.house);
      EXPECT_EQ(tile.house->sprite.sprite->sequence(), rules::colourName(rt.houseColour));
      // Houses, crates and cars hang in the group of their own row, while the ground tiles all
      // share one group.
      EXPECT_EQ(rowGroupOf(screen, tile.house->sprite.sprite.get()), (cell - 1) / 11 + 1);
      EXPECT_TRUE(near(tile.house->sprite.sprite->y, centre.y - g.ctx().gui.s(20)));
      // A prefix test: the ground under a house may be any tile whose name begins with grass.
      EXPECT_EQ(tile.sprite->sequence().rfind("grass", 0), 0u);
    } else {
      EXPECT_FALSE(tile.house);
    }
    if (rt.hasBridge()) {
      EXPECT_NE(tile.sprite->sequence().find("bridge"), std::string::npos);
    }
    if (rt.hasButton()) {
      ASSERT_TRUE(tile.buttonTexture);
      // The picture's name is put together from the button's state and colour, so renaming a
      // sequence in the sheets breaks it here.
      EXPECT_EQ(tile.buttonTexture.sprite->sequence(),
                std::string("button") + (rt.buttonUp ? "up" : "down") +
                    std::string(rules::keyColourName(rt.buttonColour)));
    }
    if (rt.groundCargo != rules::Colour::None) {
      ++crates;
      ASSERT_TRUE(tile.groundCargoTexture);
      EXPECT_EQ(tile.groundCargoTexture.sprite->sequence(),
                std::string(rules::colourName(rt.groundCargo)) + "shadow");
      EXPECT_EQ(rowGroupOf(screen, tile.groundCargoTexture.sprite.get()), (cell - 1) / 11 + 1);
      EXPECT_TRUE(near(tile.groundCargoTexture.sprite->y, centre.y - g.ctx().gui.s(24)));
    } else {
      EXPECT_FALSE(tile.groundCargoTexture);
    }
    // Only drop points that belong to the level are counted. The ones a player places are of
    // another kind.
    if (rt.dropPoint.kind == rules::DropPointKind::Level) {
      ++dropPoints;
      ASSERT_TRUE(tile.dropPoint);
      EXPECT_EQ(tile.dropPoint->sprite->sequence(), rules::colourName(rt.dropPoint.colour));
    }
    // Checked on every cell in both directions: a marker where the rules want one, and none
    // elsewhere.
    EXPECT_EQ(bool(tile.dropPointHelp), rules::isDropPointMarker(board, cell));
    // Past the last packed level, a tree may use only these four pictures.
    if (n > rules::kLastPackedLevel && tile.treeSprite) {
      const std::string& t = tile.tree;
      EXPECT_TRUE(t == "tree13" || t == "tree14" || t == "tree15" || t == "tree16") << t;
    }
  }
  // What the screen shows, counted by name, equals what the rules hold.
  std::map<std::string, int> named;
  // Goes through the stage itself rather than the level's own lists, so an object that the level
  // no longer points to but that still hangs on the screen upsets the counts.
  walk(g.ctx().stage().rootGroup(), [&](const engine::Node& node) {
    for (const char* prefix : {"tile", "house", "crate", "dropPoint", "car"}) {
      const std::string p = prefix;
      // Accepts a prefix followed by digits up to the end of the name. "car12" counts as a car,
      // while "dropPointHelp12" is not counted as a drop point because a letter follows the
      // prefix.
      if (node.name.rfind(p, 0) == 0 && node.name.size() > p.size() && std::isdigit(node.name[p.size()]) &&
          node.name.find_first_not_of("0123456789", p.size()) == std::string::npos) {
        ++named[p];
      }
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
      EXPECT_GT(sprite->numFrames(), 0) << node.name << " has no look " << sprite->sequence();
    }
  });
  EXPECT_EQ(named["tile"], 121);
  EXPECT_EQ(named["house"], houses);
  EXPECT_EQ(named["crate"], crates);
  EXPECT_EQ(named["dropPoint"], dropPoints);
  EXPECT_EQ(named["car"], board.vehicleCount());

  // Fatal on a mismatch, because the loop below indexes both lists with the same number.
  ASSERT_EQ(static_cast<int>(level.cars().size()), board.vehicleCount());
  for (int v = 0; v < board.vehicleCount(); ++v) {
    const rules::Vehicle& rv = board.vehicles[v];
    const board::VehicleView& car = level.cars()[v];
    SCOPED_TRACE("vehicle " + std::to_string(v + 1));
    EXPECT_EQ(car.group->name, "car" + std::to_string(v + 1));
    // The view's id is the cell the vehicle starts on. Its number in the list, counted from 1,
    // appears only in the group's name.
    EXPECT_EQ(car.id, rv.start);
    const engine::Point centre = level.cellCentre(rv.start);
    EXPECT_TRUE(near(car.group->x, centre.x) && near(car.group->y, centre.y));
    EXPECT_EQ(rowGroupOf(screen, car.group.get()), (rv.start - 1) / 11 + 1);
    // Uses the direction the vehicle had originally, joined to its colour to form the sequence
    // name.
    EXPECT_EQ(car.texture->sequence(), std::string(rules::colourName(rv.colour)) +
                                           std::string(rules::directionName(rv.originalDirection)));
    EXPECT_EQ(car.isCopter, rv.isCopter());
    // A cargo sprite exists for all three slots, and an empty slot is merely invisible.
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(car.cargoTexture[slot]->isVisible, rv.cargo[slot] != rules::Colour::None);
  }
  EXPECT_EQ(level.copter(), std::any_of(board.vehicles.begin(), board.vehicles.end(),
                                        [](const rules::Vehicle& v) { return v.isCopter(); }));
}

// One game plays all 400 levels in a row, so each board is also built on top of whatever the
// previous one left.
TEST(BoardOnScreen, EveryLevelShowsItsRulesBoard) {
  HeadlessGame g;
  for (int n = 1; n <= 400; ++n) {
    ASSERT_TRUE(g.start(n)) << "level " << n << ": " << g.level().lastError();
    // Longer than the 1110 milliseconds of the drop-in, so positions are compared at rest.
    g.driver->wait(1700);
    expectBoardShowsRules(g, n);
    // A fatal assertion inside the helper only leaves the helper. This stops the run at the first
    // broken level.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(BoardOnScreen, EveryScreenClassFitsTheBoard) {
  for (const char* device : {"ipad", "iphone5", "fullhd-phone"}) {
    SCOPED_TRACE(device);
    HeadlessGame g(device);
    for (int n : {1, 21, 65, 241, 281, 361, 400}) {
      ASSERT_TRUE(g.start(n));
      g.driver->wait(1700);
      expectBoardShowsRules(g, n);
    }
  }
}

TEST(BoardOnScreen, TheSameLevelTwiceBuildsTheSameBoard) {
  HeadlessGame g;
  ASSERT_TRUE(g.start(57));
  g.driver->wait(1700);
  // The names are copied out because the second start rebuilds the tiles. The vector counts from 0
  // and the cells from 1, hence the cell - 1 below.
  std::vector<std::string> first;
  for (int cell = 1; cell <= 121; ++cell) first.push_back(g.level().tiles()[cell].sprite->sequence());
  ASSERT_TRUE(g.start(57));
  g.driver->wait(1700);
  for (int cell = 1; cell <= 121; ++cell)
    EXPECT_EQ(g.level().tiles()[cell].sprite->sequence(), first[cell - 1]);
  expectBoardShowsRules(g, 57);
}

TEST(DropIn, TouchComesBackAfter1110Milliseconds) {
  HeadlessGame g;
  ASSERT_TRUE(g.start(1));
  board::Level& level = g.level();
  const float H = g.ctx().H();
  EXPECT_FALSE(g.ctx().data.current.uiactive);
  // Everything waits one screen height above its place.
  EXPECT_TRUE(near(level.tiles()[60].sprite->y, level.cellCentre(60).y - H));
  for (const auto& car : level.cars()) EXPECT_TRUE(near(car.group->y, car.originalY - H));
  const std::string before = g.ctx().data.view;
  // The two waits bracket the moment: at 1090 touch is still off and the view unchanged, and at
  // 1130 both have switched.
  g.driver->wait(1090);
  EXPECT_FALSE(g.ctx().data.current.uiactive);
  EXPECT_EQ(g.ctx().data.view, before);
  g.driver->wait(40);
  EXPECT_TRUE(g.ctx().data.current.uiactive);
  EXPECT_EQ(g.ctx().data.view, "game");
  g.driver->wait(1000);
  expectBoardShowsRules(g, 1);
}

TEST(DropIn, TheBannerNamesTheLevelAndLeavesAgain) {
  HeadlessGame g;
  ASSERT_TRUE(g.start(23));
  // Ten levels make a set: for level 23, 22 / 10 + 1 = 3 and 22 % 10 + 1 = 3. The third set has
  // the letter C, which gives the C-3 in the banner.
  EXPECT_EQ(g.ctx().data.menu.setNumber, 3);
  EXPECT_EQ(g.ctx().data.menu.activeLevelNumber, 3);
  core::GameScreen& screen = *g.ctx().screen;
  g.driver->wait(1700);
  EXPECT_TRUE(screen.levelStartTitleGroup->isVisible);
  if (screen.levelStartTitle.titleText) {
    EXPECT_NE(screen.levelStartTitle.titleText->text().find("   C-3"), std::string::npos)
        << screen.levelStartTitle.titleText->text();
  }
  g.driver->wait(2000);
  EXPECT_FALSE(screen.levelStartTitleGroup->isVisible);
}

TEST(Banner, ModesMoveItAndAChosenModeCancelsTheIntro) {
  HeadlessGame g;
  core::GameScreen& screen = *g.ctx().screen;
  auto& banner = screen.levelStartTitleGroup;
  ASSERT_TRUE(g.start(5));
  // Opening the settings during the intro: the banner goes to the top and stays there.
  g.driver->wait(800);
  g.level().showLevelTitle("top");
  // The clock now stands at 3800 milliseconds. The test above finds an undisturbed banner gone by
  // 3700, so one still visible here shows that the chosen mode cancelled the intro's exit.
  g.driver->wait(3000);
  EXPECT_TRUE(banner->isVisible);
  EXPECT_TRUE(near(banner->y, screen.levelStartTitleGroupOriginalY + g.ctx().gui.bannerAdMargin));
  g.level().showLevelTitle("center");
  // Gives the banner's move time to finish before its place is read.
  g.driver->wait(450);
  EXPECT_TRUE(near(banner->y, 0.35f * g.ctx().H() - g.ctx().gui.s(80)));
  g.level().showLevelTitle("hidden");
  g.driver->wait(450);
  EXPECT_FALSE(banner->isVisible);
  // Hiding a hidden banner moves nothing.
  const float y = banner->y;
  g.level().showLevelTitle("hidden");
  g.driver->wait(450);
  EXPECT_EQ(banner->y, y);
  // With no level window chosen the banner stays as it is.
  g.ctx().data.menu.activeLevelNumber = 0;
  g.level().showLevelTitle("top");
  g.driver->wait(450);
  EXPECT_FALSE(banner->isVisible);
}

TEST(Marks, APlayersDropPointFollowsTheRules) {
  HeadlessGame g;
  ASSERT_TRUE(g.start(51));
  g.driver->wait(2200);
  board::Level& level = g.level();
  // Doubles as the stop flag: the loop ends at the first cell with a marker, and 0 means none was
  // found.
  int cell = 0;
  for (int c = 1; c <= 121 && !cell; ++c) {
    if (level.tiles()[c].dropPointHelp) cell = c;
  }
  ASSERT_NE(cell, 0) << "level 51 lets the player place drop points";
  ASSERT_TRUE(g.driver->tap("dropPointHelp" + std::to_string(cell)));
  g.driver->wait(300);
  ASSERT_EQ(level.state().board.tile(cell).dropPoint.kind, rules::DropPointKind::Player);
  // This reference is kept across the removal below, so the later checks read the view as
  // showDropPoints has left it.
  const board::TileView& tile = level.tiles()[cell];
  ASSERT_TRUE(tile.dropPoint);
  EXPECT_TRUE(tile.dropPoint->playerDropPoint);
  EXPECT_FALSE(tile.dropPoint->isForced());
  EXPECT_EQ(tile.dropPoint->sprite->sequence(), "white");
  EXPECT_TRUE(near(tile.dropPoint->sprite->y, tile.originalY - g.ctx().gui.s(12)));
  EXPECT_TRUE(near(tile.dropPoint->sprite->xScale, tile.dropPoint->originalScale));
  // The marker stays beneath it.
  EXPECT_TRUE(tile.dropPointHelp);
  const rules::Action remove{rules::ActionKind::RemoveDropPoint, -1, static_cast<rules::Cell>(cell)};
  // Changes the rules' state alone. The view catches up in showDropPoints, which drops the sprite
  // and leaves the marker visible.
  ASSERT_EQ(rules::applyAction(level.state(), remove), rules::ActionFault::None);
  level.showDropPoints();
  EXPECT_FALSE(tile.dropPoint);
  EXPECT_TRUE(tile.dropPointHelp.sprite->isVisible);
}

TEST(LevelStart, BackgroundAndTileLookFollowTheRange) {
  HeadlessGame g;
  core::GameScreen& screen = *g.ctx().screen;
  // The background changes every 40 levels through 2, 3 and 5 and starts again at 121. Levels 280
  // and 281 stand on either side of the change to the future look. The closing return to level 1
  // shows that this look is also undone.
  struct Case {
    int level;
    const char* background;
    const char* tiles;
  } cases[] = {
      {1, "backgroundimage2", "tileSequenceDataRegular"},
      {41, "backgroundimage3", "tileSequenceDataRegular"},
      {81, "backgroundimage5", "tileSequenceDataRegular"},
      {121, "backgroundimage2", "tileSequenceDataRegular"},
      {161, "backgroundimage3", "tileSequenceDataRegular"},
      {201, "backgroundimage5", "tileSequenceDataRegular"},
      {241, "backgroundimage2", "tileSequenceDataRegular"},
      {280, "backgroundimage2", "tileSequenceDataRegular"},
      {281, "backgroundimagefutu", "tileSequenceDataFuture"},
      {400, "backgroundimagefutu", "tileSequenceDataFuture"},
      {1, "backgroundimage2", "tileSequenceDataRegular"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ASSERT_TRUE(g.start(c.level));
    EXPECT_EQ(screen.currentBg, g.ctx().sheets->imageFile(c.background));
    EXPECT_EQ(g.level().tileTable(), c.tiles);
    EXPECT_TRUE(screen.background01->hasTouchListeners());
    EXPECT_TRUE(g.ctx().data.current.hintSuggestionTimer.active());
    // The value is optional, so this asks for a false that has been set. An empty one would not
    // pass.
    EXPECT_EQ(g.ctx().data.current.levelComplete, std::optional<bool>(false));
  }
  // Clearing the level must also take away the background's listeners and the hint timer, since
  // both were active after every start above.
  g.level().clearLevel();
  EXPECT_FALSE(screen.background01->hasTouchListeners());
  EXPECT_FALSE(g.ctx().data.current.hintSuggestionTimer.active());
  EXPECT_FALSE(g.level().copter());
}

TEST(LevelStart, TutorialsWaitOnTheirTimersAndDieWithTheLevel) {
  HeadlessGame g;
  struct Case {
    int level;
    const char* timer;
  } cases[] = {{1, "tutorialStart"}, {51, "dropPointTutorialTimer"}, {21, "tutorial4Starter"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(g.start(c.level));
    EXPECT_TRUE(g.ctx().timers.get(c.timer).active());
    g.driver->wait(1000);
    // The timer may still be waiting at this point, and it must not outlive its level.
    g.level().clearLevel();
    EXPECT_FALSE(g.ctx().timers.get(c.timer).active());
  }
  ASSERT_TRUE(g.start(2));
  // Level 2 has none of these tutorials, so the names must be gone from the timer table
  // altogether, not just inactive.
  for (const Case& c : cases) EXPECT_FALSE(g.ctx().timers.contains(c.timer));
}

TEST(LevelStart, TheLevelPicksItsSetAndPlaceWhateverStartedIt) {
  HeadlessGame g;
  // Set and place are given wrong values first, and startLevel is called directly. It has to work
  // both out from the level: for 57, 56 / 10 + 1 = 6 and 56 % 10 + 1 = 7.
  g.ctx().data.current.level = 57;
  g.ctx().data.menu.setNumber = 1;
  g.ctx().data.menu.activeLevelNumber = 0;
  ASSERT_TRUE(g.level().startLevel());
  EXPECT_EQ(g.ctx().data.menu.setNumber, 6);
  EXPECT_EQ(g.ctx().data.menu.activeLevelNumber, 7);
}

TEST(LevelStart, ALevelThatCannotLoadLeavesAnEmptyBoard) {
  HeadlessGame g;
  // A good level goes first, so that the failed start has a board to take away. Level 401 is one
  // past the highest level these tests start.
  ASSERT_TRUE(g.start(57));
  g.ctx().data.current.level = 401;
  EXPECT_FALSE(g.level().startLevel());
  EXPECT_NE(g.level().lastError(), "");
  EXPECT_FALSE(g.level().loaded());
  EXPECT_TRUE(g.level().cars().empty());
  for (int cell = 1; cell <= 121; ++cell) EXPECT_FALSE(g.level().tiles()[cell].sprite);
  EXPECT_TRUE(g.level().shadowTiles().empty());
}

TEST(Teardown, PutsTheCoinCardNumbersRight) {
  HeadlessGame g;
  g.ctx().services->createLicenseGroup();
  services::CoinCard& card = g.ctx().services->coinCard();
  ASSERT_TRUE(card.moneyCount);
  ASSERT_TRUE(g.start(3));
  g.ctx().data.progress.money = 42;
  g.ctx().data.progress.numberOfLevelsCompleted = 7;
  // Left at a size other than 1 on purpose: the teardown must reset the scale as well as rewrite
  // the texts, which carry a leading space.
  card.moneyCount->xScale = 1.3f;
  g.level().clearLevel();
  EXPECT_EQ(card.moneyCount->text(), " 42");
  EXPECT_EQ(card.moneyCountShadow->text(), " 42");
  EXPECT_EQ(card.levelCompletionCount->text(), " 7");
  EXPECT_EQ(card.moneyCount->xScale, 1);
}

TEST(Teardown, LeavesNothingBehind) {
  HeadlessGame g;
  // A first level takes the title screen away and the start-up's one-shots run out; what is
  // left after its teardown is what every later teardown must come back to.
  ASSERT_TRUE(g.start(1));
  g.driver->wait(services::RewardedVideo::kInitAdsDelay + services::RewardedVideo::kSecondInit);
  g.level().clearLevel();
  g.driver->step();
  // Taken after the same clear and step as in the loop below, so that the two counts are
  // comparable.
  const Census empty = census(g);
  for (int n : {1, 21, 51, 281, 361, 400}) {
    SCOPED_TRACE("level " + std::to_string(n));
    // During the drop-in, after it, and twice in a row.
    for (int waited : {300, 2500}) {
      ASSERT_TRUE(g.start(n));
      g.driver->wait(waited);
      g.level().clearLevel();
      g.driver->step();
      Census after = census(g);
      // Compared field by field so that a failure tells which kind was left behind.
      EXPECT_EQ(after.listeners, empty.listeners);
      EXPECT_EQ(after.tasks, empty.tasks) << after;
      EXPECT_EQ(after.objects, empty.objects) << after;
      // Clearing an already empty board must change nothing, so the whole census is compared with
      // the one just taken.
      g.level().clearLevel();
      g.driver->step();
      EXPECT_EQ(census(g), after);
    }
  }
}

}  // namespace
}  // namespace zembrio
