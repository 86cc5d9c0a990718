#pragma once

#include <string>

#include "framework/screen.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/storeroom.h"

namespace jiaye {

// A collectible in a list: one lot of a sale, or one kind of thing in the storeroom.
class AuctionItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // A lot keeps its secret until it comes up.
  void InitAuctionPanel(const Sprite& icon, LotState state) const;
  // Marks the lot that is under the hammer.
  void SetButtonText() const;
  // A lot that waits behind the one under the hammer, as a row looks when it is handed out afresh.
  void ShowWaiting() const;
  void InitCollect(const Storeroom::Entry& entry, Action use) const;
};

// One of the rivals in the sale room.
class AuctionNPC : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // Seats the rival, waiting.
  void InitPanel(const StateData::AuctionNpcData& rival);
  // The rival either holds `price` or thinks it over.
  void ShowStata(bool isBuy, float price) const;

 private:
  void ShowMood(std::string_view mood, bool isBidding) const;

  std::string tier_;
};

}  // namespace jiaye
