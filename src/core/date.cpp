/*
 * Converts between calendar numbers and day counts, and reads the real time. The time comes from
 * the system clock unless a pinned value stands in for it.
 */
#include "core/date.h"

#include <fmt/core.h>

namespace jiaye {
namespace {

using std::chrono::year_month_day;

std::optional<int64_t> pinnedSeconds;

}  // namespace

std::optional<Date> MakeDate(int year, int month, int day) {
  // The calendar types keep only the low bits of their numbers, so the ranges are tested first.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // Building the date does not check it: 30 February passes the range test above and is refused
  // only by ok().
  const year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return Date(date);
}

int YearOf(Date date) { return static_cast<int>(year_month_day(date).year()); }
int MonthOf(Date date) { return static_cast<int>(static_cast<unsigned>(year_month_day(date).month())); }
int DayOf(Date date) { return static_cast<int>(static_cast<unsigned>(year_month_day(date).day())); }

std::string ToolExent::ToCnString(Date date) {
  return fmt::format("考拉{}年{}月{}日", YearOf(date) - Unit::offsetYear, MonthOf(date), DayOf(date));
}

int64_t UnixSeconds() {
  if (pinnedSeconds) return *pinnedSeconds;
  // Rounds to the nearest second, so the result can be up to half a second ahead of the clock.
  return std::chrono::round<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void PinUnixSeconds(std::optional<int64_t> seconds) { pinnedSeconds = seconds; }

}  // namespace jiaye
