/*
 * Keeps the player's companies, at most one of each type, and passes the logic step and the daily
 * settlement on to them. The list is called productLine, but it holds companies, whose lines are
 * inside them. Founding checks the type, takes the price from the player's cash, and adds the
 * company through AddIndustry.
 */
#include "rules/economy/company_list.h"

#include <algorithm>

#include "rules/player_info.h"
#include "rules/stock/stock_list.h"

namespace jiaye {

CompanyManage::CompanyManage(PlayerInfo& play, std::vector<StateData::CompanyData> data) : play_(play) {
  for (StateData::CompanyData& record : data) {
    if (isHaveTypeCom(record.Typeid)) Fail("there are two companies of type {}", record.Typeid.c_str());
    productLine.push_back(std::make_unique<Company>(play, std::move(record)));
  }
}

Company* CompanyManage::GetComById(std::string_view id) const {
  for (const auto& company : productLine) {
    if (company->typeid_() == id) return company.get();
  }
  return nullptr;
}

double CompanyManage::GetAllMinMoney() const {
  double total = 0;
  for (const auto& company : productLine) total += company->GetAllMoney();
  return total;
}

bool CompanyManage::IsFoundable(const CompanyType& type) const { return type.pre.empty() || isHaveTypeCom(type.pre); }

// Types that the player already owns are listed too, and Found refuses those. Equal prices keep
// the catalog's order.
std::vector<const CompanyType*> CompanyManage::FoundableTypes() const {
  std::vector<const CompanyType*> types;
  for (const auto& [id, type] : play_.catalog->Types()) {
    if (IsFoundable(type)) types.push_back(&type);
  }
  std::ranges::stable_sort(types, {}, &CompanyType::minMoney);
  return types;
}

bool CompanyManage::Found(std::string_view typeId) {
  // A choice made before a time-back may have lost its forerunner, and then counts as none.
  const CompanyType* type = play_.catalog->Types().Find(typeId);
  if (!type || !IsFoundable(*type)) return play_.shell.Refuse("请选择需要创办公司");
  if (isHaveTypeCom(typeId)) return play_.shell.Refuse("无法创办同类型公司");
  if (play_.flowMoney() < type->minMoney) return play_.RefuseShortOfCash();

  play_.UseMoney(type->minMoney);
  AddIndustry(std::make_unique<Company>(play_, typeId));
  // The starting funds were written straight into the new company's record, so the total has not
  // yet heard of them.
  play_.RefreshFixedMoney();
  return true;
}

Company& CompanyManage::AddIndustry(std::unique_ptr<Company> company) {
  play_.stock->UnlockComTypeTock(company->typeid_());
  Company& added = *productLine.emplace_back(std::move(company));
  // The company is already in the list at this point, so a listener can find it by its id.
  JudgeCreateCom.Raise(added.typeid_());
  play_.stock->Updatadailynum();
  return added;
}

void CompanyManage::OnFarem(float timeRate) {
  for (const auto& company : productLine) company->OnFarem(timeRate);
  // Lines can move funds through Book, which leaves the total behind, so it is brought up to date
  // here once for the whole step.
  if (GetAllMinMoney() != play_.fixedMoney()) play_.RefreshFixedMoney();
}

void CompanyManage::AccountsAllIndustry() {
  for (const auto& company : productLine) {
    company->AettleAccounts();
    const int staff = company->GetAllStaff();
    const int rooms = company->GetCanStaffs();
    // With 30 people and 24 rooms, 6 leave. This follows the settlement, so their wages for the
    // day have been charged.
    if (rooms < staff) company->SetStaffLeave(staff, rooms);
  }
}

std::vector<StateData::CompanyData> CompanyManage::Save() const {
  std::vector<StateData::CompanyData> data;
  for (const auto& company : productLine) data.push_back(company->Save());
  return data;
}

}  // namespace jiaye
