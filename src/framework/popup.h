#pragma once

#include "core/event.h"
#include "engine/tween.h"
#include "framework/screen.h"

namespace jiaye {

// The base of everything that opens over a screen. It comes to the front with an animation, over a mask that darkens
// and blocks what lies below, and it closes when the screen that holds it goes out of view.
class PopupUIbase : public BaseGmManage {
 public:
  enum class Type { none, normal, popup, top, bottom, left, right };

  using BaseGmManage::BaseGmManage;
  ~PopupUIbase() override;

  void ShowView() override;
  void HideView() override;
  void OnDisable() override;

  // Shown or showing. A popup that is closing is still active, but no longer this.
  bool IsShow() const { return isShow_; }

  void SetType(Type type) { uiType_ = type; }

  // Adds an action for when the popup has finished showing.
  void OnShowViewCallback(Action action) { showAction_.Subscribe(*this, std::move(action)); }
  // Sets the one action for when it starts to hide.
  void OnHideViewCallback(Action action) { hideAction_ = std::move(action); }
  // Adds an action for a click on the mask, or on the corner cross of a closable Sheet.
  void OnClickMaskCallback(Action action);

 protected:
  // Puts the popup, with its mask below it, over the others of its layer.
  void BringToFront();

  bool isHaveMask = true;

 private:
  void SetMaskActive(bool isActive);
  Vec2 OffStage() const;
  void FinishShowing();
  void FinishHiding();

  Type uiType_ = Type::popup;
  bool isShow_ = false;
  Weak<SceneObject> mask_;
  Tween motion_;
  Tween fade_;
  Event<> showAction_;
  Action hideAction_;
  Event<> onClickMask_;
};

}  // namespace jiaye
