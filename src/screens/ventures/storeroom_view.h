#pragma once

#include "framework/row_pool.h"
#include "screens/ventures/auction_rows.h"

namespace jiaye {

// The half of an AuctionPanel that lists the collection and lets the player use what is in it. It shares the
// panel's object, so showing and hiding it switch only its own parts.
class StoreroomView : public BaseGmManage {
 public:
  // `onUsed` runs after every press of a use button.
  StoreroomView(SceneObject& object, Action onUsed);

  void ShowView() override;
  void HideView() override { ShowParts(false); }
  void RefreshView() override;

 private:
  void ShowParts(bool isShown) const;

  Action onUsed_;
  ItemManage<AuctionItem> collectItem_{Child("Scroll View/Viewport/Content/AuctionItem")};
};

}  // namespace jiaye
