#include "engine/qt/painted_item.h"

#include "engine/qt/crisp_node.h"
#include "engine/qt/game_window.h"

namespace jiaye {
namespace {

struct ImageNode : CrispNode {
  void Draw(QPainter& painter, QRect pixels, qreal) const override {
    // Rounding may make the place a pixel larger or smaller than the image, which is no reason to blur it.
    const QSize excess = pixels.size() - image.size();
    const bool fits = std::abs(excess.width()) <= 1 && std::abs(excess.height()) <= 1;
    if (fits) pixels.setSize(image.size());
    if (!fits) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto shown = [this](QRect whole) { return whole.adjusted(0, 0, -qRound(whole.width() * (1 - fill)), 0); };
    if (!shown(image.rect()).isEmpty()) painter.drawImage(shown(pixels), image, shown(image.rect()));
  }

  QImage image;
  qreal fill = 1;
};

}  // namespace

PaintedItem::PaintedItem() {
  setFlag(ItemHasContents);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
  connect(this, &PaintedItem::fillAmountChanged, this, &QQuickItem::update);
  connect(&GameWindow::Instance(), &GameWindow::pixelChanged, this, &QQuickItem::update);
}

void PaintedItem::Repaint() {
  paintedSize_ = {};
  update();
}

// The scene graph owns the node that is returned, and this function owns the one that it is given.
QSGNode* PaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  if (!isVisible()) return node;
  std::unique_ptr<ImageNode> imageNode(static_cast<ImageNode*>(node));
  const QSize pixels = (size() / GameWindow::Instance().PixelSize()).toSize();
  if (pixels.isEmpty() || fillAmount_ <= 0) return nullptr;

  if (!imageNode || pixels != paintedSize_) {
    if (!imageNode) imageNode = std::make_unique<ImageNode>();
    imageNode->image = Paint(pixels);
    if (imageNode->image.isNull()) return nullptr;
    paintedSize_ = pixels;
  }
  imageNode->fill = fillAmount_;
  imageNode->Follow(*this);
  return imageNode.release();
}

}  // namespace jiaye
