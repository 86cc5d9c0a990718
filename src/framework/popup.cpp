/*
 * Opens and closes popups with a fade, a scaling or a slide, over a mask where one is wanted.
 * ShowView puts the popup on a stack that all popups share, and HideView takes it off. The shown
 * flag flips when a change starts, not when its animation ends, which lets a mask pass clicks on
 * to the popup below while its own is closing.
 */
#include "framework/popup.h"

#include <vector>

#include "engine/stage.h"

namespace jiaye {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kSmallScale = 0.5f;

// The popups that are shown, the topmost last.
std::vector<Weak<PopupUIbase>> actionStack;

void DropFromStack(const PopupUIbase* leaving) {
  std::erase_if(actionStack, [&](const Weak<PopupUIbase>& popup) { return !popup || popup.Get() == leaving; });
}

}  // namespace

PopupUIbase::~PopupUIbase() {
  // The mask is a sibling under the same parent, not a child, so it would outlive the popup.
  if (mask_) mask_->Destroy();
}

void PopupUIbase::OnClickMaskCallback(Action action) {
  onClickMask_.Subscribe(*this, std::move(action));
  if (GetSceneObject().TryFind("btnClose")) OnClick("btnClose", [this] { onClickMask_.Raise(); });
}

void PopupUIbase::ShowView() {
  if (isShow_) return;
  isShow_ = true;
  // A hide may still be under way, and the end of its tween would deactivate the popup that is now
  // opening.
  motion_.Kill();
  fade_.Kill();
  SceneObject& object = GetSceneObject();
  BringToFront();
  object.SetActive(true);
  DropFromStack(this);
  actionStack.emplace_back(this);
  if (uiType_ == Type::none) return FinishShowing();

  object.SetInteractable(false);
  object.SetOpacity(0);
  if (uiType_ == Type::popup) {
    object.SetScale(kSmallScale);
    motion_ = ScaleTo(object, 1, kMoveSeconds, Ease::OutBack);
  } else if (uiType_ != Type::normal) {
    object.SetOffset(OffStage());
    motion_ = MoveTo(object, {}, kMoveSeconds, Ease::OutBack);
  }
  fade_ =
      FadeTo(object, 1, uiType_ == Type::normal ? kFadeSeconds : kMoveSeconds).OnComplete([this] { FinishShowing(); });
}

void PopupUIbase::BringToFront() {
  // The mask moves to the end first and the popup after it, which leaves the mask directly below.
  SetMaskActive(true);
  GetSceneObject().SetAsLastSibling();
}

void PopupUIbase::FinishShowing() {
  GetSceneObject().SetOpacity(1);
  GetSceneObject().SetInteractable(true);
  showAction_.Raise();
}

void PopupUIbase::HideView() {
  if (!isShow_) return;
  // Cleared before FinishHiding deactivates the object, so that an OnDisable which follows from
  // that returns at once.
  isShow_ = false;
  motion_.Complete();
  fade_.Kill();
  SceneObject& object = GetSceneObject();
  object.SetInteractable(false);
  if (uiType_ == Type::none || !object.IsShown()) {
    FinishHiding();
  } else if (uiType_ == Type::normal) {
    fade_ = FadeTo(object, 0, kFadeSeconds).OnComplete([this] { FinishHiding(); });
  } else if (uiType_ == Type::popup) {
    fade_ = FadeTo(object, 0, kMoveSeconds);
    motion_ = ScaleTo(object, kSmallScale, kMoveSeconds, Ease::InBack).OnComplete([this] { FinishHiding(); });
  } else {
    motion_ = MoveTo(object, OffStage(), kMoveSeconds, Ease::InBack).OnComplete([this] { FinishHiding(); });
  }
  DropFromStack(this);
  // Runs when the hide starts, not when it ends. The copy lets the action set another one while it
  // runs.
  if (const Action action = hideAction_) action();
}

void PopupUIbase::FinishHiding() {
  SceneObject& object = GetSceneObject();
  object.SetScale(1);
  object.SetOffset({});
  SetMaskActive(false);
  object.SetActive(false);
}

void PopupUIbase::OnDisable() { HideView(); }

// On a canvas of 720 by 1280, left gives {-720, 0} and bottom gives {0, 1280}.
Vec2 PopupUIbase::OffStage() const {
  const Vec2 canvas = Stage::Root().Size();
  if (uiType_ == Type::left || uiType_ == Type::right) return {uiType_ == Type::left ? -canvas.x : canvas.x, 0};
  return {0, uiType_ == Type::top ? -canvas.y : canvas.y};
}

void PopupUIbase::SetMaskActive(bool isActive) {
  if (!isHaveMask) return;
  if (!mask_) {
    mask_ = &GetSceneObject().Parent()->Instantiate("controls/UI_Mask");
    mask_->Set("z", GetSceneObject().GetNumber("z"));
    mask_->As<Button>().onClick.Subscribe(*this, [this] {
      // While this popup closes, its mask answers for the one below.
      const PopupUIbase* target = isShow_ ? this : actionStack.empty() ? nullptr : actionStack.back().Get();
      if (target) target->onClickMask_.Raise();
    });
  }
  mask_->SetActive(isActive);
  if (isActive) mask_->SetAsLastSibling();
}

}  // namespace jiaye
