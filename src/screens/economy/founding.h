#pragma once

#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

struct CompanyType;

// Lists the kinds of company that may be founded, and founds the chosen one. The choice outlasts a closing.
class CreateComPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;

 private:
  void InitButton(BaseGmManage& row, const CompanyType& type);
  void Found();

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/item")};
  std::string chosenType_;
};

}  // namespace jiaye
