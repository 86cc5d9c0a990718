#pragma once

#include "data/unit.h"
#include "framework/screen.h"

namespace jiaye {

class SharePanel;

// The title screen: continue the saved game, or choose a difficulty and start anew.
class StartScene : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;

 private:
  void OnClickStart();
  void OnClickContinue();
  void StartAnim(DifficultyMode difficulty);
  void StartAintomar();
  void InitAge(std::string_view json);

  OnDemand<SharePanel> sharePanel_ = AsPopup();
};

}  // namespace jiaye
