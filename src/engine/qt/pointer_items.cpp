/*
 * Turns mouse events into presses, clicks and slider values, and finds the item that would take a
 * press at a point. Pressable and SliderArea keep a small state that changes through SetPressed
 * and SetDragging, and they call their handlers inside SceneTree::HandleInput.
 */
#include "engine/qt/pointer_items.h"

#include <algorithm>
#include <ranges>

#include <QCursor>

#include "core/backwards.h"
#include "engine/qt/scene_tree.h"
#include "engine/qt/text_field.h"

namespace jiaye {
namespace {

// Less than a list needs to start scrolling, so that a slider in a list gets a sideways drag first.
constexpr qreal kSliderSlack = 8;

}  // namespace

// Searches depth first, with the children before their parent. Children that reach beyond an
// item's edges are still found, unless the item clips.
QQuickItem* TakerAt(QQuickItem& item, QPointF point) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool isInside = item.contains(item.mapFromScene(point));
  if (item.clip() && !isInside) return nullptr;
  QList<QQuickItem*> children = item.childItems();
  // Equal z keeps the order of the children, in which later ones are drawn on top; hence the walk
  // backwards.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : Backwards(children)) {
    if (QQuickItem* taker = TakerAt(*child, point)) return taker;
  }
  return isInside && item.acceptedMouseButtons() && !item.inherits("QQuickText") ? &item : nullptr;
}

Pressable::Pressable() {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

void Pressable::SetBackdrop(bool isBackdrop) {
  isBackdrop_ = isBackdrop;
  setCursor(isBackdrop ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void Pressable::mousePressEvent(QMouseEvent*) { SetPressed(isInteractable_); }

void Pressable::mouseMoveEvent(QMouseEvent* event) {
  if (!contains(event->position())) SetPressed(false);
}

void Pressable::mouseReleaseEvent(QMouseEvent* event) {
  // The handler hears Release before Click, and Release comes even if the item has stopped being
  // interactable since the press.
  SetPressed(false);
  if (!isInteractable_ || !contains(event->position())) return;
  // What the player was composing reaches its field before the click is answered, as the input method commits it.
  TextField::AfterComposition([self = QPointer(this)] {
    // The item may be gone by the time the composition ends.
    if (self) self->Report(Phase::Click);
  });
}

void Pressable::mouseUngrabEvent() { SetPressed(false); }

// A backdrop swallows the wheel, while other items let it pass on to what lies beneath.
void Pressable::wheelEvent(QWheelEvent* event) { event->setAccepted(isBackdrop_); }

void Pressable::SetPressed(bool isPressed) {
  // Leaving, releasing and losing the grab can follow one another, yet each Press gets a single
  // Release.
  if (isPressed == isPressed_) return;
  isPressed_ = isPressed;
  emit pressedChanged();
  Report(isPressed ? Phase::Press : Phase::Release);
}

void Pressable::Report(Phase phase) {
  if (handler) SceneTree::HandleInput([&] { handler(phase); });
}

SliderArea::SliderArea() {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

void SliderArea::mousePressEvent(QMouseEvent* event) { pressX_ = event->position().x(); }

void SliderArea::mouseMoveEvent(QMouseEvent* event) {
  const qreal x = event->position().x();
  // Once begun, a drag goes on even if the pointer returns to where it was pressed.
  if (std::abs(x - pressX_) >= kSliderSlack) SetDragging(true);
  if (!isDragging_ || !handler) return;
  // With a width of 300 and an inset of 20, x = 85 gives 65 / 260 = 0.25. The lower bound of 1
  // prevents division by zero in a narrow item.
  const qreal value = std::clamp((x - inset_) / std::max(1.0, width() - 2 * inset_), 0.0, 1.0);
  SceneTree::HandleInput([&] { handler(static_cast<float>(value)); });
}

void SliderArea::mouseReleaseEvent(QMouseEvent*) { SetDragging(false); }

void SliderArea::mouseUngrabEvent() { SetDragging(false); }

void SliderArea::SetDragging(bool isDragging) {
  if (isDragging == isDragging_) return;
  isDragging_ = isDragging;
  // Keeps a surrounding list from taking the pointer over in the middle of a drag.
  setKeepMouseGrab(isDragging);
  emit draggingChanged();
}

}  // namespace jiaye
