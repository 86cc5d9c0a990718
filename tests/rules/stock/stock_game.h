#pragma once

#include "rules/stock/stock_list.h"
#include "rules/test_game.h"

namespace jiaye {

// A game whose stocks "1", "2" and "3" stand still at 10, 20 and 30 until a test stirs them.
class StockGame : public TestGame {
 protected:
  StockListClass& Exchange() { return *play->stock; }
  const Stock& Listed(std::string_view id = "1") { return *Exchange().GetStockById(id); }
  float Price(std::string_view id = "1") { return Listed(id).sellPrice(); }

  void SetChances(int up, int down, int flat) {
    SetCell("Stockchance", "1", "chance", std::to_string(up));
    SetCell("Stockchance", "2", "chance", std::to_string(down));
    SetCell("Stockchance", "3", "chance", std::to_string(flat));
  }

  // Puts the first `count` stocks on a trend of one day and `percent`.
  void SetTrend(Trend trend, float percent, size_t count = 1) {
    ReloadWith([&](StateData::PlayerData& data) {
      for (StateData::StockData& stock : std::span(data.Stock).first(count)) {
        stock.Type = static_cast<int>(trend);
        stock.stockRandomSn = percent;
        stock.UpOrDownNum = 1;
      }
    });
  }
};

}  // namespace jiaye
