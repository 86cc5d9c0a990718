#pragma once

#include <cstdint>
#include <vector>

#include "data/records/development.h"
#include "data/records/save_time.h"

namespace jiaye::StateData {

// One hospital or robot technology.
struct HospitalSkill {
  Text Id;
  int Lv = 0;
  float Money = 0;  // The price of the next upgrade.

  JIAYE_RECORD(HospitalSkill, Id, Lv, Money);
};

// The father's health, treatment and bills.
struct HospitalData {
  int HpValue = 0;
  Text NowState;
  Nullable<SaveTime> StateTime;
  std::vector<HospitalSkill> SkillItem;
  std::vector<UpdateSATDate> Update;
  int WorsenDay = 0;  // Days from WorsenTime to the next worsening.
  Nullable<SaveTime> WorsenTime;
  int Worsendown = 0;
  int Worsensurgery = 0;
  bool IsOpSuccess = false;
  int Hosdown = 0;     // The daily loss of health.
  int Hossurgery = 0;  // The health that a surgery restores.
  int LateDays = 0;    // Extra days of the first state.
  int HosMedcine = 0;
  float DeMoney = 0;       // The fee of daily care.
  float OpMoney = 0;       // The fee of a surgery.
  float MedMoney = 0;      // The fee of medicine.
  float TotalDeMoney = 0;  // Like the other sums of fees, for this month.
  float LastMoney = 0;     // The bill that is due.
  bool IsPay = false;
  int Worsenmed = 0;
  float TotalOpMoney = 0;
  float TotalMedMoney = 0;
  int Detime = 0;  // Like the next two, a count for this month.
  int Optime = 0;
  int Medtime = 0;
  int TotalOpTime = 0;  // Like the next, a count for the whole game.
  int TotalMedTime = 0;

  JIAYE_RECORD(HospitalData, HpValue, NowState, StateTime, SkillItem, Update, WorsenDay, WorsenTime, Worsendown,
               Worsensurgery, IsOpSuccess, Hosdown, Hossurgery, LateDays, HosMedcine, DeMoney, OpMoney, MedMoney,
               TotalDeMoney, LastMoney, IsPay, Worsenmed, TotalOpMoney, TotalMedMoney, Detime, Optime, Medtime,
               TotalOpTime, TotalMedTime);
};

// One rival robot.
struct RobotoData {
  Text Id;
  Text Name;
  int Upgrade = 0;
  Nullable<SaveTime> LastTime;
  std::vector<int> Attribute;
  int Score = 0;
  double Grade = 0;
  int Rank = 0;
  bool showover = false;   // The result has been shown.
  double histryGrade = 0;  // The grade of the previous race.

  JIAYE_RECORD(RobotoData, Id, Name, Upgrade, LastTime, Attribute, Score, Grade, Rank, showover, histryGrade);
};

// The player's result in one race.
struct PlayerRobotData {
  int PhaseNum = 0;
  int Rank = 0;
  double Score = 0;

  JIAYE_RECORD(PlayerRobotData, PhaseNum, Rank, Score);
};

// The robot race and the robot technologies.
struct RobotRaceData {
  std::vector<HospitalSkill> Skill;
  Nullable<UpdateSATDate> Updata;  // The running upgrade.
  std::vector<RobotoData> NpcRobot;
  std::vector<PlayerRobotData> playerRonotData;
  Text Comid;                   // The company entered in this race.
  Nullable<SaveTime> LastTime;  // When this race cycle began.
  int PhaseNum = 0;             // The number of this race.
  bool IsJoin = false;
  int NowSkip = 0;  // The step of the race cycle.
  Text playergift;  // The prize of the last race.

  JIAYE_RECORD(RobotRaceData, Skill, Updata, NpcRobot, playerRonotData, Comid, LastTime, PhaseNum, IsJoin, NowSkip,
               playergift);
};

// One horse of a HorseRaceData.
struct HorseData {
  float Odds = 0;
  int Num = 0;
  int64_t BuyNum = 0;
  int Right = 0;

  JIAYE_RECORD(HorseData, Odds, Num, BuyNum, Right);
};

// Horse betting. The game holds no horse races, but a save that has this record still loads.
struct HorseRaceData {
  std::vector<HorseData> Horses;
  int PhaseNum = 0;
  Nullable<SaveTime> Time;
  int MaxNum = 0;
  int AllBuyNum = 0;
  Nullable<HorseData> WinHorse;
  int NowSkip = 0;

  JIAYE_RECORD(HorseRaceData, Horses, PhaseNum, Time, MaxNum, AllBuyNum, WinHorse, NowSkip);
};

// One lot of an auction.
struct AuctionitemData {
  Text Id;
  int BidNum = 0;
  int LastTime = 0;
  int State = 0;  // 0 waiting, 1 won, 2 lost, 3 the player leads, 4 a rival leads, 6 passed.
  int Range = 0;  // The price factor, in percent.

  JIAYE_RECORD(AuctionitemData, Id, BidNum, LastTime, State, Range);
};

// One rival bidder.
struct AuctionNpcData {
  int typeid_ = 0;  // The bidder's seat.
  Text Id;
  Text type;
  float addvalue = 0;  // The raise factor.
  Text icon;

  JIAYE_RECORD(AuctionNpcData, typeid_, Id, type, addvalue, icon);
};

// The auction house.
struct AuctionData {
  Nullable<SaveTime> Time;
  std::vector<AuctionitemData> Items;
  std::vector<AuctionNpcData> NpcItems;

  JIAYE_RECORD(AuctionData, Time, Items, NpcItems);
};

}  // namespace jiaye::StateData
