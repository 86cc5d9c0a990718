/*
 * Passes a label's text to its visual item, at once or when the label comes near the visible part
 * of its scroll area. ShowWhenInView queues labels that are out of sight, and ShowThoseInView has
 * to be called repeatedly to show them later.
 */
#include "engine/qt/label_texts.h"

#include <vector>

#include "engine/qt/scroll_area.h"
#include "engine/qt/visual.h"
#include "engine/rich_text.h"

namespace jiaye::LabelTexts {
namespace {

// The values of Text.PlainText and Text.StyledText.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;

// A drag moves a list between two frames, so what is about to come into view counts as in view.
constexpr qreal kLookAhead = 100;

std::vector<Weak<SceneObject>> waiting;

// Sums the y offsets up to the nearest ScrollArea; without one, the label counts as in view. A
// label 40 high is away at a top of -150, since -110 is below -100, but not at -130.
bool IsScrolledAway(const QQuickItem& item) {
  qreal top = item.y();
  for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
    if (qobject_cast<ScrollArea*>(holder))
      return top + item.height() < -kLookAhead || top > holder->height() + kLookAhead;
    top += holder->y();
  }
  return false;
}

}  // namespace

void Show(SceneObject& label) {
  Visual& visual = label.GetVisual();
  visual.isTextWaiting = false;
  const std::optional<std::string> styled = ToStyledText(*visual.text);
  label.Set("textFormat", styled ? kStyledText : kPlainText);
  label.Set("text", styled ? *styled : *visual.text);
}

void ShowWhenInView(SceneObject& label) {
  Visual& visual = label.GetVisual();
  // One entry is enough, because Show reads the text as it is by then.
  if (visual.isTextWaiting) return;
  if (!IsScrolledAway(*visual.item)) return Show(label);
  visual.isTextWaiting = true;
  waiting.emplace_back(&label);
}

void ShowThoseInView() {
  std::erase_if(waiting, [](const Weak<SceneObject>& label) {
    if (!label) return true;
    const Visual& visual = label->GetVisual();
    if (visual.isTextWaiting && label->IsShown() && !IsScrolledAway(*visual.item)) Show(*label.Get());
    // This also drops labels that a direct call of Show has served meanwhile.
    return !visual.isTextWaiting;
  });
}

}  // namespace jiaye::LabelTexts
