/*
 * Formats stock and index figures and writes them, coloured by trend, into labels that are found
 * by path in whatever view is passed in. PriceText and RateText do the cutting for the other
 * functions here, and ShowFigures ends by handing the view to ShowHolding for the player's own
 * shares.
 */
#include "screens/stock/quotes.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "framework/screen.h"
#include "framework/trend.h"
#include "rules/stock/stock_market.h"

namespace jiaye {
namespace {

std::string WholeText(int64_t number) { return ToolExent::ToUnitString(static_cast<double>(number)); }

void ShowHolding(const BaseGmManage& view, const Stock& stock) {
  // Scaled to hundredths before the cut, and the integer division below drops the rest: 3 shares
  // at 1.5 make 450, shown as 4.
  const auto hundredths = Trunc<int64_t>(stock.sellPrice() * static_cast<float>(stock.haveNum()) * 100);
  const float profit = stock.GetRateOfProfit();
  view.SetText("info/have", "持有量:" + WholeText(stock.haveNum()));
  view.SetText("info/today", "成交价:" + PriceText(stock.getPrice()));
  view.SetText("info/Get", "总价值:" + WholeText(hundredths / 100));
  view.SetText("data/yingli", "盈亏:" + Fixed(profit * 100, 1) + "%", TrendColor(profit));
}

}  // namespace

// 12.349 becomes 1234 hundredths and then 12.34, where rounding would give 12.35.
std::string PriceText(float price) { return Fixed(static_cast<double>(Trunc<int64_t>(price * 100)) / 100, 2); }

std::string RateText(float rate, int decimals) {
  // `rate` is a fraction, and the cut falls on the second decimal of the percentage: 0.01239
  // becomes 123 and then 1.23. With fewer `decimals`, Fixed does the remaining shortening.
  return Fixed(static_cast<double>(Trunc<int64_t>(rate * 10000)) / 100, decimals) + "%";
}

void ShowIndex(const BaseGmManage& view, std::string_view indexPath, std::string_view changePath,
               const StockMarket& market) {
  // The change colours the index too, not just its own label.
  const float change = market.GetTodayAverage();
  view.SetText(indexPath, Fixed(market.GetIndexNum(), 2), TrendColor(change));
  view.SetText(changePath, RateText(change, 2), TrendColor(change));
}

void ShowFigures(const BaseGmManage& view, const Stock& stock, std::string_view quotaCaption) {
  const float rise = stock.GetRateOfRise();
  view.SetText("name", stock.name());
  view.SetText("data/nowparice", PriceText(stock.sellPrice()), TrendColor(rise));
  view.SetText("data/zhang", "涨跌:" + RateText(rise, 1), TrendColor(rise));
  view.SetText("data/pastmax", "历史最高价:" + Fixed(stock.pastMaxPrice(), 2));
  view.SetText("data/pastmin", "历史最低价:" + Fixed(stock.pastMinPrice(), 2));
  view.SetText("data/pastaverage", "历史平均价:" + Fixed(stock.pastAverage(), 2));
  view.SetText("info/Now", std::string(quotaCaption) + WholeText(stock.Dailynum()));
  ShowHolding(view, stock);
}

}  // namespace jiaye
