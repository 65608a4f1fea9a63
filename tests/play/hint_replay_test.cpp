// Hints as a player meets them: the help button opens the dialog, the use button spends one
// hint, the solution draws itself through the game's own route drawing, and play wins at par.
// The spending rules: an empty stock, an unlocked level and a dialog closed mid-press.
#include <gtest/gtest.h>

#include "board/level.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "player.h"
#include "rules/board.h"
#include "rules/drawing.h"
#include "rules/level_tables.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

bool dialogOpen(Player& p) { return p.ctx().services->hintDialogOpen(); }

// Waits for the replay that the last press started to end.
bool waitForReplay(Player& p, long long limitMs = 20000) {
  for (long long t = 0; t < limitMs; t += 50) {
    if (!p.ctx().data.current.drawingHint) return true;
    p.wait(50);
  }
  return !p.ctx().data.current.drawingHint;
}

std::string counter(Player& p) { return p.ctx().services->hintDialog().counterText->text(); }

std::string helpLook(Player& p) { return p.ctx().screen->helpButton->sequence(); }

void spendAndWin(Player& p, int level) {
  SCOPED_TRACE("level " + std::to_string(level));
  core::Progress& progress = p.ctx().data.progress;
  ASSERT_TRUE(p.startLevel(level));
  const int stock = progress.hintsLeft;
  if (level == 1 || level == 51) {
    // These two teach with a hand instead: the press opens no dialog, and the player draws.
    ASSERT_TRUE(p.driver().tap("helpButton"));
    EXPECT_FALSE(dialogOpen(p));
    EXPECT_FALSE(p.ctx().data.current.drawingHint);
    ASSERT_TRUE(p.drawHint(level));
  } else {
    ASSERT_TRUE(p.driver().tap("helpButton"));
    ASSERT_TRUE(dialogOpen(p));
    EXPECT_EQ(counter(p), std::to_string(stock));
    ASSERT_TRUE(p.driver().tap("useHintButton"));
    p.wait(450);
    EXPECT_FALSE(dialogOpen(p));
    EXPECT_EQ(progress.hintsLeft, stock - 1);
    EXPECT_TRUE(progress.hintPurchased[level]);
    EXPECT_TRUE(p.ctx().data.current.drawingHint);
    ASSERT_TRUE(waitForReplay(p));
    EXPECT_EQ(helpLook(p), "helpavailable");
  }
  EXPECT_EQ(rules::stepCount(p.state().board), rules::levelPar(level));
  ASSERT_TRUE(p.playFast());
  EXPECT_EQ(p.state().run.levelComplete, rules::RunOutcome::Won);
  EXPECT_EQ(progress.levelRecord[level], rules::levelPar(level));
}

TEST(HintReplay, EveryLevelIsWonAtParBySpendingItsHint) {
  Player p;
  ASSERT_EQ(p.driver().startError(), "");
  p.ctx().data.progress.hintsLeft = 400;
  for (int level = 1; level <= rules::kLevelCount; ++level) {
    spendAndWin(p, level);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(p.ctx().data.progress.hintsLeft, 2);
}

TEST(HintReplay, AnUnlockedHintReplaysOverThePlayersRoutesForFree) {
  Player p;
  core::Progress& progress = p.ctx().data.progress;
  progress.hintsLeft = 1;
  progress.hintPurchased[12] = true;
  ASSERT_TRUE(p.startLevel(12));
  EXPECT_EQ(helpLook(p), "helpavailable");
  // A route of the player's own first.
  const rules::Board& b = p.state().board;
  const int start = b.vehicles[0].start;
  for (rules::Direction d : rules::kDirections) {
    const int n = rules::neighbour(static_cast<rules::Cell>(start), d);
    if (n != 0 && rules::canStep(b, 0, static_cast<rules::Cell>(start), static_cast<rules::Cell>(n))) {
      p.drag({start, n});
      break;
    }
  }
  ASSERT_GT(rules::stepCount(p.state().board), 0);
  ASSERT_TRUE(p.driver().tap("helpButton"));
  EXPECT_FALSE(dialogOpen(p));
  EXPECT_EQ(helpLook(p), "helpdown");
  ASSERT_TRUE(waitForReplay(p));
  EXPECT_EQ(progress.hintsLeft, 1);
  const rules::HintRecord* hint = p.ctx().levelData->hint(12);
  ASSERT_NE(hint, nullptr);
  for (int slot = 0; slot < rules::kHintVehicles; ++slot) {
    if (hint->hintCarId[slot] == 0) continue;
    const int v = rules::vehicleAt(p.state().board, static_cast<rules::Cell>(hint->hintCarId[slot]));
    ASSERT_GE(v, 0);
    const auto& route = p.state().board.routes[v];
    EXPECT_EQ(std::vector<int>(route.begin(), route.end()), hint->linesCar[slot]);
  }
  EXPECT_EQ(rules::stepCount(p.state().board), rules::levelPar(12));
}

TEST(HintReplay, SpendingFollowsTheStockTheLevelAndTheOpenDialog) {
  Player p;
  core::Progress& progress = p.ctx().data.progress;

  // An empty stock: the offer shows, the use button is not there to press.
  progress.hintsLeft = 0;
  ASSERT_TRUE(p.startLevel(14));
  ASSERT_TRUE(p.driver().tap("helpButton"));
  ASSERT_TRUE(dialogOpen(p));
  EXPECT_FALSE(p.driver().find("hintUseGroup")->isVisible);
  EXPECT_TRUE(p.driver().find("hintOfferGroup")->isVisible);
  EXPECT_EQ(counter(p), "0");
  EXPECT_FALSE(p.driver().tap("useHintButton"));
  p.wait(500);
  EXPECT_FALSE(progress.hintPurchased[14]);
  EXPECT_EQ(progress.hintsLeft, 0);
  // The close button: colour back, the look of an unspent level.
  ASSERT_TRUE(p.driver().tap("hintCloseButton"));
  EXPECT_FALSE(dialogOpen(p));
  EXPECT_EQ(helpLook(p), "helpactive");

  // A stock, but the dialog closed (the back key) before the press's animation ended.
  progress.hintsLeft = 2;
  ASSERT_TRUE(p.driver().tap("helpButton"));
  ASSERT_TRUE(dialogOpen(p));
  EXPECT_EQ(counter(p), "2");
  ASSERT_TRUE(p.driver().tap("useHintButton"));
  p.driver().key("escape");
  EXPECT_FALSE(dialogOpen(p));
  p.wait(500);
  EXPECT_EQ(progress.hintsLeft, 2);
  EXPECT_FALSE(progress.hintPurchased[14]);
  EXPECT_FALSE(p.ctx().data.current.drawingHint);

  // Two quick presses spend one hint and start one replay.
  ASSERT_TRUE(p.driver().tap("helpButton"));
  ASSERT_TRUE(p.driver().tap("useHintButton"));
  ASSERT_TRUE(p.driver().tap("useHintButton"));
  p.wait(450);
  EXPECT_EQ(progress.hintsLeft, 1);
  EXPECT_TRUE(progress.hintPurchased[14]);
  ASSERT_TRUE(waitForReplay(p));

  // Unlocked: the press replays and the dialog never opens; nothing more is spent.
  ASSERT_TRUE(p.driver().tap("helpButton"));
  EXPECT_FALSE(dialogOpen(p));
  ASSERT_TRUE(waitForReplay(p));
  EXPECT_EQ(progress.hintsLeft, 1);
}

TEST(HintReplay, VehiclesFollowEachOtherAfterTheirPause) {
  Player p;
  // The first level whose hint moves two vehicles.
  int level = 0;
  for (int l = 2; l <= rules::kLevelCount && level == 0; ++l) {
    const rules::HintRecord* h = p.ctx().levelData->hint(l);
    if (l != 51 && h && h->hintCarId[1] != 0 && !h->linesCar[0].empty() && !h->linesCar[1].empty()) level = l;
  }
  ASSERT_NE(level, 0);
  SCOPED_TRACE("level " + std::to_string(level));
  const rules::HintRecord hint = *p.ctx().levelData->hint(level);
  ASSERT_TRUE(p.startLevel(level));
  const int first = rules::vehicleAt(p.state().board, static_cast<rules::Cell>(hint.hintCarId[0]));
  const int second = rules::vehicleAt(p.state().board, static_cast<rules::Cell>(hint.hintCarId[1]));
  const long long n1 = static_cast<long long>(hint.linesCar[0].size());
  const long long t0 = p.driver().now();
  p.ctx().services->drawHint(&hint);
  auto at = [&](long long ms) { p.wait(t0 + ms - p.driver().now()); };
  at(n1 * 30 + 10);
  EXPECT_EQ(p.state().board.routes[first].size(), static_cast<std::size_t>(n1));
  EXPECT_TRUE(p.state().board.routes[second].empty());
  // The second vehicle's first cell comes 230 ms after the first vehicle's last.
  at(n1 * 30 + 220);
  EXPECT_TRUE(p.state().board.routes[second].empty());
  at(n1 * 30 + 250);
  EXPECT_EQ(p.state().board.routes[second].size(), 1u);

  // A record whose first route is empty: the second vehicle starts at 230 ms.
  rules::HintRecord late = hint;
  late.linesCar[0].clear();
  const long long t1 = p.driver().now();
  p.ctx().services->drawHint(&late);
  EXPECT_TRUE(p.state().board.routes[first].empty());
  p.wait(t1 + 220 - p.driver().now());
  EXPECT_TRUE(p.state().board.routes[second].empty());
  p.wait(t1 + 250 - p.driver().now());
  EXPECT_EQ(p.state().board.routes[second].size(), 1u);
  ASSERT_TRUE(waitForReplay(p));
}

}  // namespace
}  // namespace zembrio::testing

namespace zembrio::testing {
namespace {

int playerDropPoints(const rules::Board& b) {
  int n = 0;
  for (int c = 1; c <= rules::kCellCount; ++c) {
    n += b.tile(static_cast<rules::Cell>(c)).dropPoint.kind == rules::DropPointKind::Player ? 1 : 0;
  }
  return n;
}

TEST(HintReplay, AReplayTakesThePlayersDropPointsAwayAndStillWins) {
  Player p;
  core::Progress& progress = p.ctx().data.progress;
  for (int level = 51; level <= rules::kLevelCount; ++level) {
    if (level == 51) continue;
    ASSERT_TRUE(p.startLevel(level));
    rules::LevelState& state = p.ctx().level->state();
    int placed = 0;
    for (int c = 1; c <= rules::kCellCount && placed == 0; ++c) {
      const rules::Action place{rules::ActionKind::PlaceDropPoint, -1, static_cast<rules::Cell>(c)};
      if (rules::applyAction(state, place) == rules::ActionFault::None) placed = c;
    }
    if (placed == 0) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    p.ctx().level->showDropPoints();
    ASSERT_TRUE(p.ctx().level->tile(placed).dropPoint.has_value());
    progress.hintPurchased[level] = true;
    ASSERT_TRUE(p.driver().tap("helpButton"));
    EXPECT_EQ(playerDropPoints(p.state().board), 0);
    EXPECT_FALSE(p.ctx().level->tile(placed).dropPoint.has_value());
    ASSERT_TRUE(waitForReplay(p));
    ASSERT_TRUE(p.playFast());
    EXPECT_EQ(p.state().run.levelComplete, rules::RunOutcome::Won);
    return;
  }
  FAIL() << "no level takes a drop point of the player";
}

TEST(HintReplay, AHintEarnedWhileTheOfferShowsTurnsTheDialogToTheUseButton) {
  Player p;
  p.ctx().data.progress.hintsLeft = 0;
  ASSERT_TRUE(p.startLevel(14));
  ASSERT_TRUE(p.driver().tap("helpButton"));
  ASSERT_TRUE(p.driver().find("hintOfferGroup")->isVisible);
  EXPECT_TRUE(p.ctx().services->addHints(1, true));
  EXPECT_EQ(p.ctx().data.progress.hintsLeft, 1);
  EXPECT_EQ(counter(p), "1");
  EXPECT_FALSE(p.driver().find("hintOfferGroup")->isVisible);
  ASSERT_TRUE(p.driver().tap("useHintButton"));
  p.wait(450);
  EXPECT_EQ(p.ctx().data.progress.hintsLeft, 0);
  EXPECT_TRUE(p.ctx().data.progress.hintPurchased[14]);
}

}  // namespace
}  // namespace zembrio::testing

namespace zembrio::testing {
namespace {

TEST(HintReplay, ThePulseSwellsTheHelpButtonAndLeavesItsScaleAsItWas) {
  Player p;
  ASSERT_TRUE(p.startLevel(14));
  auto& help = p.ctx().screen->helpButton;
  const float base = help->xScale;
  p.ctx().services->pulseHintButton();
  p.wait(700);
  EXPECT_GT(help->xScale, base);
  p.wait(1600);
  EXPECT_FLOAT_EQ(help->xScale, base);
  EXPECT_FLOAT_EQ(help->yScale, base);
  // Not with the dialog open, nor once the level's hint is unlocked.
  ASSERT_TRUE(p.driver().tap("helpButton"));
  p.ctx().services->pulseHintButton();
  p.wait(700);
  EXPECT_FLOAT_EQ(help->xScale, base);
  ASSERT_TRUE(p.driver().tap("hintCloseButton"));
  p.ctx().data.progress.hintPurchased[14] = true;
  p.ctx().services->pulseHintButton();
  p.wait(700);
  EXPECT_FLOAT_EQ(help->xScale, base);
}

}  // namespace
}  // namespace zembrio::testing
