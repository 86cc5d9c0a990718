#include "host/cards.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace jiaye {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kToastSeconds = 2.5f;

}  // namespace

SceneObject& HostCards::Instantiate(std::string_view name) {
  if (!layer_) layer_ = &Stage::Root().Instantiate("host/Host");
  return layer_->Instantiate(fmt::format("host/{}", name));
}

SceneObject& HostCards::Open(std::string_view name, Action onConfirm, Action onCancel) {
  SceneObject& card = Instantiate(name);
  const auto closeBy = [&](std::string_view button, Action Card::*outcome) {
    card.Find(button).As<Button>().onClick.Subscribe(*this, [this, &card, outcome] { Close(card, outcome); });
  };
  closeBy("btnConfirm", &Card::onConfirm);
  closeBy("btnCancel", &Card::onCancel);
  closeBy("btnClose", &Card::onCancel);

  // The second half of a double click must not answer a card that the player has not seen yet.
  card.SetInteractable(false);
  card.SetOpacity(0);
  FadeTo(card, 1, kFadeSeconds).OnComplete([&card] { card.SetInteractable(true); });

  cards_.push_back({&card, std::move(onConfirm), std::move(onCancel)});
  Platform::SetCovered(true);
  return card;
}

void HostCards::OpenCountdown(std::string_view name, float seconds, Action onConfirm, Action onCancel) {
  SceneObject& card = Open(name, std::move(onConfirm), std::move(onCancel));
  const auto count = [&card, seconds, left = seconds]() mutable {
    // An answer starts the game's clock, which must not happen while the player is in another window.
    if (Platform::IsWindowActive()) left -= Stage::DeltaTime();
    Label(card.Find("Seconds")).SetText(fmt::format("{}秒", Trunc(std::ceil(left))));
    Image(card.Find("Progress")).SetFillAmount(1 - left / seconds);
    return left > 0;
  };
  EachFrame(card, count).OnComplete(Bind([this, &card] { Close(card, &Card::onConfirm); }));
}

void HostCards::Notice(std::string_view title, std::string_view text) {
  const SceneObject& card = Open("Notice");
  Label(card.Find("Title")).SetText(title);
  Label(card.Find("Text")).SetText(text);
}

void HostCards::Toast(std::string_view text) {
  if (toast_) toast_->Destroy();
  SceneObject& toast = Instantiate("Toast");
  toast_ = &toast;
  Label(toast.Find("Text")).SetText(text);
  Delay(toast, kToastSeconds, [&toast] { FadeTo(toast, 0, kFadeSeconds).OnComplete([&toast] { toast.Destroy(); }); });
}

bool HostCards::CancelTop() {
  if (cards_.empty()) return false;
  Close(*cards_.back().object, &Card::onCancel);
  return true;
}

void HostCards::Close(SceneObject& object, Action Card::*outcome) {
  const auto card = std::ranges::find(cards_, &object, &Card::object);
  if (card == cards_.end()) return;
  const Action action = std::move(*card.*outcome);
  cards_.erase(card);
  object.Destroy();
  // The action may open the next card, and the focus should not flicker between the two.
  if (action) Guarded("a card of the host", action);
  Platform::SetCovered(!cards_.empty());
}

}  // namespace jiaye
