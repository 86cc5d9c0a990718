#pragma once

#include <string>
#include <vector>

#include "data/records/save_time.h"

namespace jiaye::StateData {

// For each advert reward, the game day from which it is ready again; -1 means ready.
struct AwardData {
  std::vector<int> Data;

  JIAYE_RECORD(AwardData, Data);
};

// The state of one achievement.
struct AchieveData {
  Text Id;
  bool Iscomplete = false;          // In any game so far.
  bool ThisGameISComplete = false;  // In the game being played, which a continue does not complete again.
  Nullable<SaveTime> Time;
  float value = 0;  // Progress, from 0 to 1.

  JIAYE_RECORD(AchieveData, Id, Iscomplete, ThisGameISComplete, Time, value);
};

// The settings file: the achievements and all else that outlives a game.
struct Achieves {
  std::vector<AchieveData> Achieves_;
  std::vector<std::string> LastAchieves;  // The latest completions, oldest first.
  int TimeTimes = 0;                      // Time-back energy.
  bool IsBuyGreenHandPacket = false;
  int NiuCardNum = 0;
  int XiongCardNum = 0;
  int TreasurecardNum = 0;
  bool IsBuyTreasurecard = false;  // A used card's treasure is still to be auctioned.
  int angelmoneynum = 0;
  int hpboxnum = 0;
  int timebacknum = 0;
  int indinvitationnum = 0;
  int buyhpgiftbagnum = 0;
  int buymoneygiftbagnum = 0;
  Text shareNewsvision;  // The version in which sharing was last rewarded.
  Text playname;

  JIAYE_RECORD(Achieves, Achieves_, LastAchieves, TimeTimes, IsBuyGreenHandPacket, NiuCardNum, XiongCardNum,
               TreasurecardNum, IsBuyTreasurecard, angelmoneynum, hpboxnum, timebacknum, indinvitationnum,
               buyhpgiftbagnum, buymoneygiftbagnum, shareNewsvision, playname);
};

// So many of one item, or the value of one of the settings' counters, which are named by a card's item id or a gift
// bag's product id.
struct ItemCount {
  Text Itemid;
  int Num = 0;

  JIAYE_RECORD(ItemCount, Itemid, Num);
};

// What one paid order, gift code or share put into the collection, and what it added to the settings' counters.
struct Delivery {
  int Number = 0;  // From 1, in the order of arrival, through every game.
  Text Orderid;    // The platform's order id; empty for a gift or a share.
  std::vector<ItemCount> Items;
  std::vector<ItemCount> Counters;

  JIAYE_RECORD(Delivery, Number, Orderid, Items, Counters);
};

// What one save text of the game holds of the deliveries, and what the time-back list held beside it. The text itself
// is known by a digest of it.
struct DeliveredSave {
  Text Save;
  int Through = 0;                  // The number of the last delivery that the text holds.
  std::vector<ItemCount> Counters;  // The settings' counters when the text was written.
  // The days of the time-back list that were written with the text, oldest first, each known by a digest of its
  // bytes in the list's file; the text's own day is the last. Empty in a note from before the list was noted.
  std::vector<std::string> Days;

  JIAYE_RECORD(DeliveredSave, Save, Through, Counters, Days);
};

// The delivery file: every delivery, and what the latest save texts hold of them.
struct DeliveryData {
  std::vector<Delivery> Deliveries;
  std::vector<DeliveredSave> Saves;  // Oldest first.

  JIAYE_RECORD(DeliveryData, Deliveries, Saves);
};

}  // namespace jiaye::StateData
