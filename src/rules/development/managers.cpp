/*
 * Runs the talent market and keeps the records of the managers whom companies employ. The
 * constructor reads the profiles and checks the saved records against them; CheckCompanies then
 * compares those records with the companies, which must be loaded by that time. OfficeManager
 * moves a record from the market to the hired list, and Release erases it, which leaves the
 * manager free to be drawn again. The bonuses are looked up in the hired list by the employing
 * company.
 */
#include "rules/development/managers.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "rules/development/offers.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

using StateData::ManagerData;

// The column "type" of "Skill".
constexpr std::string_view kCheaperMaterials = "1";
constexpr std::string_view kFasterProduction = "2";
constexpr std::string_view kFasterSales = "3";

ManagerProfile ReadProfile(const Row& row, const XmlData& skills) {
  namespace Column = ConfigField::Manager;
  const Row& skill = skills[row[Column::passive]];
  return {.name = row[Column::name],
          .level = row[Column::level],
          .icon = row[Column::icon],
          .skillDesc = skill[ConfigField::Skill::desc],
          .skillType = skill[ConfigField::Skill::type],
          .skillCompany = skill[ConfigField::Skill::company],
          .value = row.IntRange(Column::value),
          .wages = row.Int(Column::wages),
          .price = row.Int(Column::price),
          .needCharm = row.Int(Column::needCharm)};
}

// The predicate keeps only a view, so the text of the id must outlive the search.
auto HasId(std::string_view id) {
  return [id](const ManagerData& manager) { return manager.Id == id; };
}

}  // namespace

// Only a new game fills the market here; a loaded one keeps its saved candidates. The draw needs
// the profiles, which the other constructor has read by then.
ManagerManage::ManagerManage(PlayerInfo& play) : ManagerManage(play, {}) { InitTalentMarket(); }

ManagerManage::ManagerManage(PlayerInfo& play, StateData::ManagerManageData data)
    : play_(play),
      refreshMoney_(DefaultValue(ConfigField::DefaultValue::talent_refresh).Int()),
      data_(std::move(data)) {
  const XmlData skills(ConfigName::Skill);
  for (const Row& row : XmlData(ConfigName::Manager)) profiles_.Set(row.Key(), ReadProfile(row, skills));

  CheckOptionalDate(data_.TalentTime);
  for (const ManagerData& candidate : data_.TalentMarket) CheckManager(candidate);
  for (ManagerData& manager : data_.Managers) {
    CheckManager(manager);
    // Skill and wages are taken from the tables again, so a hired manager follows the present
    // tables. The bonus drawn for the manager, Value, stays as saved.
    SetManagerSkillInfo(manager);
  }
}

void ManagerManage::CheckManager(const ManagerData& manager) const {
  const std::string& name = GetProfile(manager.Id).name;
  if (!std::isfinite(manager.Value)) Fail("the bonus of manager {} is not a number", name);
  // The record counts itself, so 1 is the right number. A second listing may be among the hired or
  // on the market.
  if (CountListings(manager.Id) > 1) Fail("manager {} is listed twice", name);
  CheckOptionalDate(manager.LastTime);
  CheckOptionalDate(manager.WorkTime);
}

// The link is checked from both sides: each hired manager must hold the post at the company named
// in Com, and each filled post must belong to a hired manager.
void ManagerManage::CheckCompanies() const {
  for (const ManagerData& manager : data_.Managers) {
    const Company* company = play_.myPLine->GetComById(manager.Com);
    if (!company || company->manager().Id != manager.Id) Fail("manager {} has no employer", manager.Id.c_str());
  }
  for (const auto& company : play_.myPLine->productLine) {
    const std::string& id = company->manager().Id;
    if (!id.empty() && !GetManager(id)) Fail("manager {} was never hired", id);
  }
}

const ManagerProfile& ManagerManage::GetProfile(std::string_view id) const {
  if (const ManagerProfile* profile = profiles_.Find(id)) return *profile;
  Fail("there is no manager \"{}\"", id);
}

const ManagerData* ManagerManage::GetManager(std::string_view id) const {
  const auto manager = std::ranges::find_if(data_.Managers, HasId(id));
  return manager == data_.Managers.end() ? nullptr : &*manager;
}

int ManagerManage::GetBuyRawMoneyAddition(std::string_view com) const {
  return GetAdditionByType(kCheaperMaterials, com);
}

int ManagerManage::GetMakeSpeedAddition(std::string_view com) const {
  return GetAdditionByType(kFasterProduction, com);
}

int ManagerManage::GetSellSpeedAddition(std::string_view com) const { return GetAdditionByType(kFasterSales, com); }

int ManagerManage::GetAdditionByType(std::string_view type, std::string_view com) const {
  const auto manager =
      std::ranges::find_if(data_.Managers, [com](const ManagerData& hired) { return hired.Com == com; });
  // The bonus counts only at the company that the skill is meant for: a manager with a skill for
  // company 2 who works at company 1 gives 0. Fractions are cut off, so 12.7 gives 12.
  return manager != data_.Managers.end() && manager->Company == com && manager->Type == type ? Trunc(manager->Value)
                                                                                             : 0;
}

void ManagerManage::InitTalentMarket() {
  data_.TalentTime = ToolExent::toSaveTime(play_.GameTime());
  // Emptied before the draw, so that the former candidates can be drawn again.
  data_.TalentMarket.clear();
  for (int place = 0; place < Offers::kPerDraw; ++place) {
    std::optional<ManagerData> candidate = RandManager();
    if (!candidate) return;
    // Stored before the next draw, because CountListings must see this candidate to keep it from
    // coming up twice.
    data_.TalentMarket.push_back(std::move(*candidate));
  }
}

// A manager who is hired or already on the market is not drawn again. Null when nobody is left.
std::optional<ManagerData> ManagerManage::RandManager() const {
  std::vector<std::string_view> free;
  for (const auto& [id, profile] : profiles_) {
    if (CountListings(id) == 0) free.push_back(id);
  }
  if (free.empty()) return std::nullopt;

  ManagerData candidate{.Id = free[Offers::DrawIndex(free)], .LastTime = ToolExent::toSaveTime(play_.GameTime())};
  const Range<int> value = GetProfile(candidate.Id).value;
  // The bound passed is one above the range, so that its upper end can come up too: 5 to 8 is
  // passed as 5 and 9. The sum is made in 64 bits and then saturated, since adding 1 to the
  // largest int would overflow.
  candidate.Value = static_cast<float>(RandomTool::GetRandom(value.from, Saturate(int64_t{value.to} + 1)));
  SetManagerSkillInfo(candidate);
  return candidate;
}

std::ptrdiff_t ManagerManage::CountListings(std::string_view id) const {
  return std::ranges::count_if(data_.Managers, HasId(id)) + std::ranges::count_if(data_.TalentMarket, HasId(id));
}

void ManagerManage::SetManagerSkillInfo(ManagerData& manager) const {
  const ManagerProfile& profile = GetProfile(manager.Id);
  manager.Company = profile.skillCompany;
  manager.Type = profile.skillType;
  manager.Likeid = profile.wages;
}

bool ManagerManage::BuyNewTalentMarket(std::string_view com) {
  Company* company = play_.myPLine->GetComById(com);
  if (!company) return false;
  // The company must own more than the fee: at a fee of 1000, exactly 1000 is refused and 1001
  // will do. Hiring differs, as there the exact price is enough.
  if (company->GetAllMoney() <= refreshMoney_) return play_.shell.Refuse("公司资金不足", "");
  company->UseMoney(refreshMoney_);
  InitTalentMarket();
  return true;
}

// The checks all come before the first change, so a refusal leaves the market, the post and the
// money alone. An id without a profile fails instead of being refused.
bool ManagerManage::OfficeManager(std::string_view id, std::string_view com) {
  Company* company = play_.myPLine->GetComById(com);
  if (!company) return false;
  const ManagerProfile& profile = GetProfile(id);
  if (company->HasManager()) return play_.shell.Refuse("该公司已有职业经理，不可再次雇佣", "");
  if (company->GetAllMoney() < profile.price) return play_.shell.Refuse("公司资金不足以支付工资无法雇佣", "");
  if (play_.GetCharm() < profile.needCharm) return play_.shell.Refuse(Offers::kCharmTooLow, "");
  const auto candidate = std::ranges::find_if(data_.TalentMarket, HasId(id));
  if (candidate == data_.TalentMarket.end()) return play_.shell.Refuse("该职业经理已不在人才市场", "");

  // Copied before the candidate is erased from the market. The record is in the hired list with
  // its employer and dates before SetManager runs, so a bonus asked for at that moment is already
  // found.
  ManagerData& hired = data_.Managers.emplace_back(*candidate);
  hired.Com = com;
  hired.LastTime = hired.WorkTime = ToolExent::toSaveTime(play_.GameTime());
  data_.TalentMarket.erase(candidate);
  company->SetManager(&hired);
  company->UseMoney(profile.price);
  return true;
}

void ManagerManage::FireManager(const ManagerData& record) {
  // Looked up by id, so the caller may pass a copy of the record. Nothing happens when the manager
  // is no longer hired.
  if (const ManagerData* manager = GetManager(record.Id)) {
    play_.message->addMessage("职业经理 " + GetProfile(manager->Id).name + " 被解雇", MessageType::Commpany);
    Release(*manager);
  }
}

void ManagerManage::QuitOffice(const ManagerData& record) {
  if (const ManagerData* manager = GetManager(record.Id)) {
    // The message is made before Release, which erases the entry that manager points to.
    play_.message->addMessage(GetProfile(manager->Id).name + "因拖欠工资而离开公司", MessageType::Manager);
    Release(*manager);
  }
}

void ManagerManage::Release(const ManagerData& manager) {
  // Found before the erase, because manager is the very entry that goes and its Com cannot be read
  // afterwards. The employer must exist: OfficeManager sets Com only for a company that it found,
  // and CheckCompanies checks loaded records.
  Company& company = *play_.myPLine->GetComById(manager.Com);
  // The entry goes first, because the company's lines ask for their bonus as soon as the post is empty.
  data_.Managers.erase(std::ranges::find_if(data_.Managers, HasId(manager.Id)));
  company.SetManager(nullptr);
}

// Candidates whom nobody hired lose their place at the redraw. A refresh that a company paid for
// also resets TalentTime, and so puts off the next free one.
void ManagerManage::Accounts() {
  if (!Offers::IsDrawDue(data_.TalentTime, play_.GameTime())) return;
  InitTalentMarket();
  play_.message->addMessage("人才市场更新简历", MessageType::Manager, ConfigId::Message::com_talentUpdate);
}

}  // namespace jiaye
