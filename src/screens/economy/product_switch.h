#pragma once

#include <string>

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

class Industry;
struct ItemSpec;

// One product that a line can be switched to, with its recipe and its stock. It is marked while it is the line's own.
class ChangeProductItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;
  using BaseGmManage::OnClick;
  using BaseGmManage::SetText;

  // A click on the row chooses its product.
  void Init() override;
  // Lists the product for the line, marked while it is the line's own.
  void SetText(Industry& line, const ItemSpec& product);
  void CancelSelect() const { ShowChild("Image", false); }
  // Marks the row. The player's click (`isInit`) first switches the line at once, and then runs OnSelect.
  void OnClick(bool isInit);

  // What the list does once this row has been chosen.
  Action OnSelect;

 private:
  Weak<Industry> industry_;
  std::string id_;
};

// Switches the product of one line, and closes with the choice or when the line is gone.
class ChangeProductPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;
  using PopupUIbase::ShowView;

  void Init() override;
  void Update() override { RefreshView(); }
  // Lists only the products that the line can take: a production line cannot make a raw material.
  void RefreshView() override;

  void ShowView(Industry& line);

 private:
  Weak<Industry> industry_;
  ItemManage<ChangeProductItem> items_{Child("Scroll View/Viewport/Content/ChangItem")};
};

}  // namespace jiaye
