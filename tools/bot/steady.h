#pragma once

#include "bot/collecting.h"
#include "bot/desk.h"
#include "bot/strategy.h"

namespace jiaye::Bot {

// A sensible player who runs one errand at a time, the most pressing first, and never stops the clock.
// It leaves the stock market, the adverts and the shop alone.
class Steady : public Strategy {
 public:
  explicit Steady(Habits habits = {}) : habits_(habits) {}

  void Act(PlayerInfo& play) override;

 private:
  bool RunErrand(Desk& desk);

  Habits habits_;
  Bidder bidder_;
  int busySeconds_ = 0;
};

}  // namespace jiaye::Bot
