/*
 * Open and Close flip the same three things in opposite directions: the bar, the page's own panel
 * and the home frame's buttons. Each Open therefore needs a Close, or the page stays without its
 * own parts.
 */
#include "screens/ventures/venture_bar.h"

#include "screens/shell/game_center.h"
#include "screens/shell/home_screen.h"
#include "screens/ventures/venture_page.h"

namespace jiaye {

// The inner screen must sit directly under the object that carries the VenturePage.
VentureBar::VentureBar(const BaseGmManage& innerScreen)
    : screen_(innerScreen),
      page_(*innerScreen.GetSceneObject().Parent()->GetComponent<VenturePage>()),
      bar_(page_.Child("Bottom")) {}

void VentureBar::Open(Tools tools, Action onBack) const {
  Child("Auctionbtn").SetActive(tools == Tools::Transfers || tools == Tools::TransfersAndCards);
  Child("Auctionbtn/usetool").SetActive(tools == Tools::TransfersAndCards);
  Child("Robotbtn").SetActive(tools == Tools::Race);
  Child("Collection").SetActive(tools == Tools::Collection);
  Child("Back").As<ButtonExtend>().onClick_AddListener(screen_, std::move(onBack));
  bar_.SetActive(true);
  page_.SetButtonPanel(false);
  Center().homeFrame->SetButton(false);
}

void VentureBar::Close() const {
  bar_.SetActive(false);
  page_.SetButtonPanel(true);
  Center().homeFrame->SetButton(true);
}

}  // namespace jiaye
