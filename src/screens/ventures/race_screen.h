#pragma once

#include "framework/screen.h"

namespace jiaye {

class RobotRacePanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShow() {}
};

}  // namespace jiaye
