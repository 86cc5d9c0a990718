#pragma once

#include <optional>
#include <string_view>

#include "engine/widgets.h"
#include "screens/stock/chart_scale.h"

namespace jiaye {

// The chart of a stock or of the index: the daily closes around their base, and a marker on the current price.
class PriceChart {
 public:
  struct Extremes {
    float low = 0;
    float high = 0;
  };

  // Places the guide lines on the grid, which the drawings leave where they are.
  explicit PriceChart(SceneObject& object);

  void Draw(const PriceSeries& series, float widening = ChartScale::kUsualWidening) const;

  // These also label the lowest and the highest point. The first counts the current price among the points and
  // writes the stock's all-time records there; the second writes the values of the closes themselves.
  void DrawWithRecords(const PriceSeries& series, Extremes records) const;
  void DrawWithExtremes(const PriceSeries& series, float widening) const;

 private:
  // The labels of the highest and the lowest point.
  enum class Extreme { High, Low };

  void SetLineShi() const;
  void SetLineXu() const;
  ChartScale Plot(const PriceSeries& series, float widening) const;
  void SetRedpos(Vec2 point) const;
  void MarkExtremes(const PriceSeries& series, const ChartScale& scale, std::optional<Extremes> records) const;
  void Cleartemp() const;
  void SetDataItem(float oldprice, Vec2 point, Extreme type, const std::string& text, float base) const;

  LineChart chart_;
};

}  // namespace jiaye
