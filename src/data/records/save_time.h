#pragma once

#include <string>

#include "core/date.h"
#include "data/records/members.h"

namespace jiaye {
namespace StateData {

// A date as the records hold it, with the Gregorian year.
struct SaveTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  JIAYE_RECORD(SaveTime, Year, Month, Day);
};

}  // namespace StateData

// The records that a running game holds are the ones that its files hold.
namespace SaveData = StateData;

using StateData::SaveTime;

// "3月5日", "考拉72年3月5日" and "考拉72年3月".
enum class DateStyle { MonthDay, Full, YearMonth };

inline namespace TarnelTool {
namespace ToolExent {

SaveTime toSaveTime(Date date);
// The same conversion, under the name by which the stock market's records take their dates.
inline SaveTime SaveTimeParse(Date date) { return toSaveTime(date); }

// Throws for a day that does not exist.
Date ToDateTime(const SaveTime& time);

std::string ToString(const SaveTime& time, DateStyle style);

}  // namespace ToolExent
}  // namespace TarnelTool

// Throws for a date that is missing or does not exist.
inline void CheckDate(const Nullable<SaveTime>& time) { ToolExent::ToDateTime(*time); }

// The same for a date that may be absent.
inline void CheckOptionalDate(const Nullable<SaveTime>& time) {
  if (time) CheckDate(time);
}

inline int DaysSince(const SaveTime& time, Date today) { return DaysBetween(ToolExent::ToDateTime(time), today); }

}  // namespace jiaye
