#pragma once

#include <functional>
#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

class Stock;

// Asks which stock a card is to be played on. Its quotes are those of the moment when it opened.
class chooseStockplanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void CreatPanel(const std::string& cardId, std::function<void(const std::string& stockId)> action);

 private:
  void AddRow(const Stock& stock);
  void Confirm();

  ItemManage<> listItem_{Child("Scroll View/Viewport/Content/item")};
  std::string typetext_;   // The name of the card.
  std::string nowselect_;  // The id of the marked stock, or empty.
  std::function<void(const std::string&)> action_;
};

}  // namespace jiaye
