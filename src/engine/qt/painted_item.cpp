#include "engine/qt/painted_item.h"

#include <QSGImageNode>

#include "engine/qt/game_window.h"

namespace jiaye {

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
  std::unique_ptr<QSGImageNode> imageNode(static_cast<QSGImageNode*>(node));
  const QSize pixels = (size() / GameWindow::Instance().PixelSize()).toSize();
  if (pixels.isEmpty() || fillAmount_ <= 0) return nullptr;

  if (!imageNode || pixels != paintedSize_) {
    const QImage image = Paint(pixels);
    if (image.isNull()) return nullptr;
    paintedSize_ = pixels;
    if (!imageNode) imageNode.reset(window()->createImageNode());
    imageNode->setTexture(window()->createTextureFromImage(image));
    imageNode->setOwnsTexture(true);
    imageNode->setFiltering(QSGTexture::Linear);
  }
  imageNode->setRect(0, 0, width() * fillAmount_, height());
  imageNode->setSourceRect(0, 0, pixels.width() * fillAmount_, pixels.height());
  return imageNode.release();
}

}  // namespace jiaye
