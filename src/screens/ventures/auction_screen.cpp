/*
 * Switches one screen between the sale room and the storeroom, with isCollect_ recording which is
 * up. Both ways in go through Open, which sets that flag, the bar's tools and the back action, and
 * then hide one view before showing the other.
 */
#include "screens/ventures/auction_screen.h"

#include "core/number_text.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/ventures/auction_calendar.h"
#include "screens/ventures/sale_room.h"
#include "screens/ventures/storeroom_view.h"

namespace jiaye {

// sale_ is declared before room_ and therefore already exists when the room receives it.
AuctionPanel::AuctionPanel(SceneObject& object)
    : BaseGmManage(object),
      room_(object.AddComponent<SaleRoom>(sale_)),
      storeroom_(object.AddComponent<StoreroomView>([this] { RefreshStoreroom(); })) {}

void AuctionPanel::ShowView() {
  Open(false, [this] { HideView(); });
  storeroom_.HideView();
  room_.ShowView();
}

void AuctionPanel::InitCollect(StoreroomCaller caller, std::string_view companyType) {
  // The company type is copied into a string, because the view's characters may be gone by the
  // time the back button is pressed.
  Open(true, [this, caller, companyType = std::string(companyType)] {
    HideView();
    if (caller != StoreroomCaller::None) Center().BackColloctPanel(caller, companyType);
  });
  room_.HideView();
  storeroom_.ShowView();
  // Has to follow Open, since it does nothing until isCollect_ is set.
  RefreshStoreroom();
}

void AuctionPanel::Open(bool isCollect, Action goBack) {
  isCollect_ = isCollect;
  GetSceneObject().Set("isCollect", isCollect);
  SetActive(true);
  bar_.Open(isCollect ? VentureBar::Tools::Collection : VentureBar::Tools::Transfers, std::move(goBack));
}

void AuctionPanel::HideView() {
  SetActive(false);
  bar_.Close();
}

void AuctionPanel::RefreshView() {
  const Date today = Player().GameTime();
  if (isCollect_) {
    RefreshStoreroom();
  } else if (sale_.EndIfClosed()) {
    Center().OverAuction();
  } else if (sale_.AuctionOver() && (AuctionCalendar::IsFirstDay(today) || !AuctionCalendar::IsOpen(today))) {
    room_.ShowView();
  }
}

void AuctionPanel::RefreshStoreroom() {
  // The storeroom view also calls this as its callback, and the bar's charm label belongs to the
  // storeroom alone.
  if (!isCollect_) return;
  storeroom_.RefreshView();
  Label(bar_.Child("Collection/number"))
      .SetText("提供的魅力值:" + ToolExent::ToUnitString(Player().collect->GetALLCharm()));
}

}  // namespace jiaye
