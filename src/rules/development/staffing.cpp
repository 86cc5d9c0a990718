/*
 * Works out what a change of staff would do, carries such changes out, and decides which goods a
 * line may take. A quote cuts the number asked for down to what is possible and changes nothing,
 * while hiring, dismissing and assigning refuse a number that is too large. New people enter the
 * company's idle pool, and assigning moves them between that pool and a line.
 */
#include "rules/development/staffing.h"

#include <algorithm>

#include "core/contains.h"
#include "core/numbers.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// The lower bound is applied last, so a negative most gives 0. FreeRooms is negative when staff
// outnumber rooms: with 12 people and 10 rooms, asking for 5 gives 0.
int HoldTo(int count, int most) { return std::max(0, std::min(count, most)); }

int FreeRooms(const Company& company) { return company.GetCanStaffs() - company.GetAllStaff(); }

float AgencyFee(const Company& company, int count) {
  const int feePerHead = XmlData(ConfigName::company)[company.typeid_()].Int(ConfigField::Company::fee);
  return static_cast<float>(feePerHead) * static_cast<float>(count);
}

// A dismissal passes a negative change. The wage formula is that of Company::GetAllWage with the
// new head count, but wagesAfter keeps its fraction.
StaffQuote QuoteChange(const Company& company, int change, float fee) {
  const int staffAfter = company.GetAllStaff() + change;
  return {.count = std::abs(change),
          .fee = fee,
          .staffNow = company.GetAllStaff(),
          .staffAfter = staffAfter,
          .wagesNow = company.GetAllWage(),
          .wagesAfter = company.GetWagesRatio() * static_cast<float>(int64_t{company.staffs().Wages} * staffAfter)};
}

}  // namespace

bool CheckRoomToHire(const Company& company) {
  return FreeRooms(company) > 0 || company.play.shell.Refuse("当前员工数量已达上限，请前往购买分店。");
}

StaffQuote QuoteHire(const Company& company, int count) {
  const int hired = HoldTo(count, FreeRooms(company));
  return QuoteChange(company, hired, AgencyFee(company, hired));
}

StaffQuote QuoteDismissal(const Company& company, int count) {
  return QuoteChange(company, -HoldTo(count, company.GetAllStaff()), 0);
}

bool HireStaff(Company& company, int count) {
  if (count < 0) return false;
  const float fee = AgencyFee(company, count);
  if (company.GetAllMoney() <= fee) return company.play.shell.Refuse("公司资金不足，无法雇佣");
  if (count > FreeRooms(company)) return company.play.shell.Refuse("住房数量不足，无法雇佣");
  company.SetStaffs(company.staffs().Num + count);
  company.UseMoney(fee);
  return true;
}

bool DismissStaff(Company& company, int count) {
  if (count < 0) return false;
  const int all = company.GetAllStaff();
  if (count > all) return company.play.shell.Refuse("雇佣不足，无法解雇");
  company.SetStaffLeave(all, all - count);
  return true;
}

LineStaffQuote QuoteLineStaff(const Industry& line, int count) {
  const StateData::CompanyData& company = line.com.companyData;
  const int limit = line.IsMarket() ? company.MaxStaffsForMarket : company.MaxStaffsForProductLine;
  // The line's own people count as at hand. With 3 idle, 4 on the line and a limit of 10, asking
  // for 9 gives 7, and asking for 2 leaves 5 idle.
  const int atHand = line.com.staffs().Num + line.GetStaffNum();
  const int assigned = HoldTo(count, std::min(limit, atHand));
  return {.count = assigned, .limit = limit, .idleAfter = atHand - assigned};
}

bool AssignStaff(Industry& line, int count) {
  if (count < 0) return false;
  // A company may be founded with more people on a line than its limit, and they may stay.
  const int most = std::max(QuoteLineStaff(line, count).count, line.GetStaffNum());
  // With a limit of 10 and 12 people on the line, 11 passes and 13 is refused.
  if (count > most) return line.com.play.shell.Refuse("没有足够人员进行分配");
  line.SetStaffs(count);
  return true;
}

std::vector<const ItemSpec*> ProductChoices(const Industry& line) {
  const PlayerInfo& play = line.com.play;
  std::vector<const ItemSpec*> choices;
  for (const std::string& id : play.SatManage->products(line.com.typeid_())) choices.push_back(&play.catalog->Item(id));
  const auto isMade = [](const ItemSpec* item) { return !item->recipe.empty(); };
  // The partition is stable, so made goods and raw materials each keep the order of the company's
  // list.
  const auto firstRaw = std::stable_partition(choices.begin(), choices.end(), isMade);
  if (!line.IsMarket()) choices.erase(firstRaw, choices.end());
  return choices;
}

bool SwitchProduct(Industry& line, std::string_view id) {
  if (!Contains(ProductChoices(line), id, &ItemSpec::id)) return false;
  if (id != line.productId()) line.SetProductId(id);
  return true;
}

}  // namespace jiaye
