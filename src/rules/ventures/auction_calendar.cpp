/*
 * Works out from the date alone which sale is open or comes next. Every query goes through
 * SaleFrom, which compares a day with the end or the start of the month's two sales; nothing is
 * stored.
 */
#include "rules/ventures/auction_calendar.h"

#include <fmt/core.h>

namespace jiaye {
namespace {

struct Sale {
  int month;
  int firstDay;
  int lastDay;
};

// The first sale whose first or last day, as chosen, is not yet past on `day` of the month of `date`.
Sale SaleFrom(Date date, int day, int Sale::*bound) {
  const int month = MonthOf(date);
  const Sale early{month, 1, 10};
  const Sale late{month, 15, 25};
  if (day <= early.*bound) return early;
  if (day <= late.*bound) return late;
  // Past both sales, the early one of the next month follows; December gives 12 % 12 + 1 = 1.
  return {month % 12 + 1, early.firstDay, early.lastDay};
}

Sale OpenOrComing(Date date) { return SaleFrom(date, DayOf(date), &Sale::lastDay); }

}  // namespace

bool AuctionCalendar::IsOpen(Date date) {
  const Sale sale = OpenOrComing(date);
  return sale.firstDay <= DayOf(date) && DayOf(date) <= sale.lastDay;
}

bool AuctionCalendar::IsFirstDay(Date date) { return DayOf(date) == OpenOrComing(date).firstDay; }
bool AuctionCalendar::IsLastDay(Date date) { return DayOf(date) == OpenOrComing(date).lastDay; }

std::string AuctionCalendar::SaleDates(Date date) {
  const Sale sale = OpenOrComing(date);
  return fmt::format("{0}月{1}号-{0}月{2}号", sale.month, sale.firstDay, sale.lastDay);
}

std::string AuctionCalendar::NextSale(Date date) {
  // Asking from tomorrow skips a sale that begins today: on the 15th, 16 is past both first days,
  // so the next month's 1st is named.
  const Sale sale = SaleFrom(date, DayOf(date) + 1, &Sale::firstDay);
  return fmt::format("{}月{}号", sale.month, sale.firstDay);
}

}  // namespace jiaye
