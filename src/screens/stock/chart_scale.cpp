#include "screens/stock/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace jiaye {
namespace {

constexpr float kHeadroom = 1.1f;
// The share of the width that a full history takes.
constexpr float kHistoryWidth = 0.9f;

float HalfRange(const PriceSeries& series, float widening) {
  float half = std::max(widening * series.base, std::abs(series.current - series.base));
  for (const float close : series.closes) half = std::max(half, std::abs(close - series.base));
  return half;
}

}  // namespace

ChartScale::ChartScale(const PriceSeries& series, int rows, float widening)
    : rows_(static_cast<float>(rows)),
      stepX_(kHistoryWidth / static_cast<float>(series.cap)),
      valuePerRow_(HalfRange(series, widening) * kHeadroom / (rows_ * 0.5f)),
      bottomValue_(series.base - rows_ * 0.5f * valuePerRow_) {}

Vec2 ChartScale::PointOf(size_t index, float value) const {
  // After a very short jump of the sandbox, one step is more than the room that is left for the current price.
  const float x = std::min(stepX_ * static_cast<float>(index + 1), 1.0f);
  return {x, valuePerRow_ > 0 ? (value - bottomValue_) / valuePerRow_ / rows_ : 0.5f};
}

}  // namespace jiaye
