#pragma once

#include "framework/popup.h"

namespace jiaye {

// Takes a gift code and hands it to the platform, which checks it. The controller receives the gift.
class CodePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow();

 private:
  InputField inputCode_{Child("Code")};
};

}  // namespace jiaye
