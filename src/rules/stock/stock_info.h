#pragma once

#include <string>
#include <string_view>

#include "core/date.h"
#include "rules/stock/stock.h"

namespace jiaye {

class PlayerInfo;

// A stock of the game, which the player trades and plays cards on.
class StockInfo : public Stock {
 public:
  StockInfo(const StockMarket& market, const StockRow& config, PlayerInfo& play);
  StockInfo(const StockMarket& market, StateData::StockData data, PlayerInfo& play);

  StateData::StockData Save() const;

  // Books a purchase of `shares`, or a sale when that is negative. It moves no money and tests no limit.
  void BuyOrSellStock(int64_t shares);

  // Applies a card once. `num` cards have been taken from the collection for it.
  void UseCard(std::string_view id, int num);

  void DailyNum(Date date);
  void RaiseQuota(int64_t shares) { stock_.dailynum += shares; }

 private:
  void BookPurchase(int64_t shares);
  void BookSale(int64_t shares);
  void TradeStock(bool isPurchase);

  PlayerInfo& play_;
};

}  // namespace jiaye
