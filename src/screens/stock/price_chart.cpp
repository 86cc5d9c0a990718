#include "screens/stock/price_chart.h"

#include <algorithm>

#include "core/number_text.h"
#include "framework/trend.h"
#include "screens/stock/quotes.h"

namespace jiaye {
namespace {

struct Mark {
  size_t index = 0;
  float value = 0;
};

void Place(SceneObject& object, Vec2 point) {
  object.Set("pointX", point.x);
  object.Set("pointY", point.y);
}

}  // namespace

void PriceChart::Draw(const PriceSeries& series, float widening) const { Plot(series, widening); }

void PriceChart::DrawWithRecords(const PriceSeries& series, Extremes records) const {
  MarkExtremes(series, Plot(series, ChartScale::kUsualWidening), records);
}

void PriceChart::DrawWithExtremes(const PriceSeries& series, float widening) const {
  MarkExtremes(series, Plot(series, widening), std::nullopt);
}

ChartScale PriceChart::Plot(const PriceSeries& series, float widening) const {
  const ChartScale scale(series, chart_.Rows(), widening);
  std::vector<Vec2> points;
  points.reserve(series.closes.size() + 1);
  for (size_t day = 0; day < series.closes.size(); ++day) {
    if (series.closes[day] > 0) points.push_back(scale.PointOf(day, series.closes[day]));
  }
  points.push_back(scale.PointOf(series.closes.size(), series.current));

  Place(chart_.GetSceneObject().Find("red"), points.back());
  chart_.SetAxis(scale.bottomValue(), scale.valuePerRow());
  chart_.SetLine(std::move(points));
  return scale;
}

void PriceChart::MarkExtremes(const PriceSeries& series, const ChartScale& scale,
                              std::optional<Extremes> records) const {
  SceneObject& highLabel = chart_.GetSceneObject().Find("dataitem_0");
  SceneObject& lowLabel = chart_.GetSceneObject().Find("dataitem_1");
  highLabel.SetActive(false);
  lowLabel.SetActive(false);
  if (series.closes.empty()) return;

  const auto markOf = [&](auto close) { return Mark{static_cast<size_t>(close - series.closes.begin()), *close}; };
  Mark low = markOf(std::ranges::min_element(series.closes));
  Mark high = markOf(std::ranges::max_element(series.closes));
  const Mark now{series.closes.size(), series.current};
  if (records && now.value < low.value) low = now;
  if (records && now.value > high.value) high = now;

  const auto show = [&](SceneObject& object, Mark mark, const std::string& text, float beyondBase) {
    object.SetActive(true);
    Place(object, scale.PointOf(mark.index, mark.value));
    Label(object).SetText(text);
    Label(object).SetColor(TrendColor(beyondBase));
  };
  show(lowLabel, low, records ? Fixed(records->low, 2) : PriceText(low.value), std::min(low.value - series.base, 0.0f));
  if (high.value == low.value) return;
  show(highLabel, high, records ? Fixed(records->high, 2) : PriceText(high.value),
       std::max(high.value - series.base, 0.0f));
}

}  // namespace jiaye
