#pragma once

#include <span>
#include <vector>

namespace jiaye {

// The latest daily values of a price, oldest first. Appending and summing cost the same however many it keeps,
// because a jump of the sandbox fills it with centuries.
class PriceHistory {
 public:
  PriceHistory() = default;
  explicit PriceHistory(std::vector<float> points);

  // Drops the oldest points, so that there are at most `cap` with the new one.
  void Append(float point, int cap);

  // Valid until the next Append.
  std::span<const float> Points() const { return std::span(points_).subspan(dropped_); }
  double Sum() const { return sum_; }

  // The change of `now` as a fraction of the last point, or of the one before it when `now` is the last point.
  float RateOf(float now) const;

 private:
  void Compact();

  std::vector<float> points_;
  size_t dropped_ = 0;  // How many at the front no longer count.
  double sum_ = 0;
};

// What a chart draws, of one stock or of the index. It is good until the prices move.
struct PriceSeries {
  float base = 0;
  std::span<const float> closes;
  float current = 0;
  int cap = 0;  // The most closes that there can be.
};

}  // namespace jiaye
