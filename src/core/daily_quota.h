// The daily quotas of the rewarded videos (hint videos and coin videos), refreshed when a new
// day has come since the last use. The day is kept twice: as the two-digit day of the month,
// and as the full date, so that the same day of a later month is a new day too and a clock
// set back does not hand out a second quota.
#pragma once

#include <string>

#include "core/game_data.h"
#include "engine/settings.h"

namespace zembrio::core {

inline constexpr int kVideoHintsPerDay = 2;
inline constexpr int kBonusCoinsPerDay = 6;

// "01" to "31".
std::string dayKey(const engine::CalendarTime& today);
// "YYYY-MM-DD".
std::string dateKey(const engine::CalendarTime& today);
// Refills each quota whose last use was before today. A last use dated after today (the
// clock was set back) is moved to today without a refill.
void refreshDailyQuotas(Progress& progress, const engine::CalendarTime& today);

}  // namespace zembrio::core
