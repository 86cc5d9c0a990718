#pragma once

#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"
#include "rules/rewards/achievements.h"

namespace jiaye {

// The achievements, one step of each chain. A click on a row unfolds the steps that led to it.
class AchievePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void ShowView() override;

 private:
  void RefreshAchieveList(AchieveFilter mode);
  void RefreshButtons(AchieveFilter mode);

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/Item")};
};

}  // namespace jiaye
