#pragma once

#include "framework/popup.h"

namespace jiaye {

class CreateComInOrOutPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  // Asks for a company, and then opens the quantity dialog for a transfer into it or out of it.
  void CreatPanel(bool /*iscomIn*/) {}
  void CreatCompanyPanel(std::function<void(const std::string& typeId)>) {}
};

}  // namespace jiaye
