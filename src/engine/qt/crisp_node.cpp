/*
 * Places an item's rectangle on physical pixels and hands it to Draw, which subclasses supply.
 * Follow copies the window and bounds that render works from, so it has to run before the first
 * render and after each change of size.
 */
#include "engine/qt/crisp_node.h"

#include <algorithm>
#include <cmath>

#include <QQuickWindow>

namespace jiaye {
namespace {

// Many edges lie exactly between two pixels. The nudge keeps rounding errors from sending them different ways.
int Snap(qreal edge) { return qFloor(edge + 0.51); }

// Each edge is rounded by itself and the size follows from them. Edges at 10.4 and 20.5 become 10
// and 21, so a neighbour that starts at 20.5 meets this one without a gap.
QRect Snap(const QRectF& place) {
  const QPoint corner(Snap(place.left()), Snap(place.top()));
  const QSize size(Snap(place.right()) - corner.x(), Snap(place.bottom()) - corner.y());
  // A line thinner than a pixel would otherwise round away to nothing.
  return {corner, size.expandedTo({1, 1})};
}

}  // namespace

void CrispNode::Follow(const QQuickItem& item) {
  window_ = item.window();
  bounds_ = item.boundingRect();
  markDirty(DirtyMaterial);
}

void CrispNode::render(const RenderState* state) {
  if (state->clipRegion()->isEmpty()) return;
  auto& painter = *static_cast<QPainter*>(
      window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
  painter.setClipRegion(*state->clipRegion());
  painter.setOpacity(inheritedOpacity());

  const qreal density = painter.device()->devicePixelRatio();
  // The painter multiplies by the density itself, which this cancels.
  const QTransform fromPixels = QTransform::fromScale(1 / density, 1 / density);
  const QTransform toPixels = matrix()->toTransform() * QTransform::fromScale(density, density);
  const qreal scale = std::hypot(toPixels.m11(), toPixels.m12());
  if (toPixels.isRotating()) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A turned item has no edges along the pixel grid, so its size is snapped and its position is
    // not.
    painter.setTransform(QTransform::fromScale(1 / scale, 1 / scale) * toPixels * fromPixels);
    Draw(painter, Snap(QRectF({}, bounds_.size() * scale)), scale);
  } else {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(fromPixels);
    Draw(painter, Snap(toPixels.mapRect(bounds_)), scale);
  }
}

}  // namespace jiaye
