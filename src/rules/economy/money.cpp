#include "rules/economy/money.h"

#include <cmath>

#include "data/unit.h"

namespace jiaye {

double AngelMoney(Date today) {
  constexpr float kFirstHundreds = 35;
  constexpr float kGrowth = 1.1f;
  constexpr int kGrowthDays = 14;

  const int steps = DaysBetween(Unit::StartTime, today) / kGrowthDays;
  const float hundreds = std::floor(kFirstHundreds * std::pow(kGrowth, static_cast<float>(steps)));
  // The bank has always paid it out in single precision, which rounds the largest sums.
  const auto amount = static_cast<float>(static_cast<double>(hundreds) * Unit::AwardMoney);
  return std::min(static_cast<double>(amount), kMaxBalance);
}

}  // namespace jiaye
