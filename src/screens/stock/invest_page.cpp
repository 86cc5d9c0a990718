#include "screens/stock/invest_page.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/trend.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/robot_race.h"
#include "screens/economy/company_chooser.h"
#include "screens/stock/quotes.h"
#include "screens/stock/stock_screen.h"
#include "screens/ventures/auction_screen.h"
#include "screens/ventures/race_screen.h"

namespace jiaye {
namespace {

namespace feature = ConfigId::UnLock;
namespace tip = ConfigId::firstID;

// Tells what the race has brought once the results are out, and until then what it may bring.
void ExplainStake(const std::string& won, const std::string& promised) {
  const RobotManager& race = *Player().robotManage;
  if (race.nowSkip() != RaceStep::Results) return Hint().Notice("提示", promised);
  Hint().Notice("大赛奖励", race.WinningPlace() ? won : "很遗憾未获得奖励，请再接再厉。");
}

void ExplainSalesBonus() {
  const RobotManager& race = *Player().robotManage;
  ExplainStake(fmt::format("{}所有产品销量增加{}%", race.EntrantName(), race.GetAddition(race.RaceData().Comid)),
               fmt::format("赢得比赛后，{}将会获得更多的关注度。", race.EntrantName()));
}

void ExplainPrize() {
  const std::string& gift = Player().robotManage->RaceData().playergift;
  ExplainStake("恭喜您已获得奖励\n" + gift, "赢得比赛后，有机会获得一份神秘奖励。");
}

}  // namespace

void InvestPanel::Init() {
  btnsPanel_.OnClick("BtnStock", [this] { OnclickStock(); });
  BindEntry("BtnHorse", feature::horseRace, [this] { OnclickRace(); });
  BindEntry("BtnAuction", feature::auction, [this] { OnclickAuction(); });
  BindEntry("BtnStoreroom", feature::collect, [this] { ShowColloctPanel(StoreroomCaller::None, {}); });

  for (const std::string bar : {"Buttons/btns", "Bottom/Auctionbtn"}) {
    OnClick(bar + "/btnmoneyIn", [] { Center().companyChooser->CreatPanel(true); });
    OnClick(bar + "/btnmoneyOut", [] { Center().companyChooser->CreatPanel(false); });
  }
  OnClick("Buttons/btns/btnhelp", [] { Hint().ShowDescribeHint("uiInvestPanel"); });
  OnClick("Bottom/Auctionbtn/usetool", [] { Center().ShowColloctPanel(StoreroomCaller::StockList); });
  OnClick("Bottom/Robotbtn/btns/xiaoshou", ExplainSalesBonus);
  OnClick("Bottom/Robotbtn/btns/reward", ExplainPrize);
}

void InvestPanel::BindEntry(std::string_view entry, std::string_view feature, Action open) {
  btnsPanel_.OnClick(entry, [feature, open = std::move(open)] {
    if (Player().unLockManage->GetUnLockState(feature, true)) open();
  });
}

void InvestPanel::ShowView() {
  BaseGmManage::ShowView();
  SetButtonPanel(true);
}

void InvestPanel::HideView() {
  const std::initializer_list<BaseGmManage*> inner{auctionPanel.Shown(), stockPanel_.Shown(), robotManage_.Shown()};
  BaseGmManage::HideView();
  for (BaseGmManage* screen : inner) {
    if (screen) screen->HideView();
  }
}

void InvestPanel::RefreshView() {
  RefreshHub();
  if (RobotRacePanel* race = robotManage_.Shown()) race->InitShow();
  if (AuctionPanel* auction = auctionPanel.Shown()) auction->RefreshView();
  RefreshStockList();
}

void InvestPanel::SetButtonPanel(bool isActive) {
  ShowChild("Buttons", isActive);
  RefreshHub();
}

void InvestPanel::OnclickStock() {
  stockPanel_->ShowView();
  LeaveHub(tip::stock);
}

void InvestPanel::OnclickRace() {
  robotManage_->ShowView();
  LeaveHub(tip::horseRace);
}

void InvestPanel::OnclickAuction() {
  auctionPanel->ShowView();
  LeaveHub(tip::auction);
}

void InvestPanel::ShowColloctPanel(StoreroomCaller caller, std::string_view companyType) {
  auctionPanel->InitCollect(caller, companyType);
  LeaveHub(tip::collect);
}

void InvestPanel::LeaveHub(std::string_view firstTip) {
  Player().unLockManage->SetShowFirstTips(firstTip);
  SetButtonPanel(false);
}

void InvestPanel::InitCollectauctionPanel() {
  if (AuctionPanel* storeroom = auctionPanel.Shown()) storeroom->RefreshView();
}

void InvestPanel::RefreshStockList() {
  if (StockPanel* stocks = stockPanel_.Shown()) stocks->RefreshPanelShow();
}

void InvestPanel::RefreshHub() {
  if (!btnsPanel_.GetSceneObject().IsShown()) return;
  RefreshStockData();
  if (SetButtonShow("BtnHorse", feature::horseRace)) RefreshRobotData();
  const bool hasAuctions = SetButtonShow("BtnAuction", feature::auction);
  btnsPanel_.ShowChild("BtnAuction/time", hasAuctions);
  if (hasAuctions) btnsPanel_.SetText("BtnAuction/time", Player().auction->ScheduleText());
  SetButtonShow("BtnStoreroom", feature::collect);
  SetButtonShow("BtnRobotTech", feature::robotTech);
}

void InvestPanel::RefreshStockData() {
  const StockListClass& market = *Player().stock;
  const float gain = market.GetPortfolio().pastGain;
  const float change = market.GetTodayAverage();
  btnsPanel_.SetText("BtnStock/uppanel/info/yingli", "历史盈亏: " + ToolExent::ToUnitString(gain), TrendColor(gain));
  btnsPanel_.SetText("BtnStock/uppanel/info/lirui", "大盘指数: " + RateText(change, 2), TrendColor(change));
  linePanel_.Draw(market.Series());
}

void InvestPanel::RefreshRobotData() {
  const RobotManager& race = *Player().robotManage;
  const Robots::Robot* champion = race.OnPodium(0);
  btnsPanel_.SetText("BtnHorse/uppanel/data/now",
                     fmt::format("当前分数:{}分", Fixed(race.CaculeRobotGraid(race.GetplayerData()), 0)));
  btnsPanel_.SetText("BtnHorse/uppanel/data/last",
                     champion ? fmt::format("上届冠军:{}分", Fixed(champion->histryGrade, 0)) : "无上届信息");
}

bool InvestPanel::SetButtonShow(std::string_view entry, std::string_view feature) {
  const UnLockManage& unlocks = *Player().unLockManage;
  const bool isOpen = unlocks.GetUnLockState(feature);
  SceneObject& mask = btnsPanel_.Child(entry).Find("mask");
  mask.SetActive(!isOpen);
  Label(mask.Find("Text")).SetText(unlocks.GetOpenPlayTime(feature));
  return isOpen;
}

}  // namespace jiaye
