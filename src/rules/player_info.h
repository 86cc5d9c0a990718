#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/event.h"
#include "core/registry.h"
#include "data/records.h"
#include "rules/rewards/delivery_book.h"
#include "rules/rewards/order_book.h"
#include "rules/shell.h"

namespace jiaye {

class AchievesManage;
class Auction;
class AwardManage;
class BulidManage;
class Catalog;
class CompanyManage;
class CoomperatorManager;
class DayCycle;
class HospitalManage;
class ItmePriceManage;
class ManagerManage;
class MessageManage;
class PlayerPacket;
class RobotManager;
class SATManage;
class StockListClass;
class UnLockManage;
enum class AdAwardType;

// All that a load or a time-back replaces. Nothing may keep a pointer into it from one frame to the next.
struct GameState {
  std::string name = " ";
  Date time;
  StateData::PlaySetting setting;
  std::vector<StateData::HistoryCollect> historyCollects;

  std::unique_ptr<PlayerPacket> packet;   // The warehouse of all companies.
  std::unique_ptr<PlayerPacket> collect;  // Collectibles, cards and pills.
  std::unique_ptr<SATManage> SatManage;
  std::unique_ptr<CompanyManage> myPLine;
  std::unique_ptr<ItmePriceManage> itemPrices;
  std::unique_ptr<MessageManage> message;
  std::unique_ptr<StockListClass> stock;
  std::unique_ptr<BulidManage> buildManage;
  std::unique_ptr<Auction> auction;
  std::unique_ptr<ManagerManage> managers;
  std::unique_ptr<HospitalManage> hospital;
  std::unique_ptr<UnLockManage> unLockManage;
  std::unique_ptr<CoomperatorManager> coompManage;
  std::unique_ptr<RobotManager> robotManage;
  std::unique_ptr<AwardManage> awradManage;
};

// The root of one game: the player's cash, the date, and one manager per feature.
// The object itself, with its events and its day cycle, stays the same through a time-back.
class PlayerInfo : public BaseInter, public GameState {
 public:
  // The game being played, or null.
  static PlayerInfo* Instance();

  // The difficulty that a save was played on. It needs no tables, so the right ones can be loaded first.
  // Throws when the text is damaged.
  static DifficultyMode SavedDifficulty(std::string_view saveText);

  // A new game, as yet without money or company.
  PlayerInfo(Shell& shell, AchievesManage& achieves, Date firstDay);
  // A saved game, at the speed it was saved with. Throws when the text is damaged or makes no sense, and then leaves
  // no trace.
  PlayerInfo(Shell& shell, AchievesManage& achieves, std::string_view saveText);
  ~PlayerInfo() override;

  Date GameTime() const { return time; }

  // Personal cash, and the total of all company funds.
  double flowMoney() const { return flowMoney_; }
  double fixedMoney() const { return fixedMoney_; }
  double GetAllUseMoney() const { return flowMoney_; }
  void GetMoney(double amount);
  bool UseMoney(double amount);
  // UseMoney for something that the player has asked for: when the cash is short, the angel fund is offered.
  bool PayOrOfferAngelFund(double amount) { return UseMoney(amount) || RefuseShortOfCash(); }
  // Offers the way to the angel fund, and gives false.
  bool RefuseShortOfCash();
  void RefreshFixedMoney();

  // Prices, and the factors that research, managers, deals and the robot race give a company type.
  float GetMakeSpeedAddition(std::string_view id, std::string_view com) const;
  float GetMarketSellSpeedAddition(std::string_view id, std::string_view com) const;
  float GetMakeByRawMoneyAddition(std::string_view id, std::string_view com) const;
  float GetMarketSellPriceAddition(std::string_view id, std::string_view com) const;
  float GetMakeCostAddition(std::string_view id, std::string_view com) const;
  float GetItemBuyPrice(std::string_view id);
  float GetItemBuyPrice(std::string_view id, std::string_view com);
  float GetItemSellPrice(std::string_view id, std::string_view com);
  float GetItemSpread(std::string_view id) const;

  // The collection (economy/collection.cpp).
  void AddCollect(std::string_view id, int num);
  bool UseCollect(std::string_view id, int num);
  float GetCollectNum(std::string_view id) const;
  int GetCharm() const;

  // Moves the date on, lets every feature settle its day, and saves.
  void AccountOnDay();

  // Saving and the time machine (player_saves.cpp).
  StateData::PlayerData MakeRecord() const;
  // A game that is won or lost is never saved. A failure is told to the player and does not throw.
  void SaveData();
  // For a game restored from the backup, which the damaged main file must not replace.
  void KeepBackupAtNextSave() { keepsBackup_ = true; }
  // How many days the time machine can go back; -1 before the first save.
  int GetBankDays() const;
  // Goes back so many days, to the last save of that day. False, with nothing changed, when there is no such day or
  // it cannot be read.
  bool GotoTenDayLast(int days);
  // The same for a price, which takes no journey of no days. `pay` takes it from the day returned to, without saving,
  // and does not run for a day that cannot be read.
  bool UseTimeMachine(int days, const Action& pay);

  // Rewarded adverts (rewards/adverts.cpp).
  void ShowAdAward(bool isNeedCD = true);
  void ADRewardLifeMed();
  void ShowRobotAward();
  void GetADAward();
  // The platform's answers. Only the advert that is showing pays, and only once: any other answer changes nothing.
  void AdvertWatched();
  void AdvertFailed();

  // Purchases, gifts and what carries over between games (rewards/delivery.cpp).
  // Delivers a paid order at most once. The first save that works confirms it to the platform.
  bool TakeOrder(std::string_view id, const Payment& payment);
  // Delivers so many of a product. A gift under an order id is delivered and confirmed as a paid order is; one
  // without is delivered each time.
  bool ChargeResult(std::string_view id, int num, std::string_view orderId = {});
  bool GetExchangeGifts(std::string_view exchangecode, std::string_view num, std::string_view orderId = {});
  // Enters what was bought or given in the book of deliveries, puts it into the collection and saves. From then on no
  // load, restore or time-back can take it away.
  void Deliver(std::string_view orderId, const Parcel& parcel);
  void ShareGetTool();
  void NewGameAddCollect();
  bool IsFirstpackage() const;
  void ShowFirstpackageshare();
  // Tells the platform of a win or a bankruptcy.
  void ReportOutcome(bool hasComplete) const;

  Shell& shell;
  AchievesManage& achieves;
  const std::unique_ptr<const Catalog> catalog;
  const std::unique_ptr<DayCycle> day;

  AdAwardType nowAwardID{};
  bool lookAdRewar = false;
  Action donationAction;

  // These two arrive with the next pump of the clock.
  Event<double> OnFlowChange;
  Event<double> OnFixedChange;
  // A time-back has replaced the managers, and with them their events.
  Event<> OnReloaded;

  // For the achievements. These are raised at once.
  Event<double> JudgeGetMoney;
  Event<double> JudgeGameTimes;
  Event<> JudgeCompanyWasCreatedTenYear;
  Event<> JudgeCharm;
  Event<int> JudgeGamePass;
  Event<> JudgePassedGameWithOneCompany;
  Event<> JudgePassedGameWithUnlockAllTech;

 private:
  PlayerInfo(Shell& shell, AchievesManage& achieves);

  // Takes on a saved game, or throws and leaves everything as it was.
  void InitPlayinfo(std::string_view saveText);
  GameState BuildState(const StateData::PlayerData& data);
  void LoadState(const StateData::PlayerData& data);
  bool IsOver() const;
  bool CanGoBack() const;
  void AnnounceCash();
  // The storeroom shows the last few things collected.
  void AddHistoryCollects(std::string_view id);
  void LookAD();
  // After a time-back, gives back the cards that the settings count and the day returned to did not yet hold.
  void TopUpCountedCards();
  // Delivers what an order brings unless the book holds the order, and waits for a save to confirm it.
  bool TakeOrder(const Payment& payment, const std::optional<Parcel>& parcel);
  bool DeliverGift(const std::optional<Parcel>& parcel, std::string_view orderId);
  // A delivery without the save.
  void Receive(std::string_view orderId, const Parcel& parcel);
  void Unpack(const Parcel& parcel);
  // Gives a game just read from a save text what was delivered after the text was written, and sets the settings'
  // counters to those of the text plus what those deliveries added. False, with nothing changed, for a text that the
  // book does not know.
  bool CatchUpDeliveries(const StateData::DeliveredSave* note);
  // The same for the counters alone, before a new game replaces the main save: a delivery that the last game did
  // not live to save still counts.
  void CatchUpCounters();
  // A time-back, with what pays for it.
  bool GoBack(int days, const Action& pay);
  // A save, which after a journey starts the time-back list anew.
  void Save(bool startsList);

  double flowMoney_ = 0;
  double historyMaxflowmoney_ = 0;
  double fixedMoney_ = 0;

  OrderBook orders_;
  bool keepsBackup_ = false;
  std::optional<AdAwardType> advertShown_;  // Until the platform answers.
  bool isSavingBroken_ = false;             // The player has been told, and is not told again until a save has worked.
};

}  // namespace jiaye
