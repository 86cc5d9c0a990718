/*
 * Sets up a new game, keeps the player's cash, combines the managers' bonuses into factors and
 * settles each day. Cash moves through GetMoney and UseMoney, which both end in AnnounceCash, and
 * that also totals the company funds anew. The factors are worked out from the managers at each
 * call and not stored. AccountOnDay depends on its order: the date moves first, unlocks come
 * before the features they open, and the save comes last.
 */
#include "rules/player_info.h"

#include <algorithm>
#include <cmath>

#include "core/tick.h"
#include "rules/day_cycle.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/economy/item_prices.h"
#include "rules/economy/money.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/journal/unlocks.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/adverts.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

// Cash is shown in whole numbers, so a player who seems to have enough has enough.
constexpr double kForgivenShortfall = 1;

// Turns a percentage into a fraction: 15 becomes 0.15.
template <class Percent>
float Share(Percent percent) {
  return static_cast<float>(percent) * 0.01f;
}

}  // namespace

PlayerInfo* PlayerInfo::Instance() { return ObjectManage::GetObject<PlayerInfo>(); }

// The part that new and loaded games share. The managers are still null when DayCycle receives
// this object, so its constructor must not use them.
PlayerInfo::PlayerInfo(Shell& gameShell, AchievesManage& achievements)
    : shell(gameShell),
      achieves(achievements),
      catalog(std::make_unique<Catalog>()),
      day(std::make_unique<DayCycle>(*this)) {}

PlayerInfo::PlayerInfo(Shell& gameShell, AchievesManage& achievements, Date firstDay)
    : PlayerInfo(gameShell, achievements) {
  ObjectManage::AddSceneObject(*this);
  // Set before the managers are built, since the unlocks read the date in their constructor.
  time = firstDay;
  SatManage = std::make_unique<SATManage>(*this);
  itemPrices = std::make_unique<ItmePriceManage>(*this);
  packet = std::make_unique<PlayerPacket>(*this, PlayerPacket::Kind::Warehouse);
  message = std::make_unique<MessageManage>(*this);
  stock = std::make_unique<StockListClass>(*this);
  buildManage = std::make_unique<BulidManage>(*this);
  managers = std::make_unique<ManagerManage>(*this);
  collect = std::make_unique<PlayerPacket>(*this, PlayerPacket::Kind::Collection);
  auction = std::make_unique<Auction>(*this);
  hospital = std::make_unique<HospitalManage>(*this);
  myPLine = std::make_unique<CompanyManage>(*this);
  coompManage = std::make_unique<CoomperatorManager>(*this);
  robotManage = std::make_unique<RobotManager>(*this);
  awradManage = std::make_unique<AwardManage>(*this);
  // The unlocks come last, because those of the first day already use the other managers.
  unLockManage = std::make_unique<UnLockManage>(*this);

  setting.AwardAttention = true;
  achieves.ResetTimeBackTimes();
  achieves.folder.StartNewGame();
  CatchUpCounters();
  NewGameAddCollect();
  ShareGetTool();
}

// Defined here, where the includes complete the manager types that the header only declares;
// unique_ptr needs them complete to delete them.
PlayerInfo::~PlayerInfo() = default;

void PlayerInfo::GetMoney(double amount) {
  // Income is rounded to hundredths: 12.346 adds 12.35.
  flowMoney_ = AddToBalance(flowMoney_, std::nearbyint(amount * 100) / 100);
  historyMaxflowmoney_ = std::max(historyMaxflowmoney_, flowMoney_);
  AnnounceCash();
}

bool PlayerInfo::UseMoney(double amount) {
  // NaN needs its own test, because comparing it gives false and would let the payment through.
  // With 99.5 in cash a price of 100 passes, since it is not above 100.5, and the balance then
  // stops at 0 instead of -0.5. A refusal changes nothing.
  if (std::isnan(amount) || amount > flowMoney_ + kForgivenShortfall) return false;
  flowMoney_ = std::max(AddToBalance(flowMoney_, -amount), 0.0);
  AnnounceCash();
  return true;
}

bool PlayerInfo::RefuseShortOfCash() {
  shell.OfferAngelFund(Bind([this] { shell.ShowBarPanel(); }));
  return false;
}

void PlayerInfo::AnnounceCash() {
  RefreshFixedMoney();
  // The balance is read when the task runs, so several payments before one pump all report the
  // final amount.
  TickManage::Post(*this, [this] { OnFlowChange.Raise(flowMoney_); });
}

void PlayerInfo::RefreshFixedMoney() {
  // Needs the company list, so cash must not move before myPLine exists. JudgeGetMoney is given
  // this company total, not the personal cash.
  fixedMoney_ = myPLine->GetAllMinMoney();
  JudgeGetMoney.Raise(fixedMoney_);
  TickManage::Post(*this, [this] { OnFixedChange.Raise(fixedMoney_); });
}

float PlayerInfo::GetMakeSpeedAddition(std::string_view id, std::string_view com) const {
  // Bonuses are added, not multiplied: 20 percent from managers and 10 from research give 1.3, not
  // 1.32.
  return 1 + Share(managers->GetMakeSpeedAddition(com)) +
         Share(SatManage->GetAdditionByType(id, TechEffect::MakeSpeed, com));
}

float PlayerInfo::GetMarketSellSpeedAddition(std::string_view /*id*/, std::string_view com) const {
  return 1 + Share(managers->GetSellSpeedAddition(com)) + Share(robotManage->GetAddition(com));
}

float PlayerInfo::GetMakeByRawMoneyAddition(std::string_view id, std::string_view com) const {
  // Discounts add up as well: 30 percent from managers and 10 from a deal leave 0.6. An empty id
  // leaves the deal out, and discounts above 100 percent make the goods free instead of giving a
  // negative price.
  float factor = 1 - Share(managers->GetBuyRawMoneyAddition(com));
  if (!id.empty()) factor -= Share(coompManage->GetAddtion(id));
  return std::max(factor, 0.0f);
}

float PlayerInfo::GetMarketSellPriceAddition(std::string_view id, std::string_view com) const {
  return 1 + Share(SatManage->GetAdditionByType(id, TechEffect::SellPrice, com));
}

float PlayerInfo::GetMakeCostAddition(std::string_view id, std::string_view com) const {
  return 1 - Share(SatManage->GetAdditionByType(id, TechEffect::MakeCost, com));
}

float PlayerInfo::GetItemBuyPrice(std::string_view id) { return itemPrices->GetItemBuyPrice(id); }

float PlayerInfo::GetItemBuyPrice(std::string_view id, std::string_view com) {
  // A market price of 200 with a factor of 0.6 costs 120.
  return GetItemBuyPrice(id) * GetMakeByRawMoneyAddition(id, com);
}

float PlayerInfo::GetItemSellPrice(std::string_view id, std::string_view com) {
  return itemPrices->GetItemSellPrice(id) * GetMarketSellPriceAddition(id, com);
}

float PlayerInfo::GetItemSpread(std::string_view id) const { return itemPrices->GetItemSpread(id); }

void PlayerInfo::AccountOnDay() {
  // Research is given the day that is ending, so this has to stay before the date moves.
  SatManage->RefreshTime(time);
  time = AddDays(time, 1);
  if (DayOf(time) == 1) stock->OnNewMonth();

  // Runs before the features settle, so one that opens today gets its first content and then takes
  // part in the same day.
  unLockManage->Account();
  stock->Account();
  if (unLockManage->GetUnLockState(ConfigId::UnLock::auction)) auction->Accounts();
  if (unLockManage->GetUnLockState(ConfigId::UnLock::mybuild)) buildManage->Account();
  if (unLockManage->GetUnLockState(ConfigId::UnLock::peopleManage)) managers->Accounts();
  if (unLockManage->GetUnLockState(ConfigId::UnLock::coomperation)) coompManage->Accounts();
  if (unLockManage->GetUnLockState(ConfigId::UnLock::robotTech)) robotManage->Accounts();
  hospital->Accounts();
  itemPrices->Account();
  awradManage->Account();
  // The companies settle after managers, deals, the race and prices, so the factors they ask for
  // already reflect the new day.
  myPLine->AccountsAllIndustry();

  // The day's business may have changed company funds, so the total is renewed before the save
  // records it.
  RefreshFixedMoney();
  JudgeGameTimes.Raise(0);
  JudgeCompanyWasCreatedTenYear.Raise();
  SaveData();
}

}  // namespace jiaye
