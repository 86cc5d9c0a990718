/*
 * Keeps a chosen number between a lowest value and a limit that is asked for anew, and reports
 * through one callback. The step buttons and the maximum button go through Take, which clamps and
 * moves the handle; the slider sets the value itself.
 */
#include "framework/stepper.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"

namespace jiaye {
namespace {

// How many small steps each button takes.
constexpr std::array kSteps = {-10, -1, 1, 10};

}  // namespace

Stepper::Stepper(SceneObject& holder, std::function<double()> limit, Action onChanged, ButtonNames names)
    : holder_(holder), names_(names), limit_(std::move(limit)), onChanged_(std::move(onChanged)) {
  for (size_t i = 0; i < kSteps.size(); ++i) {
    repeat_.Add(StepButton(i), [this, i] { SetNum(int64_t{kSteps[i]} * smallStep_); });
  }
  repeat_.Add(holder.Find("Max").As<ButtonExtend>(), [this] { Take(Most()); });
  holder.Find("Scrollbar").As<Slider>().OnDragged.Subscribe(controls_, [this](float share) { OnChangeValue(share); });
}

void Stepper::SetNum(int64_t dalte) { Take(value_ + dalte); }

// The handle stays under the finger, and does not jump to the whole number.
void Stepper::OnChangeValue(float share) {
  // Fractions are cut off: half of a limit of 7 gives 3.
  value_ = std::max<int64_t>(Trunc<int64_t>(limit_() * share), lowest_);
  onChanged_();
}

void Stepper::Reset(int64_t value, int smallStep, int64_t lowest) {
  lowest_ = lowest;
  value_ = std::max(value, lowest);
  smallStep_ = smallStep;
  for (size_t i = 0; i < kSteps.size(); ++i) StepButton(i).SetCaption(fmt::format("{:+}", kSteps[i] * smallStep));
  PlaceHandle();
  onChanged_();
}

void Stepper::HoldToLimit() {
  if (value_ > Most()) Take(value_);
}

// A limit below the lowest value counts as the lowest, since std::clamp needs its bounds in order.
int64_t Stepper::Most() const { return std::max<int64_t>(Trunc<int64_t>(limit_()), lowest_); }

void Stepper::Take(int64_t wanted) {
  value_ = std::clamp<int64_t>(wanted, lowest_, Most());
  PlaceHandle();
  onChanged_();
}

void Stepper::PlaceHandle() {
  // Reset may leave the value above the limit, so it counts here and keeps the share at most 1.
  // The 1 avoids a division by zero when both are 0.
  const int64_t most = std::max({Most(), value_, int64_t{1}});
  holder_.Find("Scrollbar").As<Slider>().SetValue(static_cast<float>(value_) / static_cast<float>(most));
}

}  // namespace jiaye
