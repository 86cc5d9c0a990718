/*
 * Checks the auction by settling chosen days and reading the items, prices and messages that
 * result. The calendar cases need no game. The fixture puts a date straight into the game and
 * calls Accounts, so the days in between are not settled. The storeroom case works on the
 * collection of the same player.
 */
#include "rules/ventures/auction.h"

#include <set>

#include "rules/economy/player_packet.h"
#include "rules/test_game.h"
#include "rules/ventures/auction_calendar.h"
#include "rules/ventures/storeroom.h"

namespace jiaye {
namespace {

class AuctionHouse : public TestGame {
 protected:
  const StateData::AuctionData& Data() { return play->auction->Data(); }

  void SettleOn(int day) {
    play->time = *MakeDate(1970, 3, day);
    play->auction->Accounts();
  }
};

TEST(AuctionCalendar, HasTwoSalesAMonth) {
  struct Case {
    int day;
    bool isOpen;
    const char *dates, *next;
  };
  // A closed day already shows the coming sale: the 11th gives the 15th to the 25th, and the 26th
  // of December rolls over into January. On an open day the next sale is the one after the current
  // one.
  for (const Case& test :
       {Case{1, true, "12月1号-12月10号", "12月15号"}, Case{10, true, "12月1号-12月10号", "12月15号"},
        Case{11, false, "12月15号-12月25号", "12月15号"}, Case{14, false, "12月15号-12月25号", "12月15号"},
        Case{15, true, "12月15号-12月25号", "1月1号"}, Case{25, true, "12月15号-12月25号", "1月1号"},
        Case{26, false, "1月1号-1月10号", "1月1号"}, Case{31, false, "1月1号-1月10号", "1月1号"}}) {
    const Date date = *MakeDate(1970, 12, test.day);
    EXPECT_EQ(AuctionCalendar::IsOpen(date), test.isOpen) << test.day;
    EXPECT_EQ(AuctionCalendar::SaleDates(date), test.dates);
    EXPECT_EQ(AuctionCalendar::NextSale(date), test.next);
  }
}

TEST_F(AuctionHouse, ANewSaleDropsTheTreasureAndDriftsTheFactorsDownToATenth) {
  // Equal bounds leave no chance in the drift, so each new sale moves a factor by exactly -60.
  SetDefault("auction_range", "-60;-60");
  NewGame();
  play->auction->BuyTreasurecard();
  // The second card adds nothing: five ordinary items and one treasure make 6.
  play->auction->BuyTreasurecard();
  ASSERT_EQ(Data().Items.size(), 6u);
  EXPECT_EQ(Data().Items[5].Id, "2");
  play->auction->RefreshStateToOver();
  EXPECT_EQ(play->auction->ScheduleText(), "将于1月15号开拍");

  SettleOn(10);
  EXPECT_EQ(LastMessage(), "拍卖会即将停拍休整");
  EXPECT_EQ(Data().Items.size(), 6u);

  SettleOn(15);
  EXPECT_EQ(LastMessage(), "新的一期拍卖会开始了");
  EXPECT_EQ(play->auction->ScheduleText(), "正在拍卖中");
  EXPECT_EQ(Data().Items, std::vector(5, StateData::AuctionitemData{.Id = "1", .Range = 40}));
  // Another -60 would take the factor of 40 below zero, so this price shows the floor.
  SettleOn(1);
  EXPECT_FLOAT_EQ(play->auction->StartPrice(Data().Items[0]), 100);
}

TEST_F(AuctionHouse, AListThatHoldsOnlyTheTreasureIsFilledUp) {
  ReloadWith([](StateData::PlayerData& data) { data.AuctionData.reset(); });
  play->auction->BuyTreasurecard();
  ASSERT_EQ(Data().Items.size(), 1u);
  SettleOn(15);
  EXPECT_EQ(Data().Items.size(), 5u);
  EXPECT_EQ(Data().Items[0].Id, "1");
}

TEST_F(AuctionHouse, RivalsHaveTheirOwnFacesTakeTurnsAndStopAtTheirLimits) {
  std::set<std::string> icons;
  for (const auto& rival : Data().NpcItems) icons.insert(rival.icon);
  EXPECT_EQ(icons.size(), 3u);

  std::optional<int> last;
  for (int draw = 0; draw < 20; ++draw) {
    const std::optional<int> seat = play->auction->RandNowNpc(1000, 1500);
    ASSERT_TRUE(seat);
    // The exchange stores the new seat and returns the previous one, so each draw is compared with
    // the draw before it. The first is compared with an empty value.
    EXPECT_NE(seat, std::exchange(last, seat));
  }
  // A start price of 1000 lets these rivals go to 1500, and one more is too much.
  EXPECT_FALSE(play->auction->RandNowNpc(1000, 1501));

  SetCell("AuctionNpc", "101", "type", "2");
  SetCell("AuctionNpc", "101", "addvalue", "30");
  NewGame();
  SetCash(4000);
  SetFunds(6000);
  // 4000 of cash and 6000 of funds make 10000, and 30 per cent of that is 3000, which lies between
  // the two bids tried.
  EXPECT_TRUE(play->auction->RandNowNpc(100, 2999));
  EXPECT_FALSE(play->auction->RandNowNpc(100, 3001));
}

TEST_F(AuctionHouse, ImpossibleDrawsAndSenselessSavesFail) {
  EXPECT_ANY_THROW(ReloadWith([](auto& data) { data.AuctionData->Items[0].Id = "999"; }));
  EXPECT_ANY_THROW(ReloadWith([](auto& data) { data.AuctionData->Items[0].State = 7; }));
  EXPECT_ANY_THROW(ReloadWith([](auto& data) { data.AuctionData->NpcItems[0].typeid_ = 3; }));

  SetCell("Auction", "2", "isAuc", "0");
  EXPECT_ANY_THROW(Auction(*play).BuyTreasurecard());
  // A repeated icon would give two rivals the same face, so construction itself must fail.
  SetCell("AuctionNpc", "101", "icon", "1;2;2");
  EXPECT_ANY_THROW(Auction{*play});
}

TEST_F(AuctionHouse, TheStoreroomListsWhatIsHeldAndKeepsASecondCardWhileOneIsInForce) {
  play->AddCollect("1", 2);
  play->collect->AddItem("1", 0.5f);  // Half a piece is not counted.
  play->AddCollect("417", 1);
  play->AddCollect("422", 2);
  EXPECT_EQ(Storeroom::List(*play)[1].description, "宽限一天\n魅力值:0");
  shell.dialogs.clear();

  EXPECT_FALSE(Storeroom::Use(*play, "1"));
  EXPECT_TRUE(Storeroom::Use(*play, "417"));
  EXPECT_TRUE(Storeroom::Use(*play, "422"));
  EXPECT_FALSE(Storeroom::Use(*play, "422"));
  EXPECT_EQ(shell.dialogs.size(), 2u);
  EXPECT_EQ(shell.TakeText(), "使用减税卡成功");

  const std::vector<Storeroom::Entry> entries = Storeroom::List(*play);
  // The single 417 is used up and drops out. Two whole pieces of 1 and the spare 422 make 3.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].count, 2);
  EXPECT_TRUE(entries[1].isInForce);
  EXPECT_EQ(Storeroom::CountPieces(entries), 3);
}

}  // namespace
}  // namespace jiaye
