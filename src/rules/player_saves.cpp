#include <algorithm>
#include <cmath>
#include <utility>

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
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
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/adverts.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

// Far more game seconds or logic steps than any day holds.
constexpr int kMaxDayCounter = 1'000'000;

bool IsDayCounter(int count) { return count >= 0 && count <= kMaxDayCounter; }

// Checks what belongs to the player. Each manager checks its own record.
StateData::PlayerData ReadSave(std::string_view text) {
  auto data = BsonHelper::FromJson<StateData::PlayerData>(text);
  if (ToolExent::ToDateTime(*data.NowTime) < Unit::StartTime) Fail("the save is dated before the first day");
  if (!IsDayCounter(data.NowTick) || !IsDayCounter(data.NowFarme)) Fail("the save has an impossible time of day");
  if (data.Nowdiff < DifficultyMode::Easy || data.Nowdiff > DifficultyMode::Hard) Fail("the save has no difficulty");
  if (!IsBalance(data.FlowMone) || !IsBalance(data.HistoryMaxflowmoney) || !std::isfinite(data.FixedMoney)) {
    Fail("the save has an impossible balance");
  }
  return data;
}

template <class Manager, class Record>
std::unique_ptr<Manager> LoadOrBegin(PlayerInfo& play, const Nullable<Record>& record) {
  return record ? std::make_unique<Manager>(play, *record) : std::make_unique<Manager>(play);
}

bool TryToRead(Shell& shell, const Action& readSnapshot) {
  try {
    readSnapshot();
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("cannot go back in time: {}", error.what()));
    return shell.Refuse("那一天的存档已损坏，无法回溯");
  }
}

}  // namespace

DifficultyMode PlayerInfo::SavedDifficulty(std::string_view saveText) { return ReadSave(saveText).Nowdiff; }

PlayerInfo::PlayerInfo(Shell& gameShell, AchievesManage& achievements, std::string_view saveText)
    : PlayerInfo(gameShell, achievements) {
  InitPlayinfo(saveText);
  ObjectManage::AddSceneObject(*this);
  if (setting.Speed4 == 1) {
    // The saved seconds are those of a short day already, and must not be scaled down a second time.
    day->SetSpeed(DayCycle::kFasterSpeed);
    day->ChangADaySpeed(DayCycle::kFasterSpeed);
  }
  if (CatchUpDeliveries(achieves.folder.OpenGame(saveText, achieves.Counters()))) achieves.SaveOrLog();
  ShareGetTool();
}

void PlayerInfo::InitPlayinfo(std::string_view saveText) {
  StateData::PlayerData data = ReadSave(saveText);
  static_cast<GameState&>(*this) = BuildState(data);
  flowMoney_ = data.FlowMone;
  historyMaxflowmoney_ = data.HistoryMaxflowmoney;
  fixedMoney_ = data.FixedMoney;
  day->Resume(data.NowTick, data.NowFarme);
  day->starGameTime = data.SystmeStartime;
  Unit::nowDifficulty = std::min(Unit::nowDifficulty, data.Nowdiff);
}

// The managers find each other through this object, so they are built in place while the running ones wait aside.
GameState PlayerInfo::BuildState(const StateData::PlayerData& data) {
  GameState& state = *this;
  GameState running = std::exchange(state, {});
  try {
    LoadState(data);
  } catch (...) {
    state = std::move(running);
    throw;
  }
  return std::exchange(state, std::move(running));
}

void PlayerInfo::LoadState(const StateData::PlayerData& data) {
  name = data.Name;
  time = ToolExent::ToDateTime(*data.NowTime);
  setting = *data.Setting;
  historyCollects = data.historyCollects;
  for (const StateData::HistoryCollect& item : historyCollects) {
    catalog->Charm(item.Id);
    CheckDate(item.GetTime);
  }

  packet = std::make_unique<PlayerPacket>(*this, PlayerPacket::Kind::Warehouse, data.Warehouses);
  itemPrices = std::make_unique<ItmePriceManage>(*this, data.ItemPrice);
  stock = std::make_unique<StockListClass>(*this, data.Stock, *data.stockListData);
  SatManage = std::make_unique<SATManage>(*this, *data.Satdata);
  managers = std::make_unique<ManagerManage>(*this, data.Managers.value_or({}));
  buildManage = std::make_unique<BulidManage>(*this, *data.BuildManage);
  message = std::make_unique<MessageManage>(*this, data.Message);
  collect = std::make_unique<PlayerPacket>(*this, PlayerPacket::Kind::Collection, data.CollectData);
  auction = std::make_unique<Auction>(*this, data.AuctionData.value_or({}));
  hospital = LoadOrBegin<HospitalManage>(*this, data.Hospital);
  unLockManage = std::make_unique<UnLockManage>(*this, *data.UnlockData);
  coompManage = std::make_unique<CoomperatorManager>(*this, *data.CoomperatorData);
  robotManage = LoadOrBegin<RobotManager>(*this, data.RobotRaceData);
  // The companies come late, because their lines ask research, the managers and the race for their bonuses.
  myPLine = std::make_unique<CompanyManage>(*this, data.Industry);
  awradManage = std::make_unique<AwardManage>(*this, *data.AwardData);

  packet->CheckCompanies();
  managers->CheckCompanies();
  buildManage->CheckCompanies();
  coompManage->CheckCompanies();
  // No such game is ever written. It would go on with no ending, and without being saved again.
  if (robotManage->gameisOver()) Fail("the saved game is won already");
}

StateData::PlayerData PlayerInfo::MakeRecord() const {
  return {.NowTick = day->nowTick(),
          .NowFarme = day->frameTick(),
          .Name = name,
          .FlowMone = flowMoney_,
          .FixedMoney = fixedMoney_,
          .HistoryMaxflowmoney = historyMaxflowmoney_,
          .NowTime = ToolExent::toSaveTime(time),
          .Warehouses = packet->SaveData(),
          .ItemPrice = itemPrices->Save(),
          .Stock = stock->StockSave(),
          .stockListData = stock->StocklistSave(),
          .Industry = myPLine->Save(),
          .Satdata = SatManage->Save(),
          .HourseRace = std::nullopt,
          .BuildManage = buildManage->Save(),
          .Message = message->Save(),
          .AuctionData = auction->save(),
          .CollectData = collect->SaveData(),
          .historyCollects = historyCollects,
          .Managers = managers->Save(),
          .Hospital = hospital->Save(),
          .Setting = setting,
          .UnlockData = unLockManage->Save(),
          .CoomperatorData = coompManage->SaveData(),
          .RobotRaceData = robotManage->SaveData(),
          .AwardData = awradManage->Save(),
          .Nowdiff = Unit::nowDifficulty,
          .SystmeStartime = day->starGameTime};
}

// The day of the father's death is still saved, since the game is only lost once the player has read of it.
bool PlayerInfo::IsOver() const { return robotManage->gameisOver() || hospital->IsGameLost(); }

void PlayerInfo::SaveData() { Save(false); }

void PlayerInfo::Save(bool startsList) {
  if (IsOver()) return;
  const std::string text = BsonHelper::ToJson(MakeRecord());
  const SaveFolder::Outcome outcome = achieves.folder.Save({.text = text,
                                                            .counters = achieves.Counters(),
                                                            .startsList = startsList,
                                                            .keepsBackup = keepsBackup_,
                                                            .writeSettings = [this] { achieves.Save(); }});
  // From here on the game's file holds what the orders brought.
  if (outcome != SaveFolder::Outcome::Failed) {
    keepsBackup_ = false;
    orders_.ConfirmWaiting();
  }

  const bool isSaved = outcome == SaveFolder::Outcome::Whole;
  const bool wasBroken = std::exchange(isSavingBroken_, !isSaved);
  if (!isSaved && !wasBroken) {
    shell.Notice("系统提示", "存档失败，请检查存储空间和存档目录。游戏可以继续，下次存档时会自动重试。");
  }
}

bool PlayerInfo::CanGoBack() const { return !IsOver() && !hospital->IsDead(); }

int PlayerInfo::GetBankDays() const { return achieves.folder.list().DaysBefore(time); }

bool PlayerInfo::UseTimeMachine(int days, const Action& pay) {
  // A card never pays for staying where the player is.
  if (pay && days < 1) return false;
  return GoBack(days, pay);
}

bool PlayerInfo::GotoTenDayLast(int days) { return GoBack(days, {}); }

// A journey is one step that a death cannot split: the day is rebuilt in memory, the card that pays for it is taken
// from that day, and one save writes it all (see SaveFolder).
bool PlayerInfo::GoBack(int days, const Action& pay) {
  if (!CanGoBack() || days < 0 || days > GetBankDays()) return false;
  const int speedBefore = setting.Speed4;
  const std::string text = achieves.folder.list().TextOfDaysBefore(time, days);
  if (!TryToRead(shell, [&] { InitPlayinfo(text); })) return false;
  if (setting.Speed4 != speedBefore) day->SetSpeed(setting.Speed4 == 1 ? DayCycle::kFasterSpeed : 1);

  OnReloaded.Raise();
  // The day returned to holds what it held, and what was delivered since.
  CatchUpDeliveries(achieves.folder.book.NoteOf(text));
  if (pay) pay();
  TopUpCountedCards();
  AnnounceCash();
  shell.OnTimeBack(time);
  achieves.ResetTimeBackTimes();
  // The list becomes that day alone.
  Save(true);
  return true;
}

}  // namespace jiaye
