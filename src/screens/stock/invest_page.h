#pragma once

#include "framework/screen.h"
#include "screens/shell/game_center.h"

namespace jiaye {

class InvestPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void OnclickStock() {}
  void OnclickAuction() {}
  void ShowColloctPanel(StoreroomCaller, std::string_view /*companyType*/) {}
  void InitCollectauctionPanel() {}
  void SetButtonPanel(bool) {}
  void RefreshStockList() {}

  OnDemand<AuctionPanel> auctionPanel = AsPage();
};

}  // namespace jiaye
