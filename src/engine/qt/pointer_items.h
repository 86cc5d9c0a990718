#pragma once

#include <functional>

#include <QQuickItem>

namespace jiaye {

// An area that can be pressed. It takes the pointer from whatever lies below it, whether or not anybody listens.
class Pressable : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  // False for a control that is switched off.
  Q_PROPERTY(bool interactable MEMBER isInteractable_ NOTIFY interactableChanged)
  // A backdrop also stops the wheel, and does not invite a click with the hand cursor.
  Q_PROPERTY(bool backdrop MEMBER isBackdrop_ WRITE SetBackdrop)

 public:
  enum class Phase { Press, Release, Click };

  Pressable();

  bool IsPressed() const { return isPressed_; }
  bool IsInteractable() const { return isInteractable_; }
  void SetBackdrop(bool isBackdrop);

  // Leaving the area counts as a release. Coming back and letting go is still a click.
  std::function<void(Phase)> handler;

 signals:
  void pressedChanged();
  void interactableChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetPressed(bool isPressed);
  void Report(Phase phase);

  bool isPressed_ = false;
  bool isInteractable_ = true;
  bool isBackdrop_ = false;
};

// The track of a horizontal slider. Only dragging moves it; a tap does not.
class SliderArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal value MEMBER value_ NOTIFY valueChanged)
  Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)
  // The width at either end that the middle of the handle does not reach.
  Q_PROPERTY(qreal inset MEMBER inset_ NOTIFY insetChanged)

 public:
  SliderArea();

  bool IsDragging() const { return isDragging_; }

  // Hears where the player drags the handle to, from 0 to 1.
  std::function<void(float)> handler;

 signals:
  void valueChanged();
  void draggingChanged();
  void insetChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void SetDragging(bool isDragging);

  qreal value_ = 0;
  qreal inset_ = 0;
  qreal pressX_ = 0;
  bool isDragging_ = false;
};

// The front-most item under a point of the window that would take a press there, or null.
QQuickItem* TakerAt(QQuickItem& item, QPointF point);

}  // namespace jiaye
