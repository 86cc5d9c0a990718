#pragma once

#include "framework/screen.h"
#include "screens/shell/game_center.h"

namespace jiaye {

class AuctionPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitCollect(StoreroomCaller = StoreroomCaller::None, std::string_view /*companyType*/ = {}) {}
  bool AuctionOver() const { return true; }
  void PauseAuction(bool /*canContinue*/) {}
  void ContinueAuction() {}
  // Lifts the hold of PauseAuction(false) and goes on.
  void ReleaseAuction() {}
  void BackGetMonoy() {}
};

}  // namespace jiaye
