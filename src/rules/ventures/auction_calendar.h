#pragma once

#include <string>

#include "core/date.h"

// There are two sales a month: from the 1st to the 10th, and from the 15th to the 25th.
namespace jiaye::AuctionCalendar {

bool IsOpen(Date date);
bool IsFirstDay(Date date);
bool IsLastDay(Date date);

// The sale that is open, or else the coming one: "3月15号-3月25号".
std::string SaleDates(Date date);

// The first day of the next sale to begin: "4月1号".
std::string NextSale(Date date);

}  // namespace jiaye::AuctionCalendar
