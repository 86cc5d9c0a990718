/*
 * Works the sandbox market through its screens and compares what they show with the model, which
 * Market() reaches directly in the same process. Each test starts its own game in SetUp(), moves
 * time on with Jump() or by waiting, and then reads texts and positions from the screen. Expected
 * prices and names are taken from the model and not written down, so the tests do not depend on
 * particular prices. Those that compare charts need prices to have moved first.
 */
#include <algorithm>
#include <set>
#include <string>

#include "core/number_text.h"
#include "rules/stock/sandbox_market.h"
#include "scenarios/scenario.h"
#include "screens/stock/quotes.h"

namespace jiaye {
namespace {

const std::string kRows = "StockPanel/StockList/Scroll View/Viewport/Content/StockItem";

StockListDemoClass& Market() { return StockListDemoClass::getMe(); }

class SandboxScenario : public Scenario {
 protected:
  void SetUp() override {
    game = std::make_unique<Driver>(Driver::Options{.dataFolder = folder.Path(), .isSandbox = true});
  }

  // Types in place of what the field holds, and presses the button.
  void Enter(const std::string& field, std::string_view text, std::string_view button) {
    game->Click(field);
    game->Key("End");
    // The length is read once, before the first Backspace. It counts bytes, which for digits is
    // the same as characters.
    for (size_t held = game->Text(field).size(); held > 0; --held) game->Key("Backspace");
    game->Type(text);
    Click(button);
  }

  // Only the named unit is filled in, so "year" with "1" leads from 1年1月1日 to 2年1月1日.
  void Jump(const std::string& unit, std::string_view count) {
    Click("Buttons/BtnSetTime");
    Enter("StockDemoPanel/bg/panel/" + unit, count, "StockDemoPanel/ok");
  }

  std::string Today() const { return game->Text("DemoInvestPanel/date"); }

  Rect RectOf(const std::string& path) const { return game->Tree(path).front().rect; }

  // How far a chart's marker is from its middle line, in pixels.
  float MarkerHeight(const std::string& chart) const {
    // A rise and a fall of the same size give the same height.
    return std::abs(RectOf(chart + "/red").Centre().y - RectOf(chart + "/zhong").Centre().y);
  }
};

TEST_F(SandboxScenario, TheSpeedButtonsSetTheLengthOfADay) {
  game->Click("Bottom/Btnjian");
  EXPECT_EQ(Market().oneday(), 10);
  EXPECT_EQ(game->Text("Bottom/speed"), "1倍速");
  // Twelve presses are more than the nine steps from speed 1 to speed 10, so the last ones also
  // show that the speed stops there.
  for (int press = 0; press < 12; ++press) game->Click("Bottom/Btnjia");
  EXPECT_EQ(Market().oneday(), 1);
  EXPECT_EQ(game->Text("Bottom/speed"), "10倍速");
  // At one second a day, 3300 ms pass three day ends and leave 300 ms to spare, so day 1 becomes
  // day 4.
  game->Wait(3300);
  EXPECT_EQ(Today(), "1年1月4日");
  EXPECT_EQ(game->Text("Buttons/BtnStock/info/allnum"), Fixed(Market().GetIndexNum(), 2));
  game->Click("Bottom/Btnfuyuan");
  EXPECT_EQ(Market().oneday(), 10);
}

TEST_F(SandboxScenario, TickedStocksAreListedInOrderAndOpenFromTheList) {
  const size_t listed = Market().GetAllStock().size();
  // The list is copied before anything is ticked, so its indexes keep their meaning after the
  // listing.
  const std::vector<const StockRow*> waiting = Market().GetUnlisted();
  const auto rowOf = [&](size_t index) { return "StockUnluck/bg/Viewport/Content/item_" + waiting.at(index)->id; };
  Click("Buttons/Btnunluck");
  Click(rowOf(1));
  Click("StockUnluck/back");
  Click("Buttons/Btnunluck");
  // The second click on row 1 takes its tick away, which leaves 2 and then 0. Had the tick from
  // the abandoned visit been kept, row 1 would end up ticked and three stocks would be listed.
  for (const size_t index : {2u, 1u, 0u, 1u}) Click(rowOf(index));
  Click("StockUnluck/ok");
  ASSERT_EQ(Market().GetAllStock().size(), listed + 2);

  Click("Buttons/BtnStock");
  // The new stocks follow the old ones in the order of ticking, so waiting[2] comes before
  // waiting[0].
  EXPECT_EQ(game->Text(kRows + "[" + std::to_string(listed) + "]/name"), waiting[2]->name);
  Click(kRows + "[" + std::to_string(listed + 1) + "]");
  EXPECT_EQ(game->Text("StockInfoPanel/name"), waiting[0]->name);
  Click("Bottom/Back");
  EXPECT_TRUE(game->IsShown("StockPanel"));
  Click("Bottom/Back");
  Click("Buttons/Btnunluck");
  EXPECT_FALSE(game->IsShown(rowOf(0)));
}

TEST_F(SandboxScenario, AJumpOutOfTheCalendarIsExplainedAndAnotherFillsTheCharts) {
  Jump("day", "-1");
  EXPECT_NE(game->Text("StockDemoPanel/bg/refusal"), "");
  EXPECT_EQ(Today(), "1年1月1日");
  // The refused jump leaves its panel open, so it has to be closed before the next one.
  Click("StockDemoPanel/back");

  Jump("year", "1");
  EXPECT_EQ(Today(), "2年1月1日");
  Click("Buttons/BtnStock");
  Click(kRows + "[0]");
  const std::span<const float> closes = Market().GetAllStock().front()->history();
  EXPECT_EQ(closes.size(), 365u);
  EXPECT_EQ(game->Text("StockInfoPanel/chart/dataitem_0"), PriceText(std::ranges::max(closes)));
  EXPECT_EQ(game->Text("StockInfoPanel/chart/dataitem_1"), PriceText(std::ranges::min(closes)));
  // The chart spreads over the days of the jump, so today's price stands just after the last of them.
  const Rect chart = RectOf("StockInfoPanel/chart");
  // The 365 closes take up 0.9 of the width and today is day 366, which puts the marker at about
  // 0.9025.
  EXPECT_NEAR((RectOf("StockInfoPanel/chart/red").Centre().x - chart.x) / chart.width, 0.9 / 365 * 366, 0.01);
  EXPECT_EQ(game->Text("StockInfoPanel/info/Now"),
            "交易量" + std::to_string(Market().GetAllStock().front()->Dailynum()));
}

TEST_F(SandboxScenario, EachWideningFlattensItsOwnChart) {
  // It ends on the screen where it began, so it can be called again. A marker counts as moved when
  // it is more than 2 pixels off the middle.
  const auto heights = [&] {
    const float index = MarkerHeight("Buttons/BtnStock/chart");
    game->Click("Buttons/BtnStock");
    game->Click(kRows + "[0]");
    const float stock = MarkerHeight("StockInfoPanel/chart");
    game->Click("StockInfoPanel/back");
    game->Click("Bottom/Back");
    return std::pair(index > 2, stock > 2);
  };
  Jump("day", "20");
  Enter("Buttons/stock", "0", "Buttons/BtnXiangqing");
  Enter("Buttons/dapan", "0", "Buttons/Btndapan");
  ASSERT_EQ(heights(), std::pair(true, true));
  // A widening of 9000 presses only the index chart flat, and the stock chart must still show its
  // move.
  Enter("Buttons/dapan", "9000", "Buttons/Btndapan");
  EXPECT_EQ(heights(), std::pair(false, true));
  Enter("Buttons/stock", "9000", "Buttons/BtnXiangqing");
  EXPECT_EQ(heights(), std::pair(false, false));

  // A widening of 50 spans half the base either way, and 20 days of trading stay inside that.
  Enter("Buttons/dapan", "50", "Buttons/Btndapan");
  const PriceSeries index = Market().Series();
  // The full height stands for 1.1 times the base, so on a chart 100 pixels high a move of 11%
  // puts the marker 10 pixels off the middle.
  EXPECT_NEAR(MarkerHeight("Buttons/BtnStock/chart"),
              RectOf("Buttons/BtnStock/chart").height * std::abs(index.current - index.base) / (1.1f * index.base), 1);
}

// The labels mark the highest and the lowest close, and today's price, up or down, moves only the marker.
TEST_F(SandboxScenario, TheLabelsOfTheDetailMarkTheClosesAlone) {
  Jump("day", "1");
  Click("Buttons/BtnStock");
  game->Wait(500);
  std::set<bool> rises;
  for (size_t row = 0; row < Market().GetAllStock().size(); ++row) {
    const Stock& stock = *Market().GetAllStock()[row];
    // With a single close the highest and the lowest are the same, so one label is shown and the
    // other stays hidden.
    ASSERT_EQ(stock.history().size(), 1u);
    const float close = stock.history().back();
    if (stock.sellPrice() == close) continue;
    SCOPED_TRACE(stock.name());
    rises.insert(stock.sellPrice() > close);
    Click(kRows + "[" + std::to_string(row) + "]");
    EXPECT_EQ(game->Text("StockInfoPanel/chart/dataitem_1"), PriceText(close));
    EXPECT_FALSE(game->IsShown("StockInfoPanel/chart/dataitem_0"));
    Click("StockInfoPanel/back");
  }
  // Both values get into the set only if the loop has checked a stock above its close and one
  // below it.
  EXPECT_EQ(rises.size(), 2u) << "a price that rose and one that fell";
}

}  // namespace
}  // namespace jiaye
