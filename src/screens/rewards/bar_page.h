#pragma once

#include "framework/screen.h"

namespace jiaye {

class BarPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;
};

}  // namespace jiaye
