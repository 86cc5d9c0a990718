/*
 * Follows deals with partners from offer to end: what signing needs and costs, how discounts and
 * daily fees add up, and when the offers are drawn anew. Tests that need other terms change table
 * cells first and then call NewGame, so that the game begins with them. A refusal is told apart by
 * the text that the shell was given.
 */
#include "rules/development/cooperation.h"

#include <algorithm>

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

// The table's one partner fills the whole offer: 5% off item 101, for 4000 at signing and 40 a day.
class Cooperation : public TestGame {
 protected:
  CoomperatorManager& Deals() { return *play->coompManage; }

  bool SignWhenOffered(std::string_view com, const std::string& id) {
    const auto isOffered = [&] { return std::ranges::any_of(Deals().offers(), [&](auto& o) { return o.Id == id; }); };
    // Offers are drawn at random, so this redraws up to fifty times. Signing is tried even if the
    // deal never came up, so false can mean either not offered or refused.
    for (int draw = 0; draw < 50 && !isOffered(); ++draw) Deals().RandomUnCoomperation();
    return Deals().StartCoomperation(com, id);
  }
};

TEST_F(Cooperation, ADealIsSignedOnceAndHoldsUntilItIsEnded) {
  EXPECT_EQ(Deals().GetTerms("1").desc, "小麦降价5%");
  EXPECT_EQ(Deals().GetShownSignFee("1"), 4000);
  ASSERT_TRUE(Deals().StartCoomperation("1", "1"));
  EXPECT_EQ(Deals().offers().size(), 2u);
  EXPECT_FALSE(Deals().StartCoomperation("1", "1"));
  // 20000 less one fee of 4000: the refused second signing charges nothing.
  EXPECT_EQ(Com().GetAllMoney(), 16000);
  // A redraw passes over partners under contract, and here that leaves no one to offer.
  Deals().RandomUnCoomperation();
  EXPECT_TRUE(Deals().offers().empty());

  SaveAndReload();
  EXPECT_TRUE(Deals().offers().empty());
  EXPECT_FLOAT_EQ(play->GetItemBuyPrice("101", "1"), 9.5f);
  EXPECT_EQ(Deals().GetAddtion("102"), 0);

  Deals().RemoveCoomperation("1");
  EXPECT_EQ(play->GetItemBuyPrice("101", "1"), 10);
  // Ending a deal brings back the full price at once, but the partner can sign again only after a
  // redraw has offered it.
  EXPECT_FALSE(Deals().StartCoomperation("1", "1"));
  EXPECT_TRUE(SignWhenOffered("1", "1"));
}

// The offer row shows the fee rounded, halves to the even neighbour; what signing charges is not rounded.
TEST_F(Cooperation, TheShownSignFeeRoundsHalvesToEven) {
  struct Case {
    std::string_view price, range;
    int shown;
    float charged;
  };
  // Equal ends of coop_range fix the percentage. 50 at 89% is 44.5 and shows as 44, while 150 at
  // 89% is 133.5 and shows as 134; rounding halves up would show 45 for the first.
  for (const Case& c : {Case{"5000", "80;80", 4000, 4000}, Case{"50", "89;89", 44, 44.5f},
                        Case{"150", "89;89", 134, 133.5f}, Case{"50", "87;87", 44, 43.5f}}) {
    SCOPED_TRACE(testing::Message() << c.price << " at " << c.range);
    SetCell("Stocktech", "1", "price", c.price);
    SetDefault("coop_range", c.range);
    NewGame();
    EXPECT_EQ(Deals().GetShownSignFee("1"), c.shown);
    EXPECT_FLOAT_EQ(Deals().GetSignFee("1"), c.charged);
  }
}

TEST_F(Cooperation, EachCompanySignsTwoAndAllDiscountsAddUp) {
  SetCell("Stocktech", "2", "type", "2");
  SetCell("Stocktech", "3", "value", "10");
  NewGame();
  AddCompany("2");
  ASSERT_TRUE(SignWhenOffered("1", "1"));
  ASSERT_TRUE(SignWhenOffered("1", "2"));
  EXPECT_FALSE(SignWhenOffered("1", "3"));
  EXPECT_EQ(shell.TakeText(), "商务合同的数量已达上限");
  EXPECT_FALSE(Deals().CheckRoomForDeal("1"));
  EXPECT_TRUE(SignWhenOffered("2", "3"));
  // 5 from the first company's deal and 10 from the second company's. Deal 2 is of another type
  // and adds nothing here.
  EXPECT_EQ(Deals().GetAddtion("101"), 15);

  SetCash(150);
  Deals().Accounts();
  // Three deals at 40 a day take 120 of the 150. The 30 left cannot pay the next day, which then
  // takes nothing and leaves the deals in force.
  EXPECT_EQ(play->flowMoney(), 30);
  Deals().Accounts();
  EXPECT_EQ(play->flowMoney(), 30);
  EXPECT_TRUE(Deals().ISCoomperation("3"));
}

TEST_F(Cooperation, SigningNeedsTheCharmThenAFeeThatMayBeVeryLarge) {
  SetCell("Stocktech", "1", "needcharm", "10");
  SetCell("Stocktech", "1", "price", "100000000");
  SetCell("Auction", "9000", "addcharm", "10");
  NewGame();
  EXPECT_FALSE(Deals().StartCoomperation("1", "1"));
  // The funds are too small at this point as well, so this text shows that charm is checked first.
  EXPECT_TRUE(shell.TakeText().starts_with("魅力值未达到要求"));
  play->AddCollect("9000", 1);
  // The fee is 80% of 100000000, so this is one short of it.
  SetFunds(79'999'999);
  EXPECT_FALSE(Deals().StartCoomperation("1", "1"));
  EXPECT_EQ(shell.TakeText(), "公司资产不足无法达成合关系");
  SetFunds(80'000'000);
  EXPECT_TRUE(Deals().StartCoomperation("1", "1"));
}

TEST_F(Cooperation, AnInvitationRedrawsAndRestartsTheWeek) {
  EXPECT_FALSE(Deals().RefeshComCooomperation());
  shell.Choose("免费获取");
  EXPECT_EQ(shell.Count("ShowBarPanel"), 1);
  EXPECT_TRUE(shell.dialogs.empty());

  play->time = Unit::DateOfGameDay(3);
  play->AddCollect(Unit::invitation, 1);
  EXPECT_TRUE(Deals().RefeshComCooomperation());
  EXPECT_EQ(shell.TakeText(), "刷新成功");
  EXPECT_EQ(play->GetCollectNum(Unit::invitation), 0);

  // The invitation on day 3 restarts the week, which ends on day 10. A week counted from day 1
  // would be over by now and bring the message too early.
  play->time = Unit::DateOfGameDay(9);
  Deals().Accounts();
  EXPECT_EQ(LastMessage(), "");
  play->time = Unit::DateOfGameDay(10);
  Deals().Accounts();
  EXPECT_EQ(LastMessage(), "有新的公司前来寻求商务合作");
}

}  // namespace
}  // namespace jiaye
