#pragma once

#include "framework/popup.h"
#include "framework/row_pool.h"
#include "framework/stepper.h"
#include "screens/economy/product_switch.h"

namespace jiaye {

class Industry;

// Sets the staff of one line, which waits for "OK", and switches its product, which does not. It closes when its line
// is gone.
class ManageIndustryStaffPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void Update() override;

  void ShowMakeStaff(Industry& line);

 private:
  int Limit() const;
  void ShowStaff();
  void InitProductions();
  void RefreshProductions();
  void CloseAllitems() { items_.HideAll(); }
  void Confirm();

  Weak<Industry> industry_;
  Stepper num_{Child("manageStaffPanel/btns"), [this] { return Limit(); }, [this] { ShowStaff(); }};
  ItemManage<ChangeProductItem> items_{Child("changeProduct/Viewport/Content/ChangItem")};
};

}  // namespace jiaye
