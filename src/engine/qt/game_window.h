#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/geometry.h"

namespace jiaye {

// The window, with the canvas scaled to fit it. A tall window gives a taller canvas, and a wide one gives margins.
// Templates know it as the singleton `Display`.
class GameWindow : public QQuickWindow {
  Q_OBJECT
  Q_PROPERTY(qreal pixel READ PixelSize NOTIFY pixelChanged)

 public:
  // An empty size picks one that fits the display.
  GameWindow(const QString& title, QSize size);
  ~GameWindow() override;

  static GameWindow& Instance();

  QQuickItem& Canvas() { return canvas_; }
  Vec2 PointerPosition() const { return pointer_; }

  // The design units that one pixel of the display covers.
  qreal PixelSize() const { return 1 / (canvas_.scale() * effectiveDevicePixelRatio()); }

 signals:
  void backPressed();
  void pixelChanged();
  // The player has done something with the window.
  void used();

 protected:
  bool event(QEvent* event) override;

 private:
  void FitCanvas();

  QQuickItem canvas_;
  Vec2 pointer_;
};

}  // namespace jiaye
