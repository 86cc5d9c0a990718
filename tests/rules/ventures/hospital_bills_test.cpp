/*
 * Checks how hospital fees are raised, discounted, billed and collected. Treatments and days add
 * to running totals, the 1st moves those into a bill, and the 5th tries to take it from personal
 * cash. The days pass in order through the fixture, because each date has its own step.
 */
#include "rules/day_cycle.h"
#include "rules/ventures/hospital_game.h"

namespace jiaye {
namespace {

using StateData::HospitalData;

class HospitalBillsTest : public HospitalGame {
 protected:
  const HospitalBills& Bills() { return Hospital().bills(); }
};

TEST_F(HospitalBillsTest, FeesRiseByWholeHundredsWithHalvesToEven) {
  Change([](HospitalData& data) { data.DeMoney = data.OpMoney = data.MedMoney = 3; });
  EXPECT_EQ(Bills().deMoney(), 10 + 3 * 100);
  // The raise is 600 and the fee 1601, so the odd 1 of the base survives: the rounding concerns
  // the raise and not the whole fee.
  EXPECT_EQ(Bills().opMoney(), 1001 + 3 * 200);
  EXPECT_EQ(Bills().medMoney(), 500 + 3 * 200);
}

TEST_F(HospitalBillsTest, EachDiscountCoversItsOwnTreatmentAndRoundsUp) {
  play->day->fubaoDays = 1;
  Change([](HospitalData& data) { data.NowState = "4"; });
  Hospital().UseMedcine();
  Hospital().UseOpeation();
  EXPECT_EQ(Bills().totalMedMoney(), 500);
  // A fifth off 1001 leaves 800.8, which is rounded up.
  EXPECT_EQ(Bills().totalOpMoney(), 801);

  play->day->fuliDays = 1;
  EXPECT_EQ(Bills().MedicineCharge(), 400);
  PassDays(1);
  EXPECT_EQ(Bills().totalDeMoney(), 10);
}

TEST_F(HospitalBillsTest, AMonthIsBilledOnTheFirstAndPaidOnTheFifth) {
  SetCash(2000);
  PassUntil(1, 31);
  Hospital().UseOpeation();
  PassUntil(2, 1);
  EXPECT_EQ(LastMessage(), "本月账单已出，5号将会收取费用，请注意个人资金余额");
  // The days from 11 January to 1 February make 22, as the day of the bill is charged too: 220 +
  // 1001 = 1221.
  EXPECT_EQ(Bills().lastTotalMoney(), 22 * 10 + 1001);
  EXPECT_EQ(Bills().totalMoney() + Bills().deTime() + Bills().opTime(), 0);

  PassUntil(2, 4);
  EXPECT_EQ(shell.TakeText(), "明天收取费用");
  EXPECT_TRUE(Bills().IsBillWaiting());
  EXPECT_EQ(play->flowMoney(), 2000);

  PassUntil(2, 5);
  EXPECT_EQ(LastMessage(), "上月医疗账单已自动扣除");
  EXPECT_EQ(play->flowMoney(), 779);
  EXPECT_EQ(Hospital().hosDown(), 1);
}

TEST_F(HospitalBillsTest, ArrearsDoubleTheLossOnceAndEndOnlyWithTheWholeSum) {
  SetCash(200);
  Change([](HospitalData& data) { data.Hosdown = 5; });
  PassUntil(2, 5);
  EXPECT_EQ(LastMessage(), "上月医疗账单由于余额不足无法自动扣除，请及时准备资金");
  PassUntil(2, 20);
  EXPECT_EQ(shell.TakeText(), "医院账单尚未结清");
  EXPECT_EQ(Hospital().hosDown(), 10);
  // The daily fee stops in arrears: only 4 days count since the bill of 1 February.
  EXPECT_EQ(Bills().deTime(), 4);

  PassUntil(3, 1);
  SetCash(260);
  PassUntil(3, 4);
  EXPECT_FALSE(Bills().isPay());
  // The unpaid 220 and the 4 later days at 10 are now one sum.
  EXPECT_EQ(Bills().lastTotalMoney(), 260);

  PassUntil(3, 5);
  EXPECT_TRUE(Bills().isPay());
  EXPECT_EQ(play->flowMoney(), 0);
  EXPECT_EQ(Hospital().hosDown(), 5);
}

}  // namespace
}  // namespace jiaye
