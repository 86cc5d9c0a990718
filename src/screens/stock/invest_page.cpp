/*
 * Serves as the hub for stocks, the robot race, auctions and the storeroom. Init binds the
 * entries, and a click opens the inner screen and then offers its first tip. Refreshing goes from
 * the hub to those inner screens that Shown() finds, so screens that are not up are passed over.
 * The figures are read from the player's managers at every refresh, and an entry whose feature is
 * still locked lies under a mask that tells when it opens.
 */
#include "screens/stock/invest_page.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/trend.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/robot_race.h"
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
  // A place counts only in the Results step; before it, the player hears the promise, whatever an
  // earlier race brought.
  if (race.nowSkip() != RaceStep::Results) return Hint().Notice("提示", promised);
  Hint().Notice("大赛奖励", race.WinningPlace() ? won : "很遗憾未获得奖励，请再接再厉。");
}

void ExplainSalesBonus() {
  // Both texts are put together whatever the step, so the race's data is read even when only the
  // promise is shown.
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
  // Stocks are bound without a feature key and have no mask in RefreshHub; the three entries below
  // depend on their unlocks.
  btnsPanel_.OnClick("BtnStock", [this] { OnclickStock(); });
  BindFeature(btnsPanel_.ButtonAt("BtnHorse"), feature::horseRace, [this] { OnclickRace(); });
  BindFeature(btnsPanel_.ButtonAt("BtnAuction"), feature::auction, [this] { OnclickAuction(); });
  BindFeature(btnsPanel_.ButtonAt("BtnStoreroom"), feature::collect,
              [this] { ShowColloctPanel(StoreroomCaller::None, {}); });

  BindTransfers("Buttons/btns");
  BindTransfers("Bottom/Auctionbtn");
  OnClick("Buttons/btns/btnhelp", [] { Hint().ShowDescribeHint("uiInvestPanel"); });
  OnClick("Bottom/Auctionbtn/usetool", [] { Center().ShowColloctPanel(StoreroomCaller::StockList); });
  OnClick("Bottom/Robotbtn/btns/xiaoshou", ExplainSalesBonus);
  OnClick("Bottom/Robotbtn/btns/reward", ExplainPrize);
}

void InvestPanel::HideView() {
  // Noted before the page hides itself, since Shown() asked afterwards could miss a screen that
  // was up. An entry is null where none was shown.
  const std::initializer_list<BaseGmManage*> inner{stockPanel_.Shown(), robotManage_.Shown()};
  VenturePage::HideView();
  for (BaseGmManage* screen : inner) {
    if (screen) screen->HideView();
  }
}

void InvestPanel::RefreshView() {
  RefreshHub();
  if (RobotRacePanel* race = robotManage_.Shown()) race->InitShow();
  if (AuctionPanel* inner = auctionPanel.Shown()) inner->RefreshView();
  RefreshStockList();
}

void InvestPanel::SetButtonPanel(bool isActive) {
  ShowChild("Buttons", isActive);
  // Must follow the change above, because RefreshHub does nothing while the hub's buttons are
  // hidden.
  RefreshHub();
}

void InvestPanel::OnclickStock() {
  stockPanel_->ShowView();
  ShowFirstTip(tip::stock);
}

void InvestPanel::OnclickRace() {
  robotManage_->ShowView();
  ShowFirstTip(tip::horseRace);
}

void InvestPanel::OnclickAuction() {
  auctionPanel->ShowView();
  ShowFirstTip(tip::auction);
}

// The storeroom has no screen of its own here but is a mode of the auction panel. The hub's entry
// passes None and an empty company type; other callers say who is asking and for which type.
void InvestPanel::ShowColloctPanel(StoreroomCaller caller, std::string_view companyType) {
  auctionPanel->InitCollect(caller, companyType);
  ShowFirstTip(tip::collect);
}

void InvestPanel::RefreshStockList() {
  if (StockPanel* stocks = stockPanel_.Shown()) stocks->RefreshPanelShow();
}

void InvestPanel::RefreshHub() {
  // Figures are left stale while hidden, so code that shows the buttons again has to call this.
  if (!btnsPanel_.GetSceneObject().IsShown()) return;
  RefreshStockData();
  // The mask is set in either case, but the race's scores are worked out only once the feature is
  // open.
  if (SetButtonShow("BtnHorse", feature::horseRace)) RefreshRobotData();
  const bool hasAuctions = SetButtonShow("BtnAuction", feature::auction);
  btnsPanel_.ShowChild("BtnAuction/time", hasAuctions);
  // Written only for an open feature; while it is locked the label is hidden and the mask gives
  // the opening time instead.
  if (hasAuctions) btnsPanel_.SetText("BtnAuction/time", Player().auction->ScheduleText());
  SetButtonShow("BtnStoreroom", feature::collect);
  SetButtonShow("BtnRobotTech", feature::robotTech);
}

void InvestPanel::RefreshStockData() {
  const StockListClass& market = *Player().stock;
  const float gain = market.GetPortfolio().pastGain;
  const float change = market.GetTodayAverage();
  // Text and colour come from the same number, so they cannot disagree about gain and loss.
  btnsPanel_.SetText("BtnStock/uppanel/info/yingli", "历史盈亏: " + ToolExent::ToUnitString(gain), TrendColor(gain));
  btnsPanel_.SetText("BtnStock/uppanel/info/lirui", "大盘指数: " + RateText(change, 2), TrendColor(change));
  linePanel_.Draw(market.Series());
}

void InvestPanel::RefreshRobotData() {
  RobotManager& race = *Player().robotManage;
  // Null when there is no earlier winner, which the second text below has to allow for.
  const Robots::Robot* champion = race.OnPodium(0);
  // Comes before the grade is read for the text, so that the score shown is the current one.
  race.CaculeRobotGraid(race.GetplayerData());
  btnsPanel_.SetText("BtnHorse/uppanel/data/now", fmt::format("当前分数:{}分", Fixed(race.GetplayerData().Grade, 0)));
  btnsPanel_.SetText("BtnHorse/uppanel/data/last",
                     champion ? fmt::format("上届冠军:{}分", Fixed(champion->histryGrade, 0)) : "无上届信息");
}

// Masks the entry while its feature is locked and tells the caller whether it is open. The entry
// needs a child "mask" with a "Text" in it. The label is written even when open, which does no
// harm as it is hidden with the mask. Inside this method `feature` is the parameter and hides the
// namespace of that name.
bool InvestPanel::SetButtonShow(std::string_view entry, std::string_view feature) {
  const UnLockManage& unlocks = *Player().unLockManage;
  const bool isOpen = unlocks.GetUnLockState(feature);
  SceneObject& mask = btnsPanel_.Child(entry).Find("mask");
  mask.SetActive(!isOpen);
  Label(mask.Find("Text")).SetText(unlocks.GetOpenPlayTime(feature));
  return isOpen;
}

}  // namespace jiaye
