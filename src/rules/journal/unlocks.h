#pragma once

#include <string>
#include <string_view>

#include "core/owner.h"
#include "data/records/journal.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// What the player has been introduced to: the features that open on set days (ConfigId::UnLock), the tips that are
// shown once per game (ConfigId::firstID), and the step of the tutorial.
class UnLockManage {
 public:
  // The tutorial is over once it has taken so many steps.
  static constexpr int kGuideSteps = 4;

  // Opens the features of day 1 at once, so the message log and those features' managers have to exist.
  explicit UnLockManage(PlayerInfo& play);
  UnLockManage(PlayerInfo& play, StateData::UnLockData data);

  // Opens every feature whose day has come.
  void Account();

  // With `isShow`, a feature that is still locked tells the player when it opens.
  bool GetUnLockState(std::string_view id, bool isShow = false) const;
  void ShowHintPanel(std::string_view id) const;
  // The same in the wording of the company screens.
  bool CheckUnlocked(std::string_view id) const;
  // That wording: the feature and the day it opens. Always false.
  bool HintOpenPlayTime(std::string_view id) const;

  int GetUnLockDay(std::string_view id) const;
  const std::string& GetUnLockName(std::string_view id) const;

  // "将于考拉70年1月10日开放".
  std::string GetOpenPlayTime(std::string_view id) const;

  // Shows a tip with the clock stopped. A tip that has been shown before does nothing, and neither does `OnConfirm`.
  void SetShowFirstTips(std::string_view id, Action OnConfirm = {});

  void StepGuide();
  int GetGuideStep() const { return data_.GuideStep; }

  const StateData::UnLockData& Save() const { return data_; }

 private:
  void Open(const Row& feature);

  PlayerInfo& play_;
  XmlData unlockConfig_{ConfigName::Unlock};
  XmlData firstConfig_{ConfigName::FirstUse};
  StateData::UnLockData data_;
};

}  // namespace jiaye
