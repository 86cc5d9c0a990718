#pragma once

#include "engine/tween.h"
#include "framework/row_pool.h"
#include "rules/ventures/auction_sale.h"
#include "screens/ventures/auction_rows.h"

namespace jiaye {

// The half of an AuctionPanel in which a sale is held: the lot on its pedestal, the rivals and the bidding buttons.
// It shares the panel's object, so showing and hiding it switch only its own parts.
class SaleRoom : public BaseGmManage {
 public:
  SaleRoom(SceneObject& object, AuctionSale& sale);

  // Walks in, and shows the room as it is today before any bidding.
  void ShowView() override;
  void HideView() override;
  // Draws the running sale, or its end.
  void RefreshView() override;
  void Update() override;

 private:
  void Start();
  void ShowParts(std::initializer_list<std::string_view> shown) const;

  void ShowLots();
  void InitOtherNPC();
  void ResetNpc();
  // The date of the next sale, in the place of the start button's invitation.
  void ShowNextAuctiontime(bool isActive) const;
  void InitAutionInfo(const StateData::AuctionitemData& lot) const;
  void RefreshAutionInfo(const StateData::AuctionitemData& lot);
  void AutionOver() const;
  void StampVerdict(const StateData::AuctionitemData& lot);

  AuctionSale& sale_;
  ItemManage<AuctionItem> auctionItem_{Child("AuctionView/AuctionItem")};
  ItemManage<AuctionNPC> rivals_{Child("Npcs/npc")};
  int shownLot_ = -1;
  Tween priceBar_;
  Tween verdict_;
};

}  // namespace jiaye
