/*
 * Keeps the stock list, the portfolio totals and an open detail popup in step with the market. A
 * click in the list arrives as an event carrying the stock's id and opens the popup.
 */
#include "screens/stock/stock_screen.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/trend.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "screens/shell/game_center.h"
#include "screens/stock/stock_detail.h"

namespace jiaye {

void StockPanel::Init() {
  OnClick("StockList/Head/btnhelp", [] { Hint().ShowDescribeHint("uiStockPanelHelp"); });
  listPanel_.OnStockClicked.Subscribe(*this, [](const std::string& id) { Center().stockInfoPanel->InitShow(id); });
}

void StockPanel::ShowView() {
  BaseGmManage::ShowView();
  RefreshPanelShow();
  // The bar's back button runs HideView, which closes the bar as well, so opening and closing stay
  // paired.
  bar_.Open(VentureBar::Tools::TransfersAndCards, [this] { HideView(); });
}

void StockPanel::HideView() {
  BaseGmManage::HideView();
  bar_.Close();
}

void StockPanel::RefreshPanelShow() {
  // Refreshes the popup only if it is showing; it may close itself here if its stock is gone.
  if (StockInfoPanel* detail = Center().stockInfoPanel.Shown()) detail->RefreshLine();
  const StockListClass& market = *Player().stock;
  listPanel_.RefreshList(market);

  const StockListClass::Portfolio portfolio = market.GetPortfolio();
  // The gain colours both labels, the market value included.
  const Color color = TrendColor(portfolio.gain);
  listPanel_.SetText("Head/nowMoney", "当前市值:" + ToolExent::ToUnitString(portfolio.value), color);
  listPanel_.SetText("Head/intoMoney", "当前盈亏:" + ToolExent::ToUnitString(portfolio.gain), color);
}

}  // namespace jiaye
