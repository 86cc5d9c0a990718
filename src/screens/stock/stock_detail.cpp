/*
 * Shows one stock's figures and chart and starts its trades. It holds the stock's id and looks the
 * stock up at each refresh, so a stock that has vanished closes the popup.
 */
#include "screens/stock/stock_detail.h"

#include "framework/hint_panel.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/shell/game_center.h"
#include "screens/stock/quotes.h"

namespace jiaye {

void StockInfoPanel::Init() {
  OnClick("buy", [this] { Trade(false); });
  OnClick("sell", [this] { Trade(true); });
  OnClick("back", [this] { HideView(); });
  OnClick("btnhelp", [] { Hint().ShowDescribeHint("uiStockInfoPanelHelp"); });
}

void StockInfoPanel::InitShow(std::string stockId) {
  // Must be set before RefreshLine, which finds the stock by it.
  stockId_ = std::move(stockId);
  ShowView();
  RefreshLine();
}

void StockInfoPanel::RefreshLine() {
  const Stock* stock = Player().stock->GetStockById(stockId_);
  // A time-back may have undone the listing.
  if (!stock) return HideView();
  ShowFigures(*this, *stock, "交易量:");
  linePanel_.DrawWithRecords(stock->Series(), {.low = stock->pastMinPrice(), .high = stock->pastMaxPrice()});
}

void StockInfoPanel::Trade(bool isSell) const {
  // The quantity dialog opens only when nothing stands in the way; each obstacle has its own
  // explanation instead. There is no default, so a new obstacle without a case would leave the
  // button silent.
  switch (Player().stock->GetObstacle(stockId_, isSell)) {
    case StockListClass::Obstacle::NoQuota:
      return Hint().ShowDescribeHint("uiTradeStockPanel");
    case StockListClass::Obstacle::NoShares:
      return Hint().ShowDescribeHint("uinothadStockPanel");
    case StockListClass::Obstacle::None:
      return Center().changeValuePanel->ShowRaw(isSell ? "出售股票" : "购买股票", stockId_, isSell);
  }
}

}  // namespace jiaye
