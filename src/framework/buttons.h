#pragma once

#include <memory>
#include <string_view>

#include "core/tick.h"
#include "engine/widgets.h"

namespace jiaye {

struct AudioClip;

// The game's button: every click makes the click sound before anything else happens.
class ButtonExtend : public Button {
 public:
  using Button::Button;

  static inline std::shared_ptr<const AudioClip> gnaeralAc;

  // Replaces the listeners. The sound is not one of them, so it stays.
  void onClick_AddListener(const Owner& owner, Action call);
  void onClick_RemoveAllListener() { onClick.Clear(); }

  // Writes into the child "Text".
  void SetCaption(std::string_view caption) const;

  void Click() override;

  bool isPlay = true;
};

// A switch that flips when it is clicked. It is a plain button of the toolkit, and makes no sound.
class Toggle : public Button {
 public:
  using Button::Button;

  bool IsOn() const;
  // Shows a state without telling anybody.
  void SetOn(bool isOn);

  void Click() override;

  Event<bool> onValueChanged;
};

// The step buttons of one quantity. A press steps once, and holding on repeats the step until any of the buttons is
// released, left or hidden.
class HoldToRepeat {
 public:
  void Add(Button& button, Action step);
  void Stop();

 private:
  Owner buttons_;
  Owner repetition_;
  TimeHandle running_;
};

}  // namespace jiaye
