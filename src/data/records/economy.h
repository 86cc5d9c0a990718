#pragma once

#include <vector>

#include "data/records/development.h"
#include "data/records/save_time.h"

namespace jiaye {

enum class ItemType { Material, ActionItem };
enum class IndustryType { Productline, Market };

namespace StateData {

// One entry of the warehouse or of the collection.
struct Warehouse {
  Text Packetid;  // The key of the entry, equal to the item id.
  Text Itemid;
  float Num = 0;
  Text comTypeId;  // The owning company; empty in the collection.
  ItemType Type = ItemType::Material;

  JIAYE_RECORD(Warehouse, Packetid, Itemid, Num, comTypeId, Type);
};

// One collectible obtained.
struct HistoryCollect {
  Text Id;
  Nullable<SaveTime> GetTime;

  JIAYE_RECORD(HistoryCollect, Id, GetTime);
};

// The market prices of one item; -1 stands for a price that the item does not have.
struct ItemPrice {
  Text Id;
  float BuyPrice = 0;
  float SellPrice = 0;
  float LastbuyPrice = 0;
  float LastsellPrice = 0;

  JIAYE_RECORD(ItemPrice, Id, BuyPrice, SellPrice, LastbuyPrice, LastsellPrice);
};

// A head count and its daily wage per head.
struct StaffInfo {
  int Num = 0;
  int Wages = 0;

  JIAYE_RECORD(StaffInfo, Num, Wages);
};

// One production or sales line.
struct IndustryData {
  Text Typeid;  // The owning company.
  Text Proudctid;
  float Lastplan = 0;  // Progress towards the next unit.
  Nullable<StaffInfo> Staffs;
  Nullable<SaveTime> StartTime;
  IndustryType IndutyType = IndustryType::Productline;
  Text Name;
  double Maintenance = 0;
  int RemainingDaysForClose = -1;  // -1 while the line is not closing.

  JIAYE_RECORD(IndustryData, Typeid, Proudctid, Lastplan, Staffs, StartTime, IndutyType, Name, Maintenance,
               RemainingDaysForClose);
};

// One company.
struct CompanyData {
  std::vector<IndustryData> Industry;  // Its lines.
  Nullable<SaveTime> Time;             // The founding date.
  Text Typeid;
  Nullable<StaffInfo> Staffs;  // The idle staff.
  double Money = 0;
  Nullable<ManagerData> Manager;
  int MaxBuild = 0;
  int MaxStaffsForProductLine = 0;
  int MaxStaffsForMarket = 0;
  float MaxCapacity = 0;
  float CurCapacity = 0;
  int MaxLine = 0;
  int SellLineCount = 0;  // Sales lines ever added.
  int BuyLineCount = 0;   // Production lines ever added.

  JIAYE_RECORD(CompanyData, Industry, Time, Typeid, Staffs, Money, Manager, MaxBuild, MaxStaffsForProductLine,
               MaxStaffsForMarket, MaxCapacity, CurCapacity, MaxLine, SellLineCount, BuyLineCount);
};

}  // namespace StateData
}  // namespace jiaye
