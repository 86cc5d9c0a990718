/*
 * Turns presses, drags and wheel turns into one clamped scroll position. Pointer events reach the
 * handlers directly or through the filter on child items. A press stops the running glide, moves
 * drag the content once past the slack, and a quick release hands the measured speed to a glide.
 * Drags, glides and jumps all end in MoveContent, which keeps the range and signals changes.
 */
#include "engine/qt/scroll_area.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace jiaye {
namespace {

constexpr qreal kDragSlack = 24;
constexpr qreal kUnitsPerWheelNotch = 200;
constexpr float kWheelSeconds = 0.15f;
constexpr float kFlickSeconds = 0.7f;
// A pointer that rested for longer than this before it let go throws nothing.
constexpr quint64 kFlickMilliseconds = 60;

}  // namespace

ScrollArea::ScrollArea() {
  setAcceptedMouseButtons(Qt::LeftButton);
  setFiltersChildMouseEvents(true);
  // A shorter content or a taller area can leave the position past the new end, so it is clamped
  // again.
  const auto keepInRange = [this] { MoveContent(position_); };
  connect(this, &ScrollArea::contentHeightChanged, this, keepInRange);
  connect(this, &QQuickItem::heightChanged, this, keepInRange);
}

void ScrollArea::ScrollTo(qreal position) {
  glide_.Kill();
  MoveContent(position);
}

void ScrollArea::MoveContent(qreal position) {
  position = std::clamp(position, 0.0, Range());
  // The signal goes out only on a real change, so pushing against either end stays silent.
  if (std::exchange(position_, position) != position) emit positionChanged();
}

void ScrollArea::Glide(qreal target, float seconds) {
  glide_.Kill();
  glideTarget_ = std::clamp(target, 0.0, Range());
  // The start is captured by value, and MoveContent clamps each step again in case the range
  // shrinks during the glide.
  const auto step = [this, from = position_](float t) { MoveContent(std::lerp(from, glideTarget_, qreal(t))); };
  glide_ = Animate(life_, seconds, step, Ease::OutCubic);
}

// A press on a row's button becomes a drag of the list once it has moved far enough.
bool ScrollArea::childMouseEventFilter(QQuickItem* child, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    mousePressEvent(static_cast<QMouseEvent*>(event));
  } else if (event->type() == QEvent::MouseMove && !child->keepMouseGrab()) {
    auto* move = static_cast<QMouseEvent*>(event);
    mouseMoveEvent(move);
    // With the grab, later moves and the release come here instead of to the child.
    if (isDragging_) move->setExclusiveGrabber(move->point(0), this);
    return isDragging_;
  }
  return false;
}

void ScrollArea::mousePressEvent(QMouseEvent* event) {
  glide_.Kill();
  isDragging_ = false;
  speed_ = 0;
  // The scene position is used because a filtered event's local position belongs to the child.
  pointerY_ = mapFromScene(event->scenePosition()).y();
  pointerTime_ = event->timestamp();
}

void ScrollArea::mouseMoveEvent(QMouseEvent* event) {
  const qreal y = mapFromScene(event->scenePosition()).y();
  const qreal distance = pointerY_ - y;
  // Until the slack is passed, pointerY_ stays at the press: 23 units do nothing, and at 30 the
  // content catches up by all 30.
  if (!isDragging_ && (std::abs(distance) < kDragSlack || Range() == 0)) return;
  isDragging_ = true;
  MoveContent(position_ + distance);
  // Two events may share a timestamp, so at least one millisecond is counted to avoid dividing by
  // zero.
  const auto elapsed = static_cast<qreal>(std::max<quint64>(1, event->timestamp() - pointerTime_));
  speed_ = std::midpoint(speed_, distance / elapsed);
  pointerY_ = y;
  pointerTime_ = event->timestamp();
}

void ScrollArea::mouseReleaseEvent(QMouseEvent* event) {
  // A speed of 1.5 units per millisecond throws the content 350 units: 1.5 * 0.7 * 1000 / 3.
  if (!std::exchange(isDragging_, false) || event->timestamp() - pointerTime_ > kFlickMilliseconds) return;
  // A cubic ease starts at three times its mean speed, so this distance carries the pointer's speed on smoothly.
  Glide(position_ + speed_ * kFlickSeconds * 1000 / 3, kFlickSeconds);
}

void ScrollArea::wheelEvent(QWheelEvent* event) {
  const qreal notches = qreal(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
  // Notches add to the target of a running glide, so two quick ones down from 0 head for 400.
  Glide((glide_.IsRunning() ? glideTarget_ : position_) - notches * kUnitsPerWheelNotch, kWheelSeconds);
}

}  // namespace jiaye
