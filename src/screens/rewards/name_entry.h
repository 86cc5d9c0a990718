#pragma once

#include "framework/popup.h"

namespace jiaye {

class PlayNamePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void InitShow() {}
};

}  // namespace jiaye
