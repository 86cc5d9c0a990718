#pragma once

#include "engine/scene_object.h"
#include "engine/tween.h"

namespace jiaye {

// Draws the eye to something new, which springs from `fromScale` to its own size.
inline void Pop(SceneObject& object, float fromScale) {
  constexpr float kSeconds = 0.3f;
  object.SetScale(fromScale);
  ScaleTo(object, 1, kSeconds, Ease::OutBack);
}

}  // namespace jiaye
