/*
 * Decides when a rewarded advert may be watched, starts it on the platform and pays its reward. An
 * offer puts its kind into nowAwardID; ShowAdAward checks the cooldown where asked, and LookAD
 * shows the advert and holds the game clock. The platform answers later through AdvertWatched or
 * AdvertFailed, which act on advertShown_. GetADAward then releases the clock, lets Grant pay and
 * has SetTime start the next cooldown.
 */
#include "rules/rewards/adverts.h"

#include <array>

#include "core/numbers.h"
#include "data/unit.h"
#include "rules/day_cycle.h"
#include "rules/economy/money.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

// A day count of 0 already passes this value, so a kind with a cooldown but no reward yet is ready
// at once.
constexpr int kNeverRewarded = -1;
// Assigned, not added: a second reward with 3 days left brings the discount back to 7, not to 10.
constexpr int kDiscountDays = 7;

struct Advert {
  std::string_view slot;
  int cooldown = 0;  // In days, for those that count them.
};

// In the order of AdAwardType.
constexpr auto kAdverts = std::to_array<Advert>({
    {Unit::adwardIdMoney, Unit::CD_awardMoney},
    {Unit::adwardIdHP, Unit::Cd_AwardHp},
    {Unit::adwardIdBack, Unit::Cd_timeBack},
    {Unit::adwardIdInvitation},
    {Unit::adwardIdspeed, Unit::Cd_Speed},
    {Unit::adwardIdlifeUP},
    {Unit::adwardIdrobat},
    {Unit::adwardIdFubao, Unit::CD_awardFubao},
    {Unit::adwardIdFubao, Unit::CD_awardFubao},
    {Unit::adwardIdRevenue, Unit::Cd_Revenue},
});

// The enum value indexes kAdverts and the saved list alike. A new kind belongs at the end of the
// enum and the table, or the cooldowns in older saves would shift to other kinds.
size_t IndexOf(AdAwardType id) { return static_cast<size_t>(id); }

void Grant(PlayerInfo& play, AdAwardType id) {
  switch (id) {
    case AdAwardType::money:
      play.GetMoney(AngelMoney(play.GameTime()));
      // Set by ADRewardMoneyMed and cleared here, so a later reward from the bar does not resume
      // an auction.
      if (std::exchange(play.lookAdRewar, false)) play.shell.BackGetMonoy();
      break;
    case AdAwardType::hp:
      play.hospital->GetAdAwardHp();
      break;
    case AdAwardType::timeback:
      // Tested before the count rises: the advert that completes the charge only counts, and the
      // next offer opens the panel.
      if (play.awradManage->IsTimeBackCharged()) {
        play.shell.ShowSetBackTime({});
      } else {
        play.achieves.AddTimeBackTimes();
      }
      break;
    case AdAwardType::Indinvitation:
      play.AddCollect(Unit::invitation, Unit::AwardInvitation);
      break;
    case AdAwardType::speed:
      AddTo(play.setting.SpeedTime, 1);
      break;
    case AdAwardType::lifemed:
      play.AddCollect(Unit::lifeUp, Unit::mednum);
      play.setting.IsGetLifeMed = true;
      play.shell.Notice("", "已获得广告奖励\n可前往储物间查看或使用");
      break;
    case AdAwardType::robot:
      play.robotManage->ApplyRace(Unit::nowRobotSelect);
      break;
    case AdAwardType::fubao:
      play.day->fubaoDays = kDiscountDays;
      break;
    case AdAwardType::yaochang:
      play.day->fuliDays = kDiscountDays;
      break;
    case AdAwardType::revenue:
      play.AddCollect(Unit::Revenue, 1);
      break;
  }
}

}  // namespace

AwardManage::AwardManage(PlayerInfo& play) : AwardManage(play, {}) {}

AwardManage::AwardManage(PlayerInfo& play, StateData::AwardData data) : play_(play), data_(std::move(data)) {
  // An older save knows fewer kinds of advert.
  if (data_.Data.size() < kAdverts.size()) data_.Data.resize(kAdverts.size(), kNeverRewarded);
}

int AwardManage::DayCount() const { return DaysBetween(Unit::StartTime, play_.GameTime()); }

bool AwardManage::IsTimeBackCharged() const { return play_.achieves.GetTimeBackTimes() >= Unit::AwardBackTime; }

bool AwardManage::IsSpeedCharged() const { return play_.setting.SpeedTime >= Unit::ad_SpeedTimes; }

// An entry holds the month of the last reward for the invitation, and the first day of readiness
// for kinds with a cooldown. With a cooldown of 3, a reward on day 10 stores 13: day 12 is
// refused, day 13 passes.
bool AwardManage::JudgeIsCD(AdAwardType id) const {
  const int entry = data_.Data[IndexOf(id)];
  if (id == AdAwardType::Indinvitation) return MonthOf(play_.GameTime()) != entry;
  if (id == AdAwardType::timeback && IsTimeBackCharged()) return false;
  if (id == AdAwardType::speed && IsSpeedCharged()) return false;
  // The pill and the late entry have no cooldown because the bar never offers them.
  return kAdverts[IndexOf(id)].cooldown > 0 && DayCount() >= entry;
}

void AwardManage::SetTime(AdAwardType id) {
  int& entry = data_.Data[IndexOf(id)];
  if (id == AdAwardType::Indinvitation) entry = MonthOf(play_.GameTime());
  // The invitation's cooldown must stay 0 in kAdverts, or this would overwrite the month just
  // stored with a day number.
  if (const int cooldown = kAdverts[IndexOf(id)].cooldown) entry = DayCount() + cooldown;
}

void AwardManage::Account() {
  if (!JudgeIsCD(AdAwardType::money)) return;
  play_.message->addMessage("有广告已准备完成", MessageType::AD);
  if (!play_.setting.AwardAttention) return;

  const Action goToBar = play_.Bind([&play = play_] { play.shell.ShowBarPanel(); });
  const Action neverAgain = play_.Bind([&play = play_] {
    play.setting.AwardAttention = false;
    play.shell.RefeshView();
  });
  play_.shell.ShowHint({"系统", "银行有一份天使基金待查收", {{"前往", goToBar}, {"取消"}, {"不再提示", neverAgain}}});
}

void AwardManage::TakeOffer(AdAwardType id) {
  if (id == AdAwardType::speed && IsSpeedCharged()) {
    ChangeSpeed();
    return;
  }
  play_.nowAwardID = id;
  // Once charged, no advert is shown: Grant goes straight to its charged branch.
  if (id == AdAwardType::timeback && IsTimeBackCharged()) return play_.GetADAward();
  play_.ShowAdAward();
}

bool AwardManage::ChangeSpeed() {
  if (!IsSpeedCharged()) return play_.shell.Refuse("时间沙漏积累次数不足");
  play_.setting.Speed4 = play_.setting.Speed4 == 1 ? 0 : 1;
  SetSpeed();
  return true;
}

void AwardManage::SetSpeed() { play_.day->ChangADaySpeed(play_.setting.Speed4 == 1 ? DayCycle::kFasterSpeed : 1); }

bool AwardManage::ADRewardMoneyMed() {
  play_.nowAwardID = AdAwardType::money;
  if (!JudgeIsCD(AdAwardType::money)) {
    play_.shell.Notice("提示", "天使资金冷却中...", play_.Bind([&play = play_] { play.shell.BackGetMonoy(); }));
    return false;
  }
  play_.lookAdRewar = true;
  play_.ShowAdAward();
  return true;
}

void PlayerInfo::LookAD() {
  if (nowAwardID == AdAwardType::lifemed && setting.IsGetLifeMed) return shell.Notice("系统提示", "已获取过该奖励");
  advertShown_ = nowAwardID;
  AndroidSDK::GetSinagle().ShowScene(kAdverts[IndexOf(nowAwardID)].slot);
  shell.StopGame(ClockHold::Advert);
  shell.ShowLoad();
}

void PlayerInfo::ShowAdAward(bool isNeedCD) {
  if (!isNeedCD || awradManage->JudgeIsCD(nowAwardID)) LookAD();
}

// JudgeIsCD is false for the pill and the robot, whose cooldown is 0, so both skip the check.
void PlayerInfo::ADRewardLifeMed() {
  nowAwardID = AdAwardType::lifemed;
  ShowAdAward(false);
}

void PlayerInfo::ShowRobotAward() {
  nowAwardID = AdAwardType::robot;
  ShowAdAward(false);
}

void PlayerInfo::GetADAward() {
  const AdAwardType id = nowAwardID;
  shell.PlayGame(ClockHold::Advert);
  Grant(*this, id);
  // The cooldown starts with the reward, not with the showing, so an advert cut short costs none.
  awradManage->SetTime(id);
  shell.OnRewardDelivered();
}

void PlayerInfo::AdvertWatched() {
  // A repeated callback finds this empty and cannot pay twice.
  if (!advertShown_) return;
  // The reward is that of the advert shown, whatever has been offered since.
  nowAwardID = *std::exchange(advertShown_, std::nullopt);
  GetADAward();
}

// An advert cut short pays nothing, and the game goes on at once.
void PlayerInfo::AdvertFailed() {
  if (std::exchange(advertShown_, std::nullopt)) shell.PlayGame(ClockHold::Advert);
}

}  // namespace jiaye
