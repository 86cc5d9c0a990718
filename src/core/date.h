#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace jiaye {

// A day of the Gregorian calendar.
using Date = std::chrono::sys_days;

namespace Unit {

// The in-world calendar shows the Gregorian year less this.
constexpr int offsetYear = 1900;

}  // namespace Unit

// Nothing for a day that does not exist or lies outside the years 1 to 9999.
std::optional<Date> MakeDate(int year, int month, int day);

int YearOf(Date date);
int MonthOf(Date date);
int DayOf(Date date);

constexpr Date AddDays(Date date, int days) { return date + std::chrono::days(days); }
constexpr int DaysBetween(Date from, Date to) { return static_cast<int>((to - from).count()); }

inline namespace TarnelTool {
namespace ToolExent {

// The in-world date: "考拉70年1月1日".
std::string ToCnString(Date date);

}  // namespace ToolExent
}  // namespace TarnelTool

// The real time, in seconds since 1970 (UTC), rounded.
int64_t UnixSeconds();

// Pins the real time, so that a replayed game writes the same saves. Nothing releases it.
void PinUnixSeconds(std::optional<int64_t> seconds);

}  // namespace jiaye
