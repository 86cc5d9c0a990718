/*
 * Shifts items through a transform and deletes those that a visual owns.
 */
#include "engine/qt/visual.h"

#include <QMatrix4x4>

namespace jiaye {

void OffsetTransform::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  update();
}

void OffsetTransform::applyTo(QMatrix4x4* matrix) const { matrix->translate(offset_.x, offset_.y); }

Visual::~Visual() {
  // The QPointer is null if the item is already gone, and deleting null does nothing.
  if (ownsItem) delete item.data();
}

}  // namespace jiaye
