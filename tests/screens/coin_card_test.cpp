/*
 * Checks the card that shows money and completed levels, built through the services of a fresh
 * MenuGame in each test. The numbers go from the progress data through refreshNumbers() into
 * labels that each have a shadow copy. The placement test is one sequence: every show() starts
 * from what the previous one left, so its steps cannot be reordered.
 */
#include "services/coin_card.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "services/services.h"

namespace zembrio::services {
namespace {

using screens::testing::MenuGame;

TEST(CoinCard, ANewGameShowsNothingYetInTheCardsOwnForm) {
  MenuGame g;
  CoinCard& card = g.ctx().services->coinCard();
  card.create();
  EXPECT_EQ(card.moneyCount->text(), " 0");
  EXPECT_EQ(card.moneyCountShadow->text(), " 0");
  EXPECT_EQ(card.levelCompletionCount->text(), " 0");
  EXPECT_FALSE(card.licenseGroup->isVisible) << "built hidden";
  g.data().progress.money = 42;
  g.data().progress.numberOfLevelsCompleted = 7;
  card.refreshNumbers();
  EXPECT_EQ(card.moneyCount->text(), " 42");
  EXPECT_EQ(card.levelCompletionCountShadow->text(), " 7");
}

TEST(CoinCard, PlacementsMoveItHideTheTrophyAndCutAPopShort) {
  MenuGame g;
  CoinCard& card = g.ctx().services->coinCard();
  card.create();
  // Taken before any show(), as the coin's place within the group; adding the group's offset later
  // gives its place on screen.
  const float coinX = card.licenseCoin->x, coinY = card.licenseCoin->y;
  // Stands in for a pop caught halfway, which show() must bring back to 1.
  card.moneyCount->xScale = card.moneyCount->yScale = 1.2f;
  card.show("show");
  EXPECT_FLOAT_EQ(card.moneyCount->xScale, 1);
  EXPECT_TRUE(card.licenseGroup->isVisible);
  EXPECT_FALSE(card.trophyButton->isVisible);
  // In the result panel (centred 80 above the screen's centre) the coin sits 171 left of
  // and 145 below the panel's centre.
  const float panelX = g.ctx().W() / 2, panelY = g.ctx().H() / 2 - g.ctx().S(80);
  EXPECT_NEAR(coinX + card.licenseGroup->x, panelX - g.ctx().S(171), 0.5f);
  EXPECT_NEAR(coinY + card.licenseGroup->y, panelY + g.ctx().S(145), 0.5f);
  card.show("hidden");
  EXPECT_FALSE(card.licenseGroup->isVisible);
  EXPECT_EQ(card.licenseGroup->x, 0);
  // A leftover half-faded alpha, so the next check proves that "showfull" restores it.
  card.licenseGroup->alpha = 0.3f;
  card.show("showfull");
  EXPECT_TRUE(card.licenseGroup->isVisible);
  EXPECT_EQ(card.licenseGroup->alpha, 1);
  EXPECT_EQ(card.licenseGroup->y, 0);
  EXPECT_TRUE(card.trophyButton->isVisible);
  g.data().online.gameCenterCanceled = true;
  card.show("showfull");
  EXPECT_FALSE(card.trophyButton->isVisible) << "a cancelled sign-in keeps the trophy away";
  card.moneyCount->xScale = 1.2f;
  // An unknown mode; the group is still visible from the "showfull" before it.
  card.show("sideways");
  EXPECT_FLOAT_EQ(card.moneyCount->xScale, 1) << "any mode ends a pop";
  EXPECT_TRUE(card.licenseGroup->isVisible) << "and does nothing else";
}

}  // namespace
}  // namespace zembrio::services
