#pragma once

#include <string>
#include <string_view>

#include "screens/shell/game_center.h"
#include "screens/stock/price_chart.h"
#include "screens/ventures/venture_page.h"

namespace jiaye {

class RobotRacePanel;
class StockPanel;

// The invest page: a hub that leads to the stock market, the robot race, the auction house and the storeroom, each of
// which opens in its place.
class InvestPanel : public VenturePage {
 public:
  using VenturePage::VenturePage;

  void Init() override;
  void HideView() override;
  void RefreshView() override;

  // Shows the hub, up to date, or hides it.
  void SetButtonPanel(bool isActive) override;

  void OnclickStock();
  void OnclickAuction();
  void ShowColloctPanel(StoreroomCaller caller, std::string_view companyType);

  // The prices have moved.
  void RefreshStockList();

 private:
  void OnclickRace();

  void RefreshHub();
  void RefreshStockData();
  void RefreshRobotData();
  // Masks an entry until its feature opens, and tells whether it has.
  bool SetButtonShow(std::string_view entry, std::string_view feature);

  BaseGmManage& btnsPanel_ = Attach<BaseGmManage>(Child("Buttons/Scroll View/Viewport/Content"));
  PriceChart linePanel_{btnsPanel_.Child("BtnStock/chart")};
  OnDemand<StockPanel> stockPanel_ = AsPage();
  OnDemand<RobotRacePanel> robotManage_ = AsPage();
};

}  // namespace jiaye
