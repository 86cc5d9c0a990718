/*
 * Words the common dialogs and passes each to the virtual ShowHint, so an implementer supplies
 * only that call. Every button here keeps the default of closing first.
 */
#include "core/dialogs.h"

namespace jiaye {

void Dialogs::Notice(std::string title, std::string text, Action then) {
  ShowHint({std::move(title), std::move(text), {{"确定", std::move(then)}}});
}

bool Dialogs::Refuse(std::string text, std::string title) {
  Notice(std::move(title), std::move(text));
  return false;
}

void Dialogs::Ask(std::string title, std::string text, Action onConfirm, Action onCancel) {
  ShowHint({std::move(title), std::move(text), {{"确定", std::move(onConfirm)}, {"取消", std::move(onCancel)}}});
}

void Dialogs::OfferAngelFund(Action onAccept, Action onCancel) {
  // Cancel comes first here, whereas Ask puts it second.
  ShowHint({"提示",
            "个人资金不足，可从公司资金中转出到个人资金",
            {{"取消", std::move(onCancel)}, {"天使资金", std::move(onAccept)}}});
}

}  // namespace jiaye
