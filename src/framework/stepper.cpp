#include "framework/stepper.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"

namespace jiaye {
namespace {

constexpr std::pair<std::string_view, int> kStepButtons[] = {
    {"Minus10", -10}, {"Minus1", -1}, {"Add1", 1}, {"Add10", 10}};

}  // namespace

Stepper::Stepper(SceneObject& holder, std::function<double()> limit, Action onChanged)
    : holder_(holder), limit_(std::move(limit)), onChanged_(std::move(onChanged)) {
  for (const auto& [name, steps] : kStepButtons) {
    repeat_.Add(holder.Find(name).As<ButtonExtend>(), [this, steps = steps] { Take(value_ + steps * smallStep_); });
  }
  repeat_.Add(holder.Find("Max").As<ButtonExtend>(), [this] { Take(Most()); });
  holder.Find("Scrollbar").As<Slider>().OnDragged.Subscribe(controls_, [this](float share) {
    // The handle stays under the finger, and does not jump to the whole number.
    value_ = std::max<int64_t>(Trunc<int64_t>(limit_() * share), 0);
    onChanged_();
  });
}

void Stepper::Reset(int64_t value, int smallStep) {
  value_ = value;
  smallStep_ = smallStep;
  for (const auto& [name, steps] : kStepButtons) {
    holder_.Find(name).As<ButtonExtend>().SetCaption(fmt::format("{:+}", steps * smallStep));
  }
  PlaceHandle();
  onChanged_();
}

void Stepper::HoldToLimit() {
  if (value_ > Most()) Take(value_);
}

int64_t Stepper::Most() const { return std::max<int64_t>(Trunc<int64_t>(limit_()), 0); }

void Stepper::Take(int64_t wanted) {
  value_ = std::clamp<int64_t>(wanted, 0, Most());
  PlaceHandle();
  onChanged_();
}

void Stepper::PlaceHandle() {
  const int64_t most = std::max({Most(), value_, int64_t{1}});
  holder_.Find("Scrollbar").As<Slider>().SetValue(static_cast<float>(value_) / static_cast<float>(most));
}

}  // namespace jiaye
