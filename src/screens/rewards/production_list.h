#pragma once

#include "framework/popup.h"

namespace jiaye {

// The credits, as a conversation: everybody who had a hand in the game says one line.
class ProductionPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow();

 private:
  void RefreshPanel();
};

}  // namespace jiaye
