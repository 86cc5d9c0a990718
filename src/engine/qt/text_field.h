#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QTransform>

#include "core/event.h"

namespace jiaye {

// Holds the TextInput of an InputField and looks after what Qt leaves to the game: the keyboard goes to the field
// only while the field is in front, Enter confirms it, Esc leaves it, and the input method always knows where the
// caret is on the display, whatever the canvas's scale or an animation does to the field.
class TextField : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* input READ Input WRITE SetInput NOTIFY inputChanged)
  // The player can type as soon as the field appears.
  Q_PROPERTY(bool takesFocus MEMBER takesFocus_ NOTIFY takesFocusChanged)

 public:
  TextField();
  ~TextField() override;

  QQuickItem* Input() const { return input_; }
  void SetInput(QQuickItem* input);

  // Hands whatever is still being composed to the field, as the input method would commit it.
  void Commit();
  // Runs then once the field that has the keyboard holds what the player is composing in it: at once when nothing
  // is being composed, or a few frames later when the input method commits it on its own key.
  static void AfterComposition(Action then);
  // Once a frame: runs what waits for a composition once the input method has committed it, or has taken too long.
  static void FinishComposition();

  // Enter, when nothing is being composed.
  Event<> onEnter;

  // Once a frame: gives the keyboard to the fields in front, and takes it from those that are covered or hidden.
  static void FollowAll();
  // Esc in a field lets go of the keyboard, in place of the back key. False when no field had it.
  static bool LetGo(QQuickItem* focusItem);

 signals:
  void inputChanged();
  void takesFocusChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  bool IsInFront() const;
  bool IsComposing() const;
  bool PressCommitKey();
  void SetFocus(bool hasFocus);
  void TellInputMethod();

  QPointer<QQuickItem> input_;
  QTransform toldTransform_;
  QRectF toldCaret_;
  bool takesFocus_ = true;
  bool wantsFocus_ = false;
  bool wasShown_ = false;
  bool isSettingFocus_ = false;
};

}  // namespace jiaye
