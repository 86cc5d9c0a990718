/*
 * Keeps the latest values and their running sum by marking old points as dropped and erasing them
 * in bulk later.
 */
#include "rules/stock/price_history.h"

#include <numeric>

namespace jiaye {

PriceHistory::PriceHistory(std::vector<float> points) : points_(std::move(points)) { Compact(); }

void PriceHistory::Append(float point, int cap) {
  points_.push_back(point);
  sum_ += point;
  while (std::ssize(points_) - static_cast<ptrdiff_t>(dropped_) > cap) sum_ -= points_[dropped_++];
  // With a cap of 120, a full history erases once in 121 appends, when 121 of its 241 points are
  // dropped, so an append costs the same on average.
  if (dropped_ > points_.size() / 2) Compact();
}

float PriceHistory::RateOf(float now) const {
  std::span<const float> points = Points();
  if (!points.empty() && points.back() == now) points = points.first(points.size() - 1);
  if (points.empty() || points.back() == 0) return 0;
  return (now - points.back()) / points.back();
}

// Summing afresh also sheds the rounding errors that the running sum has gathered.
void PriceHistory::Compact() {
  points_.erase(points_.begin(), points_.begin() + static_cast<ptrdiff_t>(dropped_));
  dropped_ = 0;
  sum_ = std::accumulate(points_.begin(), points_.end(), 0.0);
}

}  // namespace jiaye
