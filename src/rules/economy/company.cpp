/*
 * Runs one company: its funds, its idle staff and lines, the purchase of lines, and the daily
 * settlement that can end in bankruptcy. A new company is built from a founding record by the same
 * constructor that loads a saved one, so both get the same checks. While the game runs, the lines
 * hold their own records, and Save gathers them again. Funds move through Book, and GetMoney also
 * refreshes the player's total of company funds. Staff taken off a line return to the idle pool,
 * and the order of steps in dismissal, closing and bankruptcy rests on that.
 */
#include "rules/economy/company.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/money.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// The points that the tax card takes off the fee of a transfer out.
constexpr int kTaxCardRelief = 10;

StateData::CompanyData FoundingRecord(const CompanyType& type, Date today) {
  StateData::CompanyData data;
  data.Time = ToolExent::toSaveTime(today);
  data.Typeid = type.id;
  data.Money = type.freeMoney;
  data.MaxBuild = type.maxHouse;
  data.MaxStaffsForProductLine = type.maxStaffsForProductLine;
  data.MaxStaffsForMarket = type.maxStaffsForMarket;
  data.MaxCapacity = static_cast<float>(type.maxCapacity);
  data.MaxLine = type.maxLine;
  return data;
}

void CheckRecord(const StateData::CompanyData& data) {
  CheckDate(data.Time);
  const bool isSound = IsBalance(data.Money) && data.Staffs->Num >= 0 && data.Manager->AutoProcurementNum >= 0 &&
                       AreModest(data.MaxCapacity, data.CurCapacity, data.Staffs->Num, data.MaxBuild,
                                 data.SellLineCount, data.BuyLineCount);
  if (!isSound) Fail("company {} makes no sense", data.Typeid.c_str());
}

}  // namespace

Company::Company(PlayerInfo& player, std::string_view typeId)
    : Company(player, FoundingRecord(player.catalog->Type(typeId), player.GameTime())) {
  // The pointer cannot be null here: the company has no lines yet, and 0 is not above the limit
  // even when MaxLine is 0.
  AddProductLine()->SetStaffs(type.makeNum);
  AddMarketIndustry().SetStaffs(type.sellNum);
  // The first staff come with the company, and not out of the idle pool.
  SetStaffs(0);
}

// The type is looked up before data is moved into companyData, which holds only while the class
// declares these members in this order. The wage comes from the type's table and replaces the one
// in the record.
Company::Company(PlayerInfo& player, StateData::CompanyData data)
    : play(player), type(play.catalog->Type(data.Typeid)), name(type.name + "公司"), companyData(std::move(data)) {
  if (!companyData.Staffs) companyData.Staffs.emplace();
  if (!companyData.Manager) companyData.Manager.emplace();
  companyData.Staffs->Wages = type.makeWages;
  CheckRecord(companyData);

  // The exchange empties the stored list, so that Save, which appends the live lines to a copy of
  // companyData, does not write them twice.
  for (StateData::IndustryData& line : std::exchange(companyData.Industry, {})) {
    if (line.IndutyType == IndustryType::Productline) {
      Install<ProductLine>(std::move(line));
    } else if (line.IndutyType == IndustryType::Market) {
      Install<Market>(std::move(line));
    }
  }
}

StateData::CompanyData Company::Save() const {
  StateData::CompanyData data = companyData;
  for (const auto& line : industry) data.Industry.push_back(line->GetData());
  return data;
}

void Company::Book(double amount) { companyData.Money = AddToBalance(GetAllMoney(), amount); }

void Company::GetMoney(double amount) {
  Book(amount);
  play.RefreshFixedMoney();
}

bool Company::Pay(double price) {
  if (GetAllMoney() < price) return play.shell.Refuse("公司资金不足");
  UseMoney(price);
  return true;
}

int Company::GetCompanyOutFee() const { return play.catalog->outFee - (play.setting.Userevenue ? kTaxCardRelief : 0); }

void Company::SetManager(const StateData::ManagerData* man) {
  companyData.Manager = man ? *man : StateData::ManagerData();
  if (man) companyData.Manager->Com = typeid_();
  // The new manager has to be in place before the lines work out their output again.
  for (const auto& line : industry) line->SetStaffsWorkNum();
}

int Company::GetAllStaff() const {
  int64_t staff = staffs().Num;
  for (const auto& line : industry) staff += line->GetStaffNum();
  return Saturate(staff);
}

int Company::GetCanStaffs() const {
  return Saturate(int64_t{type.freeRoom} + play.buildManage->GetCanStaff(typeid_()));
}

// Lines give up people only for what the idle cannot cover, and the idle count is read afresh for
// each line because it grows as they do. With 2 idle, lines of 3 and 4, and 6 to go, the first
// line drops to 0 (5 idle), the second to 3 (6 idle), and the last step takes the 6 away.
void Company::SetStaffLeave(int num, int canNum) {
  const int excess = num - canNum;
  for (const auto& line : industry) {
    const int missing = excess - staffs().Num;
    if (missing <= 0) break;
    line->SetStaffs(std::max(line->GetStaffNum() - missing, 0));
  }
  SetStaffs(std::max(staffs().Num - excess, 0));
}

float Company::GetWagesRatio() const {
  const int madeGoods = play.SatManage->GetUnluckItemNum(typeid_());
  // One good leaves wages as they are, and each further one multiplies them again: a ratio of 1.5
  // with 3 goods gives 1.5 * 1.5 = 2.25.
  return static_cast<float>(std::pow(static_cast<double>(type.wagesRatio), madeGoods - 1));
}

int Company::GetAllWage() const {
  return Trunc(GetWagesRatio() * static_cast<float>(int64_t{GetAllStaff()} * staffs().Wages));
}

double Company::GetAllMaintenance() const {
  double upkeep = 0;
  for (const auto& line : industry) upkeep += line->GetData().Maintenance;
  return upkeep;
}

double Company::WagesAndUpkeep() const {
  // The manager's Likeid is charged here as a daily amount of money.
  return GetAllMaintenance() + static_cast<double>(int64_t{GetAllWage()} + manager().Likeid);
}

// The upkeep of buildings and deals is part of this sum, but not of what AettleAccounts takes from
// the funds.
double Company::GetDailyExpenses() const {
  return WagesAndUpkeep() + play.buildManage->GetMaintenanceWithCom(typeid_()) + play.coompManage->GetAllMaintenance();
}

template <class Line>
Line& Company::Install(StateData::IndustryData data) {
  // The lines are held by pointer, so the returned reference stays good when the vector grows.
  return static_cast<Line&>(*industry.emplace_back(std::make_unique<Line>(*this, std::move(data))));
}

StateData::IndustryData Company::NewLineRecord(IndustryType kind, int number) const {
  StateData::IndustryData data;
  data.Typeid = typeid_();
  data.Proudctid = type.firstProduct;
  data.Staffs.emplace();
  data.StartTime = ToolExent::toSaveTime(play.GameTime());
  data.IndutyType = kind;
  data.Name = fmt::format("{}{}", KindName(kind), number);
  data.Maintenance = kind == IndustryType::Productline ? type.lineMaintenance : 0;
  return data;
}

ProductLine* Company::AddProductLine() {
  // This is one looser than CheckRoomForLine. With a limit of 4, a company with 4 lines can still
  // be given a fifth, but cannot buy it.
  if (std::ssize(industry) > std::max(companyData.MaxLine, 0)) return nullptr;
  return &Install<ProductLine>(NewLineRecord(IndustryType::Productline, ++companyData.BuyLineCount));
}

Market& Company::AddMarketIndustry() {
  return Install<Market>(NewLineRecord(IndustryType::Market, ++companyData.SellLineCount));
}

bool Company::CheckRoomForLine() const {
  return std::ssize(industry) < companyData.MaxLine || play.shell.Refuse("已达到建造上限，请前往研发升级");
}

bool Company::BuyProductLine(Action onComplete) { return BuyLine(IndustryType::Productline, std::move(onComplete)); }

bool Company::BuySellLine(Action onComplete) { return BuyLine(IndustryType::Market, std::move(onComplete)); }

bool Company::BuyLine(IndustryType kind, Action onComplete) {
  if (!CheckRoomForLine()) return false;
  const auto buy = [this, kind, onComplete = std::move(onComplete)] {
    // The answer comes after the question, so room and funds are judged again at that point. Room
    // goes first, so that a full company is not charged. BuyLine itself returns true once the
    // question is asked, whether or not a line is bought.
    if (!CheckRoomForLine() || !Pay(type.newLine)) return;
    if (kind == IndustryType::Market) {
      AddMarketIndustry();
    } else {
      AddProductLine();
    }
    if (onComplete) onComplete();
  };
  const std::string price = ToolExent::ToUnitString(type.newLine);
  play.shell.Ask("提示", fmt::format("是否消耗公司资金 {} 增加一条{}", price, KindName(kind)), Bind(buy));
  return true;
}

bool Company::HasIdleLine() const {
  return std::ranges::any_of(industry, [](const auto& line) { return !line->iswork; });
}

void Company::OnFarem(float timeRate) {
  for (const auto& line : industry) line->OnFarem(timeRate);
}

void Company::AettleAccounts() {
  const auto isClosed = [](const auto& line) { return line->RemainingDaysForClose() == 0; };
  for (const auto& line : industry) {
    line->AettleAccounts();
    // The people go back to the idle pool before the line is erased, or they would vanish with it.
    if (isClosed(line)) line->SetStaffs(0);
  }
  std::erase_if(industry, isClosed);

  // A company that today's costs put into debt has until the next settlement to get out of it.
  if (GetAllMoney() < 0) return GoBroke();
  // Funds of 100 and costs of 300 leave -200 and a warning. If the funds are still below 0 at the
  // next settlement, the company goes broke before any wages are taken.
  UseMoney(WagesAndUpkeep());
  if (GetAllMoney() < 0) play.message->Announce(MessageType::Commpany, ConfigId::Message::com_noMoney, {}, {type.name});
}

void Company::GoBroke() {
  GetMoney(-GetAllMoney());
  // The lines are emptied first, since their people become idle and the next step then dismisses
  // everyone at once.
  for (const auto& line : industry) line->SetStaffs(0);
  SetStaffs(0);
  play.managers->QuitOffice(manager());

  play.ReportOutcome(false);
  const std::string text = ReplaceAll(play.message->GetMessageBuyID(ConfigId::Message::com_broke), "\n", " ");
  play.message->addMessage(text, MessageType::Commpany, ConfigId::Message::com_broke, {}, {type.name});
}

}  // namespace jiaye
