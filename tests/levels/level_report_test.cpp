// The summary page keeps the designer's plan that stands above its tables, and counts per set
// the levels whose vehicles could each drive their own errand.

#include "level_report.h"

#include <gtest/gtest.h>

namespace zembrio::tools {
namespace {

LevelFacts together(int level, bool ownWin) {
  LevelFacts f;
  f.level = level;
  f.present = true;
  f.par = 20;
  f.vehicles = 2;
  f.hasHint = true;
  f.hintWins = true;
  f.hintSteps = 20;
  f.hintVehicles = 2;
  f.solved = rules::SolverResult{};
  f.own = levelgen::OwnErrands{true, ownWin, ownWin ? 20 : 18, 0, 2};
  return f;
}

TEST(LevelReportSummary, KeepsThePlanAboveTheTables) {
  const std::string plan = "# Levels\n\nThe plan, as the designer wrote it.\n\n";
  const std::string page = summaryPage({together(1, true)}, 1, plan);
  EXPECT_EQ(page.rfind(plan, 0), 0u);
  EXPECT_EQ(planOf(page), plan);
  // Written again from its own output, the plan is still the same, once.
  EXPECT_EQ(planOf(summaryPage({together(1, true)}, 1, planOf(page))), plan);
  // A page without the mark has no plan to keep.
  EXPECT_EQ(planOf("# Levels\n\nold tables\n"), "");
}

TEST(LevelReportSummary, CountsOwnErrandsThatWinPerSet) {
  std::vector<LevelFacts> levels{together(11, false), together(12, false), together(14, true)};
  LevelFacts alone = together(13, true);
  alone.own.reset();  // one vehicle moves: not counted
  levels.push_back(alone);
  const std::string page = summaryPage(levels, 1);
  EXPECT_NE(page.find("| 11-20 | 4 |"), std::string::npos) << page;
  EXPECT_NE(page.find("| 1 of 3 |"), std::string::npos) << page;
}

}  // namespace
}  // namespace zembrio::tools
