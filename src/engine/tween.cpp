/*
 * Runs animations, delays and per-frame routines from one shared list of states. Starting one
 * appends its state, and Tweens::Advance moves the list on by the frame's time, then drops
 * whatever is over or has lost its owner. The list keeps the states alive while handles hold only
 * weak pointers, so a handle to a finished tween turns harmlessly empty.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QEasingCurve>

#include "core/faults.h"
#include "engine/scene_object.h"

namespace jiaye {

// A delay has neither step nor routine, only seconds and onComplete. Animate fills the first three
// fields by position, so their order matters.
struct Tween::State {
  Owner::Watch owner;
  float seconds = 0;
  std::function<void(float)> step;  // Of an animation.
  std::function<bool()> routine;    // Of a per-frame routine, which has no length.
  Action onComplete;
  std::string id;
  float elapsed = 0;
  bool isSlow = false;
  bool isPaused = false;
  bool isOver = false;

  bool IsRunning() const { return !isOver && !owner.expired(); }

  void Finish() {
    // Set before the callbacks, so that a Complete() called from one of them finds the tween over
    // and does not run the completion twice.
    isOver = true;
    if (step) step(1);
    if (onComplete) onComplete();
  }

  void Advance(float time) {
    elapsed += time;
    // An animation of 0.1 seconds at 0.04 per frame steps with 0.4 and 0.8, then finishes with 1.
    // A length of 0 finishes on the first pass and never reaches the division below.
    if (routine ? !routine() : elapsed >= seconds) {
      Finish();
    } else if (step) {
      step(elapsed / seconds);
    }
  }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> tweens;

Tween Start(Tween::State state) { return Tween(tweens.emplace_back(std::make_shared<Tween::State>(std::move(state)))); }

QEasingCurve CurveOf(Ease ease) {
  // Indexed by the value of Ease, so the order must match that enum.
  constexpr QEasingCurve::Type kTypes[] = {QEasingCurve::Linear,    QEasingCurve::OutQuad, QEasingCurve::OutCubic,
                                           QEasingCurve::InOutSine, QEasingCurve::InBack,  QEasingCurve::OutBack};
  return kTypes[static_cast<int>(ease)];
}

}  // namespace

Tween& Tween::OnComplete(Action action) {
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (const auto state = state_.lock()) state->id = std::move(id);
  return *this;
}

Tween& Tween::SetSlow() {
  if (const auto state = state_.lock()) state->isSlow = true;
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void Tween::Kill() {
  // Neither the last step nor the completion runs. The state itself leaves the list at the end of
  // the next Advance.
  if (const auto state = state_.lock()) state->isOver = true;
}

void Tween::Complete() {
  if (const auto state = state_.lock(); state && state->IsRunning()) state->Finish();
}

Tween Animate(const Owner& owner, float seconds, std::function<void(float)> step, Ease ease) {
  return Start({owner.GetWatch(), seconds, [step = std::move(step), curve = CurveOf(ease)](float progress) {
                  // The end bypasses the curve, so the last value is exactly 1. InBack and OutBack
                  // leave the range 0 to 1 on the way, which a step must bear.
                  step(progress < 1 ? static_cast<float>(curve.valueForProgress(progress)) : 1);
                }});
}

Tween MoveTo(SceneObject& object, Vec2 offset, float seconds, Ease ease) {
  // The start is read now, not at the first step. Holding the object by reference works because it
  // is also the owner, and the tween stops once that expires.
  const auto move = [&object, from = object.Offset(), offset](float t) {
    object.SetOffset({std::lerp(from.x, offset.x, t), std::lerp(from.y, offset.y, t)});
  };
  return Animate(object, seconds, move, ease);
}

Tween ScaleTo(SceneObject& object, float scale, float seconds, Ease ease) {
  const auto resize = [&object, from = object.Scale(), scale](float t) { object.SetScale(std::lerp(from, scale, t)); };
  return Animate(object, seconds, resize, ease);
}

Tween FadeTo(SceneObject& object, float opacity, float seconds) {
  return Animate(object, seconds, [&object, from = object.Opacity(), opacity](float t) {
    object.SetOpacity(std::lerp(from, opacity, t));
  });
}

Tween Delay(const Owner& owner, float seconds, Action action) {
  return Start({.owner = owner.GetWatch(), .seconds = seconds, .onComplete = std::move(action)});
}

Tween EachFrame(const Owner& owner, std::function<bool()> step) {
  return Start({.owner = owner.GetWatch(), .routine = std::move(step)});
}

void Tweens::Pause(std::string_view id) {
  // Adds to what is already paused under other ids. A tween started later with this id runs.
  for (const auto& tween : tweens) tween->isPaused |= tween->id == id;
}

void Tweens::ResumeAll() {
  for (const auto& tween : tweens) tween->isPaused = false;
}

void Tweens::Advance(float seconds) {
  // Those that start during this pass wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The state lives behind a pointer, so this reference holds even when a callback starts a
    // tween and the list reallocates.
    Tween::State& tween = *tweens[i];
    if (!tween.IsRunning() || tween.isPaused) continue;
    try {
      tween.Advance(seconds);
    } catch (const std::exception& error) {
      // A tween that throws is ended, and the rest of the list still gets its turn.
      tween.isOver = true;
      ReportFault("tween", error.what());
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

bool Tweens::IsAnythingMoving() {
  return std::ranges::any_of(tweens, [](const auto& tween) {
    // Delays and routines have no step and so do not count as movement.
    return tween->step && !tween->isSlow && tween->IsRunning() && !tween->isPaused;
  });
}

}  // namespace jiaye
