#pragma once

#include <string_view>

#include "screens/development/branch_popup.h"

namespace jiaye {

class BuildPanel;

// The buildings of one company, each with its sale, and the way to buy another.
class StaffsAndBuildPanel : public BranchPopup {
 public:
  using BranchPopup::BranchPopup;
  using BranchPopup::ShowView;

  void Init() override;

  // A company without a building gets a notice instead.
  void ShowView(std::string_view companyType);

 private:
  void Draw() override;
  bool CheckOwnsBuilding(std::string_view companyType);
  void ShowOffers();

  ItemManage<> rows_{Child("build/Viewport/Content/BuildItem")};
  OnDemand<BuildPanel> buildPanel_ = AsPopup();
};

}  // namespace jiaye
