/*
 * Turns a price series into a line chart with a marker on the current price and, on request,
 * labels on its lowest and highest points. The constructor sets the guide lines once; each drawing
 * then goes through Plot, which builds one ChartScale, feeds the marker, axis and line from it and
 * hands it back. The labelling variants pass that scale on to MarkExtremes, so the labels sit
 * exactly on the plotted line.
 */
#include "screens/stock/price_chart.h"

#include <algorithm>

#include "core/number_text.h"
#include "framework/trend.h"
#include "screens/stock/quotes.h"

namespace jiaye {
namespace {

struct Mark {
  // The day's position among the closes; the current price takes closes.size(), one past the last
  // close.
  size_t index = 0;
  float value = 0;
};

void Place(SceneObject& object, Vec2 point) {
  object.Set("pointX", point.x);
  object.Set("pointY", point.y);
}

}  // namespace

PriceChart::PriceChart(SceneObject& object) : chart_(object) {
  SetLineShi();
  SetLineXu();
}

// A solid line through the middle row, where the base value lies.
void PriceChart::SetLineShi() const {
  if (SceneObject* line = chart_.GetSceneObject().TryFind("zhong")) {
    line->Set("row", chart_.Rows() / 2);
    line->SetActive(true);
  }
}

// A dashed line on every other row, but for the middle one.
void PriceChart::SetLineXu() const {
  const int rows = chart_.Rows();
  // With 8 rows this visits rows 2, 4 and 6 as xu_1, xu_2 and xu_3, and row 4 is passed over
  // because the solid line lies there.
  for (int row = 2; row < rows; row += 2) {
    SceneObject* line = chart_.GetSceneObject().TryFind(fmt::format("xu_{}", row / 2));
    if (!line || row == rows / 2) continue;
    line->Set("row", row);
    line->SetActive(true);
  }
}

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
    // A close of zero or less gets no point, but later days keep their own index, so the line
    // bridges the gap instead of shifting left.
    if (series.closes[day] > 0) points.push_back(scale.PointOf(day, series.closes[day]));
  }
  // Added whatever the closes hold, so `points` is never empty and back() below is valid even for
  // a series without closes.
  points.push_back(scale.PointOf(series.closes.size(), series.current));

  SetRedpos(points.back());
  chart_.SetAxis(scale.bottomValue(), scale.valuePerRow());
  // The points are moved away here, so the marker has to be placed before.
  chart_.SetLine(std::move(points));
  return scale;
}

void PriceChart::SetRedpos(Vec2 point) const {
  if (SceneObject* marker = chart_.GetSceneObject().TryFind("red")) Place(*marker, point);
}

void PriceChart::MarkExtremes(const PriceSeries& series, const ChartScale& scale,
                              std::optional<Extremes> records) const {
  // Comes before the early return, or an empty series would keep the labels of the one drawn
  // before.
  Cleartemp();
  if (series.closes.empty()) return;

  const auto markOf = [&](auto close) { return Mark{static_cast<size_t>(close - series.closes.begin()), *close}; };
  Mark low = markOf(std::ranges::min_element(series.closes));
  Mark high = markOf(std::ranges::max_element(series.closes));
  const Mark now{series.closes.size(), series.current};
  // `records` also decides whether the current price competes. With closes 10 and 12 and a current
  // price of 13, the high label goes to index 2 when records are given, and stays on the 12 at
  // index 1 when not.
  if (records && now.value < low.value) low = now;
  if (records && now.value > high.value) high = now;

  SetDataItem(low.value, scale.PointOf(low.index, low.value), Extreme::Low,
              records ? Fixed(records->low, 2) : PriceText(low.value), series.base);
  // On a flat series both labels would fall on values that are equal, so the low one stands alone.
  if (high.value == low.value) return;
  SetDataItem(high.value, scale.PointOf(high.index, high.value), Extreme::High,
              records ? Fixed(records->high, 2) : PriceText(high.value), series.base);
}

void PriceChart::Cleartemp() const {
  chart_.GetSceneObject().Find("dataitem_0").SetActive(false);
  chart_.GetSceneObject().Find("dataitem_1").SetActive(false);
}

// The highest point is red when it lies above the base and the lowest green when below; the chart keeps the two
// labels apart where they would meet.
void PriceChart::SetDataItem(float oldprice, Vec2 point, Extreme type, const std::string& text, float base) const {
  SceneObject& label = chart_.GetSceneObject().Find(type == Extreme::High ? "dataitem_0" : "dataitem_1");
  label.SetActive(true);
  Place(label, point);
  Label(label).SetText(text);
  // The clamp keeps each label to its own side: with a base of 10, a highest point of 9.5 gives 0
  // rather than -0.5 and takes the colour of no change.
  Label(label).SetColor(
      TrendColor(type == Extreme::High ? std::max(oldprice - base, 0.0f) : std::min(oldprice - base, 0.0f)));
}

}  // namespace jiaye
