#pragma once

#include "framework/popup.h"

namespace jiaye {

class StockInfoPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;
};

}  // namespace jiaye
