#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "rules/economy/company.h"

namespace jiaye {

// The player's companies, at most one of each type.
class CompanyManage {
 public:
  explicit CompanyManage(PlayerInfo& play, std::vector<StateData::CompanyData> data = {});

  // Null when the player has no such company.
  Company* GetComById(std::string_view id) const;
  bool isHaveTypeCom(std::string_view typeId) const { return GetComById(typeId) != nullptr; }

  // The sum of all funds, debts included.
  double GetAllMinMoney() const;

  // The types whose forerunner the player owns, cheapest first. Those already founded are among them.
  std::vector<const CompanyType*> FoundableTypes() const;

  // Founds a company out of personal cash; an empty id is nothing chosen.
  bool Found(std::string_view typeId);

  // Adds a company for nothing. The total of all funds is left to the caller.
  Company& AddIndustry(std::unique_ptr<Company> company);

  void OnFarem(float timeRate);
  void AccountsAllIndustry();

  std::vector<StateData::CompanyData> Save() const;

  // In the order of founding.
  std::vector<std::unique_ptr<Company>> productLine;
  Event<const std::string&> JudgeCreateCom;

 private:
  bool IsFoundable(const CompanyType& type) const;

  PlayerInfo& play_;
};

}  // namespace jiaye
