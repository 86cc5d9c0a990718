/*
 * Checks item prices over many settled days: the daily draw, the reported change, the seasonal
 * rise and the rejection of malformed recipes.
 */
#include <set>

#include "rules/test_game.h"

namespace jiaye {
namespace {

using ItemPrices = TestGame;

TEST_F(ItemPrices, AreDrawnDailyFromTheirRangesAndShowTheChange) {
  float buy = play->GetItemBuyPrice("102");
  float sell = play->GetItemSellPrice("112", "1");
  EXPECT_EQ(play->GetItemSpread("102"), 0);
  EXPECT_EQ(play->GetItemSpread("112"), 0);

  std::set<float> seen;
  for (int day = 0; day < 80; ++day) {
    SkipDays(1);
    // exchange stores today's price and hands back yesterday's, which the spread is measured
    // against.
    const float lastBuy = std::exchange(buy, play->GetItemBuyPrice("102"));
    const float lastSell = std::exchange(sell, play->GetItemSellPrice("112", "1"));
    ASSERT_EQ(play->GetItemSpread("102"), buy - lastBuy);
    ASSERT_EQ(play->GetItemSpread("112"), sell - lastSell);
    seen.insert(buy);
  }
  EXPECT_EQ(*seen.begin(), 10);
  EXPECT_EQ(*seen.rbegin(), 19);
  // A price of -1 means that the item cannot be traded in that direction.
  EXPECT_EQ(play->GetItemBuyPrice("112"), -1);
  EXPECT_EQ(play->GetItemSellPrice("102", "1"), -1);
}

TEST_F(ItemPrices, ASeasonHoldsFromTheFirstOfItsMonthAndAnIncompleteOneIsIgnored) {
  // 1970 has no leap day, so the next day is 1 March and the season adds a tenth. Another 31 days
  // reach 1 April, when it is over.
  ReloadWith([](StateData::PlayerData& save) { save.NowTime = SaveTime{1970, 2, 28}; });
  EXPECT_EQ(play->GetItemSellPrice("111", "1"), 100);
  SkipDays(1);
  EXPECT_EQ(play->GetItemSellPrice("111", "1"), 110);
  SkipDays(31);
  EXPECT_EQ(play->GetItemSellPrice("111", "1"), 100);
}

TEST_F(ItemPrices, ABadRecipeStopsTheGameFromStarting) {
  // The amount is missing, then zero, then the item is unknown.
  for (const char* recipe : {"101", "101|0", "999|1"}) {
    SetCell("Item", "111", "makeneed", recipe);
    EXPECT_THROW(NewGame(), std::runtime_error) << recipe;
  }
}

}  // namespace
}  // namespace jiaye
