/*
 * Turns calendar dates into the three plain numbers that a save holds and back, checking them on
 * the way back, and prints them for the player.
 */
#include "data/records/save_time.h"

namespace jiaye {

SaveTime ToolExent::toSaveTime(Date date) { return {YearOf(date), MonthOf(date), DayOf(date)}; }

Date ToolExent::ToDateTime(const SaveTime& time) {
  if (const auto date = MakeDate(time.Year, time.Month, time.Day)) return *date;
  Fail("{}-{}-{} is not a date", time.Year, time.Month, time.Day);
}

std::string ToolExent::ToString(const SaveTime& time, DateStyle style) {
  // Widened before the subtraction, so that an extreme year from a save cannot overflow an int.
  const int64_t year = int64_t{time.Year} - Unit::offsetYear;
  switch (style) {
    case DateStyle::MonthDay:
      return fmt::format("{}月{}日", time.Month, time.Day);
    case DateStyle::Full:
      return fmt::format("考拉{}年{}月{}日", year, time.Month, time.Day);
    case DateStyle::YearMonth:
      return fmt::format("考拉{}年{}月", year, time.Month);
  }
  // Reached only by a value outside the enum.
  return {};
}

}  // namespace jiaye
