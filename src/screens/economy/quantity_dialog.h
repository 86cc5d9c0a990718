#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/popup.h"
#include "framework/stepper.h"
#include "rules/economy/transfers.h"

namespace jiaye {

// The one dialog in which the player picks a quantity and sees what comes of it: money into or out of a company,
// shares to trade, or days to go back.
class ChangeValuePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  // Follows the prices and balances of the moment. The controller calls it after each price step and each day.
  void OnRefresh();
  // Also lets a sale go on that has waited for a transfer.
  void HideView() override;

  void ShowIntoMoney(std::string_view typeId) { ShowTransfer(typeId, TransferWay::Into); }
  void ShowOutMoney(std::string_view typeId) { ShowTransfer(typeId, TransferWay::Out); }
  void ShowRaw(std::string_view title, std::string_view stockId, bool isSell);
  void ShowSetBackTime(Action beforeGoingBack);

 private:
  // What the quantity means. A time-back drops it and closes the dialog, so its callbacks may point into the rules.
  struct Mode {
    std::string title;
    std::string icon;
    std::string remark;
    std::string unit;
    bool isTransfer = false;
    int smallStep = 1;
    int64_t lowest = 0;
    std::function<double()> limit = [] { return 0; };
    // Shows the quantity chosen, and what it comes to.
    std::function<void(int64_t)> showChoice = [](int64_t) {};
    std::function<void(int64_t)> confirm = [](int64_t) {};
  };

  void ShowTransfer(std::string_view typeId, TransferWay way);
  void ShowTransferQuote(const Company& company, TransferWay way, int64_t units);
  void Open(Mode mode);
  void OnConfirm();

  Mode mode_;
  Owner untilTimeBack_;
  Stepper num_{GetSceneObject(), [this] { return mode_.limit(); }, [this] { mode_.showChoice(num_.Value()); }};
};

}  // namespace jiaye
