#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/stock/stock.h"

namespace jiaye {

// A market, the game's or the sandbox's: its stocks, its index, and the moods and hot sectors that sway them.
class StockMarket {
 public:
  static constexpr int num = 5;          // Price steps in a day.
  static constexpr int maxmonthnum = 2;  // Months between two rebases.

  StockMarket(const StockMarket&) = delete;
  StockMarket& operator=(const StockMarket&) = delete;

  const StockTables& tables() const { return tables_; }
  int HistoryCap() const { return historyCap_; }

  // In the order of listing. A stock is never delisted.
  const std::vector<std::unique_ptr<Stock>>& GetAllStock() const { return stocklist_; }

  // Null for a stock that is not listed.
  const Stock* GetStockById(std::string_view id) const;

  // The index is the sum of all prices. Its change today is a fraction.
  float GetIndexNum() const;
  float GetTodayAverage() const { return history_.RateOf(GetIndexNum()); }
  std::span<const float> ListHistory() const { return history_.Points(); }
  PriceSeries Series() const;

  // Runs one of the day's price steps, counted from 1, on every stock.
  void UpdataStock(int step);

  // Tells the market that the calendar has turned a month, before that day's end.
  void OnNewMonth() { --stocklistData_.StockmonthTime; }

 protected:
  // What a day end has brought about.
  struct News {
    bool boom = false;
    bool slump = false;
    std::optional<int> hotSector;
  };

  StockMarket(StockTables tables, int historyCap);
  ~StockMarket() = default;

  // Begins a new market, once its first stocks are listed.
  void Open();
  // Continues a saved one. Throws when the record makes no sense.
  void Restore(StateData::StockListData data);

  News EndDay(int64_t quotaBonus);

  const StockTables tables_;
  int historyCap_;
  std::vector<std::unique_ptr<Stock>> stocklist_;
  // Its history stays empty: the points are kept in `history_`.
  StateData::StockListData stocklistData_;

 private:
  // The sectors that a hot period can fall on: from the lowest of the table to the highest, or at least 0.
  Range<int> GetRangestocktype() const;
  float GetContenr() const;
  void Resetstockchange(News& news);
  void RandstockType(News& news);
  void PrepareHotSector();
  void AddHistory() { history_.Append(GetIndexNum(), historyCap_); }

  PriceHistory history_;
};

}  // namespace jiaye
