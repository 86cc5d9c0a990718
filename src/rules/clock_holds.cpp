/*
 * Counts the holds on the game clock by reason: two tips need two releases, but two adverts only
 * one.
 */
#include "rules/clock_holds.h"

#include <algorithm>

namespace jiaye {

void ClockHolds::Take(ClockHold why) {
  int& count = counts_[Index(why)];
  count = why == ClockHold::Tip ? count + 1 : 1;
}

void ClockHolds::Release(ClockHold why) {
  int& count = counts_[Index(why)];
  count = std::max(count - 1, 0);
}

bool ClockHolds::IsHeld() const {
  return std::ranges::any_of(counts_, [](int count) { return count > 0; });
}

}  // namespace jiaye
