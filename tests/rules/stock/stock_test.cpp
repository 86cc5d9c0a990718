/*
 * Checks how a single price moves: the daily share of a trend, the steps within a day, jumps, the
 * floor and ceiling, and the draw of the next trend. Steps change only the current price; the
 * close of a day adds to the history, and the next day's steps are measured from there.
 */
#include <array>

#include "rules/stock/stock_game.h"

namespace jiaye {
namespace {

using StockPrice = StockGame;

TEST_F(StockPrice, ATrendIsAnArithmeticSeriesTakenInFifthsOfTheLastClose) {
  SetChances(1000, 0, 0);
  SetCell("Stockchance", "1", "time", "3");
  SetCell("DefaultCom", "1", "rangeNum", "12;12");
  SetCell("DefaultCom", "1", "stock_range", "2;2");
  NewGame();

  // A trend of 12 percent over 3 days that falls by 2 a day gives 6, 4 and 2. A fifth of the first
  // day is 1.2 percent of 10, so two steps lead to 10.24.
  Exchange().UpdataStock(1);
  Exchange().UpdataStock(2);
  EXPECT_NEAR(Price(), 10.24, 1e-4);
  EXPECT_NEAR(Listed().pastAverage(), (10 + (10 + 10 + 10.12) / 3 + 10.24) / 3, 1e-4);
  EXPECT_EQ(Listed().history().size(), 1u);

  NewGame();
  for (const double rise : {0.06, 0.04, 0.02}) {
    SkipDays(1);
    EXPECT_NEAR(Listed().GetRateOfRise(), rise, 1e-5);
  }
}

TEST_F(StockPrice, AJumpReplacesTheCloseAndShowsOnlyUntilAFlatStocksNextStep) {
  SetDefault("stock_interfereday", "2;2");
  NewGame();
  SkipDays(1);
  EXPECT_EQ(Price(), 10);
  SkipDays(1);
  // The jump of 50 percent falls on the second day and turns the close of 10 into 15.
  EXPECT_EQ(Listed().history().back(), 15);
  EXPECT_EQ(Listed().GetRateOfRise(), 0.5f);
  Exchange().UpdataStock(1);
  EXPECT_EQ(Listed().GetRateOfRise(), 0);
}

TEST_F(StockPrice, ACrashClosesAtTheFloorSoThatARiseStillRises) {
  SetChances(1000, 0, 0);
  SetTrend(Trend::Down, 1000);
  // A trend that still had days to run gives way at the floor.
  ReloadWith([](StateData::PlayerData& data) { data.Stock[0].UpOrDownNum = 3; });
  SkipDays(1);
  EXPECT_EQ(Listed().history().back(), Stock::kMinPrice);
  EXPECT_EQ(Listed().pastMinPrice(), Stock::kMinPrice);
  // The fall had days left, yet this day already rises by 10 percent, from 0.1 to 0.11.
  SkipDays(1);
  EXPECT_NEAR(Price(), 0.11, 1e-5);
}

TEST_F(StockPrice, ABoomStopsAtTheCeilingAndSetsTheRecord) {
  SetChances(1000, 0, 0);
  SetTrend(Trend::Up, 1000);
  // The price and the last close are set together, since the steps are reckoned from the close.
  // Unchecked, 1000 percent would lead to 5.5e9.
  ReloadWith([](StateData::PlayerData& data) { data.Stock[0].SellNum = data.Stock[0].History.back() = 5e8f; });
  SkipDays(1);
  EXPECT_EQ(Price(), 1e9f);
  EXPECT_EQ(Listed().pastMaxPrice(), 1e9f);
}

TEST_F(StockPrice, StreaksAndTheFloorShiftTheChancesOfTheNextTrend) {
  struct Case {
    Trend before;
    int streak;
    float price;
    std::array<int, 3> percent;  // Of up, down and flat.
  };
  constexpr int kDraws = 4000;
  SetChances(30, 30, 40);
  NewGame();
  StateData::StockData record = Exchange().StockSave()[0];
  // With no days left, building a StockInfo draws the next trend at once, which the loop below
  // relies on.
  record.UpOrDownNum = 0;

  // Two repeated rises take 10 points from up and give them to down. Three flat repeats take 30
  // and share them out, 15 each way. At the floor, one repeated fall hands over all 30 points of
  // down, but a streak of 0 changes nothing.
  for (const Case& test : {Case{Trend::Up, 0, 10, {30, 30, 40}}, Case{Trend::Up, 2, 10, {20, 40, 40}},
                           Case{Trend::Down, 2, 10, {40, 20, 40}}, Case{Trend::Flat, 3, 10, {45, 45, 10}},
                           Case{Trend::Down, 1, 0.1f, {45, 0, 55}}, Case{Trend::Down, 0, 0.1f, {30, 30, 40}}}) {
    record.Type = static_cast<int>(test.before);
    record.SametypeNum = test.streak;
    record.SellNum = test.price;
    std::array<int, 3> drawn{};
    for (int draw = 0; draw < kDraws; ++draw) {
      const StateData::StockData after = StockInfo(Exchange(), record, *play).Save();
      ++drawn.at(static_cast<size_t>(after.Type));
      ASSERT_EQ(after.SametypeNum, after.Type == record.Type ? test.streak + 1 : 0);
    }
    for (size_t type = 0; type < drawn.size(); ++type) {
      // At 4000 draws the share scatters by about 0.8 points, so a tolerance of 3 leaves room for
      // chance.
      EXPECT_NEAR(drawn[type] * 100.0 / kDraws, test.percent[type], 3) << record.Type << " x " << test.streak;
    }
  }
}

TEST(PriceHistory, KeepsItsSumAsTheCapChanges) {
  PriceHistory history;
  for (int point = 1; point <= 100; ++point) history.Append(static_cast<float>(point), 10);
  EXPECT_EQ(history.Points().front(), 91);
  EXPECT_EQ(history.Sum(), 955);
  // A smaller cap drops several points in one call: 100 and 200 remain.
  history.Append(200, 2);
  EXPECT_EQ(history.Sum(), 300);
  // The newest point is compared with the one before it, 200 with 100, while any other price is
  // compared with the newest, 100 with 200.
  EXPECT_EQ(history.RateOf(200), 1);
  EXPECT_EQ(history.RateOf(100), -0.5f);
}

}  // namespace
}  // namespace jiaye
