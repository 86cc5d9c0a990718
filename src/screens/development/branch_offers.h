#pragma once

#include <string_view>

#include "screens/development/branch_popup.h"

namespace jiaye {

// The estate agent's, in two views: this week's buildings to buy, and the company's own to sell.
class BuildPanel : public BranchPopup {
 public:
  using BranchPopup::BranchPopup;

  void Init() override;

  // Opens it on the buildings to buy.
  void InitBuyBuild(std::string_view companyType) { ShowSide(Side::Buy, companyType); }

 private:
  enum class Side { Buy, Sell };

  void ShowSide(Side side, std::string_view companyType);
  void Draw() override;
  void RefreshInfo();
  BaseGmManage& AddRow(const StateData::BuildData& build, std::string_view priceChange);
  void AddOffer(const StateData::BuildData& build);
  void AddOwned(const StateData::BuildData& build);

  void AskForNewOffers();
  void GoToLicence();

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/BuildItem")};
  Side side_ = Side::Buy;
};

}  // namespace jiaye
