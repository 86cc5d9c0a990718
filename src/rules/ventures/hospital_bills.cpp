/*
 * Gathers the hospital's fees in the shared record, turns them into a bill on the 1st and tries to
 * collect it each night from the 5th on until it is paid. HospitalManage books the ward days and
 * treatments as they happen and calls Accounts once a night. The sums of the current month stay
 * apart from LastMoney, which holds what is billed and unpaid. IsPay records whether the father is
 * in arrears, and it bars treatment and new upgrades.
 */
#include "rules/ventures/hospital_bills.h"

#include <cmath>

#include "core/numbers.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"

namespace jiaye {
namespace {

// Days of the month.
constexpr int kBillingDay = 1;
constexpr int kReminderDay = 4;
constexpr int kPayDay = 5;

constexpr float kDiscountedShare = 0.8f;

// Far more than any game sees, yet few enough that a month's fees are still a number.
constexpr float kMostRises = 1e6f;

// Rounded up to whole money after the discount: a fee of 101 becomes 80.8 and is charged as 81.
float Charge(float fee, int discountDays) { return std::ceil(discountDays > 0 ? fee * kDiscountedShare : fee); }

}  // namespace

HospitalBills::HospitalBills(PlayerInfo& play, StateData::HospitalData& data)
    : play_(play), data_(data), ward_(ReadFee("1")), surgery_(ReadFee("2")), medicine_(ReadFee("3")) {
  // Despite their names these three hold how many times each fee has risen, not money.
  for (const float rises : {data.DeMoney, data.OpMoney, data.MedMoney}) {
    if (!IsAmount(rises) || rises > kMostRises) Fail("a fee of the hospital cannot have risen {} times", rises);
  }
  for (const float amount : {data.TotalDeMoney, data.TotalOpMoney, data.TotalMedMoney, data.LastMoney}) {
    if (!IsAmount(amount)) Fail("the hospital's bills hold the amount {}", amount);
  }
}

// The product of price and growth is formed in 64 bits, since two large table values could
// overflow an int.
HospitalBills::Fee HospitalBills::ReadFee(std::string_view rowId) {
  const XmlData fees(ConfigName::Hosfee);
  const int64_t price = fees[rowId].Int(ConfigField::Hosfee::price);
  const int64_t grow = fees[rowId].Int(ConfigField::Hosfee::grow);
  return {static_cast<float>(price), PriceRise(static_cast<float>(price * grow))};
}

// Surgery and medicine have separate counters of discount days, so one can be cheaper while the
// other is not.
float HospitalBills::SurgeryCharge() const { return Charge(opMoney(), play_.day->fubaoDays); }

float HospitalBills::MedicineCharge() const { return Charge(medMoney(), play_.day->fuliDays); }

// Turns false on the 5th even if the bill is still unpaid.
bool HospitalBills::IsBillWaiting() const { return data_.LastMoney > 0 && DayOf(play_.GameTime()) < kPayDay; }

bool HospitalBills::RequirePaid() const {
  return data_.IsPay || play_.shell.Refuse("请先结算上月账单\n（转入个人资金，等待每日结束时扣除）");
}

void HospitalBills::BookWardDay() {
  // No ward fee is booked in arrears, so the debt does not grow with those days.
  if (!data_.IsPay) return;
  data_.TotalDeMoney += deMoney();
  AddTo(data_.Detime, 1);
}

void HospitalBills::BookSurgery() {
  // Booked at today's price, so a discount that ends later does not change the sum.
  data_.TotalOpMoney += SurgeryCharge();
  AddTo(data_.Optime, 1);
}

void HospitalBills::BookMedicine() {
  data_.TotalMedMoney += MedicineCharge();
  AddTo(data_.Medtime, 1);
}

void HospitalBills::Accounts() {
  const int day = DayOf(play_.GameTime());
  if (day == kBillingDay) IssueBill();
  if (day == kReminderDay && totalMoney() > 0) {
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_Charge);
  }
  if (day < kPayDay || data_.LastMoney <= 0) return;

  CollectBill();
  // The 5th reports either outcome. On later days only a failure is announced.
  if (day == kPayDay) {
    play_.message->addMessage(
        data_.IsPay ? "上月医疗账单已自动扣除" : "上月医疗账单由于余额不足无法自动扣除，请及时准备资金",
        MessageType::Hospital);
  } else if (!data_.IsPay) {
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_warning);
  }
}

void HospitalBills::IssueBill() {
  play_.message->addMessage("本月账单已出，5号将会收取费用，请注意个人资金余额", MessageType::Hospital);
  // Added, not assigned, because an older bill may still be open: 300 unpaid and 200 new make 500.
  // The month's sums may be cleared only after this.
  data_.LastMoney += totalMoney();
  data_.TotalDeMoney = data_.TotalOpMoney = data_.TotalMedMoney = 0;
  data_.Detime = data_.Optime = data_.Medtime = 0;
}

// The bill is paid whole or not at all. Falling into arrears doubles the daily loss, and leaving them halves it.
void HospitalBills::CollectBill() {
  const bool isPaid = play_.UseMoney(data_.LastMoney);
  if (isPaid) data_.LastMoney = 0;
  // Hosdown changes only when the standing changes; otherwise each further night in arrears would
  // double it again.
  if (isPaid == data_.IsPay) return;
  const int64_t dailyLoss = play_.hospital->hosDown();
  // A loss of 4 becomes 8 on falling behind and 4 again on paying. The start is the loss after its
  // lower limit, so a stored -2 counts as 1 and doubles to 2.
  data_.Hosdown = Saturate(isPaid ? dailyLoss / 2 : dailyLoss * 2);
  data_.IsPay = isPaid;
}

}  // namespace jiaye
