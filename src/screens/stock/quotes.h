#pragma once

#include <string>
#include <string_view>

namespace jiaye {

class BaseGmManage;
class Stock;
class StockMarket;

// Prices and rates as the exchange quotes them. They are cut rather than rounded, so that none promises too much.
std::string PriceText(float price);
std::string RateText(float rate, int decimals);

// Writes the index and its change today into two labels of a view.
void ShowIndex(const BaseGmManage& view, std::string_view indexPath, std::string_view changePath,
               const StockMarket& market);

// Fills the StockFigures of a view.
void ShowFigures(const BaseGmManage& view, const Stock& stock, std::string_view quotaCaption);

}  // namespace jiaye
