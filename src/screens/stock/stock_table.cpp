/*
 * Draws the index header and one pooled row for each stock of the market it is given. Clicks leave
 * as an event with the stock's id, so the table needs no knowledge of what opens.
 */
#include "screens/stock/stock_table.h"

#include "core/number_text.h"
#include "framework/trend.h"
#include "rules/stock/stock_market.h"
#include "screens/stock/quotes.h"

namespace jiaye {

void StockListItem::InitView(const Stock& stock) {
  const float rise = stock.GetRateOfRise();
  const Color color = TrendColor(rise);
  SetText("name", stock.name(), color);
  // Here `money` carries Dailynum and `get` the sell price, whereas in chooseStockplanel's rows
  // `money` is the price.
  SetText("money", Fixed(static_cast<double>(stock.Dailynum()), 2), color);
  SetText("up", RateText(rise, 1), color);
  SetText("have", ToolExent::ToUnitString(static_cast<double>(stock.haveNum()), 1), color);
  SetText("get", Fixed(stock.sellPrice(), 2), color);
  ShowChild("hadbuy", stock.haveNum() > 0);
}

void StockTable::RefreshList(const StockMarket& market) {
  ShowIndex(*this, "Head/indexNum", "Head/ratio", market);
  // An average of exactly zero shows neither arrow.
  ShowChild("Head/up", market.GetTodayAverage() > 0);
  ShowChild("Head/down", market.GetTodayAverage() < 0);

  // Without this the new rows would be added to the old ones.
  ClearList();
  for (const auto& stock : market.GetAllStock()) {
    StockListItem& row = rows_.Instantiate();
    row.InitView(*stock);
    row.OnClick([this, id = stock->id()] { OnStockClicked.Raise(id); });
  }
}

}  // namespace jiaye
