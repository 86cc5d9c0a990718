#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "data/records/economy.h"
#include "rules/economy/catalog.h"
#include "rules/economy/lines.h"

namespace jiaye {

class PlayerInfo;

// One of the player's companies: its funds, its staff, its manager and its lines. Not even bankruptcy removes it, but a
// time-back replaces it, so from one frame to the next it is held by its type id or as a Weak<Company>.
class Company : public Owner {
 public:
  // Founds a company with one line of each kind. It counts once it has been added to the company list.
  Company(PlayerInfo& player, std::string_view typeId);
  Company(PlayerInfo& player, StateData::CompanyData data);

  const std::string& typeid_() const { return type.id; }

  // The funds may fall below 0. Bankruptcy is judged at the daily settlement.
  double GetAllMoney() const { return companyData.Money; }
  void GetMoney(double amount);
  void UseMoney(double amount) { GetMoney(-amount); }
  // Takes a price that the funds cover, and otherwise refuses.
  bool Pay(double price);
  int GetCompanyOutFee() const;

  float FreeCapacity() const { return companyData.MaxCapacity - companyData.CurCapacity; }
  bool IsWarehouseFull() const { return companyData.CurCapacity >= companyData.MaxCapacity; }
  int GetBuildMaxNum() const { return companyData.MaxBuild; }
  void AddMaxBuildNum() { ++companyData.MaxBuild; }

  // An empty id means that there is no manager.
  const StateData::ManagerData& manager() const { return *companyData.Manager; }
  bool HasManager() const { return !manager().Id.empty(); }
  // Keeps a copy whose Com is this company, and applies the bonus at once. Null leaves the post empty.
  void SetManager(const StateData::ManagerData* man);

  // The idle staff, and the wage of every head in the company.
  const StateData::StaffInfo& staffs() const { return *companyData.Staffs; }
  void SetStaffs(int num) { companyData.Staffs->Num = num; }
  int GetAllStaff() const;
  int GetCanStaffs() const;
  // Dismisses num - canNum: the idle first, then line by line.
  void SetStaffLeave(int num, int canNum);

  float GetWagesRatio() const;
  int GetAllWage() const;
  double GetAllMaintenance() const;
  // What the company page shows: wages and the upkeep of lines, of buildings and of all the player's deals.
  double GetDailyExpenses() const;

  // These two add a line for nothing. The first gives null when the company is already over its limit.
  ProductLine* AddProductLine();
  Market& AddMarketIndustry();
  // These two refuse at the line limit, and otherwise ask and then charge.
  bool BuyProductLine(Action onComplete = {});
  bool BuySellLine(Action onComplete = {});
  bool HasIdleLine() const;

  void OnFarem(float timeRate);
  void AettleAccounts();

  StateData::CompanyData Save() const;

  PlayerInfo& play;
  const CompanyType& type;
  const std::string name;
  // The lines keep their own records, so the list in here stays empty while the game runs.
  StateData::CompanyData companyData;
  std::vector<std::unique_ptr<Industry>> industry;
  bool isRefeshRaw = true;  // The company page shows the list of goods unfolded.

 private:
  friend class ProductLine;
  friend class Market;

  // Moves the funds within a logic step, which brings the total of all funds up to date only once, at its end.
  void Book(double amount);

  template <class Line>
  Line& Install(StateData::IndustryData data);
  StateData::IndustryData NewLineRecord(IndustryType kind, int number) const;
  bool CheckRoomForLine() const;
  bool BuyLine(IndustryType kind, Action onComplete);

  double WagesAndUpkeep() const;
  void GoBroke();
};

}  // namespace jiaye
