#pragma once

#include "framework/popup.h"
#include "rules/rewards/sharing.h"

namespace jiaye {

// The choice of where to share the invitation page or the winner's picture.
class SharePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitShow(shareType kind);
  void HideView() override;

 private:
  void Share(ShareChannel channel);

  shareType shareType_ = shareType::Non;
};

}  // namespace jiaye
