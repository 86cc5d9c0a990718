/*
 * Keeps a page and its inner storeroom in step as the page is shown, hidden or refreshed, and
 * gives derived pages helpers for wiring their buttons.
 */
#include "screens/ventures/venture_page.h"

#include <fmt/core.h>

#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "screens/economy/company_chooser.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/auction_screen.h"

namespace jiaye {

void VenturePage::ShowView() {
  BaseGmManage::ShowView();
  SetButtonPanel(true);
}

void VenturePage::HideView() {
  // Looked up before the page is hidden, so that the inner screen shown at the start is the one
  // closed at the end.
  AuctionPanel* inner = auctionPanel.Shown();
  BaseGmManage::HideView();
  if (inner) inner->HideView();
}

void VenturePage::InitCollectauctionPanel() {
  if (AuctionPanel* inner = auctionPanel.Shown()) inner->RefreshStoreroom();
}

void VenturePage::BindTransfers(std::string_view bar) {
  OnClick(fmt::format("{}/btnmoneyIn", bar), [] { Center().companyChooser->CreatPanel(true); });
  OnClick(fmt::format("{}/btnmoneyOut", bar), [] { Center().companyChooser->CreatPanel(false); });
}

// The lock is checked at each click, not at wiring. The listener keeps only a view of `feature`,
// so its text must outlive the listener.
void VenturePage::BindFeature(ButtonExtend& button, std::string_view feature, Action open) {
  button.onClick_AddListener(*this, [feature, open = std::move(open)] {
    if (Player().unLockManage->GetUnLockState(feature, true)) open();
  });
}

void VenturePage::ShowFirstTip(std::string_view tip) { Player().unLockManage->SetShowFirstTips(tip); }

}  // namespace jiaye
