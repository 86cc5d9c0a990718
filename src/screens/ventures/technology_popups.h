#pragma once

#include "data/records/ventures.h"
#include "framework/popup.h"
#include "framework/row_pool.h"

// The two lists of technologies that the hospital page opens.
namespace jiaye {

// The upgrades of the hospital, several of which may run at once.
class TechMedicinePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;

 private:
  void InitItemTranfrom(BaseGmManage& row, const StateData::HospitalSkill& skill);

  ItemManage<> rows_{Child("Content/item")};
};

// The robot's technologies, of which one at a time is researched.
class RobotTechPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;

 private:
  void InitItem(BaseGmManage& row, const StateData::HospitalSkill& skill);

  ItemManage<> itemlist_{Child("Scroll View/Viewport/Content/StockItem")};
  Toggle& isAttention_ = Child("Toggle").As<Toggle>();
};

}  // namespace jiaye
