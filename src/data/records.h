#pragma once

#include <string>
#include <vector>

#include "data/records/development.h"
#include "data/records/economy.h"
#include "data/records/journal.h"
#include "data/records/rewards.h"
#include "data/records/stock.h"
#include "data/records/ventures.h"
#include "data/unit.h"

namespace jiaye::StateData {

// A whole game: the main save, and each snapshot of the time-back list.
struct PlayerData {
  int NowTick = 0;   // Game seconds passed in this day.
  int NowFarme = 0;  // Logic units not yet turned into a game second.
  Text Name;
  double FlowMone = 0;    // Personal cash.
  double FixedMoney = 0;  // The funds of all companies.
  double HistoryMaxflowmoney = 0;
  Nullable<SaveTime> NowTime;
  std::vector<Warehouse> Warehouses;
  std::vector<StateData::ItemPrice> ItemPrice;
  std::vector<StockData> Stock;
  Nullable<StockListData> stockListData;
  std::vector<CompanyData> Industry;
  Nullable<SATData> Satdata;
  Nullable<HorseRaceData> HourseRace;
  Nullable<BuildManageData> BuildManage;
  std::vector<MessageData> Message;
  Nullable<StateData::AuctionData> AuctionData;
  std::vector<Warehouse> CollectData;
  std::vector<HistoryCollect> historyCollects;
  Nullable<ManagerManageData> Managers;
  Nullable<HospitalData> Hospital;
  Nullable<PlaySetting> Setting;
  Nullable<UnLockData> UnlockData;
  Nullable<StateData::CoomperatorData> CoomperatorData;
  Nullable<StateData::RobotRaceData> RobotRaceData;
  Nullable<StateData::AwardData> AwardData;
  DifficultyMode Nowdiff = DifficultyMode::Easy;
  Text SystmeStartime;

  JIAYE_RECORD(PlayerData, NowTick, NowFarme, Name, FlowMone, FixedMoney, HistoryMaxflowmoney, NowTime, Warehouses,
               ItemPrice, Stock, stockListData, Industry, Satdata, HourseRace, BuildManage, Message, AuctionData,
               CollectData, historyCollects, Managers, Hospital, Setting, UnlockData, CoomperatorData, RobotRaceData,
               AwardData, Nowdiff, SystmeStartime);
};

// The time-back file: the save texts of the last days, oldest first.
struct BankData {
  std::vector<std::string> Data;

  JIAYE_RECORD(BankData, Data);
};

}  // namespace jiaye::StateData
