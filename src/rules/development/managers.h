#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/records/development.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// One row of "Manager", joined with its row of "Skill".
struct ManagerProfile {
  std::string name;
  std::string level;
  std::string icon;
  std::string skillDesc;
  std::string skillType;
  std::string skillCompany;  // The skill works only in a company of this type.
  Range<int> value;          // Of the bonus in percent, both ends included.
  int wages = 0;
  int price = 0;
  int needCharm = 0;
};

// The professional managers, at most one per company, and the weekly talent market that they are hired from.
class ManagerManage {
 public:
  explicit ManagerManage(PlayerInfo& play);
  ManagerManage(PlayerInfo& play, StateData::ManagerManageData data);

  // The rest of the check of a loaded record, once the companies have been loaded too.
  void CheckCompanies() const;

  const std::vector<StateData::ManagerData>& managers() const { return data_.Managers; }
  const std::vector<StateData::ManagerData>& talent() const { return data_.TalentMarket; }
  const ManagerProfile& GetProfile(std::string_view id) const;
  int refreshMoney() const { return refreshMoney_; }

  // A hired manager by id, or null.
  const StateData::ManagerData* GetManager(std::string_view id) const;

  // The bonuses of a company, in percent.
  int GetBuyRawMoneyAddition(std::string_view com) const;
  int GetMakeSpeedAddition(std::string_view com) const;
  int GetSellSpeedAddition(std::string_view com) const;

  // Draws new candidates, which also restarts the week.
  void InitTalentMarket();

  // The same at a company's expense.
  bool BuyNewTalentMarket(std::string_view com);

  // Hires a candidate, whose price the company pays.
  bool OfficeManager(std::string_view id, std::string_view com);

  // A company's manager, if it has one, is dismissed by the player, or walks out on a bankruptcy. Either is given
  // the company's own record of its manager.
  void FireManager(const StateData::ManagerData& manager);
  void QuitOffice(const StateData::ManagerData& manager);

  // The daily step.
  void Accounts();

  const StateData::ManagerManageData& Save() const { return data_; }

 private:
  void CheckManager(const StateData::ManagerData& manager) const;
  std::ptrdiff_t CountListings(std::string_view id) const;
  std::optional<StateData::ManagerData> RandManager() const;
  void SetManagerSkillInfo(StateData::ManagerData& manager) const;
  int GetAdditionByType(std::string_view type, std::string_view com) const;
  void Release(const StateData::ManagerData& manager);

  PlayerInfo& play_;
  OrderedMap<ManagerProfile> profiles_;
  int refreshMoney_ = 0;
  StateData::ManagerManageData data_;
};

}  // namespace jiaye
