#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/event.h"
#include "rules/stock/stock_market.h"

namespace jiaye {

// A stock of the sandbox. Nobody holds or trades it.
class StockDemoInfo : public Stock {
 public:
  StockDemoInfo(const StockMarket& market, const StockRow& config) : Stock(market, config) {}
};

// The sandbox: a market on tables of its own, with its own clock and calendar, for watching the price model at work.
class StockListDemoClass : public StockMarket {
 public:
  static constexpr float kFixedStep = 0.02f;  // In seconds.
  static constexpr int kLongestJumpYears = 500;

  // The market of this process, made on first use. The sandbox's tables have to be loaded by then.
  static StockListDemoClass& getMe();
  // Ends that market, which nothing may be showing, so that the next use makes a fresh one.
  static void Discard();

  StockListDemoClass();

  Date time() const { return time_; }
  float oneday() const { return oneday_; }
  void ChangADaySpeed(float speed);

  // Lets one fixed step pass.
  void OnDayAccout();

  // The stocks that can still be listed, in table order. Listing one twice changes nothing.
  std::vector<const StockRow*> GetUnlisted() const;
  void UnlockTock(std::string_view comid);

  // Jumps ahead by what the player has typed; an empty text is 0. A refusal gives the reason to show.
  std::optional<std::string> DemoStockTest(std::string_view year, std::string_view month, std::string_view day);

  // Runs whole days at once. From then on the histories keep as many points as it had days.
  void AccountTestPassTimeDemo(int days);

  // After each price step, each day end and each date entry, but not during a jump.
  Event<> OnChanged;

 private:
  void InitByConfig();
  void GOToNextDay();

  Date time_;
  float oneday_;       // The length of a day, in seconds.
  float nowTick_ = 0;  // Seconds into this day.
  int stocknum_ = 0;   // Price steps run this day.
};

}  // namespace jiaye
