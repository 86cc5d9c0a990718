#pragma once

#include <string_view>

#include "screens/development/branch_popup.h"

namespace jiaye {

// A row of the estate agent's: a building on offer, or one of the company's own.
class BuildItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShowBuy(const StateData::BuildData& build, Action buy);
  void InitShowSell(const StateData::BuildData& build, Action sell);

 private:
  void ShowFigures(const StateData::BuildData& build, std::string_view priceChange);
  void SetUpButton(std::string_view caption, bool isInteractable, Action action);
};

// The estate agent's, in two views: this week's buildings to buy, and the company's own to sell.
class BuildPanel : public BranchPopup {
 public:
  using BranchPopup::BranchPopup;

  void Init() override;

  // Opens it on the buildings to buy.
  void InitBuyBuild(std::string_view companyType) { ShowSide(Side::Buy, companyType); }

 private:
  enum class Side { Buy, Sell };

  void InitButtons();
  void InitSellOrSellView() { ShowSide(Side::Sell, comid()); }
  void ShowSide(Side side, std::string_view companyType);
  void RefreshButtons();
  void Draw() override;
  void RefreshInfo();

  void AskForNewOffers();
  void GoToLicence();

  ItemManage<BuildItem> rows_{Child("Scroll View/Viewport/Content/BuildItem")};
  Side side_ = Side::Buy;
};

}  // namespace jiaye
