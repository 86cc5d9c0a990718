/*
 * Plays the opening of a new game and checks the guide mask, the player's guide step and the
 * stopped clock against each other. The fixtures build on one another: a new game stands behind
 * the goal, and confirming it brings up the mask at step 1. From there the tests click controls by
 * their scene path and wait in milliseconds, so the expectations rest on the clicks and waits
 * before them.
 */
#include "screens/shell/tutorial.h"

#include <algorithm>

#include "data/unit.h"
#include "drive/scene_paths.h"
#include "rules/day_cycle.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/economy/purchasing.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr std::string_view kFirstCompany = "CommpanyList/Scroll View/Viewport/Content/ComItem/Button";
constexpr std::string_view kFirstPurchase = "CommpanyList/Scroll View/Viewport/Content/ComItem/purchaseBtn";
constexpr std::string_view kPurchase = "IndustryInfo/MakeAndSell/Viewport/Content/Buy/head/batchBuy";
constexpr std::string_view kAddHundred = "BuyRawPanel/Scroll View/Viewport/Content/BuyRawItem/root/add1";
constexpr std::string_view kQuantity = "BuyRawPanel/Scroll View/Viewport/Content/BuyRawItem/root/labNum";

// A new game, with the goal in front.
class NewGameScenario : public Scenario {
 protected:
  void SetUp() override {
    Launch();
    Click("StartScene/btnStart");
    StartNewGame("btneasy");
  }
};

class TutorialScenario : public NewGameScenario {
 protected:
  void SetUp() override {
    NewGameScenario::SetUp();
    Choose("确定");
  }

  // The three belong together: while the mask is up, the clock must stand still. The step goes
  // into the messages because all callers fail on the same lines here.
  void ExpectMaskAtStep(int step) {
    EXPECT_TRUE(game->IsShown("Guide")) << step;
    EXPECT_EQ(Player().unLockManage->GetGuideStep(), step);
    EXPECT_FALSE(Center().IsPlaying()) << step;
  }
};

TEST_F(TutorialScenario, ANewPlayerIsLedToTheFirstSale) {
  Company& company = *Player().myPLine->productLine.front();
  const std::string material = RawMaterials(company).front();
  ExpectMaskAtStep(1);
  Click(kFirstCompany);
  EXPECT_FALSE(Center().IsPlaying()) << "a tip is up";
  Choose("确定");

  ExpectMaskAtStep(2);
  Click("IndustryInfo/Bottom/Back");
  Click(kPurchase);

  ExpectMaskAtStep(3);
  // The press lasts a whole second, yet the quantity must stay at a single step of 100.
  game->Press(kAddHundred);
  game->Wait(1000);
  game->Release();
  EXPECT_EQ(game->Text(kQuantity), "100") << "holding does not repeat";

  ExpectMaskAtStep(4);
  // Worked out before the click, since buying takes the money. Funds above this sum after the wait
  // show that money has come in since the purchase.
  const double fundsAfterPurchase = company.GetAllMoney() - RawTotal(company, material, 100);
  Click("BuyRawPanel/btnbuy");
  EXPECT_FALSE(game->IsShown("Guide") || game->IsShown("BuyRawPanel"));

  game->Wait(4000);
  // Some of the 100 units are used up and some are left, so production has begun but has not run
  // dry.
  EXPECT_GT(Player().packet->getNum(material), 0);
  EXPECT_LT(Player().packet->getNum(material), 100);
  EXPECT_GT(company.GetAllMoney(), fundsAfterPurchase);

  Click(kPurchase);
  EXPECT_FALSE(game->IsShown("Guide"));
}

// The hole closes onto the highlighted control and then breathes around it, between a narrow and a wide margin.
TEST_F(TutorialScenario, TheHoleBreathesAroundTheHighlightedControl) {
  const Rect target = FindShown(kFirstCompany)->CanvasRect();
  const SceneObject& mask = *FindShown("Guide");
  // Lets the hole finish closing, as its larger size on the way would spoil the widest value.
  game->Wait(2000);
  float narrowest = mask.GetNumber("halfWidth");
  float widest = narrowest;
  // 60 frames of 33 ms cover about two seconds, which must take in both ends of a breath for the
  // extremes below to be met.
  for (int frame = 0; frame < 60; ++frame) {
    game->Wait(33);
    narrowest = std::min(narrowest, static_cast<float>(mask.GetNumber("halfWidth")));
    widest = std::max(widest, static_cast<float>(mask.GetNumber("halfWidth")));
    // The same margin goes on both half sizes, so their difference stays that of the control: for
    // one 200 wide and 80 high it is -60 at every frame, while the half width swings between 105
    // and 120.
    EXPECT_NEAR(mask.GetNumber("halfHeight") - mask.GetNumber("halfWidth"), (target.height - target.width) / 2, 1);
  }
  EXPECT_NEAR(narrowest, target.width / 2 + 5, 1);
  EXPECT_NEAR(widest, target.width / 2 + 20, 1);
  EXPECT_FLOAT_EQ(mask.GetNumber("centreX"), target.Centre().x);
  EXPECT_FLOAT_EQ(mask.GetNumber("centreY"), target.Centre().y);
}

TEST_F(TutorialScenario, TheTenthClickElsewhereLiftsTheMaskAndStartsTheClock) {
  for (int click = 0; click < 9; ++click) game->Click("HomeFrame/RollLabel");
  ExpectMaskAtStep(1);
  Click("HomeFrame/RollLabel");
  EXPECT_FALSE(game->IsShown("Guide") || game->IsShown("MessagePanel"));
  EXPECT_TRUE(Center().IsPlaying());

  // Lifting the mask does not end the guide: opening the company still leads to step 2.
  Click(kFirstCompany);
  Choose("确定");
  ExpectMaskAtStep(2);
  for (int click = 0; click < 10; ++click) game->Click("HomeFrame/RollLabel");
  EXPECT_FALSE(game->IsShown("Guide")) << "each highlight counts its own clicks";
}

// On a desktop every switch to another window loses the focus and gains it again. What had stopped the clock before
// still holds it: no day may pass behind the goal, pay the wages and open a notice in front of the mask.
TEST_F(NewGameScenario, LeavingTheWindowAndComingBackPassesNoDayBehindTheGoalOrTheMask) {
  const auto leaveForADay = [&](std::string_view inFront) {
    game->Focus(false);
    game->Focus(true);
    // One second longer than a day, so a clock set going by the returning focus would move the
    // game time off its start.
    game->Wait((Player().day->AdayTime() + 1) * 1000);
    EXPECT_TRUE(game->IsShown(inFront)) << inFront;
    EXPECT_EQ(Player().GameTime(), Unit::StartTime) << inFront;
    EXPECT_FALSE(Center().IsPlaying()) << inFront;
  };
  leaveForADay("HintPanel");
  EXPECT_EQ(game->Text("HintPanel/BG/Hand"), "目标");
  Choose("确定");
  leaveForADay("Guide");
  EXPECT_EQ(Dialog(), "");
}

TEST_F(TutorialScenario, TheClockWaitsForTheLastOfTwoTipsOnTopOfEachOther) {
  // The mask holds the clock too, so it has to go first; otherwise a stopped clock would say
  // nothing about the tips.
  for (int click = 0; click < 10; ++click) game->Click("HomeFrame/RollLabel");
  ASSERT_TRUE(Center().IsPlaying());
  Player().unLockManage->SetShowFirstTips(ConfigId::firstID::hospital);
  Player().unLockManage->SetShowFirstTips(ConfigId::firstID::stock);
  game->Wait(400);

  Choose("确定");
  EXPECT_NE(Dialog(), "");
  EXPECT_FALSE(IsClockRunning()) << "the other tip is still shown";
  Choose("确定");
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(IsClockRunning());
}

// A player in a hurry clicks the signed notice twice, quicker than a frame.
class HurriedStart : public TutorialScenario {
 protected:
  // Does not call the base set-up, which would confirm the goal before the second click could be
  // tried.
  void SetUp() override {
    Launch();
    Click("StartScene/btnStart");
    SignNotice("btneasy");
  }
};

// The second click falls where the company's purchase button comes up. Until the mask stands, no page may take it.
TEST_F(HurriedStart, AQuickSecondClickOpensNothingBeforeTheMask) {
  constexpr Vec2 kPurchaseSpot = {86, 518};
  game->Tap(kPurchaseSpot, 2);
  game->Wait(350);
  // Ties the fixed spot to the purchase button: if the layout moved the button away, the checks
  // below would pass without testing anything.
  ASSERT_TRUE(game->Tree(kFirstPurchase).front().rect.Contains(kPurchaseSpot));
  EXPECT_FALSE(game->IsShown("BuyRawPanel"));
  EXPECT_FALSE(game->IsShown("Guide"));
  EXPECT_EQ(game->Text("HintPanel/BG/Hand"), "目标");

  Choose("确定");
  ExpectMaskAtStep(1);
  Click(kFirstCompany);
  EXPECT_TRUE(game->IsShown("IndustryInfo"));
}

}  // namespace
}  // namespace jiaye
