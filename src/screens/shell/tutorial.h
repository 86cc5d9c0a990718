#pragma once

#include "framework/screen.h"

namespace jiaye {

// The tutorial's mask: darkness with a breathing hole over the one button to press. The clock stands still under it.
// Ten clicks elsewhere lift it too, for a player who will not be led.
class Guide : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // Whether there are steps left to show in this game.
  static bool IsTutorialRunning();

  void Init() override;
  void Update() override;

  // Takes the tutorial one step on, to this button.
  void ShowGuide(ButtonExtend& target);

 private:
  // One half of the hole's width or height, which follows its goal like a critically damped spring.
  struct Extent {
    float value = 0;
    float velocity = 0;

    // True once it has come to rest at the goal.
    bool Approach(float goal, float smoothTime);
  };

  void StartShowGuide(ButtonExtend& target);
  ButtonExtend* TargetUnderPointer() const;
  void OnMaskClicked();
  void Lift();

  Weak<ButtonExtend> currentTrage_;
  Weak<ButtonExtend> pressed_;
  Extent halfWidth_;
  Extent halfHeight_;
  bool isOpening_ = false;
  int clickNum_ = 0;
};

}  // namespace jiaye
