#pragma once

#include "framework/screen.h"
#include "screens/shell/game_center.h"
#include "screens/shell/home_screen.h"

namespace jiaye {

class CommpanyList : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  ButtonExtend& GetFirstItmeButton() { return Center().homeFrame->ButtonAt("RollLabel"); }
};

}  // namespace jiaye
