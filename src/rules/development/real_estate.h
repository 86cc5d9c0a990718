#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "core/ordered_map.h"
#include "data/records/development.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// One row of "House".
struct HouseType {
  std::string icon;
  int room = 0;
  int price = 0;
  int maintenance = 0;
};

// Real estate: the branches that house the companies' staff, and the weekly offer under a drifting price index.
// A building is named by a copy of its record, so a copy that has gone stale simply matches nothing.
class BulidManage {
 public:
  explicit BulidManage(PlayerInfo& play);
  BulidManage(PlayerInfo& play, StateData::BuildManageData data);

  // The rest of the check of a loaded record, once the companies have been loaded too.
  void CheckCompanies() const;

  // The offer is `ShowID`, and the buildings of all companies are `BuyID`.
  const StateData::BuildManageData& GetBuildData() const { return buildData_; }

  const HouseType& GetHouse(const StateData::BuildData& build) const;
  int GetMaintenanceById(std::string_view id) const;
  std::string GetAddressString(const StateData::BuildData& build) const;

  // What a building is worth now, and what it was worth before the last draw.
  float GetValue(const StateData::BuildData& build) const;
  float GetLastValue(const StateData::BuildData& build) const;

  // The agency's share of a sale, in percent.
  int houseFee() const { return houseFee_; }

  // The buildings of one company: themselves, their number, rooms, daily upkeep and worth.
  std::vector<StateData::BuildData> GetAllComBuild(std::string_view com) const;
  int GetComBuildNum(std::string_view com) const;
  int GetCanStaff(std::string_view com) const;
  double GetMaintenanceWithCom(std::string_view com) const;
  double GetValueWithCom(std::string_view com) const;

  bool BuyBuildData(StateData::BuildData build, std::string_view comid);
  bool SellBuildData(StateData::BuildData build);

  // Whether the player holds a shop invitation, or a branch licence for the company. If not, the player is told.
  bool CheckInvitation() const;
  bool CheckLicence(std::string_view com) const;

  // Moves the price index and draws a new offer.
  void InitShowBuild();

  // The same for one shop invitation.
  bool RefeshBuild();

  // The daily step.
  void Account();

  const StateData::BuildManageData& Save() const { return buildData_; }

  // A building has been bought: how many the player now owns, and then its rooms.
  Event<int> OnJudgeBuildNum;
  Event<int> OnJudgeBuildRoomNum;

 private:
  void LoadConfig();
  // A building of the row, at an address drawn anew.
  StateData::BuildData InitBuild(std::string_view id) const;
  void CheckBuilding(const StateData::BuildData& build) const;

  PlayerInfo& play_;
  OrderedMap<HouseType> houses_;
  std::vector<std::string> addressCity_;
  std::vector<std::string> addressRoad_;
  int addressMaxNum_ = 0;
  Range<int> indexStep_;
  int houseFee_ = 0;
  StateData::BuildManageData buildData_;
};

}  // namespace jiaye
