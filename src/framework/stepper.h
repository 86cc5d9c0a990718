#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/buttons.h"

namespace jiaye {

// The controls of a Stepper template, with which the player picks a whole number between a lowest, mostly 0, and a
// limit: four step
// buttons that repeat while they are held, a slider, and in some a button for the most. Its screen writes the number
// itself.
class Stepper {
 public:
  // The step buttons as the template names them, from the large step down to the large step up.
  using ButtonNames = std::array<std::string_view, 4>;

  // `limit` is asked at every change, since balances move while the player chooses.
  Stepper(SceneObject& holder, std::function<double()> limit, Action onChanged,
          ButtonNames names = {"Minus10", "Minus1", "Add1", "Add10"});

  // Starts a new choice. The large step is ten small ones.
  void Reset(int64_t value = 0, int smallStep = 1, int64_t lowest = 0);

  // Cuts the number when the limit has fallen below it.
  void HoldToLimit();

  // Lets the press that is under way count only once.
  void StopRepeating() { repeat_.Stop(); }

  int64_t Value() const { return value_; }

 private:
  // A step of a button, and a move of the slider's handle.
  void SetNum(int64_t dalte);
  void OnChangeValue(float share);
  int64_t Most() const;
  void Take(int64_t wanted);
  void PlaceHandle();
  ButtonExtend& StepButton(size_t index) const { return holder_.Find(names_[index]).As<ButtonExtend>(); }

  SceneObject& holder_;
  ButtonNames names_;
  std::function<double()> limit_;
  Action onChanged_;
  HoldToRepeat repeat_;
  Owner controls_;
  int64_t value_ = 0;
  int64_t lowest_ = 0;
  int smallStep_ = 1;
};

}  // namespace jiaye
