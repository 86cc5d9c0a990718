#pragma once

#include <cstdint>
#include <vector>

#include "data/records/save_time.h"

namespace jiaye::StateData {

// The state of the market as a whole.
struct StockListData {
  int randomtypedays = 0;      // Days until a sector is favoured.
  int stocktype = 0;           // The favoured sector.
  int allchangenumtype = 0;    // The mood of the day.
  int stilldays = 0;           // Days that the favour lasts.
  std::vector<float> history;  // The index, oldest first.
  int StockmonthTime = 0;      // Months until the prices are re-based.
  float conterPrice = 0;       // The base value of the index.

  JIAYE_RECORD(StockListData, randomtypedays, stocktype, allchangenumtype, stilldays, history, StockmonthTime,
               conterPrice);
};

// One listed stock.
struct StockData {
  float conterPrice = 0;  // The base price.
  Text Id;
  float GetPrice = 0;  // The average cost of the shares held.
  float SellNum = 0;   // The current price.
  Nullable<SaveTime> Time;
  int64_t DailyNum = 0;
  int64_t HaveNum = 0;         // Shares held.
  std::vector<float> History;  // Closing prices, oldest first.
  int UpOrDownNum = 0;         // Days left of the trend.
  int SametypeNum = 0;         // Trends of the same type in a row.
  int Type = 0;                // The type of the trend.
  float stockRandomSn = 0;     // The trend's total change, in percent.
  float stockRandom = 0;       // The trend's daily step, in percent.
  float growPrice = 0;
  int interferedays = 0;
  int64_t dailynum = 0;  // Shares that may still be traded today.
  float pastMaxPrice = 0;
  float pastMinPrice = 0;
  float pastAverage = 0;
  float pastAllgain = 0;
  float pastAllprofit = 0;

  JIAYE_RECORD(StockData, conterPrice, Id, GetPrice, SellNum, Time, DailyNum, HaveNum, History, UpOrDownNum,
               SametypeNum, Type, stockRandomSn, stockRandom, growPrice, interferedays, dailynum, pastMaxPrice,
               pastMinPrice, pastAverage, pastAllgain, pastAllprofit);
};

}  // namespace jiaye::StateData
