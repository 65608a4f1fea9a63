// The daily video quotas come back on a new day, and only then.
#include "core/daily_quota.h"

#include <gtest/gtest.h>

namespace zembrio::core {
namespace {

engine::CalendarTime day(int year, int month, int dayOfMonth) { return {0, dayOfMonth, month, year}; }

struct QuotaCase {
  const char* what;
  std::string lastDay, lastDate;
  engine::CalendarTime today;
  bool refilled;
  std::string dateAfter;
};

TEST(DailyQuota, RefillsOnANewDayOnly) {
  const QuotaCase cases[] = {
      {"new save: never used", "", "", day(2027, 1, 5), true, ""},
      {"used today", "05", "2027-01-05", day(2027, 1, 5), false, "2027-01-05"},
      {"used yesterday", "04", "2027-01-04", day(2027, 1, 5), true, "2027-01-04"},
      {"same day of the next month", "05", "2026-12-05", day(2027, 1, 5), true, "2026-12-05"},
      {"same day of the next year", "05", "2026-01-05", day(2027, 1, 5), true, "2026-01-05"},
      {"the clock was set back", "07", "2027-01-07", day(2027, 1, 5), false, "2027-01-05"},
      {"set back across a month", "02", "2027-02-02", day(2027, 1, 31), false, "2027-01-31"},
      {"an older save: another day", "04", "", day(2027, 1, 5), true, ""},
      {"an older save: the same day", "05", "", day(2027, 1, 5), false, ""},
  };
  for (const QuotaCase& c : cases) {
    Progress p;
    p.videoHintsLeftToday = 0;
    p.bonusCoinsLeftToday = 0;
    p.lastVideoHintUsedDay = p.lastBonusCoinUsedDay = c.lastDay;
    p.lastVideoHintUsedDate = p.lastBonusCoinUsedDate = c.lastDate;
    refreshDailyQuotas(p, c.today);
    EXPECT_EQ(p.videoHintsLeftToday, c.refilled ? kVideoHintsPerDay : 0) << c.what;
    EXPECT_EQ(p.bonusCoinsLeftToday, c.refilled ? kBonusCoinsPerDay : 0) << c.what;
    EXPECT_EQ(p.lastVideoHintUsedDate, c.dateAfter) << c.what;
  }
}

TEST(DailyQuota, TheClockSetBackGivesNoSecondQuotaThatDay) {
  Progress p;
  p.videoHintsLeftToday = 0;
  p.lastVideoHintUsedDay = "07";
  p.lastVideoHintUsedDate = "2027-01-07";
  refreshDailyQuotas(p, day(2027, 1, 5));
  refreshDailyQuotas(p, day(2027, 1, 5));
  EXPECT_EQ(p.videoHintsLeftToday, 0);
  EXPECT_EQ(p.lastVideoHintUsedDay, "05");
  refreshDailyQuotas(p, day(2027, 1, 6));
  EXPECT_EQ(p.videoHintsLeftToday, kVideoHintsPerDay);
}

TEST(DailyQuota, KeysHaveTwoDigitDaysAndFullDates) {
  EXPECT_EQ(dayKey(day(2027, 3, 4)), "04");
  EXPECT_EQ(dayKey(day(2027, 3, 31)), "31");
  EXPECT_EQ(dateKey(day(2027, 3, 4)), "2027-03-04");
  EXPECT_EQ(dateKey(day(999, 12, 31)), "0999-12-31");
}

}  // namespace
}  // namespace zembrio::core
