#pragma once

#include "framework/screen.h"

namespace jiaye {

class HospitalPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShowView() { ShowView(); }
  void InitCollectauctionPanel() {}
  void SetButtonPanel(bool) {}
  void HideRobotTech() {}
};

}  // namespace jiaye
