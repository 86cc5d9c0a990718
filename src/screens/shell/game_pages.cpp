// How the controller switches the pages, and passes on to them what the rules report.

#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/rewards/shop.h"
#include "screens/economy/company_chooser.h"
#include "screens/economy/company_list_page.h"
#include "screens/economy/company_page.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/rewards/bar_page.h"
#include "screens/rewards/collection_page.h"
#include "screens/rewards/gift_code.h"
#include "screens/rewards/name_entry.h"
#include "screens/shell/game_center.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/message_popup.h"
#include "screens/shell/newspapers.h"
#include "screens/stock/invest_page.h"
#include "screens/stock/stock_chooser.h"
#include "screens/stock/stock_detail.h"
#include "screens/ventures/auction_screen.h"
#include "screens/ventures/hospital_page.h"

namespace jiaye {
namespace {

template <class... Screens>
void HideShown(OnDemand<Screens>&... screens) {
  for (BaseGmManage* screen : std::initializer_list<BaseGmManage*>{screens.Shown()...}) {
    if (screen) screen->HideView();
  }
}

template <class... Screens>
void RefreshShown(OnDemand<Screens>&... screens) {
  for (BaseGmManage* screen : std::initializer_list<BaseGmManage*>{screens.Shown()...}) {
    if (screen) screen->RefreshView();
  }
}

}  // namespace

void GameCenter::HideAllPanel() {
  HideShown(commpanyList, investPanel, industryInfo, barPanel, hospital, collectionPanel);
  HideShown(changeValuePanel, stockInfoPanel);
  homeFrame->SetButton(false);
}

void GameCenter::ShowPanel(Page page) {
  switch (page) {
    case Page::Companies:
      commpanyList->ShowView();
      break;
    case Page::Hospital:
      hospital->InitShowView();
      break;
    case Page::Bar:
      barPanel->ShowView();
      break;
    case Page::Invest:
      investPanel->ShowView();
      break;
    case Page::Storeroom:
      collectionPanel->ShowView();
      break;
  }
  homeFrame->SetButton(true);
}

void GameCenter::GoTo(Page page) {
  HideAllPanel();
  ShowPanel(page);
  homeFrame->InitButtons(page);
}

void GameCenter::ShowColloctPanel(StoreroomCaller caller, std::string_view companyType) {
  const std::string wayBack(companyType);  // The text may belong to a page that is about to close.
  GoTo(Page::Invest);
  investPanel->ShowColloctPanel(caller, wayBack);
}

void GameCenter::BackColloctPanel(StoreroomCaller caller, std::string_view companyType) {
  // A time-back from the storeroom may have undone the founding of the company.
  Company* company = caller == StoreroomCaller::CompanyPage ? player_->myPLine->GetComById(companyType) : nullptr;
  if (caller == StoreroomCaller::StockList) {
    GoTo(Page::Invest);
    investPanel->OnclickStock();
  } else if (company) {
    HideAllPanel();
    homeFrame->InitButtons(Page::Companies);
    industryInfo->InitIndustry(*company);
  } else {
    GoTo(Page::Companies);
  }
}

void GameCenter::OverAuction() {
  GoTo(Page::Invest);
  investPanel->OnclickAuction();
}

AuctionPanel* GameCenter::RunningAuction() const {
  InvestPanel* invest = investPanel.Shown();
  AuctionPanel* auction = invest ? invest->auctionPanel.Shown() : nullptr;
  return auction && !auction->AuctionOver() ? auction : nullptr;
}

void GameCenter::RefeshView() {
  RefeshCharmShow();
  RefreshShown(commpanyList, industryInfo, investPanel, hospital, messagePanel, barPanel, collectionPanel);
  if (ChangeValuePanel* dialog = changeValuePanel.Shown()) dialog->OnRefresh();
}

// A new game hands out its carried-over cards before there is a player or a home screen to show them on.
void GameCenter::RefeshCharmShow() {
  if (HomeFrame* home = homeFrame.Shown()) home->SetCharmValue(player_->GetCharm());
}

void GameCenter::OnDayProgress(float fraction) { homeFrame->SetImageFillAmount(fraction); }

void GameCenter::OnPriceStep() {
  if (InvestPanel* invest = investPanel.Shown()) invest->RefreshStockList();
  if (ChangeValuePanel* dialog = changeValuePanel.Shown()) dialog->OnRefresh();
}

void GameCenter::OnDayChanged(Date today) { homeFrame->SetDayChange(today); }

void GameCenter::OnTimeBack(Date today) { homeFrame->SetYearMonthDay(today); }

// A purchase or a gift may arrive while the storeroom is open, and shows there at once. A page that shows the sale room
// or its own buttons is left as it is, so that a lot won at the auction does not open the storeroom over the sale.
void GameCenter::OnCollected() {
  RefeshCharmShow();
  if (CollectionPanel* collection = collectionPanel.Shown()) collection->RefreshAuction();
  RefreshShownStorerooms();
}

void GameCenter::OnCollectionUsed() {
  RefeshCharmShow();
  RefreshShownStorerooms();
}

void GameCenter::RefreshShownStorerooms() {
  if (InvestPanel* invest = investPanel.Shown()) invest->InitCollectauctionPanel();
  if (CollectionPanel* collection = collectionPanel.Shown()) collection->InitCollectauctionPanel();
  if (HospitalPanel* ward = hospital.Shown()) ward->InitCollectauctionPanel();
}

void GameCenter::OnHealthChanged() { RefreshShown(hospital); }

void GameCenter::OnAchievementDone() { RefreshShown(collectionPanel); }

void GameCenter::OnRewardDelivered() { RefreshShown(barPanel); }

void GameCenter::ReceiveGift(std::string_view answer) {
  if (player_ && Shop(*player_).RedeemGift(answer)) HideShown(codePanel);
}

void GameCenter::SetHeadMessage(const std::string& line, const StateData::MessageData& message) {
  homeFrame->SetHeadMessage(line, message);
}

void GameCenter::ChooseCompany(std::function<void(const std::string&)> onChosen) {
  companyChooser->CreatCompanyPanel(std::move(onChosen));
}

void GameCenter::ChooseStock(const std::string& cardId, std::function<void(const std::string&)> onChosen) {
  stockChooser->CreatPanel(cardId, std::move(onChosen));
}

void GameCenter::ShowSetBackTime(Action beforeGoingBack) {
  changeValuePanel->ShowSetBackTime(std::move(beforeGoingBack));
}

void GameCenter::BackGetMonoy() {
  if (AuctionPanel* auction = RunningAuction()) auction->BackGetMonoy();
}

void GameCenter::ShowFirstpackageshare(bool askForName) {
  if (HospitalPanel* ward = hospital.Shown()) ward->HideRobotTech();
  donationPanel->ShowView();
  // In front of the thanks, so that the name comes first.
  if (askForName) playNamePanel->InitShow();
}

}  // namespace jiaye
