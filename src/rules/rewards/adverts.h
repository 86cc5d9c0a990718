#pragma once

#include "data/records/rewards.h"

namespace jiaye {

class PlayerInfo;

// What a rewarded advert pays. Saves list the cooldowns in this order.
enum class AdAwardType { money, hp, timeback, Indinvitation, speed, lifemed, robot, fubao, yaochang, revenue };

// The cooldowns of the rewarded adverts in one game, and the offers of the bar that hang on them.
class AwardManage {
 public:
  explicit AwardManage(PlayerInfo& play);
  AwardManage(PlayerInfo& play, StateData::AwardData data);

  const StateData::AwardData& Save() const { return data_; }

  // True when the advert is ready to be watched.
  bool JudgeIsCD(AdAwardType id) const;
  // Starts the cooldown.
  void SetTime(AdAwardType id);

  // The daily reminder of the angel fund.
  void Account();

  // Enough adverts have been watched for the time machine, or for the faster speed.
  bool IsTimeBackCharged() const;
  bool IsSpeedCharged() const;

  // A row of the bar: starts its advert if that is ready. Once charged, the time machine's row opens it, and the
  // hourglass's row flips the speed.
  void TakeOffer(AdAwardType id);

  // Flips the faster speed, or says that it is not yet earned.
  bool ChangeSpeed();
  // Gives the days the length that the switch of the faster speed stands for.
  void SetSpeed();

  // The angel fund for a bidder who is short of cash. True when the advert starts. The auction goes on after its
  // reward, or after the notice that it is not ready.
  bool ADRewardMoneyMed();

 private:
  int DayCount() const;

  PlayerInfo& play_;
  StateData::AwardData data_;
};

}  // namespace jiaye
