#pragma once

#include <string>
#include <string_view>

#include "framework/screen.h"
#include "rules/ventures/auction_sale.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/venture_bar.h"

namespace jiaye {

class SaleRoom;
class StoreroomView;

// The auction house's screen, which shows either the sale room or the storeroom. The invest page, the hospital page
// and the collection page each hold one, and lend it their bottom bar. Only the first ever shows the sale room.
class AuctionPanel : public BaseGmManage {
 public:
  explicit AuctionPanel(SceneObject& object);

  // Opens the sale room.
  void ShowView() override;
  // Opens the storeroom. The back button leads to `caller`, or else to the page that holds this screen.
  void InitCollect(StoreroomCaller caller = StoreroomCaller::None, std::string_view companyType = {});
  void HideView() override;
  void RefreshView() override;
  // Lists the collection as it is now, if the storeroom is what is shown.
  void RefreshStoreroom();

  // However the player comes to leave the room, the sale is given up.
  void OnDisable() override { sale_.Leave(); }

  bool AuctionOver() const { return sale_.AuctionOver(); }
  void PauseAuction(bool canContinue) { sale_.PauseAuction(canContinue); }
  void ContinueAuction() { sale_.ContinueAuction(); }
  // Lifts the hold of PauseAuction(false) and goes on.
  void ReleaseAuction() { sale_.Release(); }
  void BackGetMonoy() { sale_.BackGetMonoy(); }

 private:
  void Open(bool isCollect, Action goBack);

  AuctionSale sale_{Player()};
  SaleRoom& room_;
  StoreroomView& storeroom_;
  VentureBar bar_{*this};
  bool isCollect_ = false;
};

}  // namespace jiaye
