#include "engine/qt/chart_item.h"

#include <algorithm>

#include <QPainter>

#include "core/numbers.h"

namespace jiaye {
namespace {

constexpr float kWashOpacity = 0.12f;

// Keeps only the lowest and the highest point of each pixel column, so that a century draws as fast as a month.
QPolygonF ToPixels(const std::vector<Vec2>& points, QSize pixels) {
  const auto columnOf = [&](const Vec2& point) { return Trunc(point.x * static_cast<float>(pixels.width())); };
  QPolygonF line;
  const auto add = [&](const Vec2& point) {
    line.append({qreal(point.x) * pixels.width(), (1 - qreal(point.y)) * pixels.height()});
  };
  for (auto first = points.begin(); first != points.end();) {
    const auto end = std::find_if(first, points.end(), [&](const Vec2& p) { return columnOf(p) != columnOf(*first); });
    const auto [low, high] = std::ranges::minmax_element(first, end, {}, &Vec2::y);
    add(*std::min(low, high));
    if (low != high) add(*std::max(low, high));
    first = end;
  }
  return line;
}

}  // namespace

ChartItem::ChartItem() { connect(this, &ChartItem::lookChanged, this, &ChartItem::Repaint); }

void ChartItem::SetPoints(std::vector<Vec2> points) {
  if (points == points_) return;
  points_ = std::move(points);
  Repaint();
}

QImage ChartItem::Paint(QSize pixels) {
  const QPolygonF line = ToPixels(points_, pixels);
  if (line.size() < 2) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);

  QPolygonF wash = line;
  wash << QPointF(line.last().x(), pixels.height()) << QPointF(line.first().x(), pixels.height());
  QColor washColor = lineColor_;
  washColor.setAlphaF(kWashOpacity);
  painter.setPen(Qt::NoPen);
  painter.setBrush(washColor);
  painter.drawPolygon(wash);

  // Segment by segment, because outlining one long zigzag path is many times slower.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(lineColor_, lineWidth_ * pixels.width() / width(), Qt::SolidLine, Qt::RoundCap));
  for (qsizetype i = 1; i < line.size(); ++i) painter.drawLine(line[i - 1], line[i]);
  return image;
}

}  // namespace jiaye
