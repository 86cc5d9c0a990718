#pragma once

#include <functional>
#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

class Company;

// Asks which company a transfer or a warehouse card is meant for.
class CreateComInOrOutPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;
  using Choice = std::function<void(const std::string& typeId)>;

  void Init() override;
  void Update() override { UpdateComMoney(); }

  // Goes on to the quantity dialog. A running sale waits until the transfer is made or called off.
  void CreatPanel(bool iscomIn);
  void CreatCompanyPanel(Choice onChosen) { Open("扩容仓库", std::move(onChosen)); }

 private:
  void Open(std::string purpose, Choice onChosen);
  void RefreshList();
  // Its funds are written by UpdateComMoney.
  void initCommpanyItem(BaseGmManage& row, const Company& company);
  void UpdateComMoney();
  void MarkChoice();
  void Confirm();
  void Cancel();

  ItemManage<> rows_{Child("Scroll View/Viewport/Content/item")};
  std::string purpose_;
  Choice onChosen_;
  std::string chosenType_;
};

}  // namespace jiaye
