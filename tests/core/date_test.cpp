/*
 * Checks leap days, the printed calendar and the refusal of impossible dates.
 */
#include "core/date.h"

#include <gtest/gtest.h>

namespace jiaye {
namespace {

TEST(Dates, CountLeapDaysAndPrintInTheInWorldCalendar) {
  const Date start = MakeDate(1970, 1, 1).value();
  EXPECT_EQ(ToolExent::ToCnString(start), "考拉70年1月1日");
  EXPECT_EQ(ToolExent::ToCnString(AddDays(start, 2 * 365 + 59)), "考拉72年2月29日");
  // The leap day of 1972 makes these three years 1096 days, and the sign is negative because the
  // second date is the earlier.
  EXPECT_EQ(DaysBetween(MakeDate(1973, 1, 1).value(), start), -(3 * 365 + 1));
}

TEST(Dates, ADayThatDoesNotExistIsRefusedEvenIfItsLowBitsWouldDo) {
  // 257 would wrap to 1 in eight bits, and 1970 + 65536 to 1970 in sixteen.
  const int cases[][3] = {{1971, 2, 29},  {1970, 4, 31},  {0, 0, 0},
                          {1970, 257, 1}, {1970, 1, 257}, {1970 + 65536, 1, 1}};
  for (const auto& [year, month, day] : cases) EXPECT_FALSE(MakeDate(year, month, day)) << year << month << day;
}

}  // namespace
}  // namespace jiaye
