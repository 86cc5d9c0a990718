#pragma once

#include "framework/popup.h"

namespace jiaye {

// Asks the winner for a name. Only a name that is accepted closes it.
class PlayNamePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow();

 private:
  void OnclickBackBtn();
};

}  // namespace jiaye
