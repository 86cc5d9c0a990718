/*
 * Translates between the game's widgets and the Qt items behind them. The light views keep no
 * state of their own: they read and write the item's properties, or reach its concrete type
 * through Visual::Of. Button and Slider install a handler in their item when built and remove it
 * when destroyed, and ask AcceptsInput before a press, click or drag counts. Values shown as a
 * fraction pass through ToFraction first.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/qt/chart_item.h"
#include "engine/qt/label_texts.h"
#include "engine/qt/pointer_items.h"
#include "engine/qt/scroll_area.h"
#include "engine/qt/text_field.h"
#include "engine/qt/visual.h"

namespace jiaye {
namespace {

// From here on an axis counts in 万 and 亿, so that its labels fit beside the chart.
constexpr float kLongestAxisValue = 1e5f;

std::string AxisText(float value) {
  if (std::abs(value) < kLongestAxisValue) return Fixed(value, 2);
  // The sign is put in front separately, so the unit text is made from the magnitude alone.
  return (value < 0 ? "-" : "") + ToolExent::ToUnitString(std::abs(value));
}

std::string TextProperty(const SceneObject& object) {
  return object.GetVisual().item->property("text").toString().toStdString();
}

// All digits are equally wide, so two such texts take the same room.
bool DifferInDigitsOnly(std::string_view a, std::string_view b) {
  // Each digit becomes 0 before comparing: "12:05" and "09:47" both read "00:00" and match, while
  // "9" and "10" differ in length.
  const auto shape = [](char character) { return character >= '0' && character <= '9' ? '0' : character; };
  return std::ranges::equal(a, b, {}, shape, shape);
}

// Not-a-number, from a progress of 0 out of 0, counts as 0.
double ToFraction(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

std::string Label::Text() const {
  const std::optional<std::string>& written = GetSceneObject().GetVisual().text;
  // Until SetText has been called there is no written text, and the item's own property answers.
  return written ? *written : TextProperty(GetSceneObject());
}

void Label::SetText(std::string_view text) const {
  SceneObject& object = GetSceneObject();
  std::optional<std::string>& written = object.GetVisual().text;
  // Before the first write the optional is empty and equals no text, so that write goes through
  // even for an empty string.
  if (written == text) return;
  // Must be worked out before the old text is overwritten.
  const bool keepsShape = written && DifferInDigitsOnly(*written, text);
  written = text;
  // A text of the same shape leaves the layout as it was, so it can wait until it is in view. Any
  // other may change the label's size and is shown straight away.
  keepsShape ? LabelTexts::ShowWhenInView(object) : LabelTexts::Show(object);
}

void Label::SetColor(Color color) const { GetSceneObject().Set("color", color); }
Color Label::TextColor() const { return GetSceneObject().GetColor("color"); }

void Image::SetSprite(const Sprite& sprite) const { GetSceneObject().Set("name", sprite.name); }
float Image::FillAmount() const { return static_cast<float>(GetSceneObject().GetNumber("fillAmount")); }
void Image::SetFillAmount(float amount) const { GetSceneObject().Set("fillAmount", ToFraction(amount)); }

std::string InputField::Text() const {
  Visual::Of<TextField>(GetSceneObject()).Commit();
  return TextProperty(GetSceneObject());
}

void InputField::OnEnter(const Owner& owner, Action action) const {
  Visual::Of<TextField>(GetSceneObject()).onEnter.Subscribe(owner, std::move(action));
}
void InputField::SetText(std::string_view text) const { GetSceneObject().Set("text", std::string(text)); }

void ScrollView::ScrollToTop() const { Visual::Of<ScrollArea>(GetSceneObject()).ScrollTo(0); }

int LineChart::Rows() const { return Trunc(GetSceneObject().GetNumber("rows")); }
void LineChart::SetLine(std::vector<Vec2> points) const {
  Visual::Of<ChartItem>(GetSceneObject()).SetPoints(std::move(points));
}

void LineChart::SetAxis(float bottomValue, float valuePerRow) const {
  QStringList labels;
  // One label more than there are rows, as both edges of the grid count: 4 rows from 0 at 5 each
  // give 0, 5, 10, 15 and 20.
  for (int row = 0; row <= Rows(); ++row) labels << ToQt(AxisText(bottomValue + static_cast<float>(row) * valuePerRow));
  Visual::Of<ChartItem>(GetSceneObject()).setProperty("axisLabels", labels);
}

Button::Button(SceneObject& object) : Component(object) {
  Visual::Of<Pressable>(object).handler = [this](Pressable::Phase phase) {
    // A release goes through even when input is refused, so a press still ends if the button was
    // hidden or blocked meanwhile.
    if (phase == Pressable::Phase::Release) {
      Release();
    } else if (GetSceneObject().AcceptsInput()) {
      phase == Pressable::Phase::Press ? Press() : Click();
    }
  };
}

// The handler captures this component, and the item outlives it, since an object drops its
// components before its visual.
Button::~Button() { Visual::Of<Pressable>(GetSceneObject()).handler = nullptr; }

void Button::SetInteractable(bool isInteractable) { GetSceneObject().Set("interactable", isInteractable); }

void Button::Press() {
  isDown_ = true;
  OnPointDown.Raise();
}

void Button::Release() {
  // The flag is cleared before the event, so a second release, or one without a press, raises
  // nothing.
  if (std::exchange(isDown_, false)) OnPointUp.Raise();
}

void Button::Click() { onClick.Raise(); }

Slider::Slider(SceneObject& object) : Component(object) {
  Visual::Of<SliderArea>(object).handler = [this](float value) {
    if (!GetSceneObject().AcceptsInput()) return;
    // The handle moves before the listeners hear of it, so a listener that calls SetValue has the
    // last word.
    SetValue(value);
    OnDragged.Raise(value);
  };
}

Slider::~Slider() { Visual::Of<SliderArea>(GetSceneObject()).handler = nullptr; }

// 1.5 shows as 1, while negative values and not-a-number show as 0.
void Slider::SetValue(float value) { GetSceneObject().Set("value", ToFraction(value)); }

}  // namespace jiaye
