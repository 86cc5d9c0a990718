#pragma once

#include "framework/popup.h"

namespace jiaye {

class AchievePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;
};

}  // namespace jiaye
