#pragma once

#include <string_view>
#include <vector>

#include "rules/stock/stock_info.h"
#include "rules/stock/stock_market.h"

namespace jiaye {

class PlayerInfo;

// The stock market of a game: listings as the game unfolds, news in the message log, trading and stock cards.
class StockListClass : public StockMarket {
 public:
  static constexpr int maxhistorynum = 120;

  // Why a stock cannot be traded right now.
  enum class Obstacle { None, NoQuota, NoShares };

  // The player's holdings at today's prices.
  struct Portfolio {
    float value = 0;
    float gain = 0;
    float pastGain = 0;  // What all sales so far have made.
  };

  explicit StockListClass(PlayerInfo& play);
  StockListClass(PlayerInfo& play, std::vector<StateData::StockData> data, StateData::StockListData listData);

  std::vector<StateData::StockData> StockSave() const;
  StateData::StockListData StocklistSave() const;

  void Account();

  // A company is being founded, and has been founded.
  void UnlockComTypeTock(std::string_view comid);
  void Updatadailynum();

  // What the player's companies add to every stock's daily quota.
  static int64_t QuotaBonus(const PlayerInfo& play);

  Portfolio GetPortfolio() const;
  Obstacle GetObstacle(std::string_view stockId, bool isSell) const;

  // The most shares that the quota, and the holding or the cash, allow at this moment.
  int64_t TradeLimit(std::string_view stockId, bool isSell) const;

  // Trades at the current price as many of `shares` as the limit allows, and gives their number.
  int64_t Trade(std::string_view stockId, int64_t shares, bool isSell);

  // Lets the player choose a stock. The card leaves the collection only then.
  void UseStockCard(std::string_view id, int count);

 private:
  StockInfo* Find(std::string_view id);
  void InitByConfig();
  void List(const StockRow& row);
  void UnlockTimeTypeTock();
  void Announce(const News& news);

  PlayerInfo& play_;
};

}  // namespace jiaye
