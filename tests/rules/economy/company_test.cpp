/*
 * Follows a company through founding, buying lines, daily settlement, layoffs and bankruptcy.
 * Purchases of lines go through a question in the shell, and what is allowed is judged again when
 * the answer comes, since the game may have changed meanwhile. A settled day costs the starting
 * company 133: wages of 30 and upkeep of 103.
 */
#include <limits>

#include "rules/economy/company_list.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

class CompanyTest : public TestGame {
 protected:
  // The idle staff, and then the staff of each line.
  std::vector<int> Staff() {
    std::vector<int> staff = {Com().staffs().Num};
    for (const auto& line : Com().industry) staff.push_back(line->GetStaffNum());
    return staff;
  }

  void SetStaff(int idle, int making, int selling) {
    Com().industry[0]->SetStaffs(making);
    Com().industry[1]->SetStaffs(selling);
    // The idle number comes last because setting a line's staff moves people to or from the idle
    // and would change it.
    Com().SetStaffs(idle);
  }
};

TEST_F(CompanyTest, StartsWithOneStaffedLineOfEachKind) {
  EXPECT_EQ(Com().name, "食品公司");
  EXPECT_EQ(Staff(), std::vector({0, 2, 1}));
  EXPECT_EQ(Com().industry[0]->GetData().Name, "生产线1");
  EXPECT_EQ(Com().industry[1]->GetData().Name, "销售线1");
  EXPECT_EQ(play->fixedMoney(), 20000);
}

TEST_F(CompanyTest, FoundingNeedsAnOpenTypeAndTheWholePrice) {
  SetCell("Company", "3", "pre", "2");
  NewGame();
  CompanyManage& companies = *play->myPLine;
  // Type 3 is held back until type 2 is founded, after which the list grows to 3. A type that is
  // already founded stays in it, behind those that can still be founded.
  ASSERT_EQ(companies.FoundableTypes().size(), 2);
  EXPECT_EQ(companies.FoundableTypes().front()->id, "2");

  for (const auto& [type, refusal] :
       {std::pair{"", "请选择需要创办公司"}, {"3", "请选择需要创办公司"}, {"1", "无法创办同类型公司"}}) {
    EXPECT_FALSE(companies.Found(type));
    EXPECT_EQ(shell.TakeText(), refusal);
  }
  // Half a unit short has to fail, so the cash must not be rounded before the comparison.
  SetCash(39999.5);
  EXPECT_FALSE(companies.Found("2"));
  shell.Choose("天使资金");
  EXPECT_EQ(shell.Count("ShowBarPanel"), 1);

  SetCash(40000);
  EXPECT_TRUE(companies.Found("2"));
  EXPECT_EQ(play->flowMoney(), 0);
  EXPECT_EQ(play->fixedMoney(), 50000);
  EXPECT_EQ(companies.FoundableTypes().size(), 3);
}

TEST_F(CompanyTest, ALineIsBoughtOnConfirmationWithinTheFundsAndTheLimit) {
  int bought = 0;
  SetFunds(4999);
  Com().BuyProductLine([&] { ++bought; });
  EXPECT_EQ(shell.Top().contect, "是否消耗公司资金 5000 增加一条生产线");
  shell.Choose("确定");
  EXPECT_EQ(shell.TakeText(), "公司资金不足");

  SetFunds(10000);
  Com().BuyProductLine([&] { ++bought; });
  // Both questions are open before either is answered. The later one is answered first and takes
  // the last free place, so the production line is refused on its own answer.
  Com().BuySellLine([&] { ++bought; });
  shell.Choose("确定");
  shell.Choose("确定");
  EXPECT_EQ(shell.TakeText(), "已达到建造上限，请前往研发升级");
  EXPECT_FALSE(Com().BuySellLine());
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Com().GetAllMoney(), 5000);
  EXPECT_EQ(Com().industry.back()->GetData().Name, "销售线2");
}

TEST_F(CompanyTest, AQuestionFromBeforeATimeBackDoesNothing) {
  play->SaveData();
  Com().BuySellLine();
  Com().industry[0]->CloseIndustry();
  ASSERT_TRUE(play->GotoTenDayLast(0));
  // The questions belong to the state before the jump back; answering them must not charge the
  // restored company.
  shell.Choose("确定");
  shell.Choose("确定");
  EXPECT_EQ(Com().GetAllMoney(), 20000);
}

TEST_F(CompanyTest, DebtIsAWarningFirstAndBankruptcyADayLater) {
  SetFunds(133);
  // The first day ends at exactly 0. If that counted as debt, the second day would bring
  // bankruptcy and the staff would be gone.
  SkipDays(2);
  EXPECT_EQ(Com().GetAllStaff(), 3) << "funds of exactly 0 are no debt";

  NewGame();
  SetFunds(128);
  SkipDays(1);
  EXPECT_EQ(Com().GetAllMoney(), -5);
  EXPECT_EQ(LastMessage(), "食品公司资金不足");
  EXPECT_EQ(Com().GetAllStaff(), 3);

  // Dropping the earlier calls leaves just the one that the bankruptcy itself makes.
  host.calls.clear();
  SkipDays(1);
  EXPECT_EQ(play->fixedMoney(), 0);
  EXPECT_EQ(Staff(), std::vector({0, 0, 0}));
  EXPECT_EQ(LastMessage(), "食品公司 已经破产");
  ASSERT_EQ(host.calls.size(), 1);
  EXPECT_EQ(host.calls[0].method, "EventUpload");
}

TEST_F(CompanyTest, LayoffsTakeTheIdleFirstAndThenLineByLine) {
  // From 2 idle, 2 making and 4 selling, five leavers empty the first two groups and take 1
  // seller. Nine are more than the 8 present, and no number falls below 0.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {1, {1, 2, 4}}, {3, {0, 1, 4}}, {5, {0, 0, 3}}, {9, {0, 0, 0}}};
  for (const auto& [leaving, left] : cases) {
    SetStaff(2, 2, 4);
    Com().SetStaffLeave(8, 8 - leaving);
    EXPECT_EQ(Staff(), left) << leaving;
  }
}

TEST_F(CompanyTest, StaffWithoutHousingArePaidForTheDayAndThenLaidOff) {
  SetStaff(12, 2, 1);
  SkipDays(1);
  // All 15 people are paid 10 each before the 5 beyond the 10 rooms leave.
  EXPECT_EQ(Com().GetAllMoney(), 20000 - 103 - 150);
  EXPECT_EQ(Staff(), std::vector({7, 2, 1}));
}

TEST_F(CompanyTest, WagesGrowWithEachMadeProductAndSaturate) {
  SetCell("Company", "1", "makewages", "101");
  SetCell("Company", "1", "product", "111;112");
  NewGame();
  // The second product adds half: 3 * 101 * 1.5 = 454.5, and the fraction is dropped from the
  // total, not from each wage.
  EXPECT_EQ(Com().GetAllWage(), 454);
  Com().SetStaffs(100'000'000);
  EXPECT_EQ(Com().GetAllWage(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace jiaye
