#pragma once

#include "framework/popup.h"

namespace jiaye {

// Asks how many years, months and days the sandbox is to jump ahead. It stays open to explain a refusal.
class StockDemoPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow();

 private:
  void Jump();

  InputField year_ = Child("bg/panel/year");
  InputField month_ = Child("bg/panel/month");
  InputField day_ = Child("bg/panel/day");
  Label refusal_ = Child("bg/refusal");
};

}  // namespace jiaye
