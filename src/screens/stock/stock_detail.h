#pragma once

#include <string>

#include "framework/popup.h"
#include "screens/stock/price_chart.h"

namespace jiaye {

// One stock with its chart and the player's holding, and the way to buy and sell it.
class StockInfoPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow(std::string stockId);
  void RefreshLine();

 private:
  void Trade(bool isSell) const;

  PriceChart linePanel_{Child("chart")};
  std::string stockId_;
};

}  // namespace jiaye
