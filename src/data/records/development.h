#pragma once

#include <vector>

#include "data/records/save_time.h"

namespace jiaye::StateData {

// The level of one technology.
struct ScienceATechnoloyData {
  Text Id;
  int Lv = 0;

  JIAYE_RECORD(ScienceATechnoloyData, Id, Lv);
};

// One running upgrade of a company, hospital or robot technology.
struct UpdateSATDate {
  Text Id;
  Nullable<SaveTime> StratTime;
  float Time = 0;  // Its length in game days.

  JIAYE_RECORD(UpdateSATDate, Id, StratTime, Time);
};

// Research.
struct SATData {
  std::vector<ScienceATechnoloyData> Data;
  std::vector<UpdateSATDate> Update;

  JIAYE_RECORD(SATData, Data, Update);
};

// One manager, or one candidate of the talent market.
struct ManagerData {
  Text Id;
  Nullable<SaveTime> LastTime;  // When the candidate was drawn, and later hired.
  Nullable<SaveTime> WorkTime;  // The hire date; null for a candidate.
  float Value = 0;              // The size of the bonus, in percent.
  Text Com;                     // The company that employs the manager.
  Text Type;                    // The kind of bonus.
  Text Company;                 // The company type that the bonus is for.
  int Likeid = 0;               // The daily wage.
  int AutoProcurementNum = 1;

  JIAYE_RECORD(ManagerData, Id, LastTime, WorkTime, Value, Com, Type, Company, Likeid, AutoProcurementNum);
};

// The hired managers and the talent market.
struct ManagerManageData {
  std::vector<ManagerData> Managers;
  std::vector<ManagerData> TalentMarket;
  Nullable<SaveTime> TalentTime;  // The last draw of candidates.

  JIAYE_RECORD(ManagerManageData, Managers, TalentMarket, TalentTime);
};

// One building, owned or on offer.
struct BuildData {
  Text Id;
  int City = 0;
  int Road = 0;
  int HouseNum = 0;
  Text Com;             // The owning company; empty for an offer.
  bool IsSell = false;  // True once bought.

  JIAYE_RECORD(BuildData, Id, City, Road, HouseNum, Com, IsSell);
};

// Real estate.
struct BuildManageData {
  std::vector<BuildData> BuyID;   // Owned.
  std::vector<BuildData> ShowID;  // On offer.
  int TodayFee = 0;               // How far prices stand from the table, in percent.
  int LastTodayFee = 0;
  Nullable<SaveTime> Time;  // The last regular draw of offers.

  JIAYE_RECORD(BuildManageData, BuyID, ShowID, TodayFee, LastTodayFee, Time);
};

// One cooperation deal or offer.
struct CoomperatorItem {
  Text Com;  // The company type that the deal concerns.
  Text Itemid;
  Text Id;
  Text comTypeId;  // The company that signed; empty for an offer.

  JIAYE_RECORD(CoomperatorItem, Com, Itemid, Id, comTypeId);
};

// Cooperation deals.
struct CoomperatorData {
  std::vector<CoomperatorItem> Coomperators;    // Signed.
  std::vector<CoomperatorItem> UnCoomperators;  // On offer.
  int NowRange = 0;                             // The price factor of the offers, in percent.
  Nullable<SaveTime> Time;                      // The last draw of offers.

  JIAYE_RECORD(CoomperatorData, Coomperators, UnCoomperators, NowRange, Time);
};

}  // namespace jiaye::StateData
