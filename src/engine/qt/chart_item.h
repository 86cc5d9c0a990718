#pragma once

#include <vector>

#include <QColor>

#include "engine/geometry.h"
#include "engine/qt/painted_item.h"

namespace jiaye {

// One line over a faint wash. The template draws the grid and the axis labels around it from the properties.
class ChartItem : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY lookChanged)
  Q_PROPERTY(qreal lineWidth MEMBER lineWidth_ NOTIFY lookChanged)

 public:
  ChartItem();

  // Fractions of the item, from its bottom left corner, in the order of rising x.
  void SetPoints(std::vector<Vec2> points);

 signals:
  void lookChanged();

 protected:
  QImage Paint(QSize pixels) override;

 private:
  std::vector<Vec2> points_;
  QColor lineColor_;
  qreal lineWidth_ = 4;
};

}  // namespace jiaye
