/*
 * Runs a market on a calendar of its own that starts in year 1. OnDayAccout adds up the seconds of
 * a day and spreads the price steps over it, and GOToNextDay runs the steps still due, moves the
 * date and ends the day. A typed jump goes through DemoStockTest, which tests the target date and
 * then repeats that same day end for each day.
 */
#include "rules/stock/sandbox_market.h"

#include <algorithm>

#include "core/log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"

namespace jiaye {
namespace {

constexpr int kFirstHistoryCap = 180;
constexpr float kSlowestDay = 10;  // In seconds.
constexpr Date kFirstDate = std::chrono::year(1) / 1 / 1;
constexpr Date kLastDate = std::chrono::year(9999) / 12 / 31;

std::optional<StockListDemoClass> instance;

int64_t ReadCount(std::string_view text) { return text.empty() ? 0 : MyConvert::StringToInt(text); }

// A day past the end of the new month becomes its last day. Nothing outside the calendar.
std::optional<Date> AddMonths(Date date, int64_t months) {
  // Months are counted from year 0, with January as 0. For 31 January of year 1 plus one month, 13
  // gives year 1 and month 2. Thirty days after 1 February is 3 March, so 28 February is taken
  // instead.
  const int64_t total = YearOf(date) * 12 + MonthOf(date) - 1 + months;
  const std::optional<Date> first = MakeDate(Saturate(total / 12), static_cast<int>(total % 12) + 1, 1);
  if (!first) return std::nullopt;
  const Date last = std::chrono::year(YearOf(*first)) / MonthOf(*first) / std::chrono::last;
  return std::min(AddDays(*first, DayOf(date) - 1), last);
}

std::optional<Date> TargetOf(Date from, int64_t years, int64_t months, int64_t days) {
  std::optional<Date> target = AddMonths(from, years * 12);
  if (target) target = AddMonths(*target, months);
  if (!target || days < DaysBetween(*target, kFirstDate) || days > DaysBetween(*target, kLastDate)) return std::nullopt;
  return AddDays(*target, Saturate(days));
}

}  // namespace

StockListDemoClass& StockListDemoClass::getMe() { return instance ? *instance : instance.emplace(); }

void StockListDemoClass::Discard() { instance.reset(); }

StockListDemoClass::StockListDemoClass()
    : StockMarket({ConfigName::DefaultComDemo, ConfigName::StockchanceDemo, ConfigName::DefaultValueDemo},
                  kFirstHistoryCap),
      time_(kFirstDate),
      oneday_(kSlowestDay) {
  InitByConfig();
  Open();
}

// The stocks that the sandbox starts with. The others wait for the player to list them.
void StockListDemoClass::InitByConfig() {
  for (const StockRow& row : tables_.stocks) {
    if (row.listed == StockRow::Listed::AtStart) UnlockTock(row.id);
  }
}

void StockListDemoClass::ChangADaySpeed(float speed) { oneday_ = kSlowestDay / speed; }

void StockListDemoClass::OnDayAccout() {
  nowTick_ += kFixedStep;
  // The next step is due when the share stocknum_ / num of the day has passed, so the first runs
  // on the first call. One call runs at most one step here.
  if (stocknum_ < num && nowTick_ > oneday_ / num * static_cast<float>(stocknum_)) {
    UpdataStock(++stocknum_);
    OnChanged.Raise();
  }
  if (nowTick_ >= oneday_) {
    GOToNextDay();
    OnChanged.Raise();
  }
}

// The last step closes each stock and adds to its history, so the steps left over have to run
// before the count returns to 0.
void StockListDemoClass::GOToNextDay() {
  while (stocknum_ < num) UpdataStock(++stocknum_);
  nowTick_ = 0;
  stocknum_ = 0;
  time_ = AddDays(time_, 1);
  if (DayOf(time_) == 1) OnNewMonth();
  const PlayerInfo* game = PlayerInfo::Instance();
  EndDay(game ? StockListClass::QuotaBonus(*game) : 0);
}

std::vector<const StockRow*> StockListDemoClass::GetUnlisted() const {
  std::vector<const StockRow*> rows;
  for (const StockRow& row : tables_.stocks) {
    if (!GetStockById(row.id)) rows.push_back(&row);
  }
  return rows;
}

void StockListDemoClass::UnlockTock(std::string_view comid) {
  if (!GetStockById(comid)) stocklist_.push_back(std::make_unique<StockDemoInfo>(*this, tables_.GetRow(comid)));
}

std::optional<std::string> StockListDemoClass::DemoStockTest(std::string_view year, std::string_view month,
                                                             std::string_view day) {
  const std::optional<Date> target = TargetOf(time_, ReadCount(year), ReadCount(month), ReadCount(day));
  if (!target) return "目标日期超出范围，只能在1年到9999年之间";
  // Near the end of the calendar the sum gives no date, and the last day of year 9999 is the
  // limit.
  if (*target > AddMonths(time_, int64_t{kLongestJumpYears} * 12).value_or(kLastDate)) {
    return fmt::format("跨度太长，一次最多跳过{}年", kLongestJumpYears);
  }

  const int days = DaysBetween(time_, *target);
  Log::Info(fmt::format("year={},month={},day={}, num = {}", year, month, day, days));
  AccountTestPassTimeDemo(days);
  OnChanged.Raise();
  return std::nullopt;
}

void StockListDemoClass::AccountTestPassTimeDemo(int days) {
  if (days < 1) return;
  // Set before the loop, because each close trims its history to this cap: 30 days leave 30
  // points.
  historyCap_ = days;
  for (int day = 0; day < days; ++day) GOToNextDay();
}

}  // namespace jiaye
