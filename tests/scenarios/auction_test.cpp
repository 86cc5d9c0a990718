/*
 * Plays the auction through the game's own screens, from the hub's box to the last lot. A fixture
 * brings a continued game to a chosen day of the month with a known amount of cash, and the tests
 * then click, wait and read labels. Expected prices and dates mostly come from the auction and
 * calendar rules of the same running game, so the screen is held against the rules rather than
 * against fixed numbers. The sale runs on the game's clock, so a test has to start it and then
 * wait for rivals, hammer and price bar.
 */
#include "rules/ventures/auction.h"

#include <fmt/core.h>

#include "core/number_text.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/auction_calendar.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// The cash for tests that must be able to bid without meeting the dialog about missing money.
constexpr double kFortune = 1e10;

class AuctionHouse : public Scenario {
 protected:
  // Stands in the sale room on this day of the month, with exactly this much cash.
  void EnterOn(int day, double cash, const Preparation& prepare = {}) {
    // The order matters: the days are played first because they may change the cash, then the cash
    // is set, and the caller's own changes come last so that they can replace what was set here.
    ContinueFrom([&](PlayerInfo& play) {
      // Both conditions must hold on the same day. If the auction unlocks on the 5th and day is 2,
      // the game runs on to the 2nd of the next month.
      while (!play.unLockManage->GetUnLockState(ConfigId::UnLock::auction) || DayOf(play.GameTime()) != day) {
        play.AccountOnDay();
      }
      // Spending the whole balance first makes the amount exact. With 300 in hand and cash 0, the
      // player enters with 0 and not with 300.
      play.UseMoney(play.flowMoney());
      play.GetMoney(cash);
      play.setting.AuctionAttion = false;
      if (prepare) prepare(play);
    });
    Click("HomeFrame/Buttons/btnInvest");
    Enter();
  }

  // Kept apart from EnterOn so that a test that has left the room can come back without a new
  // game.
  void Enter() { Click("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnAuction"); }

  // Waits for the hammer, and answers every rival if `isBidding`.
  void SitThrough(int lot, bool isBidding) {
    // A lot in any other state ends the loop at once, so the sale must already have reached this
    // lot. The loop has no limit of its own and relies on the hammer to settle the lot.
    while (StateOf(Lot(lot)) == LotState::RivalLeads || StateOf(Lot(lot)) == LotState::PlayerLeads) {
      DismissDialogs();  // A lot that is won may complete an achievement.
      // The button is disabled while the player leads, so of these clicks only those after a
      // rival's bid raise the price.
      if (isBidding) game->Click("AuctionPanel/Auctionbtns/addbtn");
      game->Wait(200);
    }
  }

  // Gives up whichever lot is on sale, since the button takes no index. The dialog must be
  // confirmed before the lot counts as passed.
  void Pass() {
    Click("AuctionPanel/Auctionbtns/passbtn");
    Choose("确定");
  }

  // Neither the bidding nor the price bar moves.
  bool StandsStill() {
    // Looks at the number of bids as well as the bar, because the bar also moves between two bids.
    // It reads lot 0, so the answer means something only while the first lot is on sale.
    const auto look = [] {
      SceneObject& bar = Center().GetSceneObject().Find("InvestPanel/AuctionPanel/AuctionInfo/info/bg");
      return std::pair(Lot(0).BidNum, Image(bar).FillAmount());
    };
    const auto before = look();
    // Waits past the longest time a rival may take to answer. The delay is in seconds, so an upper
    // end of 3 would give 3 * 1000 + 500 = 3500 milliseconds.
    game->Wait(static_cast<int>(Player().auction->tables().replyDelay.to * 1000) + 500);
    return look() == before;
  }

  // Looks the auction up through the player at each call, so it also follows a house that a
  // preparation has put in place of the first one.
  static const StateData::AuctionitemData& Lot(int index) { return Player().auction->Lot(index); }
  static std::string NextSale() { return AuctionCalendar::NextSale(Player().GameTime()); }
  std::string Fate(int lot) const {
    return game->Text(fmt::format("AuctionPanel/AuctionView/AuctionItem[{}]/state", lot));
  }
  // The bids in the rivals' speech bubbles.
  std::vector<std::string> Bubbles() const {
    std::vector<std::string> bids;
    for (const StateData::AuctionNpcData& rival : Player().auction->Data().NpcItems) {
      const std::string bubble = fmt::format("AuctionPanel/Npcs/npc_{}/talk", rival.typeid_);
      // A hidden bubble is skipped, so an empty result means that no rival shows a bid.
      if (game->IsShown(bubble)) bids.push_back(game->Text(bubble + "/Text"));
    }
    return bids;
  }
};

// The hub's auction box says that a sale runs only on its open days and only until its first lot has been settled;
// otherwise it names the day of the next sale, in the month that follows when the second sale of a month is past.
TEST_F(AuctionHouse, TheHubsBoxTellsARunningSaleFromTheDayOfTheNext) {
  ContinueFrom(UnlockEverything);
  Center().StopGame();
  Click("HomeFrame/Buttons/btnInvest");
  // The settled cases mark a lot, so the test stops here if the house has none.
  ASSERT_FALSE(Player().auction->Data().Items.empty());
  // The dates sit on the edges of the sales: the 10th and the 25th are still open, the 11th and
  // the 26th are not. A settled sale on the 5th points to the 15th, one on the 20th to the 1st of
  // the next month, and December leads on to January.
  const struct {
    int month, day;
    bool isSettled;
    std::string_view text;
  } cases[] = {{3, 1, false, "正在拍卖中"},       {3, 10, false, "正在拍卖中"},      {3, 11, false, "将于3月15号开拍"},
               {3, 14, false, "将于3月15号开拍"}, {3, 15, false, "正在拍卖中"},      {3, 25, false, "正在拍卖中"},
               {3, 26, false, "将于4月1号开拍"},  {12, 26, false, "将于1月1号开拍"}, {3, 5, true, "将于3月15号开拍"},
               {3, 14, true, "将于3月15号开拍"},  {3, 15, true, "将于4月1号开拍"},   {3, 20, true, "将于4月1号开拍"},
               {12, 31, true, "将于1月1号开拍"}};
  for (const auto& [month, day, isSettled, text] : cases) {
    SCOPED_TRACE(fmt::format("{}/{}{}", month, day, isSettled ? ", settled" : ""));
    Player().time = *MakeDate(1971, month, day);
    Auction& house = *Player().auction;
    // Puts all lots back to waiting, or the lot settled in one case would still count in the next.
    for (int lot = 0; lot < std::ssize(house.Data().Items); ++lot) SetState(house.Lot(lot), LotState::Waiting);
    // One settled lot is enough for the box to treat the sale as over, even on an open day such as
    // the 5th.
    if (isSettled) SetState(house.Lot(2), LotState::Lost);
    // Date and lots were changed behind the screen's back, so the box has to be drawn again before
    // its text is read.
    Center().RefeshView();
    game->Wait(50);
    EXPECT_EQ(game->Text("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnAuction/time"), text);
  }
}

TEST_F(AuctionHouse, ThePlayerWinsOneLotLosesOneAndPassesTheRestWithATreasureAmongThem) {
  EnterOn(2, kFortune, [](PlayerInfo& play) { play.achieves.SetIsBuyTreasurecard(true); });
  EXPECT_EQ(game->Text("AuctionPanel/Image/info"), AuctionCalendar::SaleDates(Player().GameTime()));
  EXPECT_EQ(game->Text("AuctionPanel/dec"), "\n拍卖中途离场将视为放弃本次拍卖");
  EXPECT_EQ(game->Text("AuctionPanel/Npcs/npc_2/state/think"), "等待中");
  Click("AuctionPanel/btnStart");
  EXPECT_EQ(Fate(0), "竞拍中");
  EXPECT_EQ(Fate(5), "等待中");
  // A rival holds the starting price, and the bid button names the price that a bid makes.
  const std::string opening = ToolExent::ToUnitString(Player().auction->StartPrice(Lot(0)));
  // The 1 asks for the price after one raise. The same text must stand on the button now and as
  // the current price after the click.
  const std::string raised = ToolExent::ToUnitString(Player().auction->PriceAfter(Lot(0), 1));
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/info/price"), "起拍价:" + opening);
  const Collectible& item = Player().auction->GetItem(Lot(0).Id);
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/info/info"), fmt::format("{}\n魅力值:{}", item.desc, item.addcharm));
  EXPECT_EQ(Bubbles(), std::vector{opening});
  EXPECT_EQ(game->Text("AuctionPanel/Auctionbtns/addbtn"), "出价 " + raised);

  game->Click("AuctionPanel/Auctionbtns/addbtn");
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/price/state"), "已出价");
  const SceneObject& bid = Center().GetSceneObject().Find("InvestPanel/AuctionPanel/Auctionbtns/addbtn");
  EXPECT_EQ(game->Text("AuctionPanel/Auctionbtns/addbtn"), "暂时领先");
  EXPECT_FALSE(bid.GetNumber("interactable"));
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/price/nowprice"), "当前价:" + raised);
  EXPECT_EQ(game->Text("AuctionPanel/Npcs/npc_0/state/think"), "思考中");
  // The player's bid takes away the bubble of the rival who led until then.
  EXPECT_EQ(Bubbles(), std::vector<std::string>{});
  SitThrough(0, true);
  EXPECT_EQ(Fate(0), "已拍到");
  EXPECT_EQ(Player().GetCollectNum(Lot(0).Id), 1);

  // The second lot opens without another click on the start button, as soon as the first is
  // settled.
  EXPECT_EQ(Fate(1), "竞拍中");
  EXPECT_EQ(Fate(2), "等待中");
  SitThrough(1, false);
  EXPECT_EQ(Fate(1), "未拍到");
  // Passes lots 2, 3 and 4. The tip then names the sixth lot, which is index 5, and one more pass
  // ends the sale.
  for (int lot = 2; lot < 5; ++lot) Pass();
  EXPECT_EQ(Fate(2), "弃拍");
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/tip/Text"), "第六件拍卖品");
  Pass();
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/next"), "下次拍卖将于" + NextSale() + "开始");
  EXPECT_FALSE(game->IsShown("AuctionPanel/Auctionbtns"));
}

TEST_F(AuctionHouse, ATransferAndALostFocusPauseTheSaleUntilBothAreOver) {
  EnterOn(2, kFortune);
  game->Click("AuctionPanel/btnStart");
  // Two reasons to pause overlap here. The focus comes and goes while the transfer is open, and
  // its return must not set the sale going.
  Click("InvestPanel/Bottom/Auctionbtn/btnmoneyIn");
  game->Focus(false);
  game->Focus(true);
  EXPECT_TRUE(StandsStill());

  Click("CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1");
  Click("CreateComInOrOutPanel/btnCreate");
  // Choosing a company leads to a second panel, and the pause has to last across the change.
  EXPECT_TRUE(StandsStill());
  Click("ChangeValuePanel/OK");
  // Now the order is turned round: the transfer ends just before the focus is lost, so the focus
  // alone must hold the sale.
  game->Focus(false);
  game->Wait(100);
  EXPECT_TRUE(StandsStill());
  game->Focus(true);
  EXPECT_FALSE(StandsStill());
}

TEST_F(AuctionHouse, ABidBeyondTheCashWaitsForTheAnswerToItsDialog) {
  EnterOn(2, 0);
  game->Click("AuctionPanel/btnStart");
  Click("AuctionPanel/Auctionbtns/addbtn");
  EXPECT_EQ(Dialog(), "个人资金不足，可从公司资金中转出到个人资金");
  // An open question stops the price bar too, so the player cannot lose the lot while reading it.
  EXPECT_TRUE(StandsStill());
  Choose("取消");
  // The refused bid left no trace: the rival who opened still leads.
  EXPECT_EQ(StateOf(Lot(0)), LotState::RivalLeads);
  EXPECT_FALSE(StandsStill());
}

TEST_F(AuctionHouse, AnAngelFundThatIsGivenUpLetsTheSaleGoOnWithoutTheBid) {
  EnterOn(2, 0);
  game->Click("AuctionPanel/btnStart");
  Click("AuctionPanel/Auctionbtns/addbtn");
  Choose("天使资金");
  Choose("放弃奖励");
  DismissDialogs();
  // Without the reward there is no second try at the bid, so the rival's price stands.
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/price/state"), "他人出价");
  EXPECT_FALSE(StandsStill());
}

TEST_F(AuctionHouse, TheAngelFundRepeatsTheBidThatFellShort) {
  EnterOn(2, 0);
  // Leaves the player 10 short of the next price. If that price were 1200, the cash would be 1190,
  // and the fund has to cover the rest.
  Player().GetMoney(Player().auction->PriceAfter(Lot(0), 1) - 10);
  game->Click("AuctionPanel/btnStart");
  Click("AuctionPanel/Auctionbtns/addbtn");
  Choose("天使资金");
  while (game->IsShown("Host/Advert")) game->Wait(100);
  game->Wait(400);
  DismissDialogs();
  // The bid button was clicked once, before the advert, so this bid was made again by the game
  // itself.
  EXPECT_EQ(game->Text("AuctionPanel/AuctionInfo/price/state"), "已出价");
  EXPECT_FALSE(StandsStill());
}

TEST_F(AuctionHouse, LeavingGivesUpTheSaleAndTheLotThatThePlayerLed) {
  EnterOn(2, kFortune);
  game->Click("AuctionPanel/btnStart");
  game->Click("AuctionPanel/Auctionbtns/addbtn");
  Click("InvestPanel/Bottom/Back");
  EXPECT_TRUE(game->IsShown("HomeFrame/Buttons"));
  Enter();
  // Gives a sale that was still running in secret the time to reach the hammer and hand over the
  // lot.
  game->Wait(5000);
  EXPECT_EQ(Player().GetCollectNum(Lot(0).Id), 0);
  EXPECT_EQ(game->Text("AuctionPanel/ActionNextTime"), "下轮拍卖将于" + NextSale() + "开始!");
  // The button is still there, but it answers with the date of the next sale instead of opening
  // this one.
  Click("AuctionPanel/btnStart");
  EXPECT_NE(Dialog().find(NextSale()), std::string::npos);
}

// A game saved before its first sale has no lots until the next one is prepared.
TEST_F(AuctionHouse, ASaleWithNothingToSellStandsOpenAndEmptyUntilThePlayerLeaves) {
  EnterOn(2, kFortune,
          [](PlayerInfo& play) { play.auction = std::make_unique<Auction>(play, StateData::AuctionData{}); });
  // Counted before the start, so that a report about the empty sale would show up as a difference.
  const size_t messages = Player().message->message().size();
  Click("AuctionPanel/btnStart");
  EXPECT_TRUE(game->IsShown("AuctionPanel/Auctionbtns"));
  EXPECT_FALSE(game->IsShown("AuctionPanel/btnStart"));
  EXPECT_FALSE(game->IsShown("AuctionPanel/AuctionView/AuctionItem"));
  // The sale counts as running although no lot is up, and after the wait below it must still not
  // announce its end.
  EXPECT_NE(Center().RunningAuction(), nullptr);
  game->Wait(5000);
  EXPECT_EQ(Player().message->message().size(), messages);
  EXPECT_NE(game->Text("AuctionPanel/AuctionInfo/tip/Text"), "本次拍卖结束");
}

TEST_F(AuctionHouse, TheHouseClosesOnARunningSaleAndOpensAgainWithTheNext) {
  // The 10th is the last open day of the first sale, so the next day closes it in the middle of a
  // lot.
  EnterOn(10, kFortune);
  game->Click("AuctionPanel/btnStart");
  PassDays(1);
  DismissDialogs();
  EXPECT_EQ(Center().RunningAuction(), nullptr);
  EXPECT_TRUE(game->IsShown("AuctionPanel/ActionNextTime"));
  EXPECT_FALSE(game->IsShown("AuctionPanel/btnStart"));
  // The player stays in the room when the house closes and is not sent back to the home screen.
  EXPECT_FALSE(game->IsShown("HomeFrame/Buttons"));

  // From the 11th, four days lead to the 15th, when the second sale of the month opens.
  PassDays(4);
  DismissDialogs();
  Click("AuctionPanel/btnStart");
  EXPECT_EQ(Fate(0), "竞拍中");
  EXPECT_FALSE(StandsStill());
}

}  // namespace
}  // namespace jiaye
