#include "engine/qt/box_item.h"

#include <algorithm>

#include <QCache>
#include <QPainterPath>

#include "engine/qt/crisp_node.h"

namespace jiaye {
namespace {

constexpr qsizetype kCornerCacheBytes = 1 << 20;

// The look of a box, in pixels.
struct Look {
  QRgb fill;
  QRgb line;
  int radius;
  int lineWidth;

  bool operator==(const Look&) const = default;
  friend size_t qHash(const Look& look, size_t seed) { return qHashBits(&look, sizeof look, seed); }
};

void DrawSmoothly(QPainter& painter, QRect box, const Look& look) {
  const auto inset = [&](qreal by) {
    QPainterPath path;
    const qreal radius = std::max(0.0, look.radius - by);
    path.addRoundedRect(QRectF(box).adjusted(by, by, -by, -by), radius, radius);
    return path;
  };
  painter.setRenderHint(QPainter::Antialiasing);
  // The fill reaches under the border, so that nothing shines through between the two.
  painter.fillPath(inset(look.lineWidth / 2.0), QColor::fromRgba(look.fill));
  if (look.lineWidth == 0) return;
  QPainterPath ring = inset(0);
  ring.addPath(inset(look.lineWidth));
  painter.fillPath(ring, QColor::fromRgba(look.line));
}

// The smallest box of this look, which is its four corners and nothing else.
QImage Corners(const Look& look, int side) {
  static QCache<Look, QImage> cache(kCornerCacheBytes);
  if (const QImage* cached = cache.object(look)) return *cached;
  QImage image(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawSmoothly(painter, image.rect(), look);
  painter.end();
  cache.insert(look, new QImage(image), image.sizeInBytes());  // The cache owns the copy.
  return image;
}

// Four copied corners and plain fills between them, which is many times faster than filling an outline.
void DrawUpright(QPainter& painter, QRect box, const Look& look) {
  const QRect repainted = painter.clipBoundingRect().toAlignedRect();
  const auto fill = [&](QRect part, QRgb color) {
    if (!part.isEmpty() && part.intersects(repainted)) painter.fillRect(part, QColor::fromRgba(color));
  };
  const int line = look.lineWidth;
  const int side = std::max(look.radius, line);
  const QRect core = box.adjusted(side, side, -side, -side);
  fill(box.adjusted(line, side, -line, -side), look.fill);
  for (const bool isFar : {false, true}) {
    fill({core.x(), isFar ? core.bottom() + 1 : box.y() + line, core.width(), side - line}, look.fill);
    fill({core.x(), isFar ? box.bottom() + 1 - line : box.y(), core.width(), line}, look.line);
    fill({isFar ? box.right() + 1 - line : box.x(), core.y(), line, core.height()}, look.line);
  }
  for (const QPoint quarter : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
    const QRect corner(quarter.x() ? core.right() + 1 : box.x(), quarter.y() ? core.bottom() + 1 : box.y(), side, side);
    if (corner.intersects(repainted)) painter.drawImage(corner, Corners(look, side), {quarter * side, corner.size()});
  }
}

struct BoxNode : CrispNode {
  void Draw(QPainter& painter, QRect pixels, qreal scale) const override {
    const int half = std::min(pixels.width(), pixels.height()) / 2;
    const Look look = {fill, line, std::min(qRound(radius * scale), half),
                       lineWidth > 0 ? std::min(std::max(1, qRound(lineWidth * scale)), half) : 0};
    painter.transform().isRotating() ? DrawSmoothly(painter, pixels, look) : DrawUpright(painter, pixels, look);
  }

  QRgb fill = 0;
  QRgb line = 0;
  qreal radius = 0;
  qreal lineWidth = 0;
};

}  // namespace

BoxItem::BoxItem() {
  setFlag(ItemHasContents);
  connect(this, &BoxItem::colorChanged, this, &QQuickItem::update);
  connect(this, &BoxItem::radiusChanged, this, &QQuickItem::update);
  connect(&border_, &BoxBorder::changed, this, &QQuickItem::update);
}

void BoxItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

// The scene graph owns the node that is returned, and this function owns the one that it is given.
QSGNode* BoxItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::unique_ptr<BoxNode> box(static_cast<BoxNode*>(node));
  if (size().isEmpty()) return nullptr;
  if (!box) box = std::make_unique<BoxNode>();
  box->fill = color_.rgba();
  box->line = border_.color.rgba();
  box->radius = radius_;
  box->lineWidth = border_.width;
  box->Follow(*this);
  return box.release();
}

}  // namespace jiaye
