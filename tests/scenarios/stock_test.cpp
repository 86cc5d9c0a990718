/*
 * Checks the stock market from its number formats and chart scale up to whole trades in the list,
 * the detail, the hub and the card chooser. Most tests write exact figures into the records of the
 * stocks and rebuild the stock list from them, so that the expected texts can be worked out by
 * hand. OpenMarket stops the clock, which keeps those prices in place until a test lets a day
 * pass. A change made while a screen is open needs RefeshView and a short wait before the labels
 * are read.
 */
#include <string>

#include "core/number_text.h"
#include "core/text.h"
#include "data/xml_data.h"
#include "drive/scene_paths.h"
#include "engine/widgets.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"
#include "screens/stock/chart_scale.h"
#include "screens/stock/quotes.h"
#include "screens/stock/stock_detail.h"

namespace jiaye {
namespace {

const std::string kHub = "InvestPanel/Buttons/Scroll View/Viewport/Content/";
const std::string kFirstRow = "StockPanel/StockList/Scroll View/Viewport/Content/StockItem[0]";
// Using this card raises the price of the chosen stock.
const std::string kGoodNewsCard = "406";

// Looked up on each call, because ChangeStocks replaces the whole list and a reference kept from
// before would dangle.
const Stock& FirstStock() { return *Player().stock->GetAllStock().front(); }

Color ColourOf(const std::string& path) {
  SceneObject* label = FindShown(path);
  // A hidden label ends the test with its path in the message, instead of a null being followed.
  if (!label) throw std::runtime_error(path + " is not shown");
  return Label(*label).TextColor();
}

// Rewrites the records of the stocks.
void ChangeStocks(PlayerInfo& play, const std::function<void(std::vector<StateData::StockData>&)>& change) {
  // The records are copied out, changed and built into a new list, the way a save is loaded.
  std::vector<StateData::StockData> stocks = play.stock->StockSave();
  change(stocks);
  // The old list is read once more for its own record here. That works because the assignment
  // frees it after the new one has been built.
  play.stock = std::make_unique<StockListClass>(play, std::move(stocks), play.stock->StocklistSave());
}

void ChangeFirstStock(PlayerInfo& play, const std::function<void(StateData::StockData&)>& change) {
  ChangeStocks(play, [&](auto& stocks) { change(stocks.front()); });
}

class StockScenario : public Scenario {
 protected:
  // With the clock stopped, so that the prices hold.
  void OpenMarket(const Preparation& prepare = {}) {
    ContinueFrom(prepare);
    Center().StopGame();
    Click("HomeFrame/Buttons/btnInvest");
    Click(kHub + "BtnStock");
  }

  void TradeAll(const std::string& button) {
    Click("StockInfoPanel/" + button);
    // The right end of the slider is the largest number that the trade allows.
    DragToEnd("ChangeValuePanel/Scrollbar");
    Click("ChangeValuePanel/OK");
    DismissDialogs();
  }

  void ExpectHelpText(std::string_view id) {
    // The table holds the text with escape sequences, which are resolved before it can equal what
    // the dialog shows.
    EXPECT_EQ(Dialog(), Unescape(XmlData(ConfigName::Describe)[id][ConfigField::Describe::content]));
    DismissDialogs();
  }
};

TEST(Quotes, AreCutTowardZero) {
  EXPECT_EQ(PriceText(12.349f), "12.34");
  EXPECT_EQ(PriceText(12.34f), "12.34");
  // A rate is given as a fraction: -0.012399 is -1.2399%, cut to -1.23%. A fall too small for the
  // decimals loses its minus sign: -0.0004 reads 0.0% with one decimal and -0.04% with two.
  const struct {
    float rate;
    int decimals;
    std::string_view text;
  } rates[] = {{0.012499f, 1, "1.2%"}, {-0.012399f, 2, "-1.23%"}, {0, 1, "0.0%"},         {0.00004f, 1, "0.0%"},
               {-0.00004f, 1, "0.0%"}, {-0.0004f, 1, "0.0%"},     {-0.0004f, 2, "-0.04%"}};
  for (const auto& [rate, decimals, text] : rates) EXPECT_EQ(RateText(rate, decimals), text) << rate;
}

TEST(ChartScale, KeepsTheBaseInTheMiddleAndEveryPriceInside) {
  const float closes[] = {95, 108, 40};
  const auto scaleOf = [&](size_t count, float current, float widening) {
    return ChartScale({.base = 100, .closes = std::span(closes).first(count), .current = current, .cap = 120}, 10,
                      widening);
  };
  // The farthest price is 8 from the base, less than the 0.2 * 100 = 20 that the widening asks
  // for. A tenth more gives 22 to each side, so ten rows take 4.4 each and the bottom lies at 100
  // - 22 = 78.
  const ChartScale calm = scaleOf(2, 104, 0.2f);
  EXPECT_FLOAT_EQ(calm.valuePerRow(), 4.4f);
  EXPECT_FLOAT_EQ(calm.bottomValue(), 78);
  EXPECT_FLOAT_EQ(calm.PointOf(119, 100).x, 0.9f);
  EXPECT_FLOAT_EQ(calm.PointOf(119, 100).y, 0.5f);

  // Here the prices reach farther than the widening. The close of 40 is 60 away, and 60 * 1.1 = 66
  // puts the bottom at 34. The price of 150 is 50 away, which gives 100 - 55 = 45.
  EXPECT_FLOAT_EQ(scaleOf(3, 104, 0.2f).bottomValue(), 34) << "a far close";
  EXPECT_FLOAT_EQ(scaleOf(0, 150, 0.2f).bottomValue(), 45) << "a far current price";
  // No price leaves the base and the negative widening adds nothing, so the range is zero. The
  // base must still land in the middle and not become a division by zero.
  EXPECT_FLOAT_EQ(scaleOf(0, 100, -1).PointOf(0, 100).y, 0.5f) << "no range at all";
}

TEST_F(StockScenario, TheHubNamesTheDayOfALockedEntryAndOpensItThen) {
  ContinueFrom();
  Click("HomeFrame/Buttons/btnInvest");
  EXPECT_EQ(game->Text(kHub + "BtnAuction/mask/Text"),
            Player().unLockManage->GetOpenPlayTime(ConfigId::UnLock::auction));
  // The locked entry still takes the click, but answers with a dialog instead of its screen.
  Click(kHub + "BtnAuction");
  EXPECT_NE(Dialog(), "");
  EXPECT_FALSE(game->IsShown("AuctionPanel"));
  DismissDialogs();

  UnlockEverything(Player());
  // The days above were settled in the rules alone. One more day on the clock brings the open hub
  // up to date.
  PassDays(1);
  DismissDialogs();
  EXPECT_FALSE(game->IsShown(kHub + "BtnAuction/mask"));
  EXPECT_EQ(game->Text(kHub + "BtnAuction/time"), Player().auction->ScheduleText());

  // The inner screens share one bottom bar, and none may inherit the tools of another.
  for (const std::string entry : {"BtnStock", "BtnAuction", "BtnHorse", "BtnStoreroom"}) {
    SCOPED_TRACE(entry);
    Click(kHub + entry);
    DismissDialogs();
    EXPECT_FALSE(game->IsShown("HomeFrame/Buttons"));
    EXPECT_FALSE(game->IsShown("InvestPanel/Buttons"));
    // The button for using cards belongs to the stock screen, so it has to disappear again for the
    // three entries that follow.
    EXPECT_EQ(game->IsShown("InvestPanel/Bottom/Auctionbtn/usetool"), entry == "BtnStock");
    Click("InvestPanel/Bottom/Back");
    EXPECT_TRUE(game->IsShown("HomeFrame/Buttons"));
  }
}

TEST_F(StockScenario, SharesAreBoughtAndSoldFromTheChartWithinTheQuota) {
  OpenMarket([](PlayerInfo& play) {
    play.GetMoney(1e6);
    // The day's volume is the quota: whatever the cash would pay for, the slider ends at 300.
    ChangeFirstStock(play, [](auto& stock) { stock.dailynum = 300; });
  });
  Click(kFirstRow);
  // Nothing is held yet, so selling explains itself with one text. After the purchase the same
  // button gives another, as shares cannot be sold on the day they were bought.
  Click("StockInfoPanel/sell");
  ExpectHelpText("uinothadStockPanel");

  const double cash = Player().flowMoney();
  const double cost = 300.0 * FirstStock().sellPrice();
  TradeAll("buy");
  // The tolerance covers the price, which is a float, multiplied by 300.
  EXPECT_NEAR(Player().flowMoney(), cash - cost, 0.01);
  EXPECT_EQ(game->Text("StockInfoPanel/info/have"), "持有量:300");
  // The price has not moved since the purchase, so the value of the holding equals its cost.
  EXPECT_EQ(game->Text("StockPanel/StockList/Head/nowMoney"), "当前市值:" + ToolExent::ToUnitString(cost));
  EXPECT_TRUE(game->IsShown(kFirstRow + "/hadbuy"));
  Click("StockInfoPanel/sell");
  ExpectHelpText("uiTradeStockPanel");

  Center().PlayGame();
  PassDays(1);
  DismissDialogs();
  // The detail stayed open over midnight and has to show the new day's price.
  EXPECT_EQ(game->Text("StockInfoPanel/data/nowparice"), PriceText(FirstStock().sellPrice()));
  TradeAll("sell");
  EXPECT_FALSE(game->IsShown(kFirstRow + "/hadbuy"));
  Click("StockInfoPanel/back");
  Click("InvestPanel/Bottom/Back");
  // No other stock has been traded, so the sum in the hub is the gain of this one.
  EXPECT_EQ(game->Text(kHub + "BtnStock/uppanel/info/yingli"),
            "历史盈亏: " + ToolExent::ToUnitString(FirstStock().pastAllgain()));
}

// The figures of a stock as the player reads them in the list, the detail and the card chooser, on a stock that has
// risen since its last close and is held.
TEST_F(StockScenario, TheListTheDetailAndTheChooserQuoteAStockAsTheExchangeDoes) {
  OpenMarket([](PlayerInfo& play) {
    play.AddCollect(kGoodNewsCard, 1);
    ChangeFirstStock(play, [](auto& stock) {
      // The price tells cutting from rounding: the last column of the list rounds it to 12.35,
      // while the detail and the chooser cut it to 12.34. Against the last close of 12 it has
      // risen by 0.349 / 12, which is 2.9%.
      stock.SellNum = 12.349f;
      stock.History = {11, 12};
      stock.GetPrice = 10.119f;
      stock.HaveNum = 150'000;
      stock.dailynum = 5000;
      stock.pastMaxPrice = 500;
      stock.pastMinPrice = 5;
      stock.pastAverage = 77.777f;
    });
  });
  const std::string secondRow = "StockPanel/StockList/Scroll View/Viewport/Content/StockItem[1]";
  const std::pair<std::string, std::string> row[] = {
      {"/name", FirstStock().name()}, {"/money", "5000.00"}, {"/up", "2.9%"}, {"/have", "15.0万"}, {"/get", "12.35"}};
  for (const auto& [label, text] : row) EXPECT_EQ(game->Text(kFirstRow + label), text) << label;
  EXPECT_TRUE(game->IsShown(kFirstRow + "/hadbuy"));
  EXPECT_FALSE(game->IsShown(secondRow + "/hadbuy"));
  EXPECT_EQ(game->Text(secondRow + "/have"), "0");
  // Each share has gained 12.349 - 10.119 = 2.23, and 150000 of them make 334500.
  EXPECT_EQ(game->Text("StockPanel/StockList/Head/intoMoney"), "当前盈亏:33.45万");

  Click(kFirstRow);
  // The purchase price of 10.119 is cut to 10.11, but the average of 77.777 is rounded to 77.78.
  // The gain is 2.23 / 10.119, or 22.0%.
  const std::pair<std::string, std::string> detail[] = {
      {"info/have", "持有量:15.00万"},     {"info/Now", "交易量:5000"},
      {"info/today", "成交价:10.11"},      {"data/pastmax", "历史最高价:500.00"},
      {"data/pastmin", "历史最低价:5.00"}, {"data/pastaverage", "历史平均价:77.78"},
      {"data/yingli", "盈亏:22.0%"},       {"data/nowparice", "12.34"},
      {"data/zhang", "涨跌:2.9%"}};
  for (const auto& [label, text] : detail) EXPECT_EQ(game->Text("StockInfoPanel/" + label), text) << label;
  Click("StockInfoPanel/back");

  Click("InvestPanel/Bottom/Auctionbtn/usetool");
  Choose("使用");
  const std::string rows = "chooseStockplanel/Scroll View/Viewport/Content/stock_";
  const std::string chosen = rows + FirstStock().id();
  const std::pair<std::string, std::string> choice[] = {{"/money", "12.34"}, {"/up", "2.9%"}, {"/tradenum", "5000"}};
  for (const auto& [label, text] : choice) EXPECT_EQ(game->Text(chosen + label), text) << label;
  EXPECT_TRUE(game->IsShown(chosen + "/hadbuy"));
  // The mark must follow the holding of each stock, so the second one, of which nothing is held,
  // goes without.
  EXPECT_FALSE(game->IsShown(rows + Player().stock->GetAllStock()[1]->id() + "/hadbuy"));
}

// A stock that rises today is red, a holding at a loss green, whatever the other one does.
TEST_F(StockScenario, TheDayIsColouredByItsRiseAndAHoldingByItsGain) {
  OpenMarket([](PlayerInfo& play) {
    play.AddCollect(kGoodNewsCard, 1);
    ChangeFirstStock(play, [](auto& stock) {
      stock.SellNum = 12.349f;
      stock.History = {11, 12};
      // The price is above the last close of 12 but below the 20 paid. The day is a rise, and the
      // holding has lost 7.651 on each share.
      stock.GetPrice = 20;
      stock.HaveNum = 1000;
    });
  });
  for (const char* label : {"/name", "/money", "/up", "/have", "/get"}) {
    EXPECT_EQ(ColourOf(kFirstRow + label), ConfigColor::red) << label;
  }
  for (const char* total : {"nowMoney", "intoMoney"}) {
    EXPECT_EQ(ColourOf(std::string("StockPanel/StockList/Head/") + total), ConfigColor::greenColor) << total;
  }
  Click(kFirstRow);
  EXPECT_EQ(ColourOf("StockInfoPanel/data/zhang"), ConfigColor::red);
  EXPECT_EQ(ColourOf("StockInfoPanel/data/yingli"), ConfigColor::greenColor);

  Click("StockInfoPanel/back");
  Click("InvestPanel/Bottom/Auctionbtn/usetool");
  Choose("使用");
  for (const char* label : {"/type", "/money", "/up", "/tradenum"}) {
    EXPECT_EQ(ColourOf("chooseStockplanel/Scroll View/Viewport/Content/stock_" + FirstStock().id() + label),
              ConfigColor::red)
        << label;
  }
}

// The arrows follow the index's change against its last close, and neither shows while it has not moved.
TEST_F(StockScenario, TheHeadShowsTheIndexAndTheArrowOfItsChange) {
  OpenMarket();
  const float index = Player().stock->GetIndexNum();
  // The closes are derived from the index, so the change is known whatever its level. Dividing by
  // 1.123456 makes a rise of 12.3456%, cut to 12.34%. Multiplying makes a fall of 10.989%, cut to
  // -10.98% where rounding would give -10.99%.
  const struct {
    float close;
    std::string_view ratio;
    bool isUp, isDown;
    Color color;
  } cases[] = {{index / 1.123456f, "12.34%", true, false, ConfigColor::red},
               {index, "0.00%", false, false, ConfigColor::Black},
               {index * 1.123456f, "-10.98%", false, true, ConfigColor::greenColor}};
  for (const auto& [close, ratio, isUp, isDown, color] : cases) {
    SCOPED_TRACE(ratio);
    StateData::StockListData market = Player().stock->StocklistSave();
    // A single close is enough, as the change is measured against the last one.
    market.history = {close};
    Player().stock = std::make_unique<StockListClass>(Player(), Player().stock->StockSave(), market);
    Center().RefeshView();
    game->Wait(50);
    EXPECT_EQ(game->Text("StockPanel/StockList/Head/ratio"), ratio);
    EXPECT_EQ(game->Text("StockPanel/StockList/Head/indexNum"), Fixed(index, 2));
    EXPECT_EQ(game->IsShown("StockPanel/StockList/Head/up"), isUp);
    EXPECT_EQ(game->IsShown("StockPanel/StockList/Head/down"), isDown);
    EXPECT_EQ(ColourOf("StockPanel/StockList/Head/ratio"), color);
    EXPECT_EQ(ColourOf("StockPanel/StockList/Head/indexNum"), color);
  }
  Click("InvestPanel/Bottom/Back");
  // The market is still in the state of the last case, and the hub has to give the same change.
  EXPECT_EQ(game->Text(kHub + "BtnStock/uppanel/info/lirui"), "大盘指数: -10.98%");
}

// The hub adds up what the shares of every stock gained when they were sold, gives the index's change since its last
// close, colours each by its sign, and charts the index.
TEST_F(StockScenario, TheHubAddsUpTheRealisedGainsAndChartsTheIndex) {
  ContinueFrom();
  Center().StopGame();
  Click("HomeFrame/Buttons/btnInvest");
  const float level = Player().stock->GetIndexNum();
  // The gains go to the first, the second and the last stock, so a sum that misses either end is
  // found out: 200000 + 40000 + 10000 = 250000, shown as 25.00万. In the last row the index has
  // fallen by 0.004%. The text is cut to 0.00%, but the colour goes by the true change and stays
  // green.
  const struct {
    float first, second, last, close;
    std::string_view gain;
    Color gainColor;
    std::string_view change;
    Color changeColor;
  } sums[] = {
      {0, 0, 0, level, "历史盈亏: 0", ConfigColor::Black, "大盘指数: 0.00%", ConfigColor::Black},
      {-1000, -500, 0, level * 1.123456f, "历史盈亏: -1500", ConfigColor::greenColor, "大盘指数: -10.98%",
       ConfigColor::greenColor},
      {200'000, 40'000, 10'000, level / 1.123456f, "历史盈亏: 25.00万", ConfigColor::red, "大盘指数: 12.34%",
       ConfigColor::red},
      {-300, 0, 400, level * 1.00004f, "历史盈亏: 100", ConfigColor::red, "大盘指数: 0.00%", ConfigColor::greenColor}};
  for (const auto& sum : sums) {
    SCOPED_TRACE(sum.gain);
    ChangeStocks(Player(), [&](auto& stocks) {
      stocks.front().pastAllgain = sum.first;
      stocks[1].pastAllgain = sum.second;
      stocks.back().pastAllgain = sum.last;
    });
    StateData::StockListData market = Player().stock->StocklistSave();
    market.history = {sum.close};
    // The list was just rebuilt with the new gains. It is rebuilt again from those records, this
    // time with the new close of the index.
    Player().stock = std::make_unique<StockListClass>(Player(), Player().stock->StockSave(), market);
    Center().RefeshView();
    game->Wait(50);
    const std::pair<std::string, std::pair<std::string_view, Color>> box[] = {
        {kHub + "BtnStock/uppanel/info/yingli", {sum.gain, sum.gainColor}},
        {kHub + "BtnStock/uppanel/info/lirui", {sum.change, sum.changeColor}}};
    for (const auto& [label, shown] : box) {
      EXPECT_EQ(game->Text(label), shown.first) << label;
      EXPECT_EQ(ColourOf(label), shown.second) << label;
    }
  }

  const SceneObject& chart =
      Center().GetSceneObject().Find("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnStock/chart");
  const PriceSeries index = Player().stock->Series();
  // The current value comes after the closes, so its place is their count, one past the last
  // index. The scale is built here from the chart's own number of rows, and the marker has to
  // stand on the point it gives.
  const Vec2 now = ChartScale(index, static_cast<int>(chart.GetNumber("rows")), ChartScale::kUsualWidening)
                       .PointOf(index.closes.size(), index.current);
  EXPECT_FLOAT_EQ(chart.Find("red").GetNumber("pointX"), now.x);
  EXPECT_FLOAT_EQ(chart.Find("red").GetNumber("pointY"), now.y);
}

// The base of the chart lies on the middle row, and a dashed line runs along every other one.
TEST_F(StockScenario, TheGuideLinesStandOnTheirRows) {
  OpenMarket();
  Click(kFirstRow);
  const std::pair<std::string, int> lines[] = {{"zhong", 5}, {"xu_1", 2}, {"xu_2", 4}, {"xu_3", 6}, {"xu_4", 8}};
  for (const auto& [line, row] : lines) {
    EXPECT_TRUE(game->IsShown("StockInfoPanel/chart/" + line)) << line;
    EXPECT_EQ(Center().stockInfoPanel->Child("chart/" + line).GetNumber("row"), row) << line;
  }
}

TEST_F(StockScenario, TheChartShowsAHugeHoldingAndTheRecordsOfAllTime) {
  OpenMarket();
  ChangeFirstStock(Player(), [](auto& stock) {
    // At a price of 100 this is worth 3000000000, more than a signed 32-bit integer can hold.
    stock.HaveNum = 30'000'000;
    stock.SellNum = 100;
    stock.conterPrice = 100;
    // The curve itself runs between 90 and 110. The labels must give the records of 5 and 500
    // instead.
    stock.History = {90, 110};
    stock.pastMinPrice = 5;
    stock.pastMaxPrice = 500;
  });
  Click(kFirstRow);
  EXPECT_EQ(game->Text("StockInfoPanel/info/Get"), "总价值:30.00亿");
  EXPECT_EQ(game->Text("StockInfoPanel/chart/dataitem_0"), "500.00");
  EXPECT_EQ(game->Text("StockInfoPanel/chart/dataitem_1"), "5.00");
  // Above the base the highest point is red, and below it the lowest green.
  EXPECT_EQ(ColourOf("StockInfoPanel/chart/dataitem_0"), ConfigColor::red);
  EXPECT_EQ(ColourOf("StockInfoPanel/chart/dataitem_1"), ConfigColor::greenColor);

  // The only close and the price both equal the base, so the highest and the lowest point are the
  // same.
  ChangeFirstStock(Player(), [](auto& stock) { stock.History = {100}; });
  Center().RefeshView();
  game->Wait(50);
  EXPECT_FALSE(game->IsShown("StockInfoPanel/chart/dataitem_0")) << "a flat line has one label";
}

// The marker on the current price shows the height of the extreme that it equals.
TEST_F(StockScenario, TheLabelsOfTheExtremesStandAtTheirPointsAndStepApartOnlyWhenTheyMeet) {
  OpenMarket();
  Click(kFirstRow);
  // The rectangle is read from the tree at each call, since every redraw can move the labels.
  const auto rectOf = [&](std::string_view label) {
    return game->Tree(fmt::format("StockInfoPanel/chart/{}", label)).front().rect;
  };
  // Sets the price and the closes, redraws, and returns the height of the marker on the current
  // price. A test that makes this price an extreme thereby learns where that extreme lies on the
  // screen.
  const auto draw = [&](float price, std::vector<float> closes) {
    ChangeFirstStock(Player(), [&](auto& stock) {
      stock.SellNum = price;
      stock.History = closes;
    });
    Center().RefeshView();
    game->Wait(50);
    return rectOf("red").Centre().y;
  };

  const float highPoint = draw(110, {60, 110});
  // The bottom edge of the upper label is compared, because that label stands on top of its point.
  // The lower label is compared by its centre.
  EXPECT_NEAR(rectOf("dataitem_0").y + rectOf("dataitem_0").height, highPoint, 3) << "just above its point";
  const float lowPoint = draw(60, {60, 110});
  EXPECT_NEAR(rectOf("dataitem_1").Centre().y, lowPoint, 3) << "on its point";
  const float newLow = draw(50, {60, 110});
  EXPECT_NEAR(rectOf("dataitem_1").Centre().y, newLow, 3) << "a price below every close is the lowest point";
  const float newHigh = draw(120, {60, 110});
  EXPECT_NEAR(rectOf("dataitem_0").y + rectOf("dataitem_0").height, newHigh, 3) << "and one above all the highest";

  // The two closes are half a unit apart, so labels placed at their points would cover each other.
  // Their centres have to keep at least the height of one label between them.
  draw(100, {100, 100.5f});
  const Rect high = rectOf("dataitem_0");
  EXPECT_GE(rectOf("dataitem_1").Centre().y - high.Centre().y, high.height) << "apart, where they would meet";
}

TEST_F(StockScenario, ACardIsSpentOnlyOnAConfirmedStockAndTheWayLeadsBackToTheList) {
  OpenMarket([](PlayerInfo& play) { play.AddCollect(kGoodNewsCard, 1); });
  const std::string card = Player().auction->GetItem(kGoodNewsCard).name;
  const std::string rows = "chooseStockplanel/Scroll View/Viewport/Content/stock_";
  const std::string first = rows + FirstStock().id();
  const std::string second = rows + Player().stock->GetAllStock()[1]->id();
  // Kept by value, to show later that the card has raised the price.
  const float price = FirstStock().sellPrice();

  Click("InvestPanel/Bottom/Auctionbtn/usetool");
  Choose("使用");
  Click(first);
  // Cancelling has to forget the stock that was picked. The chooser is opened again right after
  // it, and confirming without a new pick must ask for one and leave the card unspent.
  Click("chooseStockplanel/btnCancel");
  Choose("使用");
  Click("chooseStockplanel/btnCreate");
  EXPECT_EQ(Dialog(), "请选择要使用" + card + "的股票");
  DismissDialogs();
  EXPECT_EQ(Player().GetCollectNum(kGoodNewsCard), 1);

  Click(second);
  // Picking the first stock takes the mark off the second, so a card is used on one stock at a
  // time.
  Click(first);
  EXPECT_FALSE(game->IsShown(second + "/choose"));
  Click("chooseStockplanel/btnCreate");
  // The card is spent after this second confirmation, not by the button in the chooser.
  Choose("确定");
  DismissDialogs();
  EXPECT_EQ(Player().GetCollectNum(kGoodNewsCard), 0);
  EXPECT_GT(FirstStock().sellPrice(), price);

  Click("InvestPanel/Bottom/Back");
  // The list lay behind the chooser when the price rose, and must show the new one on return. This
  // column rounds, so the expected text comes from Fixed and not from PriceText.
  EXPECT_EQ(game->Text(kFirstRow + "/get"), Fixed(FirstStock().sellPrice(), 2));
}

}  // namespace
}  // namespace jiaye
