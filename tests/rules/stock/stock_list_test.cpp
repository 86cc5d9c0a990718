/*
 * Checks the exchange as a whole: which stocks are listed, what moves them together, how trades
 * and cards act on them, and whether a save brings them back. Most tests arrange a state through
 * ReloadWith or SetTrend, let days pass and then read the result. Both helpers replace the running
 * game, so a Stock reference taken earlier must not be used afterwards; Listed looks the stock up
 * afresh each time.
 */
#include <algorithm>
#include <limits>

#include "rules/journal/message_log.h"
#include "rules/stock/stock_game.h"

namespace jiaye {
namespace {

using StockExchange = StockGame;

TEST_F(StockExchange, StocksAreListedAtTheStartByCompanyAndByDay) {
  const auto ids = [&] {
    std::string text;
    for (const auto& stock : Exchange().GetAllStock()) text += stock->id();
    return text;
  };
  EXPECT_EQ(ids(), "123");
  EXPECT_EQ(Exchange().ListHistory().back(), 30);
  EXPECT_EQ(Exchange().GetTodayAverage(), 1);
  EXPECT_EQ(Listed().Dailynum(), 10000);

  // Founding the company lists stock 4 at once, before a day has passed. Stock 5 waits for the
  // calendar instead: it is absent after 8 days and there after the ninth.
  AddCompany("2");
  EXPECT_EQ(Listed("4").Dailynum(), 12000);
  SkipDays(8);
  EXPECT_EQ(ids(), "1234");
  SkipDays(1);
  EXPECT_EQ(ids(), "12345");
  EXPECT_EQ(Listed("5").Dailynum(), 12000);
}

TEST_F(StockExchange, AMoodNeedsMoreThanItsShareLastsADayAndDoesNotRepeat) {
  SetDefault("stock_changenum", "50");
  const auto posted = [&](const std::string& text) {
    return std::ranges::count(play->message->message(), text, &StateData::MessageData::Content);
  };
  // So wide that no streak brings another trend.
  SetChances(1000, 0, 0);
  // One rising stock of three is 33 percent, which stays under the share of 50, so no mood arises
  // and the type remains -1. Two of three are 67 percent and bring one.
  SetTrend(Trend::Up, 10, 1);
  SkipDays(1);
  EXPECT_EQ(Exchange().StocklistSave().allchangenumtype, -1);

  SetTrend(Trend::Up, 10, 2);
  // The first day makes the mood and the second feels it: 10 percent of the stock's own rise and 5
  // from the mood. Stock 3 stands still and gets nothing from it.
  SkipDays(2);
  EXPECT_NEAR(Listed().GetRateOfRise(), 0.15, 1e-5);
  EXPECT_EQ(Price("3"), 30);
  // Both stocks go on rising, yet the extra 5 percent is gone and no second message is posted.
  SkipDays(1);
  EXPECT_NEAR(Listed().GetRateOfRise(), 0.10, 1e-5);
  EXPECT_EQ(posted("大盘普涨"), 1);
  EXPECT_EQ(posted("大盘普跌"), 0);

  SetTrend(Trend::Down, 10, 2);
  SkipDays(1);
  EXPECT_EQ(posted("大盘普跌"), 1);
  EXPECT_NEAR(Listed().Rangealldown, -0.05, 1e-6);
  SkipDays(1);
  EXPECT_EQ(Listed().Rangealldown, 0) << "for one day only";
}

TEST_F(StockExchange, AHotSectorIsAnnouncedAndBoostedForItsDays) {
  ReloadWith([](StateData::PlayerData& data) {
    data.stockListData->randomtypedays = 3;
    data.stockListData->stocktype = 102;
  });
  // Each round closes one day of the exchange alone. With 3 days to wait, the sector turns hot at
  // the third close, stays so at the fourth and is over at the fifth. Only stock 2 belongs to it,
  // so stock 1 must show no boost in any round.
  for (const bool isHot : {false, false, true, true, false}) {
    Exchange().Account();
    EXPECT_NEAR(Listed("2").Rangerandetype, isHot ? 0.2 : 0, 1e-6);
    EXPECT_EQ(Listed("1").Rangerandetype, 0);
    if (isHot) {
      EXPECT_EQ(LastMessage(), "服装板块走热") << "from the first hot day on";
    }
  }
  EXPECT_EQ(Exchange().StocklistSave().stilldays, 2);
}

TEST_F(StockExchange, ThePricesBecomeTheBaseOnTheFirstOfEverySecondMonth) {
  SetTrend(Trend::Up, 10);
  // The trend moves the price during these 58 days, but the base must stay at 10 until the first
  // of March, one day later.
  SkipDays(58);
  EXPECT_EQ(Listed().conterPrice(), 10);
  SkipDays(1);
  EXPECT_EQ(Listed().conterPrice(), Price());
  EXPECT_EQ(Exchange().Series().base, Exchange().GetIndexNum());
}

TEST_F(StockExchange, ATradeIsHeldToCashQuotaAndHolding) {
  SetCash(805);
  EXPECT_EQ(Exchange().GetObstacle("1", true), StockListClass::Obstacle::NoShares);
  // The last argument is true for a sale and false for a purchase, and the result is the number of
  // shares really traded. Cash of 805 at a price of 10 pays for 80 shares and leaves 5.
  EXPECT_EQ(Exchange().Trade("1", 1000, false), 80);
  EXPECT_EQ(play->flowMoney(), 5);

  // Cash of 5 does not buy even one share, so nothing is traded and a dialog opens that offers the
  // way to more money.
  EXPECT_EQ(Exchange().Trade("1", 1, false), 0);
  shell.Choose("天使资金");
  EXPECT_EQ(shell.Count("ShowBarPanel"), 1);

  EXPECT_EQ(Exchange().Trade("1", 1000, true), 80);
  SetCash(1e6);
  // Purchases and sales draw on the same daily quota of 10000: 80 bought and 80 sold leave 9840.
  // After that even a sale of shares in hand is refused.
  EXPECT_EQ(Exchange().Trade("1", 50000, false), 9840);
  EXPECT_EQ(Exchange().GetObstacle("1", true), StockListClass::Obstacle::NoQuota);

  const auto before = Exchange().StockSave();
  // Three trades that must change nothing: one without quota, one of zero shares and one of a
  // stock that is not listed.
  EXPECT_EQ(Exchange().Trade("1", 1, true) + Exchange().Trade("2", 0, false) + Exchange().Trade("4", 1, false), 0);
  EXPECT_EQ(Exchange().StockSave(), before);
  EXPECT_EQ(play->flowMoney(), 1e6 - 98400);
}

TEST_F(StockExchange, TheCostIsAveragedAndASaleRealisesTheGain) {
  SetCash(3000);
  Exchange().Trade("1", 100, false);
  // The price is doubled between the purchases, so that 100 shares at 10 and 100 at 20 average 15.
  // The 200 shares are then worth 4000 against the 3000 paid.
  ReloadWith([](StateData::PlayerData& data) { data.Stock[0].SellNum = 20; });
  Exchange().Trade("1", 100, false);
  EXPECT_EQ(Listed().getPrice(), 15);
  EXPECT_EQ(Exchange().GetPortfolio().value, 4000);
  EXPECT_EQ(Exchange().GetPortfolio().gain, 1000);

  Exchange().Trade("1", 200, true);
  EXPECT_EQ(play->flowMoney(), 4000);
  EXPECT_EQ(Listed().getPrice(), 0);
  EXPECT_EQ(Exchange().GetPortfolio().pastGain, 1000);
  // The stored rate is 1000 / 4000, the gain over what the sale brought in, not over the 3000
  // paid.
  EXPECT_EQ(Exchange().StockSave()[0].pastAllprofit, 0.25f);
}

TEST_F(StockExchange, ALargeTradeIsPaidAtTheOldPriceAndThenMovesIt) {
  SetDefault("stock_dailyper", "100");
  // Pays for exactly 999 + 1000 shares at 10. If the second purchase were charged at the raised
  // price, the cash would not reach.
  SetCash(19990);
  Exchange().Trade("1", 999, false);
  EXPECT_EQ(Price(), 10);
  // One share more than the trade before is enough to count as large. The price then goes up by a
  // tenth to 11, and the equally large sale takes a tenth of 11 off, which gives 9.9.
  Exchange().Trade("1", 1000, false);
  EXPECT_EQ(play->flowMoney(), 0);
  EXPECT_FLOAT_EQ(Price(), 11);
  EXPECT_EQ(LastMessage(), "甲股被大量买入");
  Exchange().Trade("1", 1000, true);
  EXPECT_FLOAT_EQ(Price(), 9.9f);
  EXPECT_EQ(LastMessage(), "甲股被大量抛售");
}

TEST_F(StockExchange, ACardIsTakenOnlyWhenAStockIsChosenAndActsOnce) {
  for (const auto& [card, factor] : {std::pair{"406", 1.15f}, {"407", 0.85f}, {"412", 1.3f}, {"413", 0.7f}}) {
    const float before = Price();
    play->AddCollect(card, 1);
    Exchange().UseStockCard(card, 1);
    EXPECT_EQ(play->GetCollectNum(card), 1);
    shell.onChosen("1");
    // A second answer from the same chooser must neither use another card nor move the price
    // again.
    shell.onChosen("1");
    EXPECT_EQ(play->GetCollectNum(card), 0);
    EXPECT_FLOAT_EQ(Price(), before * factor) << card;
  }

  // Two of the cards are also on record as bought, and using one has to lower that record from 2
  // to 1.
  achieves->SetBuydata("412", 2);
  play->AddCollect("412", 2);
  Exchange().UseStockCard("412", 1);
  shell.onChosen("2");
  EXPECT_EQ(achieves->GetCardNum("412"), 1);
}

TEST_F(StockExchange, ACardBreaksOffATrendThatIsNotItsOwnInFortyFiveDrawsOfAHundred) {
  const auto arrangeDraw = [](int draw) {
    uint64_t seed = 0;
    do {
      RandomTool::Seed(++seed);
    } while (RandomTool::GetRandom(0, 100) != draw);
    // The search has used up the draw it was looking for, so the seed is set once more to make it
    // come next.
    RandomTool::Seed(seed);
  };
  const std::pair<const char*, Trend> cards[] = {
      {"406", Trend::Up}, {"407", Trend::Down}, {"412", Trend::Up}, {"413", Trend::Down}};
  StateData::StockData record = Exchange().StockSave()[0];
  record.SametypeNum = 0;
  record.UpOrDownNum = 7;  // No row of the table lasts so long.

  for (const auto& [card, own] : cards) {
    for (const Trend trend : {Trend::Up, Trend::Down, Trend::Flat}) {
      for (const int draw : {44, 45}) {
        record.Type = static_cast<int>(trend);
        StockInfo stock(Exchange(), record, *play);
        // Comes after the stock is built, because building one may draw as well and would take the
        // arranged number.
        arrangeDraw(draw);
        stock.UseCard(card, 1);
        // The draws 0 to 44 are the forty-five that break a trend off. A length other than 7 shows
        // that a new trend was drawn, which must not happen when the card pushes the way the stock
        // already goes.
        EXPECT_EQ(stock.Save().UpOrDownNum != 7, draw == 44 && trend != own) << card << ' ' << record.Type;
        // A card moves the current price but leaves the recorded closes alone.
        EXPECT_EQ(stock.Save().History, record.History);
      }
    }
  }
}

TEST_F(StockExchange, YearsOfALivelyMarketSurviveASave) {
  SetChances(40, 40, 20);
  SetCell("Stockchance", "3", "time", "2");
  SetDefault("stock_changenum", "50");
  SetDefault("stock_randomtypedays", "5;20");
  // The changed tables count only for a game started after them.
  NewGame();
  for (int day = 0; day < 3 * 365; ++day) {
    for (int step = 1; step <= StockMarket::num; ++step) Exchange().UpdataStock(step);
    Exchange().Account();
  }
  EXPECT_EQ(Listed().history().size(), 120u);
  EXPECT_EQ(Exchange().ListHistory().size(), 120u);

  // Taken after three years, when the histories have long reached their cap of 120, so the reload
  // must also restore lists that were cut.
  const auto stocks = Exchange().StockSave();
  const auto market = Exchange().StocklistSave();
  SaveAndReload();
  EXPECT_EQ(Exchange().StockSave(), stocks);
  EXPECT_EQ(Exchange().StocklistSave(), market);
}

TEST_F(StockExchange, ASaveThatMakesNoSenseIsRefused) {
  using Data = StateData::PlayerData;
  // The types -1 and 3 lie just outside the three trends, which are numbered 0 to 2.
  const std::function<void(Data&)> damages[] = {
      [](Data& data) { data.Stock[0].Id = "99"; },
      [](Data& data) { data.Stock[1].Id = "1"; },
      [](Data& data) { data.Stock[0].History.clear(); },
      [](Data& data) { data.Stock[0].HaveNum = -1; },
      [](Data& data) { data.Stock[0].Type = -1; },
      [](Data& data) { data.Stock[0].Type = 3; },
      [](Data& data) { data.Stock[0].interferedays = std::numeric_limits<int>::min(); },
      [](Data& data) { data.Stock[0].GetPrice = std::numeric_limits<float>::infinity(); },
      [](Data& data) { data.stockListData->stocktype = 7; },
  };
  // A refused load keeps the running game, so each damage is done to an intact save and not on top
  // of the one before.
  for (const auto& damage : damages) EXPECT_ANY_THROW(ReloadWith(damage)) << &damage - damages;
}

}  // namespace
}  // namespace jiaye
