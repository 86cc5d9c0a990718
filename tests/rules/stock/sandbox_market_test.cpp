/*
 * Checks the sandbox market, which keeps its own stocks, calendar and history apart from the game.
 * Its time moves in two ways: OnDayAccout ticks at the chosen speed, while DemoStockTest and
 * AccountTestPassTimeDemo jump over days at once. The fixture has a game running beside it, so a
 * test can also show that the real exchange stays as it was.
 */
#include "rules/stock/sandbox_market.h"

#include <cmath>

#include "rules/stock/stock_game.h"

namespace jiaye {
namespace {

using Sandbox = StockGame;

TEST_F(Sandbox, ADayHasFiveStepsAndFollowsTheSpeedAtOnce) {
  StockListDemoClass sandbox;
  const Date start = sandbox.time();
  Owner listener;
  int refreshes = 0;
  sandbox.OnChanged.Subscribe(listener, [&] { ++refreshes; });

  sandbox.OnDayAccout();
  EXPECT_EQ(refreshes, 1);
  for (int step = 1; step < 250; ++step) sandbox.OnDayAccout();
  EXPECT_EQ(refreshes, 3);
  EXPECT_EQ(sandbox.time(), start);

  sandbox.ChangADaySpeed(10);
  // This single tick takes the count from 3 to 5 and ends the day, so the new speed already
  // governs the day that is under way.
  sandbox.OnDayAccout();
  EXPECT_EQ(refreshes, 5);
  EXPECT_EQ(sandbox.time(), AddDays(start, 1));
  EXPECT_EQ(sandbox.GetStockById("1")->history().size(), 2u);
}

TEST_F(Sandbox, AJumpFollowsTheCalendarOrSaysWhyNot) {
  struct Case {
    const char *year, *month, *day;
    std::optional<int> days;  // From 31 January of the year 1.
  };
  // An unreadable field counts as 0. Months stop at the end of a shorter month before the days are
  // added: 31 January and 1 month give 28 February, 28 days on, and 2 more days give 2 March.
  // Three years and a month reach a leap day: 3 * 365 + 29 = 1124.
  const Case cases[] = {
      {"", "", "", 0},         {"1", "", "", 365},         {"", "1", "", 28},
      {"", "1", "2", 30},      {"3", "1", "", 1124},       {"", "", "-30", 0},
      {"", "", "x", 0},        {"", "", "-31", {}},        {"", "-1", "", {}},
      {"9999", "", "", {}},    {"2147483647", "", "", {}}, {"", "", "2147483647", {}},
      {"500", "", "", 182621}, {"500", "", "1", {}},       {"", "-2147483648", "", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    StockListDemoClass sandbox;
    sandbox.AccountTestPassTimeDemo(30);
    const Date before = sandbox.time();
    // A message comes back only for a refusal, and a refused jump must leave the date alone, hence
    // the 0 below.
    EXPECT_EQ(sandbox.DemoStockTest(test.year, test.month, test.day).has_value(), !test.days);
    EXPECT_EQ(DaysBetween(before, sandbox.time()), test.days.value_or(0));
  }
  // A refusal names the limit that the jump passed.
  StockListDemoClass sandbox;
  EXPECT_EQ(sandbox.DemoStockTest("500", "", "1"), "跨度太长，一次最多跳过500年");
  // This jump breaks both limits, since it is longer than 500 years and ends in the year 10000.
  // The range is the one reported.
  EXPECT_EQ(sandbox.DemoStockTest("9999", "", ""), "目标日期超出范围，只能在1年到9999年之间");
}

TEST_F(Sandbox, AJumpSetsItsOwnHistoryCapAndLeavesTheGameAlone) {
  const auto gameStocks = Exchange().StockSave();
  StockListDemoClass sandbox;
  EXPECT_EQ(sandbox.HistoryCap(), 180);
  sandbox.AccountTestPassTimeDemo(400);
  sandbox.AccountTestPassTimeDemo(30);
  // The shorter second jump has set the cap to 30, and the days that pass by ticking must keep to
  // it too.
  for (int step = 0; step < 1000; ++step) sandbox.OnDayAccout();
  EXPECT_EQ(sandbox.Series().closes.size(), 30u);
  EXPECT_EQ(sandbox.GetStockById("1")->Series().closes.size(), 30u);
  EXPECT_EQ(Exchange().HistoryCap(), 120);
  EXPECT_EQ(Exchange().StockSave(), gameStocks);
}

TEST_F(Sandbox, ThePricesBecomeTheBaseOnTheFirstOfEverySecondMonth) {
  StockListDemoClass sandbox;
  const Stock& stock = *sandbox.GetStockById("1");
  // From 1 January, 58 days lead to 28 February and one more to 1 March, when the base moves.
  sandbox.AccountTestPassTimeDemo(58);
  EXPECT_NE(stock.conterPrice(), stock.sellPrice());
  sandbox.AccountTestPassTimeDemo(1);
  EXPECT_EQ(stock.conterPrice(), stock.sellPrice());
  EXPECT_EQ(sandbox.Series().base, sandbox.GetIndexNum());
}

TEST_F(Sandbox, StocksAreListedOnlyOnRequestAndOnlyOnce) {
  // The sandbox has to work with no game at all.
  play.reset();
  SetCell("DefaultComDemo", "1", "unlock", "0;1");
  StockListDemoClass sandbox;
  sandbox.AccountTestPassTimeDemo(5);
  EXPECT_TRUE(sandbox.GetAllStock().empty());
  EXPECT_EQ(sandbox.GetTodayAverage(), 0);

  sandbox.UnlockTock("3");
  sandbox.UnlockTock("3");
  sandbox.AccountTestPassTimeDemo(1);
  ASSERT_EQ(sandbox.GetAllStock().size(), 1u);
  EXPECT_EQ(sandbox.GetAllStock()[0]->Dailynum(), 500);
  EXPECT_EQ(sandbox.GetUnlisted().size(), 2u);
}

TEST_F(Sandbox, AMarketThatOnlyRisesStaysFinite) {
  SetCell("DefaultValueDemo", "stock_interferenum", "value", "90;99");
  StockListDemoClass sandbox;
  // A price of 10 that grew by 2 percent a day would leave the range of a float within these 5000
  // days.
  sandbox.AccountTestPassTimeDemo(5000);
  EXPECT_TRUE(std::isfinite(sandbox.GetStockById("1")->pastAverage()));
}

}  // namespace
}  // namespace jiaye
