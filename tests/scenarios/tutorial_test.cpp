#include "screens/shell/tutorial.h"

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
constexpr std::string_view kPurchase = "IndustryInfo/MakeAndSell/Viewport/Content/Buy/head/batchBuy";
constexpr std::string_view kAddHundred = "BuyRawPanel/Scroll View/Viewport/Content/BuyRawItem/root/add1";
constexpr std::string_view kQuantity = "BuyRawPanel/Scroll View/Viewport/Content/BuyRawItem/root/labNum";

class TutorialScenario : public Scenario {
 protected:
  void SetUp() override {
    Launch();
    Click("StartScene/btnStart");
    StartNewGame("btneasy");
    Choose("确定");
  }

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
  game->Press(kAddHundred);
  game->Wait(1000);
  game->Release();
  EXPECT_EQ(game->Text(kQuantity), "100") << "holding does not repeat";

  ExpectMaskAtStep(4);
  const double fundsAfterPurchase = company.GetAllMoney() - RawTotal(company, material, 100);
  Click("BuyRawPanel/btnbuy");
  EXPECT_FALSE(game->IsShown("Guide") || game->IsShown("BuyRawPanel"));

  game->Wait(4000);
  EXPECT_GT(Player().packet->getNum(material), 0);
  EXPECT_LT(Player().packet->getNum(material), 100);
  EXPECT_GT(company.GetAllMoney(), fundsAfterPurchase);

  Click(kPurchase);
  EXPECT_FALSE(game->IsShown("Guide"));
}

TEST_F(TutorialScenario, TheTenthClickElsewhereLiftsTheMaskAndStartsTheClock) {
  for (int click = 0; click < 9; ++click) game->Click("HomeFrame/RollLabel");
  ExpectMaskAtStep(1);
  Click("HomeFrame/RollLabel");
  EXPECT_FALSE(game->IsShown("Guide") || game->IsShown("MessagePanel"));
  EXPECT_TRUE(Center().IsPlaying());

  Click(kFirstCompany);
  Choose("确定");
  ExpectMaskAtStep(2);
  for (int click = 0; click < 10; ++click) game->Click("HomeFrame/RollLabel");
  EXPECT_FALSE(game->IsShown("Guide")) << "each highlight counts its own clicks";
}

}  // namespace
}  // namespace jiaye
