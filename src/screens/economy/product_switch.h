#pragma once

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

class Industry;
struct ItemSpec;

// One product that a line can be switched to, with its recipe and its stock. It is marked while it is the line's own.
class ChangeProductItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // Lists the product, marked while it is the line's own. A click switches the line at once, and then runs OnSelect.
  void Offer(Industry& line, const ItemSpec& product);
  void CancelSelect() const { ShowChild("Image", false); }

  // What the list does once this row has been chosen.
  Action OnSelect;
};

// Switches the product of one line, and closes with the choice or when the line is gone.
class ChangeProductPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void Update() override { RefreshView(); }
  void RefreshView() override;

  void Open(Industry& line);

 private:
  Weak<Industry> industry_;
  ItemManage<ChangeProductItem> items_{Child("Scroll View/Viewport/Content/ChangItem")};
};

}  // namespace jiaye
