#pragma once

#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

// Asks which company the player's robot is to race for, and enters it.
class BuildChangeSllot : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void Update() override { RefreshList(); }

  // Opens with the first company chosen.
  void ShowSelectComView();

 private:
  void RefreshList();

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/item")};
  std::string nowSelect_;
};

}  // namespace jiaye
