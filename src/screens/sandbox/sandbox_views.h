#pragma once

#include <string>
#include <vector>

#include "rules/stock/sandbox_market.h"
#include "screens/stock/price_chart.h"
#include "screens/stock/stock_table.h"

namespace jiaye {

// The sandbox's stock list.
class Demopanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void RefreshView() override { listPanel.RefreshList(StockListDemoClass::getMe()); }

  StockTable& listPanel = Attach<StockTable>(Child("StockList"));
};

// One stock of the sandbox, with its figures and its chart.
class DemoInfoPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void RefreshView() override;

  std::string stockId;
  float content = ChartScale::kUsualWidening;  // The widening of the chart.

 private:
  PriceChart linePanel_{Child("chart")};
};

// The sandbox's stocks that are not listed yet. Those that the player ticks are listed in the order of the ticks.
class ListingView : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  // Opens it with nothing ticked.
  void ShowUnluckView();

  Event<> OnDone;

 private:
  void AddRow(const StockRow& stock);

  ItemManage<> rows_{Child("bg/Viewport/Content/item")};
  std::vector<std::string> unlucks_;  // The ticked ids.
};

}  // namespace jiaye
