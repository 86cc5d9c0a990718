#include "engine/qt/text_field.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include "engine/qt/pointer_items.h"
#include "engine/qt/scene_tree.h"

namespace jiaye {
namespace {

// Long enough for the input method to answer over its bus, short enough that the player does not feel the wait.
constexpr int kFramesForCommit = 12;
// Space is the commit key of pinyin and of most input methods that compose. X and Wayland both name a key by its
// keysym and by its place on the keyboard, which is the Linux key code of space and eight more.
constexpr quint32 kSpaceKeysym = 0x20;
constexpr quint32 kSpaceKeycode = 65;

std::vector<TextField*>& Fields() {
  static std::vector<TextField*> fields;
  return fields;
}

// What waits for the input method to commit on its key. Only one field has the keyboard at a time.
struct AwaitedCommit {
  QPointer<QQuickItem> input;
  QVariant textBefore;
  std::vector<Action> then;
  int framesLeft = kFramesForCommit;
};

std::optional<AwaitedCommit>& Awaited() {
  static std::optional<AwaitedCommit> awaited;
  return awaited;
}

}  // namespace

TextField::TextField() { Fields().push_back(this); }

TextField::~TextField() { std::erase(Fields(), this); }

void TextField::SetInput(QQuickItem* input) {
  if (input_) input_->removeEventFilter(this);
  input_ = input;
  if (input_) {
    input_->installEventFilter(this);
    // Focus that the player gives or takes, by a click here or in another field, is what the field keeps to.
    connect(input_, &QQuickItem::focusChanged, this, [this](bool hasFocus) {
      if (!isSettingFocus_) wantsFocus_ = hasFocus;
    });
  }
  emit inputChanged();
}

// An input method may keep what it composes to itself, as pinyin does with its letters until a candidate is chosen.
// The field then takes the composition as it stands, which is what the player sees in it.
void TextField::Commit() {
  if (!input_ || !input_->hasActiveFocus() || !IsComposing()) return;
  const QVariant textBefore = input_->property("text");
  const QString composed = input_->property("preeditText").toString();
  QInputMethod* method = QGuiApplication::inputMethod();
  method->commit();
  if (input_->property("text") == textBefore) {
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QCoreApplication::sendEvent(input_, &commit);
    method->reset();
  }
}

void TextField::AfterComposition(Action then) {
  if (!Awaited()) {
    const auto composing = std::ranges::find_if(Fields(), [](const TextField* field) {
      return field->input_ && field->input_->hasActiveFocus() && field->IsComposing();
    });
    if (composing == Fields().end() || !(*composing)->PressCommitKey()) return then();
  }
  Awaited()->then.push_back(std::move(then));
}

void TextField::FinishComposition() {
  std::optional<AwaitedCommit>& awaited = Awaited();
  if (!awaited) return;
  const QQuickItem* input = awaited->input;
  const bool isCommitted =
      input && input->property("preeditText").toString().isEmpty() && input->property("text") != awaited->textBefore;
  if (!isCommitted && --awaited->framesLeft > 0) return;
  const std::vector<Action> waiting = std::move(awaited->then);
  awaited.reset();
  for (const Action& then : waiting) then();
}

// The key goes to the input method as the platform hands it the player's keys, with the codes that it reads. True
// when the input method took it.
bool TextField::PressCommitKey() {
  QPlatformInputContext* context = QGuiApplicationPrivate::platformIntegration()->inputContext();
  if (!context || !context->isValid()) return false;
  Awaited() = AwaitedCommit{.input = input_, .textBefore = input_->property("text")};
  const auto press = [context](QEvent::Type type) {
    const QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, kSpaceKeycode, kSpaceKeysym, 0, QStringLiteral(" "));
    return context->filterEvent(&key);
  };
  const bool isTaken = press(QEvent::KeyPress);
  press(QEvent::KeyRelease);
  if (isTaken && Awaited()->framesLeft > 0) return true;
  Awaited().reset();
  return false;
}

void TextField::FollowAll() {
  for (TextField* field : std::vector(Fields())) field->Follow();
}

bool TextField::LetGo(QQuickItem* focusItem) {
  const auto field =
      std::ranges::find_if(Fields(), [&](const TextField* each) { return focusItem && each->input_ == focusItem; });
  if (field == Fields().end()) return false;
  (*field)->wantsFocus_ = false;
  (*field)->SetFocus(false);
  return true;
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != input_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // The commit key came back: the input method let it pass, and the field must not take it for a space.
  if (key == Qt::Key_Space && Awaited() && Awaited()->input == input_) {
    Awaited()->framesLeft = 0;
    return true;
  }
  // While something is being composed, Enter belongs to the input method.
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || IsComposing() || !onEnter.HasListeners()) return false;
  SceneTree::HandleInput([this] { onEnter.Raise(); });
  return true;
}

void TextField::Follow() {
  if (!input_) return;
  // A field that appears takes the keyboard again if it is meant to, whatever happened to it when it was last shown.
  if (const bool isShown = isVisible(); isShown != wasShown_) {
    wasShown_ = isShown;
    wantsFocus_ = isShown && takesFocus_;
  }
  SetFocus(wasShown_ && wantsFocus_ && IsInFront());
  TellInputMethod();
}

// A dialog in front of the field takes the keys: the field has them only where a press would reach it.
bool TextField::IsInFront() const {
  if (!window()) return false;
  const QQuickItem* taker = TakerAt(*window()->contentItem(), mapToScene(boundingRect().center()));
  return taker && (taker == this || isAncestorOf(taker));
}

bool TextField::IsComposing() const { return !input_->property("preeditText").toString().isEmpty(); }

void TextField::SetFocus(bool hasFocus) {
  if (input_->hasFocus() == hasFocus) return;
  isSettingFocus_ = true;
  input_->setFocus(hasFocus);
  isSettingFocus_ = false;
}

// Qt tells the input method where the caret is when the text or the caret changes, but not when the field moves or
// the canvas is scaled under it, so the candidate window would stay where the caret was.
void TextField::TellInputMethod() {
  if (!input_->hasActiveFocus()) {
    toldTransform_ = {};
    toldCaret_ = {};
    return;
  }
  const QTransform transform = input_->itemTransform(nullptr, nullptr);
  const QRectF caret = input_->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
  if (transform == toldTransform_ && caret == toldCaret_) return;
  toldTransform_ = transform;
  toldCaret_ = caret;
  QInputMethod* method = QGuiApplication::inputMethod();
  method->setInputItemTransform(transform);
  method->setInputItemRectangle(input_->boundingRect());
  method->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle | Qt::ImInputItemClipRectangle);
}

}  // namespace jiaye
