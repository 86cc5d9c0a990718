/*
 * Turns logic steps into game seconds, and those into price steps and a new day. OnLogicAction
 * counts the steps; OnDayAccout converts them and runs at most one price step a call. GOToNextDay
 * catches up on the price steps still owed before it resets the counters.
 */
#include "rules/day_cycle.h"

#include "core/numbers.h"
#include "data/xml_data.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/hospital.h"

namespace jiaye {

DayCycle::DayCycle(PlayerInfo& play)
    : play_(play), realTime_(DefaultValue(ConfigField::DefaultValue::real_time).Int()) {
  if (realTime_ < 1) Fail("DefaultValue, row real_time: a day cannot last {} seconds", realTime_);
  SetDayLength(realTime_);
}

void DayCycle::SetDayLength(int seconds) {
  adayTime_ = seconds;
  timeRate_ = 1.0f / static_cast<float>(seconds) / Frame;
}

// With a real_time of 60, speed 2 gives 30 + 1 = 31 seconds. The added second keeps the length
// above 0 at a high speed.
void DayCycle::SetSpeed(float speed) { SetDayLength(Trunc(static_cast<float>(realTime_) / speed) + 1); }

void DayCycle::ChangADaySpeed(float speed) {
  const float share = ShareOfDay();
  SetSpeed(speed);
  nowTick_ = Trunc(share * static_cast<float>(adayTime_)) + 1;
}

float DayCycle::ShareOfDay() const { return static_cast<float>(nowTick_) / static_cast<float>(adayTime_); }

void DayCycle::Resume(int nowTick, int frameTick) {
  nowTick_ = nowTick;
  frameTick_ = frameTick;
  stocknum_ = 0;
}

void DayCycle::OnLogicAction() {
  if (play_.hospital->IsDead()) return;
  ++frameTick_;
  play_.shell.OnDayProgress(timeRate_ * static_cast<float>(frameTick_) + ShareOfDay());
  play_.myPLine->OnFarem(timeRate_);
}

void DayCycle::OnDayAccout() {
  if (play_.hospital->IsDead()) return;
  // Exactly 30 steps still wait; the 31st makes a second and leaves 1 over.
  for (; frameTick_ > Frame; frameTick_ -= Frame) ++nowTick_;

  // Step n, counted from 0, falls due once n/num of the day has passed, so the first needs only
  // nowTick_ above 0.
  const float nextStepAt = static_cast<float>(adayTime_) / StockMarket::num * static_cast<float>(stocknum_);
  if (stocknum_ < StockMarket::num && nextStepAt < static_cast<float>(nowTick_)) {
    RunPriceStep();
    play_.shell.OnPriceStep();
  }
  if (nowTick_ >= adayTime_) GOToNextDay();
}

void DayCycle::RunPriceStep() { play_.stock->UpdataStock(++stocknum_); }

void DayCycle::GOToNextDay() {
  if (play_.hospital->IsDead()) return;
  while (stocknum_ < StockMarket::num) RunPriceStep();
  Resume(0, 0);
  --fubaoDays;
  --fuliDays;

  play_.AccountOnDay();
  play_.shell.OnDayChanged(play_.GameTime());
  play_.shell.RefeshView();
}

}  // namespace jiaye
