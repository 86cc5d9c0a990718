#pragma once

#include <string_view>

#include "core/random.h"
#include "data/records/save_time.h"

// What the talent market, the building offer and the offers of cooperation have in common.
namespace jiaye::Offers {

constexpr int kPerDraw = 3;
constexpr int kDaysBetweenDraws = 7;

constexpr char kCharmTooLow[] = "魅力值未达到要求\n(可以通过拍卖行和机器人大赛获得)";

inline bool IsDrawDue(const Nullable<SaveTime>& lastDraw, Date today) {
  return !lastDraw || DaysSince(*lastDraw, today) >= kDaysBetweenDraws;
}

// Any position of a list, each as likely as the next.
int DrawIndex(const auto& list) { return RandomTool::GetRandom(0, static_cast<int>(list.size())); }

}  // namespace jiaye::Offers
