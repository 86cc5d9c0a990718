#pragma once

#include "framework/popup.h"

namespace jiaye {

class ChangeValuePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void ShowIntoMoney(std::string_view /*typeId*/) {}
  void ShowOutMoney(std::string_view /*typeId*/) {}
  void ShowRaw(std::string_view /*title*/, std::string_view /*stockId*/, bool /*isSell*/) {}
  void ShowSetBackTime(Action /*beforeGoingBack*/) {}
};

}  // namespace jiaye
