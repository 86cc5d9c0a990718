/*
 * Builds the game's own buttons on Button: two override Click to add a sound or a flip, and
 * HoldToRepeat subscribes to the press and release events of the buttons given to it.
 */
#include "framework/buttons.h"

#include <utility>

#include "framework/music.h"

namespace jiaye {
namespace {

constexpr float kClickVolume = 0.6f;
constexpr int kFirstRepeatMilliseconds = 500;
constexpr int kRepeatMilliseconds = 50;

}  // namespace

void ButtonExtend::onClick_AddListener(const Owner& owner, Action call) {
  onClick.Clear();
  onClick.Subscribe(owner, std::move(call));
}

void ButtonExtend::SetCaption(std::string_view caption) const { Label(GetSceneObject().Find("Text")).SetText(caption); }

void ButtonExtend::Click() {
  if (isPlay) MusicManage::Single().AddMuicPlay(gnaeralAc, kClickVolume);
  Button::Click();
}

bool Toggle::IsOn() const { return GetSceneObject().GetNumber("on") != 0; }

void Toggle::SetOn(bool isOn) { GetSceneObject().Set("on", isOn); }

void Toggle::Click() {
  // The flip comes first, so listeners of both events already read the new state.
  SetOn(!IsOn());
  Button::Click();
  onValueChanged.Raise(IsOn());
}

void HoldToRepeat::Add(Button& button, Action step) {
  button.OnPointDown.Subscribe(buttons_, [this, step = std::move(step)] {
    // The repetition starts first, so that a step can call it off with Stop.
    if (!running_) {
      // One handle serves all the added buttons: pressing a second while the first repeats steps
      // once, but starts no second loop.
      running_ = TickManage::DeaultTick().InvokeLoop(repetition_, step, kFirstRepeatMilliseconds, kRepeatMilliseconds);
    }
    step();
  });
  button.OnPointUp.Subscribe(buttons_, [this] { Stop(); });
}

void HoldToRepeat::Stop() {
  // The handle is emptied here, which lets the next press start a new repetition.
  TickManage::DeaultTick().ClearInvoke(std::exchange(running_, nullptr));
  repetition_.Renew();
}

}  // namespace jiaye
