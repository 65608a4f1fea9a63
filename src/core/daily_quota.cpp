/*
 * Refills the video quotas by comparing the stored day of last use with today.
 * refreshDailyQuotas() runs one shared routine on the hint fields and then on the coin fields,
 * working on the text keys made by dayKey() and dateKey().
 */
#include "core/daily_quota.h"

#include <cstdio>

namespace zembrio::core {

namespace {

void refresh(int& left, int full, std::string& lastDay, std::string& lastDate,
             const engine::CalendarTime& today) {
  const std::string date = dateKey(today);
  if (lastDate.empty()) {
    // Saves from before the full date was kept know only the day of the month.
    if (lastDay != dayKey(today)) left = full;
    return;
  }
  // Zero padding lets plain text order stand for date order: month 09 sorts before month 10. Equal
  // dates change nothing.
  if (lastDate < date) {
    left = full;
  } else if (lastDate > date) {
    lastDate = date;
    lastDay = dayKey(today);
  }
}

}  // namespace

std::string dayKey(const engine::CalendarTime& today) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", today.dayOfMonth);
  return buffer;
}

std::string dateKey(const engine::CalendarTime& today) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", today.year, today.month, today.dayOfMonth);
  return buffer;
}

void refreshDailyQuotas(Progress& progress, const engine::CalendarTime& today) {
  refresh(progress.videoHintsLeftToday, kVideoHintsPerDay, progress.lastVideoHintUsedDay,
          progress.lastVideoHintUsedDate, today);
  refresh(progress.bonusCoinsLeftToday, kBonusCoinsPerDay, progress.lastBonusCoinUsedDay,
          progress.lastBonusCoinUsedDate, today);
}

}  // namespace zembrio::core
