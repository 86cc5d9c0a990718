#pragma once

#include <cstdint>
#include <string>

#include "data/records/stock.h"
#include "rules/stock/price_history.h"
#include "rules/stock/stock_tables.h"

namespace jiaye {

class StockMarket;

// One listed stock, of the game or of the sandbox: the model that moves its price, and all that a screen shows of it.
class Stock {
 public:
  static constexpr float kMinPrice = 0.1f;
  // Far above anything that a game reaches. Centuries in the sandbox would otherwise overflow.
  static constexpr float kMaxPrice = 1e9f;

  Stock(const Stock&) = delete;
  Stock& operator=(const Stock&) = delete;
  virtual ~Stock() = default;

  const StockRow& config() const { return config_; }
  const std::string& id() const { return config_.id; }
  const std::string& name() const { return config_.name; }

  float sellPrice() const { return stock_.SellNum; }
  float conterPrice() const { return stock_.conterPrice; }
  float pastMaxPrice() const { return stock_.pastMaxPrice; }
  float pastMinPrice() const { return stock_.pastMinPrice; }
  float pastAverage() const { return stock_.pastAverage; }
  std::span<const float> history() const { return history_.Points(); }
  PriceSeries Series() const;

  // Today's change, as a fraction. Right after the close it is that of the day just ended.
  float GetRateOfRise() const;

  // The holding: its shares, their average cost, and the gain of all past sales.
  int64_t haveNum() const { return stock_.HaveNum; }
  float getPrice() const { return stock_.GetPrice; }
  float pastAllgain() const { return stock_.pastAllgain; }
  float GetRateOfProfit() const;

  // The shares that may still be traded today.
  int64_t Dailynum() const { return stock_.dailynum; }

  // One of the day's price steps, counted from 1. The last one closes the day.
  void SetAddPrice(int numindex);

  // The day end: a fresh quota, and a new trend when the old one has run out.
  void Account(int64_t quotaBonus);
  void Rebase() { stock_.conterPrice = sellPrice(); }

  // What the market adds to a trend, as fractions of the last close per day. They are not saved.
  float Rangealladd = 0;
  float Rangealldown = 0;
  float Rangerandetype = 0;

 protected:
  // A new listing.
  Stock(const StockMarket& market, const StockRow& config);
  // A saved one. Throws when the record makes no sense.
  Stock(const StockMarket& market, StateData::StockData data);

  Trend trend() const { return static_cast<Trend>(stock_.Type); }
  void GetRandUpOrDownNum();
  void SetSellPrice(float price);
  void SetSellNum(float price, bool addgrow, bool ispassday);

  // Its History stays empty: the closes are kept in `history_`.
  StateData::StockData stock_;

 private:
  bool IsAtFloor() const { return sellPrice() <= kMinPrice; }
  float ShiftBoundary(float boundary, const TrendRow& row) const;
  float GetstockPrice() const;
  float NextPrice() const;
  void Close(float price);
  float Setinterferestock();

  const StockMarket& market_;
  const StockRow& config_;
  PriceHistory history_;
  bool isoneday_ = false;  // From the close until the next day's first step.
};

}  // namespace jiaye
