#pragma once

#include "framework/popup.h"

namespace jiaye {

class chooseStockplanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Open(const std::string& /*cardId*/, std::function<void(const std::string& stockId)>) {}
};

}  // namespace jiaye
