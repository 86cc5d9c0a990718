#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/row_pool.h"
#include "screens/economy/company_errands.h"
#include "screens/economy/goods_list.h"
#include "screens/economy/line_rows.h"

namespace jiaye {

class BuildPanel;
class Company;
class CooperPanel;
class ManageIndustryStaffPanel;
class ManageStaffPanel;
class StaffsAndBuildPanel;

// The page of one company: its funds and staff, its warehouse, its lines, and the ways to all that can be done with it.
// It follows the company from frame to frame, so nobody needs to tell it of a change.
class IndustryInfo : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void InitIndustry(Company& company);
  // After a day, or a change that a popup made: the lines and the popups that follow them.
  void RefreshView() override;
  void Update() override;

  // Opens the offers of buildings for the company.
  BuildPanel& ShowBuildCenter();

 private:
  // Null when a time-back has undone the founding.
  Company* industry() const;

  void WireCompanyButtons();
  void WireDevelopmentButtons();
  void OnCompanyClick(std::string_view path, std::function<void(Company&)> action);

  void RefreshLabel();
  // The warehouse and the rows of the lines.
  void RefreshProductline();
  void ShowMyBuild();
  void ShowIsCoomperationPanel();
  void RefreshComponyInfo(const Company& company);
  bool HasRowForEachLine(const Company& company) const;
  void BuildLineRows(const Company& company);
  void PointAtPurchase();

  std::string typeId_;
  GoodsList& goods_ = Attach<GoodsList>(Child("MakeAndSell/Viewport/Content/Buy"));
  std::vector<LineRow*> lineRows_;  // In the order of the company's lines.
  ItemManage<IndustryStaffsItem> staffsItem_{Child("MakeAndSell/Viewport/Content/Staffs/Content/product")};
  ItemManage<IndustrySellItem> sellItem_{Child("MakeAndSell/Viewport/Content/Staffs/Content/sell")};

  CompanyErrands errands_{AsPopup()};
  OnDemand<ManageIndustryStaffPanel> manageIndustrystaff_ = AsPopup("ManageIndustryStaffsPanel");
  OnDemand<ManageStaffPanel> managestaff_ = AsPopup();
  OnDemand<StaffsAndBuildPanel> staffsAndBuildPanel_ = AsPopup();
  OnDemand<CooperPanel> coomperationPanel_ = AsPopup();
};

}  // namespace jiaye
