#pragma once

#include <functional>
#include <string>

#include "framework/row_pool.h"

namespace jiaye {

class Stock;
class StockMarket;

// One stock's line of quotes, all in the colour of today's change.
class StockListItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitView(const Stock& stock);
};

// The index over a line for every listed stock, of the game's market or of the sandbox's.
class StockTable : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void RefreshList(const StockMarket& market);
  // The rows go back to the pool, to be drawn again in the market's order.
  void ClearList() { rows_.HideAll(); }

  Event<const std::string&> OnStockClicked;

 private:
  ItemManage<StockListItem> rows_{Child("Scroll View/Viewport/Content/StockItem")};
};

}  // namespace jiaye
