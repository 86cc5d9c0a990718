#pragma once

#include <QImage>
#include <QQuickItem>

namespace jiaye {

// An item whose look is an image with exactly the pixels that it covers on the display, so it is sharp at any window
// size. Nothing is painted until the item is first seen.
class PaintedItem : public QQuickItem {
  Q_OBJECT
  // The share of the image that is shown, from the left.
  Q_PROPERTY(qreal fillAmount MEMBER fillAmount_ NOTIFY fillAmountChanged)

 public:
  PaintedItem();

 signals:
  void fillAmountChanged();

 protected:
  // A null image shows nothing.
  virtual QImage Paint(QSize pixels) = 0;
  void Repaint();

  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  qreal fillAmount_ = 1;
  QSize paintedSize_;
};

}  // namespace jiaye
