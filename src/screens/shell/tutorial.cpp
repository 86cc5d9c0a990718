/*
 * Covers the screen except for a hole around one button, and stops the clock meanwhile. ShowGuide
 * counts the step and sets the target, then Update moves the hole each frame, closing in and
 * opening out by turns. The mask receives the pointer itself, so presses, releases and clicks on
 * the target are passed on by hand. Every way out goes through Lift, which lets go of the clock.
 */
#include "screens/shell/tutorial.h"

#include <cmath>
#include <utility>

#include "engine/stage.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr int kClicksToEscape = 10;

struct Phase {
  float margin;
  float smoothTime;
};
// Margins are added to half the button's size: for a button 100 wide, the hole's half-width swings
// between 55 and 70, closing slowly and opening fast.
constexpr Phase kClosing = {5, 0.3f};
constexpr Phase kOpening = {20, 0.1f};
// The spring only creeps toward its goal, so being this near counts as arrived; otherwise the hole
// might be slow to turn round.
constexpr float kAtRest = 0.25f;

}  // namespace

bool Guide::Extent::Approach(float goal, float smoothTime) {
  const float stiffness = 2 / smoothTime;
  const float time = Stage::DeltaTime();
  // Solves the spring exactly for the frame's time, so a long frame cannot make it unstable. From
  // rest, 100 away, with smoothTime 0.1 and a frame of 0.05 seconds: stiffness 20, decay 0.37,
  // drift 100, which leaves about 74.
  const float decay = std::exp(-stiffness * time);
  const float drift = (velocity + stiffness * (value - goal)) * time;
  velocity = (velocity - stiffness * drift) * decay;
  value = goal + (value - goal + drift) * decay;
  return std::abs(value - goal) < kAtRest;
}

bool Guide::IsTutorialRunning() { return Player().unLockManage->GetGuideStep() < UnLockManage::kGuideSteps; }

void Guide::Init() {
  auto& mask = GetSceneObject().As<Button>();
  mask.OnPointDown.Subscribe(*this, [this] {
    pressed_ = TargetUnderPointer();
    if (pressed_) pressed_->Press();
  });
  mask.OnPointUp.Subscribe(*this, [this] {
    // The release goes to the button that was pressed, even if the pointer has slid off it, and
    // emptying the field keeps it from being released twice.
    if (const Weak<ButtonExtend> button = std::exchange(pressed_, {})) button->Release();
  });
  mask.onClick.Subscribe(*this, [this] { OnMaskClicked(); });
}

void Guide::ShowGuide(ButtonExtend& target) {
  Player().unLockManage->StepGuide();
  StartShowGuide(target);
}

// A new target while the mask is up starts the hole over on it.
void Guide::StartShowGuide(ButtonExtend& target) {
  currentTrage_ = &target;
  clickNum_ = 0;
  isOpening_ = false;
  // Half the hole is a whole stage wide, so it starts beyond the edges wherever the target lies.
  // The braces also put the velocity back to 0.
  halfWidth_ = {Stage::Root().Size().x};
  halfHeight_ = {Stage::Root().Size().y};
  ShowView();
  Center().StopGame(ClockHold::Tutorial);
}

void Guide::Update() {
  // A target that is destroyed or hidden can no longer be clicked, so the mask goes, or the clock
  // would stay stopped.
  if (!currentTrage_ || !currentTrage_->GetSceneObject().IsShown()) return Lift();
  const Rect target = currentTrage_->GetSceneObject().CanvasRect();
  const Phase& phase = isOpening_ ? kOpening : kClosing;
  const bool isWidthAtRest = halfWidth_.Approach(target.width / 2 + phase.margin, phase.smoothTime);
  const bool isHeightAtRest = halfHeight_.Approach(target.height / 2 + phase.margin, phase.smoothTime);
  // Turns round only when both sides have arrived, which keeps width and height in the same phase.
  if (isWidthAtRest && isHeightAtRest) isOpening_ = !isOpening_;

  SceneObject& mask = GetSceneObject();
  mask.Set("centreX", target.Centre().x);
  mask.Set("centreY", target.Centre().y);
  mask.Set("halfWidth", halfWidth_.value);
  mask.Set("halfHeight", halfHeight_.value);
}

ButtonExtend* Guide::TargetUnderPointer() const {
  const bool isHit = currentTrage_ && currentTrage_->GetSceneObject().CanvasRect().Contains(Stage::PointerPosition());
  return isHit ? currentTrage_.Get() : nullptr;
}

void Guide::OnMaskClicked() {
  if (ButtonExtend* target = TargetUnderPointer()) {
    // The mask goes first, because the button may open a tip that stops the clock again.
    Lift();
    target->Click();
  } else if (++clickNum_ == kClicksToEscape) {
    Lift();
  }
}

void Guide::Lift() {
  HideView();
  Center().PlayGame(ClockHold::Tutorial);
}

}  // namespace jiaye
