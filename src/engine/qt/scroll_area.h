#pragma once

#include <QQuickItem>

#include "engine/tween.h"

namespace jiaye {

// Scrolls its content up and down by drag and by wheel. It glides on the frame time, so a replay scrolls alike.
class ScrollArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal position READ Position NOTIFY positionChanged)
  Q_PROPERTY(qreal contentHeight MEMBER contentHeight_ NOTIFY contentHeightChanged)

 public:
  ScrollArea();

  // How far the top of the content lies above the top of the area.
  qreal Position() const { return position_; }
  void ScrollTo(qreal position);

 signals:
  void positionChanged();
  void contentHeightChanged();

 protected:
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  qreal Range() const { return std::max(0.0, contentHeight_ - height()); }
  void MoveContent(qreal position);
  void Glide(qreal target, float seconds);

  Owner life_;
  Tween glide_;
  qreal glideTarget_ = 0;
  qreal position_ = 0;
  qreal contentHeight_ = 0;
  bool isDragging_ = false;
  qreal pointerY_ = 0;
  quint64 pointerTime_ = 0;
  qreal speed_ = 0;  // In units per millisecond.
};

}  // namespace jiaye
