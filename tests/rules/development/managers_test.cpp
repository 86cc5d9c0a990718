/*
 * Hires, dismisses and draws managers in a running test game, then reads the effect on funds, line
 * speed and messages. A hired manager leaves the talent market, and dismissal or bankruptcy
 * empties the company's post again. The market tests set the game date by hand and call Accounts
 * to see whether a draw is due.
 */
#include "rules/development/managers.h"

#include <set>

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

// The table has three managers, so the first market offers them all.
class Managers : public TestGame {
 protected:
  ManagerManage& Agency() { return *play->managers; }
};

TEST_F(Managers, AManagerSpeedsUpTheLinesFromHiringToDismissal) {
  const auto output = [&] { return Com().industry[0]->GetStaffsMakeNum(); };
  ASSERT_TRUE(Agency().OfficeManager("2", "1"));
  EXPECT_EQ(Com().GetAllMoney(), 18000);
  // Two workers alone give 45, as after the dismissal below, so this manager adds 15.
  EXPECT_EQ(output(), 60);
  EXPECT_EQ(Agency().GetSellSpeedAddition("1"), 0);
  EXPECT_EQ(Agency().talent().size(), 2u);

  SaveAndReload();
  EXPECT_EQ(output(), 60);
  EXPECT_EQ(Com().manager().Likeid, 100);

  Agency().FireManager(Com().manager());
  EXPECT_EQ(LastMessage(), "职业经理 李四 被解雇");
  EXPECT_EQ(output(), 45);
  EXPECT_FALSE(Com().HasManager());
}

TEST_F(Managers, ASkillForAnotherTypeGivesNothingAndNobodyIsHiredTwice) {
  AddCompany("2");
  ASSERT_TRUE(Agency().OfficeManager("1", "2"));
  EXPECT_EQ(Agency().GetBuyRawMoneyAddition("2"), 0);
  EXPECT_EQ(Agency().GetBuyRawMoneyAddition("1"), 0);

  EXPECT_FALSE(Agency().OfficeManager("1", "1"));
  EXPECT_EQ(Com().GetAllMoney(), 20000);
  EXPECT_FALSE(Com().HasManager());
}

TEST_F(Managers, HiringNeedsAnEmptyPostThenTheFundsThenTheCharm) {
  SetCell("Manager", "1", "needcharm", "10");
  SetCell("Auction", "9000", "addcharm", "10");
  NewGame();
  SetFunds(1999);
  EXPECT_FALSE(Agency().OfficeManager("1", "1"));
  // The charm is missing here too, but the funds are judged first: 1999 is one short of the wage
  // of 2000.
  EXPECT_EQ(shell.TakeText(), "公司资金不足以支付工资无法雇佣");
  SetFunds(2000);
  EXPECT_FALSE(Agency().OfficeManager("1", "1"));
  EXPECT_TRUE(shell.TakeText().starts_with("魅力值未达到要求"));
  play->AddCollect("9000", 1);
  EXPECT_TRUE(Agency().OfficeManager("1", "1"));
  EXPECT_FALSE(Agency().OfficeManager("2", "1"));
  EXPECT_EQ(shell.TakeText(), "该公司已有职业经理，不可再次雇佣");
}

TEST_F(Managers, ADrawOffersEachFreeManagerOnceWithAnyValueOfTheRange) {
  ASSERT_TRUE(Agency().OfficeManager("1", "1"));
  std::set<std::pair<std::string, float>> seen;
  for (int draw = 0; draw < 40; ++draw) {
    Agency().InitTalentMarket();
    ASSERT_EQ(Agency().talent().size(), 2u);
    ASSERT_NE(Agency().talent()[0].Id, Agency().talent()[1].Id);
    for (const StateData::ManagerData& candidate : Agency().talent()) seen.emplace(candidate.Id, candidate.Value);
  }
  // The set keeps each pair once, so 40 draws shrink to manager 2 at 50 and manager 3 at both ends
  // of 20 to 21.
  EXPECT_EQ(seen, (decltype(seen){{"2", 50}, {"3", 20}, {"3", 21}}));
}

TEST_F(Managers, TheMarketIsRedrawnAWeekAfterTheLastDrawEvenAPaidOne) {
  play->time = Unit::DateOfGameDay(3);
  SetFunds(500);
  EXPECT_FALSE(Agency().BuyNewTalentMarket("1"));
  EXPECT_EQ(shell.TakeText(), "公司资金不足");
  // The draw costs 500 and the funds must exceed it, so 501 is the least that works.
  SetFunds(501);
  EXPECT_TRUE(Agency().BuyNewTalentMarket("1"));
  EXPECT_EQ(Com().GetAllMoney(), 1);

  // Six days after the paid draw of day 3 nothing is due; day 10 completes the week.
  play->time = Unit::DateOfGameDay(9);
  Agency().Accounts();
  EXPECT_EQ(LastMessage(), "");
  play->time = Unit::DateOfGameDay(10);
  Agency().Accounts();
  EXPECT_EQ(LastMessage(), "人才市场更新简历");
  EXPECT_EQ(Agency().Save().TalentTime->Day, 10);
}

TEST_F(Managers, AManagerLeavesABankruptCompany) {
  ASSERT_TRUE(Agency().OfficeManager("1", "1"));
  // A company already in debt when the day is settled goes bankrupt at once, so one day is enough.
  SetFunds(-1);
  SkipDays(1);
  EXPECT_FALSE(Com().HasManager());
  EXPECT_TRUE(Agency().managers().empty());
}

}  // namespace
}  // namespace jiaye
