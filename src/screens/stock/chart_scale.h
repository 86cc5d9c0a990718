#pragma once

#include <cstddef>

#include "engine/geometry.h"
#include "rules/stock/price_history.h"

namespace jiaye {

// Where the prices of a series lie on a chart. The base value runs through the middle, and the price farthest from it
// keeps a little room to the edge.
class ChartScale {
 public:
  // The least that a chart shows above and below the base, as a fraction of it.
  static constexpr float kUsualWidening = 0.2f;

  ChartScale(const PriceSeries& series, int rows, float widening = kUsualWidening);

  float bottomValue() const { return bottomValue_; }
  float valuePerRow() const { return valuePerRow_; }

  // In fractions of the chart. The current price follows the last close, at the index of their count.
  Vec2 PointOf(size_t index, float value) const;

 private:
  float rows_;
  float stepX_;
  float valuePerRow_;
  float bottomValue_;
};

}  // namespace jiaye
