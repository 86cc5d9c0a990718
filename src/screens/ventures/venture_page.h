#pragma once

#include <string_view>

#include "framework/screen.h"

namespace jiaye {

class AuctionPanel;

// A page whose own parts give way to an inner screen, which borrows its bottom bar. The storeroom is such a screen of
// every one of them.
class VenturePage : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void ShowView() override;
  void HideView() override;

  // Shows the page's own parts, or gives their room to an inner screen.
  virtual void SetButtonPanel(bool isActive) = 0;

  // Rebuilds an open storeroom after something in it was used from another dialog, or something new arrived. The way
  // back still leads to where the player came from.
  void InitCollectauctionPanel();

  OnDemand<AuctionPanel> auctionPanel = AsPage();

 protected:
  // Wires the two buttons under `bar` that move money into a company and out of one.
  void BindTransfers(std::string_view bar);
  // Wires a button that opens a feature, or else tells when that will be possible.
  void BindFeature(ButtonExtend& button, std::string_view feature, Action open);
  static void ShowFirstTip(std::string_view tip);
};

}  // namespace jiaye
