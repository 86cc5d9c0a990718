#include <functional>

#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/ventures/auction.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr std::string_view kChoice = "CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1";

// A transfer asked for in the sale room holds up the sale until the player has left both of its popups.
class PausedSale : public Scenario {
 protected:
  // The sale of the second of the month has begun, and the player has asked for a transfer into a company.
  void AskForTransfer() {
    ContinueFrom([](PlayerInfo& play) {
      while (!play.unLockManage->GetUnLockState(ConfigId::UnLock::auction) || DayOf(play.GameTime()) != 2) {
        play.AccountOnDay();
      }
      play.GetMoney(1e8);
      play.setting.AuctionAttion = false;
    });
    Click("HomeFrame/Buttons/btnInvest");
    Click("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnAuction");
    game->Click("AuctionPanel/btnStart");
    Click("InvestPanel/Bottom/Auctionbtn/btnmoneyIn");
  }

  void ChooseTheFirstCompany() {
    Click(kChoice);
    Click("CreateComInOrOutPanel/btnCreate");
  }

  // A click on the mask, beside the popup in front.
  void ClickOutside() {
    game->Tap({5, 5});
    game->Wait(350);
  }

  // Neither the bidding nor the price bar moves while the rivals would have answered.
  bool StandsStill() {
    const auto look = [] {
      SceneObject& bar = Center().GetSceneObject().Find("InvestPanel/AuctionPanel/AuctionInfo/info/bg");
      return std::pair(Player().auction->Lot(0).BidNum, Image(bar).FillAmount());
    };
    const auto before = look();
    game->Wait(static_cast<int>(Player().auction->tables().replyDelay.to * 1000) + 500);
    return look() == before;
  }
};

TEST_F(PausedSale, GoesOnOnceTheChooserOrTheDialogIsLeftWithoutATransfer) {
  const std::pair<std::string_view, std::function<void()>> ways[] = {
      {"the chooser's cancel", [this] { Click("CreateComInOrOutPanel/btnCancel"); }},
      {"a click beside the chooser", [this] { ClickOutside(); }},
      {"the dialog's cancel",
       [this] {
         ChooseTheFirstCompany();
         Click("ChangeValuePanel/Cancel");
       }},
  };
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    AskForTransfer();
    leave();
    EXPECT_FALSE(game->IsShown("CreateComInOrOutPanel") || game->IsShown("ChangeValuePanel"));
    EXPECT_FALSE(StandsStill());
  }
}

TEST_F(PausedSale, WaitsThroughAClickBesideTheDialog) {
  AskForTransfer();
  ChooseTheFirstCompany();
  ClickOutside();
  EXPECT_TRUE(game->IsShown("ChangeValuePanel"));
  EXPECT_TRUE(StandsStill());
  Click("ChangeValuePanel/Cancel");
  EXPECT_FALSE(StandsStill());
}

}  // namespace
}  // namespace jiaye
