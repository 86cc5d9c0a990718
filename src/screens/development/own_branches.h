#pragma once

#include <string_view>

#include "screens/development/branch_popup.h"

namespace jiaye {

class IndustryInfo;

// The buildings of one company, each with its sale, and the way to buy another.
class StaffsAndBuildPanel : public BranchPopup {
 public:
  using BranchPopup::BranchPopup;
  using BranchPopup::ShowView;

  // A company without a building gets a notice instead. The offers that this popup leads to are those of `page`.
  void ShowView(std::string_view companyType, IndustryInfo& page);

 private:
  void Draw() override;
  bool CheckOwnsBuilding(std::string_view companyType);
  void ShowOffers(IndustryInfo& page);

  ItemManage<> rows_{Child("build/Viewport/Content/BuildItem")};
  Weak<PopupUIbase> offers_;  // Once they have been opened from here.
};

}  // namespace jiaye
