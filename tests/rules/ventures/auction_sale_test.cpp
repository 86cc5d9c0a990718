/*
 * Checks the sale of lots against rivals: bidding, the hammer, payment, passing and the ways in
 * which a sale ends. Each test starts the sale and moves it on with Advance; a turn of four
 * seconds brings either a rival's answer or, when none comes, the hammer. Money is taken at the
 * hammer and not with the bid.
 */
#include "rules/ventures/auction_sale.h"

#include "rules/test_game.h"

namespace jiaye {
namespace {

// Lots start at 1000 and go up by 100. Rivals answer within four seconds, up to three bids and up to 1500.
class Bidding : public TestGame {
 protected:
  static constexpr float kHammerTime = 4;

  Bidding() { SetCash(10000); }

  LotState StateAt(int index) { return StateOf(play->auction->Lot(index)); }

  void Wait(int turns) {
    for (int turn = 0; turn < turns; ++turn) sale.Advance(kHammerTime);
  }

  // The player makes the bid of 1400, which no rival answers.
  void Outbid() {
    // Three turns let the rivals use up their three bids, from 1000 to 1300, so the player's 1400
    // stands and the next turn brings the hammer.
    Wait(3);
    sale.AddAuction();
  }

  // Works on the game of this fixture, so a test here must not replace that game through NewGame
  // or a reload.
  AuctionSale sale{*play};
};

TEST_F(Bidding, LeftAloneTheRivalsRaiseToTheirLimitAndTakeEveryLot) {
  achieves->SetIsBuyTreasurecard(true);
  EXPECT_EQ(sale.Enter(), AuctionSale::Door::Open);
  ASSERT_TRUE(sale.Start());
  EXPECT_FALSE(achieves->isBuyTreasurecard());
  EXPECT_TRUE(sale.Bidder());
  sale.Advance(0.99f);
  EXPECT_EQ(sale.NowPrice(), 1000);

  Wait(3);
  EXPECT_EQ(sale.NowPrice(), 1300);
  // The waiting time adds up over calls: 3 seconds and 1 second make the hammer fall.
  sale.Advance(3);
  sale.Advance(1);
  EXPECT_EQ(StateAt(0), LotState::Lost);

  Wait(4 * 4);
  EXPECT_EQ(sale.NowPrice(), 5000);
  Wait(4);
  EXPECT_TRUE(sale.IsFinished());
  EXPECT_EQ(LastMessage(), "本次拍卖到此结束");
  EXPECT_FALSE(sale.Start());
  EXPECT_EQ(play->flowMoney(), 10000);
}

TEST_F(Bidding, ThePlayersBidsBuyTheRivalsOneMoreAndTheLastBidWins) {
  sale.Start();
  sale.AddAuction();
  // The player already leads, so this bid is ignored and the price stays at 1100.
  sale.AddAuction();
  EXPECT_EQ(sale.NowPrice(), 1100);
  EXPECT_FALSE(sale.Bidder());
  Wait(1);
  sale.AddAuction();
  Wait(1);
  EXPECT_EQ(StateAt(0), LotState::RivalLeads);
  // The rivals answered with 1200 and 1400. This bid reaches their limit of 1500, which is then
  // paid: 10000 - 1500 = 8500.
  sale.AddAuction();
  Wait(1);
  EXPECT_EQ(StateAt(0), LotState::Won);
  EXPECT_EQ(play->flowMoney(), 8500);
  EXPECT_EQ(play->GetCollectNum("1"), 1);
}

TEST_F(Bidding, ALotThatCannotBePaidAtTheHammerIsNotWon) {
  sale.Start();
  Outbid();
  // The bid of 1400 was covered when it was made but no longer is, so the sale goes on to the next
  // lot and takes nothing.
  SetCash(500);
  Wait(1);
  EXPECT_EQ(sale.LotIndex(), 1);
  EXPECT_EQ(play->GetCollectNum("1"), 0);
  EXPECT_EQ(play->flowMoney(), 500);
}

TEST_F(Bidding, AShortageHoldsTheSaleUntilItsDialogIsAnswered) {
  // One hundredth short of the first bid of 1100.
  SetCash(1099.99);
  sale.Start();
  sale.AddAuction();
  sale.PauseAuction(true);
  // Continuing by hand must not lift the hold that the open dialog has on the sale.
  sale.ContinueAuction();
  Wait(1);
  EXPECT_EQ(sale.NowPrice(), 1000);
  shell.Choose("取消");
  EXPECT_FALSE(sale.IsPaused());

  sale.AddAuction();
  shell.Choose("天使资金");
  EXPECT_TRUE(sale.IsPaused());
  // Exactly the price of the bid.
  play->UseMoney(play->flowMoney());
  play->GetMoney(1100);
  // Coming back with the money also makes the bid that had failed, without another press.
  sale.BackGetMonoy();
  EXPECT_FALSE(sale.IsPaused());
  EXPECT_EQ(StateAt(0), LotState::PlayerLeads);
}

TEST_F(Bidding, APassedLotIsNeverPaid) {
  sale.Start();
  Outbid();
  sale.AskToPass();
  // The open question holds the hammer back; otherwise the player would win the lot in this turn.
  Wait(1);
  shell.Choose("确定");
  Wait(1);
  EXPECT_EQ(StateAt(0), LotState::Passed);
  EXPECT_EQ(play->auction->Lot(0).BidNum, 4 + 6) << "the rivals fight on over a lot given up";
  EXPECT_EQ(sale.NowPrice(), 1100);
  EXPECT_EQ(play->flowMoney(), 10000);
}

TEST_F(Bidding, LeavingAClosedDayOrATimeBackEndsTheSale) {
  SkipDays(2);
  sale.Start();
  Outbid();
  sale.Leave();
  // The lot that the player led is not awarded after leaving, and the lots not yet called are lost
  // as well.
  Wait(1);
  EXPECT_EQ(play->GetCollectNum("1"), 0);
  EXPECT_EQ(sale.Enter(), AuctionSale::Door::AlreadyHeld);
  EXPECT_EQ(StateAt(4), LotState::Lost);

  ASSERT_TRUE(play->GotoTenDayLast(1));
  ASSERT_TRUE(sale.Start());
  ASSERT_TRUE(play->GotoTenDayLast(0));
  EXPECT_TRUE(sale.AuctionOver());

  ASSERT_TRUE(sale.Start());
  // The date is set directly, without a change of day, so that EndIfClosed alone decides. The
  // tenth is still open, the eleventh is not.
  play->time = *MakeDate(1970, 1, 10);
  EXPECT_FALSE(sale.EndIfClosed());
  play->time = *MakeDate(1970, 1, 11);
  EXPECT_TRUE(sale.EndIfClosed());
  EXPECT_EQ(sale.Enter(), AuctionSale::Door::Closed);
}

}  // namespace
}  // namespace jiaye
