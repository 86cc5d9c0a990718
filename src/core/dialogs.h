#pragma once

#include <string>
#include <vector>

#include "core/owner.h"

namespace jiaye {

struct DialogButton {
  std::string caption;
  Action action;       // May be empty. Wrap it with Owner::Bind when it uses something that can go away.
  bool closes = true;  // The dialog closes before the action runs.
};

// What one modal dialog shows.
struct ShowContect {
  std::string title;
  std::string contect;  // Escape sequences are resolved when it is shown.
  std::vector<DialogButton> buttons;
  std::string index = "-1";  // The id of the message picture, or "-1" for none.
  bool isLeft = false;       // The text is set flush left and not centred.
};

// Whoever can put a modal dialog before the player. The rules and the screens word theirs with the same few calls.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void ShowHint(ShowContect dialog) = 0;

  // A dialog with the one button "确定".
  void Notice(std::string title, std::string text, Action then = {});

  // A notice that says why something cannot be done. Gives false, so that a refusal is one line.
  bool Refuse(std::string text, std::string title = "提示");

  // A question with the buttons "确定" and "取消".
  void Ask(std::string title, std::string text, Action onConfirm, Action onCancel = {});

  // The personal cash is short: offers "取消" and the way to the angel fund.
  void OfferAngelFund(Action onAccept, Action onCancel = {});
};

}  // namespace jiaye
