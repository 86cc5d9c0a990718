#pragma once

#include "framework/screen.h"

namespace jiaye {

class CollectionPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void RefreshAuction() {}
  void InitCollectauctionPanel() {}
  void SetButtonPanel(bool) {}
};

}  // namespace jiaye
