#pragma once

#include <string>

#include "engine/tween.h"
#include "framework/row_pool.h"
#include "framework/screen.h"
#include "screens/economy/company_errands.h"

namespace jiaye {

class CreateComPanel;

// The first page: a card for each of the player's companies, and the ways to fund them and to found another.
class CommpanyList : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;
  void OnEnable() override { StartRefresh(); }
  void OnDisable() override { refreshing_.Kill(); }

  // The tutorial's first target.
  ButtonExtend& GetFirstItmeButton() const;

 private:
  void RefreshList();
  void initCommpanyItem(BaseGmManage& row, Company& company);
  // From the frame after the page is shown on, the funds on the cards follow the companies' money in every frame.
  void StartRefresh();

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/ComItem")};
  Event<> OnRefresh;  // One update of the funds for each card.
  Tween refreshing_;
  OnDemand<CreateComPanel> createPanel_ = AsPopup();
  CompanyErrands errands_{AsPopup()};
};

// A company's funds as every list of companies words them.
std::string FundsText(const Company& company);

}  // namespace jiaye
