#pragma once

#include <QColor>
#include <QQuickItem>

namespace jiaye {

// The line along the inside of a box's edge.
class BoxBorder : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
  Q_PROPERTY(qreal width MEMBER width NOTIFY changed)

 public:
  QColor color;
  qreal width = 0;

 signals:
  void changed();
};

// A filled rectangle that may have round corners and a border. Unlike Qt's Rectangle it is clean at any window size.
class BoxItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(jiaye::BoxBorder* border READ Border CONSTANT)

 public:
  BoxItem();

  BoxBorder* Border() { return &border_; }

 signals:
  void colorChanged();
  void radiusChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  QColor color_ = Qt::transparent;
  qreal radius_ = 0;
  BoxBorder border_;
};

}  // namespace jiaye
