#pragma once

#include <algorithm>

#include "core/date.h"

namespace jiaye {

// Far beyond any game, yet small enough that the sum of all balances is still a number.
constexpr double kMaxBalance = 1e18;

constexpr bool IsBalance(double value) { return value >= -kMaxBalance && value <= kMaxBalance; }

// Every balance moves through here, so that none ever becomes infinite or not a number.
constexpr double AddToBalance(double balance, double amount) {
  if (amount != amount) return balance;
  return std::clamp(balance + amount, -kMaxBalance, kMaxBalance);
}

// What the money card pays on a date. It grows by a tenth every fortnight.
double AngelMoney(Date today);

}  // namespace jiaye
