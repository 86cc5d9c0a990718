/*
 * Buys, sells and redraws branch buildings and checks the prices that follow from the weekly
 * index. A price is the table's 1000 times (1 + index / 100): the first draw stands at 100 and
 * gives 2000, the next at 110 gives 2100. Account does the periodic work, charging upkeep and
 * drawing new offers when a week has passed.
 */
#include "rules/development/real_estate.h"

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

// Every offer is the table's one house: 20 rooms for 1000, at an index that rises by 10 with each draw.
class RealEstate : public TestGame {
 protected:
  BulidManage& Estate() { return *play->buildManage; }
  // Returns a copy, so an offer kept by a test does not notice a later sale or draw; at() throws
  // if the place does not exist.
  StateData::BuildData Offer(size_t place) { return Estate().GetBuildData().ShowID.at(place); }
};

TEST_F(RealEstate, ABranchHousesStaffCostsUpkeepAndSellsLessTheFee) {
  AddCompany("2");
  Owner listener;
  std::vector<int> judged;
  Estate().OnJudgeBuildNum.Subscribe(listener, [&](int count) { judged.push_back(count); });
  Estate().OnJudgeBuildRoomNum.Subscribe(listener, [&](int rooms) { judged.push_back(rooms); });
  ASSERT_TRUE(Estate().BuyBuildData(Offer(0), "1"));
  ASSERT_TRUE(Estate().BuyBuildData(Offer(1), "2"));
  // The first number of each pair counts the buildings of both companies together, the second
  // gives 20 rooms at either purchase.
  EXPECT_EQ(judged, (std::vector{1, 20, 2, 20}));
  EXPECT_EQ(Com().GetAllMoney(), 18000);

  // A sale fetches this week's price, not last week's.
  ReloadWith([](StateData::PlayerData& save) { save.BuildManage->TodayFee = 150; });
  EXPECT_EQ(Com().GetCanStaffs(), 30);
  const StateData::BuildData branch = Estate().GetAllComBuild("1").at(0);
  EXPECT_TRUE(Estate().SellBuildData(branch));
  EXPECT_FALSE(Estate().SellBuildData(branch));
  EXPECT_EQ(Com().GetCanStaffs(), 10);
  EXPECT_TRUE(Offer(0).IsSell);

  Estate().Account();
  // At index 150 the house is worth 2500, and the sale keeps back a tenth: 18000 + 2250 = 20250.
  // Company 1 has no branch left to pay for, while company 2 still pays 30 for its own.
  EXPECT_EQ(Com("1").GetAllMoney(), 20250);
  EXPECT_EQ(Com("2").GetAllMoney(), 27970);
}

TEST_F(RealEstate, BuyingNeedsALicenceThenAnUnsoldOfferThenTheFunds) {
  const auto refusalOf = [&](const StateData::BuildData& build) {
    EXPECT_FALSE(Estate().BuyBuildData(build, "1"));
    return shell.TakeText();
  };
  const StateData::BuildData first = Offer(0);
  const StateData::BuildData second = Offer(1);
  SetFunds(1999);
  EXPECT_EQ(refusalOf(first), "公司资金不足无法购买");
  SetFunds(2000);
  EXPECT_TRUE(Estate().BuyBuildData(first, "1"));
  // The kept copy still says unsold, so the refusal must come from the current offers.
  EXPECT_EQ(refusalOf(first), "该房已售出，不可购买");
  EXPECT_EQ(refusalOf(Offer(0)), "该房已售出，不可购买");
  Estate().InitShowBuild();
  EXPECT_EQ(refusalOf(second), "该房已售出，不可购买");

  SetFunds(2100);
  EXPECT_TRUE(Estate().BuyBuildData(Offer(0), "1"));
  // The funds are spent as well, but the limit of two branches without a licence is reported
  // first.
  EXPECT_EQ(refusalOf(second), "该公司分店已达上限，无法购买");

  play->AddCollect(Unit::foodBuildCard, 1);
  EXPECT_TRUE(Estate().CheckLicence("1"));
  EXPECT_FALSE(Estate().CheckLicence("2"));
}

TEST_F(RealEstate, AnInvitationRedrawsWithoutMovingTheWeeklyDraw) {
  Estate().Account();
  EXPECT_EQ(LastMessage(), "新的楼盘开售了");
  EXPECT_FALSE(Estate().RefeshBuild());
  EXPECT_EQ(shell.TakeText(), "商铺邀请函不足,可从拍卖行购得");

  play->time = Unit::DateOfGameDay(7);
  play->AddCollect(Unit::refeshBuild, 1);
  EXPECT_TRUE(Estate().RefeshBuild());
  EXPECT_EQ(shell.TakeText(), "刷新成功");
  EXPECT_EQ(play->GetCollectNum(Unit::refeshBuild), 0);
  // Day 7 is six days after the first draw, so the price stays at the invitation's 2200. Had the
  // invitation restarted the week, day 8 would bring no draw.
  Estate().Account();
  EXPECT_FLOAT_EQ(Estate().GetValue(Offer(0)), 2200);

  play->time = Unit::DateOfGameDay(8);
  Estate().Account();
  EXPECT_FLOAT_EQ(Estate().GetValue(Offer(0)), 2300);
  EXPECT_FLOAT_EQ(Estate().GetLastValue(Offer(0)), 2200);
}

TEST_F(RealEstate, PricesStopFallingAtATenthOfTheTable) {
  SetDefault("house_range", "-150;-150");
  NewGame();
  for (int draw = 0; draw < 3; ++draw) Estate().InitShowBuild();
  // The index falls by 150 a draw, which would make the price negative without the floor of 1000 /
  // 10.
  EXPECT_NEAR(Estate().GetValue(Offer(0)), 100, 0.001);
  EXPECT_EQ(Estate().GetAddressString({.City = 1, .Road = 2, .HouseNum = 8}), "西城人民路8号");
}

}  // namespace
}  // namespace jiaye
