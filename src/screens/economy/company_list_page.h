#pragma once

#include <string>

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
  void Update() override;

  // The tutorial's first target.
  ButtonExtend& GetFirstItmeButton() const;

 private:
  void RefreshList();
  void initCommpanyItem(BaseGmManage& row, Company& company);

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/ComItem")};
  Event<> onRefresh_;  // Keeps the funds on the cards up to date from frame to frame.
  OnDemand<CreateComPanel> createPanel_ = AsPopup();
  CompanyErrands errands_{AsPopup()};
};

// A company's funds as every list of companies words them.
std::string FundsText(const Company& company);

}  // namespace jiaye
