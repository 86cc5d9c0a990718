#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/records/development.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// One row of "Stocktech": a partner and the deal that it offers.
struct DealTerms {
  std::string name;
  std::string icon;
  std::string desc;  // With the item's name and the value filled in.
  std::string com;   // The company type that the deal concerns. Any company may sign it.
  std::string itemId;
  int discount = 0;  // On the item's buying price, in percent.
  int price = 0;
  int needCharm = 0;
  int maintenance = 0;
};

// Cooperation deals: the weekly offers, and the signed deals that make a raw material cheaper for every company.
class CoomperatorManager {
 public:
  static constexpr int kDealsPerCompany = 2;

  // Both draw fresh offers.
  explicit CoomperatorManager(PlayerInfo& play);
  CoomperatorManager(PlayerInfo& play, StateData::CoomperatorData data);

  // The rest of the check of a loaded record, once the companies have been loaded too.
  void CheckCompanies() const;

  const std::vector<StateData::CoomperatorItem>& offers() const { return data_.UnCoomperators; }
  std::vector<StateData::CoomperatorItem> GetCoomperationByComTypeId(std::string_view typeId) const;
  const DealTerms& GetTerms(std::string_view id) const;

  // Whether any company has signed this deal.
  bool ISCoomperation(std::string_view id) const;

  // This week's fee for signing, as it is charged and as the offer shows it.
  float GetSignFee(std::string_view id) const;
  int GetShownSignFee(std::string_view id) const;

  // The discount on an item's buying price, in percent.
  float GetAddtion(std::string_view itemId) const;

  // The daily fees of all deals, which come out of the personal cash.
  double GetAllMaintenance() const;
  int GetMaintenanceById(std::string_view id) const;

  // Whether the company may sign another deal, or the player holds an invitation. If not, the player is told.
  bool CheckRoomForDeal(std::string_view com) const;
  bool CheckInvitation() const;

  bool StartCoomperation(std::string_view com, const std::string& id);
  void RemoveCoomperation(std::string_view id);

  // Draws new offers, which also restarts the week.
  void RandomUnCoomperation();

  // The same for one invitation.
  bool RefeshComCooomperation();

  // The daily step.
  void Accounts();

  const StateData::CoomperatorData& SaveData() const { return data_; }

 private:
  bool HasRoomForDeal(std::string_view com) const;

  // The partners that offers are drawn from: those whom no company has signed with.
  void InitNeedRandomIds();
  void RemoveNeedRandomId(std::string_view id);
  void AddNeedRandomId(std::string_view id);

  PlayerInfo& play_;
  OrderedMap<DealTerms> terms_;
  std::vector<std::string> needRandomIds_;
  Range<int> feeFactor_;
  StateData::CoomperatorData data_;
};

}  // namespace jiaye
