#pragma once

#include "screens/stock/stock_table.h"
#include "screens/ventures/venture_bar.h"

namespace jiaye {

// The stock market inside the invest page: every listed stock, and what the player's holdings are worth.
class StockPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void ShowView() override;
  void HideView() override;

  // Follows the prices, and so does the detail popup when it is open.
  void RefreshPanelShow();

 private:
  StockTable& listPanel_ = Attach<StockTable>(Child("StockList"));
  VentureBar bar_{*this};
};

}  // namespace jiaye
