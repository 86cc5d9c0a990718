#pragma once

#include <QPainter>
#include <QQuickItem>
#include <QSGRenderNode>

namespace jiaye {

// Draws an item on whole pixels of the display, wherever the canvas's scale or a scrolled list puts it. Qt's own
// nodes blend their edges into the pixels around them, which shows as seams and as lines of uneven weight.
class CrispNode : public QSGRenderNode {
 public:
  // Takes over the item's size, and has the node drawn again.
  void Follow(const QQuickItem& item);

  void render(const RenderState* state) final;
  RenderingFlags flags() const final { return BoundedRectRendering; }
  QRectF rect() const final { return bounds_; }

 protected:
  // The painter counts in pixels. `scale` is the pixels per design unit.
  virtual void Draw(QPainter& painter, QRect pixels, qreal scale) const = 0;

 private:
  QQuickWindow* window_ = nullptr;
  QRectF bounds_;
};

}  // namespace jiaye
