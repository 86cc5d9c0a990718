#pragma once

#include <string>
#include <vector>

#include "data/records/save_time.h"

namespace jiaye {

// Horse is the robot race and House is real estate.
enum class MessageType {
  House,
  Horse,
  Stock,
  Manager,
  Auction,
  Hospital,
  Commpany,
  System,
  Cooperation,
  RobotTech,
  AD
};

namespace StateData {

// One entry of the message log.
struct MessageData {
  MessageType Type = MessageType::House;
  Nullable<SaveTime> Time;
  Text Content;

  JIAYE_RECORD(MessageData, Type, Time, Content);
};

// The features unlocked, the tips shown and the step of the tutorial.
struct UnLockData {
  std::vector<std::string> Data;
  std::vector<std::string> FirstData;
  int GuideStep = 0;

  JIAYE_RECORD(UnLockData, Data, FirstData, GuideStep);
};

// The switches of one game. Each "attention" lets one kind of message pop up.
struct PlaySetting {
  bool IsAuto = false;          // Lines without a manager buy their materials.
  int Speed4 = 0;               // 1 while the faster speed is on.
  bool HouseAttention = false;  // The robot race.
  bool BuildAttention = false;  // Real estate.
  bool AuctionAttion = false;
  bool CooperationAttention = false;
  bool AwardAttention = false;
  bool ManagerAttention = false;
  bool RobotTechAttention = false;
  int SpeedTime = 0;          // Speed adverts watched.
  bool IsGetLifeMed = false;  // The rescue medicine has been granted.
  bool Userevenue = false;    // A tax card is in force.

  JIAYE_RECORD(PlaySetting, IsAuto, Speed4, HouseAttention, BuildAttention, AuctionAttion, CooperationAttention,
               AwardAttention, ManagerAttention, RobotTechAttention, SpeedTime, IsGetLifeMed, Userevenue);
};

}  // namespace StateData
}  // namespace jiaye
