/*
 * Opens features by the game day and shows first-use tips once. Account compares the day with the
 * table and hands each due feature to Open, which records it, announces it and gives some managers
 * their first content. The recorded ids answer the later questions about what is open, and they go
 * into the save with the tips shown and the tutorial step.
 */
#include "rules/journal/unlocks.h"

#include "core/contains.h"
#include "core/numbers.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

constexpr std::string_view kNoMessage = "0";

void CheckIds(const std::vector<std::string>& ids, const XmlData& table, std::string_view kind) {
  for (const std::string& id : ids) {
    if (!table.Find(id)) Fail("there is no {} \"{}\"", kind, id);
  }
}

}  // namespace

// play_.unLockManage is still null while this runs, so nothing that Open calls may ask it for a
// feature's state.
UnLockManage::UnLockManage(PlayerInfo& play) : play_(play) { Account(); }

UnLockManage::UnLockManage(PlayerInfo& play, StateData::UnLockData data) : play_(play), data_(std::move(data)) {
  // Loading opens nothing, as the managers restore their own records. A due feature missing from
  // the list opens with the next Account.
  CheckIds(data_.Data, unlockConfig_, "feature");
  CheckIds(data_.FirstData, firstConfig_, "tip");
  if (data_.GuideStep < 0) Fail("the tutorial has no step {}", data_.GuideStep);
}

void UnLockManage::Account() {
  const int today = Unit::GameDay(play_.GameTime());
  for (const Row& feature : unlockConfig_) {
    // A feature set for day 10 that is not yet held still opens on day 12, and the recorded id
    // keeps it from opening again.
    if (!Contains(data_.Data, feature.Key()) && today >= feature.Int(ConfigField::Unlock::days)) Open(feature);
  }
}

void UnLockManage::Open(const Row& feature) {
  const std::string& id = feature.Key();
  data_.Data.push_back(id);
  if (const std::string& message = feature[ConfigField::Unlock::msg]; message != kNoMessage) {
    play_.message->Announce(MessageType::System, message);
  }
  if (id == ConfigId::UnLock::coomperation) play_.coompManage->RandomUnCoomperation();
  if (id == ConfigId::UnLock::mybuild) play_.buildManage->InitShowBuild();
  if (id == ConfigId::UnLock::peopleManage) play_.managers->InitTalentMarket();
}

bool UnLockManage::GetUnLockState(std::string_view id, bool isShow) const {
  if (Contains(data_.Data, id)) return true;
  if (isShow) ShowHintPanel(id);
  return false;
}

void UnLockManage::ShowHintPanel(std::string_view id) const {
  play_.shell.Notice("系统提示", GetUnLockName(id) + "--" + GetOpenPlayTime(id));
}

// The hint runs only for a locked feature, and its false becomes the result.
bool UnLockManage::CheckUnlocked(std::string_view id) const { return GetUnLockState(id) || HintOpenPlayTime(id); }

bool UnLockManage::HintOpenPlayTime(std::string_view id) const {
  return play_.shell.Refuse(GetUnLockName(id) + GetOpenPlayTime(id));
}

int UnLockManage::GetUnLockDay(std::string_view id) const { return unlockConfig_[id].Int(ConfigField::Unlock::days); }

const std::string& UnLockManage::GetUnLockName(std::string_view id) const {
  return unlockConfig_[id][ConfigField::Unlock::name];
}

std::string UnLockManage::GetOpenPlayTime(std::string_view id) const {
  return "将于" + ToolExent::ToCnString(Unit::DateOfGameDay(GetUnLockDay(id))) + "开放";
}

void UnLockManage::SetShowFirstTips(std::string_view id, Action OnConfirm) {
  if (Contains(data_.FirstData, id)) return;
  const std::string& text = firstConfig_[id][ConfigField::FirstUse::content];
  // Recorded when shown, not when dismissed, so a second call while the tip is open does nothing.
  data_.FirstData.emplace_back(id);

  // Holds the shell and not this manager, which a time-back may replace. The clock is released
  // before the follow-up runs, under the same hold that stopped it.
  const auto resume = [&shell = play_.shell, then = std::move(OnConfirm)] {
    shell.PlayGame(ClockHold::Tip);
    if (then) then();
  };
  play_.shell.StopGame(ClockHold::Tip);
  play_.shell.Notice(id == ConfigId::firstID::startGame ? "目标" : "帮助", text, play_.Bind(resume));
}

void UnLockManage::StepGuide() { AddTo(data_.GuideStep, 1); }

}  // namespace jiaye
