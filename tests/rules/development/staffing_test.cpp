/*
 * Hires, dismisses and assigns people and switches the products of lines, for a company with 10
 * rooms and 3 people. Quotes cut a request to what is possible, while the actions refuse a request
 * that goes too far. New people start idle, and assigning sets a line's total, taking the
 * difference from the idle or giving it back.
 */
#include "rules/development/staffing.h"

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

// The first company has rooms for 10, with 2 people making and 1 selling.
class Staffing : public TestGame {
 protected:
  Industry& Making() { return *Com().industry[0]; }
  Industry& Selling() { return *Com().industry[1]; }
};

TEST_F(Staffing, AQuoteThatIsCutToItsLimitIsCutInEveryFigure) {
  const StaffQuote hire = QuoteHire(Com(), 100);
  // Of 100 people 7 fit beside the 3 present. They cost 50 each to hire and raise the daily wages
  // from 3 * 10 to 10 * 10.
  EXPECT_EQ(std::tuple(hire.count, hire.fee, hire.staffNow, hire.staffAfter, hire.wagesNow, hire.wagesAfter),
            std::tuple(7, 350.f, 3, 10, 30, 100.f));
  const StaffQuote dismissal = QuoteDismissal(Com(), 100);
  EXPECT_EQ(std::tuple(dismissal.count, dismissal.fee, dismissal.staffAfter, dismissal.wagesAfter),
            std::tuple(3, 0.f, 0, 0.f));
  EXPECT_EQ(QuoteHire(Com(), -10).count, 0);
}

TEST_F(Staffing, HiringNeedsMoreThanTheFeeAndARoomForEach) {
  EXPECT_FALSE(HireStaff(Com(), -1));
  EXPECT_FALSE(HireStaff(Com(), 8));
  EXPECT_EQ(shell.TakeText(), "住房数量不足，无法雇佣");
  // The fee for 7 is 350, and funds of just that much are refused; 351 leaves 1.
  SetFunds(350);
  EXPECT_FALSE(HireStaff(Com(), 7));
  EXPECT_EQ(shell.TakeText(), "公司资金不足，无法雇佣");
  SetFunds(351);
  EXPECT_TRUE(CheckRoomToHire(Com()));
  EXPECT_TRUE(HireStaff(Com(), 7));
  EXPECT_EQ(Com().GetAllMoney(), 1);
  EXPECT_EQ(Com().staffs().Num, 7);
  EXPECT_FALSE(CheckRoomToHire(Com()));
}

TEST_F(Staffing, DismissalTakesTheIdleAndThenTheLinesInOrder) {
  ASSERT_TRUE(HireStaff(Com(), 5));
  // Selling had 1 and takes 3 of the 5 idle, which leaves 2 idle, 2 making and 4 selling.
  ASSERT_TRUE(AssignStaff(Selling(), 4));
  EXPECT_FALSE(DismissStaff(Com(), 9));
  EXPECT_EQ(shell.TakeText(), "雇佣不足，无法解雇");
  EXPECT_TRUE(DismissStaff(Com(), 5));
  // The five who go are the 2 idle, the 2 making and 1 of the 4 selling.
  EXPECT_EQ(std::tuple(Com().staffs().Num, Making().GetStaffNum(), Selling().GetStaffNum()), std::tuple(0, 0, 3));
}

TEST_F(Staffing, ALineTakesNoMoreThanItsLimitAndThePeopleAtHand) {
  // Raised so that the people at hand, not the line's limit, bound the selling quote: 1 there and
  // 4 idle make 5.
  Com().companyData.MaxStaffsForMarket = 10;
  ASSERT_TRUE(HireStaff(Com(), 4));
  const LineStaffQuote making = QuoteLineStaff(Making(), 100);
  EXPECT_EQ(std::tuple(making.count, making.limit, making.idleAfter), std::tuple(5, 5, 1));
  const LineStaffQuote selling = QuoteLineStaff(Selling(), 100);
  EXPECT_EQ(std::tuple(selling.count, selling.limit, selling.idleAfter), std::tuple(5, 10, 0));

  EXPECT_FALSE(AssignStaff(Making(), 6));
  EXPECT_TRUE(AssignStaff(Making(), 5));
  // Making now holds 5 and leaves 1 idle, but selling would need 4 more.
  EXPECT_FALSE(AssignStaff(Selling(), 5));
  EXPECT_EQ(shell.TakeText(), "没有足够人员进行分配");
  EXPECT_TRUE(AssignStaff(Making(), 0));
  EXPECT_EQ(Com().staffs().Num, 6);
}

TEST_F(Staffing, ALineSwitchesOnlyToWhatTheCompanyDealsWith) {
  const auto choicesOf = [](const Industry& line) {
    std::string ids;
    for (const ItemSpec* item : ProductChoices(line)) ids += item->id + ' ';
    return ids;
  };
  EXPECT_FALSE(SwitchProduct(Making(), "112"));
  ReloadWith([](StateData::PlayerData& save) { save.Satdata->Data = {{"4", 1}}; });
  EXPECT_EQ(choicesOf(Making()), "111 112 ");
  // A selling line may also deal in the ingredients, which are listed after the made products.
  EXPECT_EQ(choicesOf(Selling()), "111 112 101 102 ");
  EXPECT_FALSE(SwitchProduct(Making(), "101"));
  EXPECT_TRUE(SwitchProduct(Making(), "112"));
  EXPECT_EQ(Making().productId(), "112");
}

}  // namespace
}  // namespace jiaye
