#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/owner.h"
#include "engine/geometry.h"

// Animations, delayed calls and per-frame routines. All run on the frame time, and all end with their owner.
namespace jiaye {

class SceneObject;

enum class Ease { Linear, OutQuad, OutCubic, InOutSine, InBack, OutBack };

// A handle to something that runs over time. Dropping the handle lets it run on; an empty handle does nothing.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween& OnComplete(Action action);
  Tween& SetId(std::string id);
  // For a movement of a pixel or so per frame, which would look no better if the frames came faster.
  Tween& SetSlow();

  bool IsRunning() const;
  // Stops it where it is.
  void Kill();
  // Jumps to the end and runs the completion.
  void Complete();

 private:
  std::weak_ptr<State> state_;
};

// Calls `step` in every frame with the eased progress, the last time with exactly 1.
Tween Animate(const Owner& owner, float seconds, std::function<void(float)> step, Ease ease = Ease::OutQuad);

// From the object's present offset, scale or opacity.
Tween MoveTo(SceneObject& object, Vec2 offset, float seconds, Ease ease = Ease::OutQuad);
Tween ScaleTo(SceneObject& object, float scale, float seconds, Ease ease = Ease::OutQuad);
Tween FadeTo(SceneObject& object, float opacity, float seconds);

// A delay of 0 means the next frame.
Tween Delay(const Owner& owner, float seconds, Action action);

// Calls `step` in every frame from the next one on, for as long as it gives true.
Tween EachFrame(const Owner& owner, std::function<bool()> step);

namespace Tweens {

void Pause(std::string_view id);
void ResumeAll();

// For the frame loop.
void Advance(float seconds);
bool IsAnythingMoving();

}  // namespace Tweens
}  // namespace jiaye
