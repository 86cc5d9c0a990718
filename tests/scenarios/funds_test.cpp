/*
 * Plays through the screens where money moves: the company cards, the company choosers, the
 * founding popup, and the quantity dialog that serves transfers, share purchases and the step back
 * in time. A test continues a game prepared in code, drives it by clicks, and compares the labels
 * with what the rules objects report at that moment. Where an exact balance matters the clock is
 * stopped first, because a passing day moves money too. A change made directly in the rules needs
 * a short wait or a refresh of the view before the labels are read.
 */
#include "core/number_text.h"
#include "core/numbers.h"
#include "data/unit.h"
#include "rules/economy/company_list.h"
#include "rules/economy/transfers.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/rewards/adverts.h"
#include "rules/stock/stock_list.h"
#include "scenarios/scenario.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

const std::string kFirstCard = "CommpanyList/Scroll View/Viewport/Content/ComItem[0]/";
const std::string kSecondCard = "CommpanyList/Scroll View/Viewport/Content/ComItem[1]/";
const std::string kFoundable = "CreateComPanel/Scroll View/Viewport/Content/item";
const std::string kFirstChoice = "CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1";

// Spends whatever is there before adding the new sum, so the result does not depend on the
// starting cash: 25000 gives exactly 25000.
void SetCash(PlayerInfo& play, double cash) {
  play.UseMoney(play.flowMoney());
  play.GetMoney(cash);
}

class FundsScenario : public Scenario {
 protected:
  static Company& Com() { return *Player().myPLine->productLine.front(); }

  // The clock stands still, so that no money moves but the player's.
  void StartWithCash(double cash) {
    ContinueFrom([cash](PlayerInfo& play) { SetCash(play, cash); });
    Center().StopGame();
  }

  // Money in and money out share one chooser, in which company_1 is picked before the quantity
  // dialog opens.
  void OpenTransfer(const std::string& button) {
    Click("CommpanyList/btns/" + button);
    Click(kFirstChoice);
    Choose("确定");
  }

  // Transfers show a unit, as in "12万", while shares and steps back in time show a bare number.
  // std::stoi reads the leading digits of either.
  std::string Quantity() const { return game->Text("ChangeValuePanel/Num"); }
};

TEST_F(FundsScenario, TheChooserFollowsTheFundsAndMarksTheChoice) {
  StartWithCash(0);
  Click("CommpanyList/btns/btnmoneyIn");
  EXPECT_FALSE(game->IsShown(kFirstChoice + "/Image"));
  // The funds change while the chooser is open, so the label has to follow without a reopening.
  Com().GetMoney(5000);
  game->Wait(50);
  EXPECT_EQ(game->Text(kFirstChoice + "/money"), "可用资产:" + ToolExent::ToUnitString(Com().GetAllMoney()));
  Click(kFirstChoice);
  EXPECT_TRUE(game->IsShown(kFirstChoice + "/Image"));
}

TEST_F(FundsScenario, ACardFollowsItsCompanyAndRefusesWhatIsNotOpenYet) {
  StartWithCash(0);
  EXPECT_EQ(game->Text(kFirstCard + "time"), "创立于70年，距今0年");
  // Tops the company up to exactly 123456 whatever it held, which is 12.3456万 and shows as 12.35万.
  Com().GetMoney(123456 - Com().GetAllMoney());
  game->Wait(50);
  EXPECT_EQ(game->Text(kFirstCard + "Property"), "可用资产:12.35万");
  DismissDialogs();

  const UnLockManage& unlocks = *Player().unLockManage;
  // Both features are still locked in a fresh game, so the buttons answer with the feature's name
  // and opening time instead of a popup.
  for (const auto& [button, feature] : {std::pair("houseBtn", "3"), {"managerBtn", "5"}}) {
    Click(kFirstCard + button);
    EXPECT_EQ(Dialog(), unlocks.GetUnLockName(feature) + unlocks.GetOpenPlayTime(feature));
    Choose("确定");
  }
  // A full warehouse is the only thing set up here, and the refusal has to come before the
  // purchase popup opens.
  Com().companyData.CurCapacity = Com().companyData.MaxCapacity;
  Click(kFirstCard + "purchaseBtn");
  EXPECT_EQ(Dialog(), "仓库已满");
  EXPECT_FALSE(game->IsShown("BuyRawPanel"));
}

TEST_F(FundsScenario, ACardCountsTheAgeInCalendarYears) {
  using namespace std::chrono;
  // One day separates the two dates, yet the age goes from 0 to 1: the years are subtracted, and
  // the days since the founding do not count.
  for (const auto& [day, age] : {std::pair(year(1970) / 12 / 31, 0), {year(1971) / 1 / 1, 1}}) {
    const sys_days today(day);
    ContinueFrom([today](PlayerInfo& play) { play.time = today; });
    EXPECT_EQ(game->Text(kFirstCard + "time"), fmt::format("创立于70年，距今{}年", age));
  }
}

// Nobody was ever hired to manage the company, and the angel fund has just been paid out.
TEST_F(FundsScenario, ABankruptcyPromisesNothingThatIsNotThere) {
  ContinueFrom([](PlayerInfo& play) {
    play.awradManage->SetTime(AdAwardType::money);
    // Spending one more than the company owns leaves it at -1, just enough to make it insolvent
    // when the day passes.
    Company& company = *play.myPLine->productLine.front();
    company.UseMoney(company.GetAllMoney() + 1);
  });
  PassDays(1);
  const std::string told = Dialog();
  EXPECT_TRUE(told.starts_with(Com().type.name + "公司资不抵债")) << told;
  EXPECT_EQ(told.find("经理"), std::string::npos) << told;
  EXPECT_EQ(told.find("天使"), std::string::npos) << told;
}

TEST_F(FundsScenario, ACardOpensItsCompanysPopupsAndWarnsOfAnIdleLine) {
  ContinueFrom(UnlockEverything);
  PassDays(1);
  DismissDialogs();
  EXPECT_TRUE(game->IsShown(kFirstCard + "warningsImage")) << "nobody has bought materials";

  for (const auto& [button, popup] : {std::pair("purchaseBtn", "BuyRawPanel"),
                                      {"researchBtn", "ScienceAndTechnologyPanel"},
                                      {"houseBtn", "BuildPanel"},
                                      {"managerBtn", "ManagerPanel"},
                                      {"Button", "IndustryInfo"}}) {
    // Goes back to the company list before every click, since the popup of the round before would
    // otherwise still be open.
    Center().GoTo(Page::Companies);
    game->Wait(50);
    Click(kFirstCard + button);
    EXPECT_TRUE(game->IsShown(popup)) << popup;
  }
}

TEST_F(FundsScenario, ASecondCompanyIsFoundedOnceItIsChosenAndAffordable) {
  StartWithCash(0);
  // Index 1 is the first type not yet founded; index 0 is that of the company the player starts
  // with, which the list marks as founded.
  const CompanyType& type = *Player().myPLine->FoundableTypes().at(1);
  Click("CommpanyList/btns/btnCreateCom");
  Choose("创办");
  EXPECT_EQ(Dialog(), "请选择需要创办公司");
  Choose("确定");
  EXPECT_EQ(game->Text(kFoundable + "[0]/type"), Com().name + "(已创办)");

  EXPECT_EQ(game->Text(kFoundable + "[1]/money"), "资金:" + ToolExent::ToUnitString(type.minMoney));
  // With no cash at all, founding turns into an offer of angel money, and accepting it leads away
  // to the bar.
  Click(kFoundable + "[1]");
  Choose("创办");
  Choose("天使资金");
  EXPECT_TRUE(game->IsShown("BarPanel"));

  // The cash was zero and the clock stands still, so this is exactly the price, and the founding
  // must bring the cash back to 0.
  Player().GetMoney(type.minMoney);
  Click("HomeFrame/Buttons/btnCompany");
  Click("CommpanyList/btns/btnCreateCom");
  EXPECT_TRUE(game->IsShown(kFoundable + "[1]/Image")) << "the choice is remembered";
  Choose("创办");
  EXPECT_FALSE(game->IsShown("CreateComPanel"));
  EXPECT_EQ(game->Text(kSecondCard + "name"), type.name + "公司");
  EXPECT_EQ(Player().flowMoney(), 0);
}

TEST_F(FundsScenario, ATransferDoesWhatItsDialogShows) {
  StartWithCash(25000);
  for (const auto& [button, way] : {std::pair("btnmoneyIn", TransferWay::Into), {"btnmoneyOut", TransferWay::Out}}) {
    // Read before the dialog opens, because the transfer itself changes the limit. The dialog
    // deals in whole 万, so a limit of 2.5 would allow 2.
    const int64_t most = Trunc<int64_t>(TransferLimit(Com(), way));
    OpenTransfer(button);
    EXPECT_EQ(Quantity(), "0万");
    EXPECT_EQ(game->Text("ChangeValuePanel/Commpany/now"),
              ToolExent::ToUnitString(Com().GetAllMoney()) + '\n' + ToolExent::ToUnitString(Player().flowMoney()));
    DragToEnd("ChangeValuePanel/Scrollbar");
    // The bar is already at its end, so ten more steps must not push the quantity past the limit.
    Click("ChangeValuePanel/Add10");
    EXPECT_EQ(Quantity(), fmt::format("{}万", most));

    const std::string promised = game->Text("ChangeValuePanel/Commpany/over");
    // Without a visible difference between the two labels, the comparison after the transfer would
    // pass even if no money moved.
    EXPECT_NE(promised, game->Text("ChangeValuePanel/Commpany/now"));
    Choose("确定");
    EXPECT_EQ(promised,
              ToolExent::ToUnitString(Com().GetAllMoney()) + '\n' + ToolExent::ToUnitString(Player().flowMoney()));
  }

  Click("CommpanyList/btns/btnmoneyIn");
  Choose("确定");
  EXPECT_EQ(Dialog(), "请选择需要转入的公司") << "every opening starts with no choice";
}

TEST_F(FundsScenario, TheDialogSaysWhenTheTaxCardLowersTheFee) {
  ContinueFrom([](PlayerInfo& play) { play.setting.Userevenue = true; });
  Center().StopGame();
  OpenTransfer("btnmoneyOut");
  Click("ChangeValuePanel/Add1");
  EXPECT_EQ(game->Text("ChangeValuePanel/Commpany/ratio"), fmt::format("{}%(减税卡生效中)", Com().GetCompanyOutFee()));
}

TEST_F(FundsScenario, AHeldStepButtonRepeatsUntilItIsReleased) {
  StartWithCash(1e7);
  OpenTransfer("btnmoneyIn");
  game->Press("ChangeValuePanel/Add1");
  // The press counts one step at once, and the repeats begin only after a pause: 1 at 400 ms,
  // about 12 at 1000 ms. The tolerance of 1 allows for frame timing.
  game->Wait(400);
  EXPECT_EQ(Quantity(), "1万");
  game->Wait(600);
  game->Release();
  const std::string released = Quantity();
  EXPECT_NEAR(std::stoi(released), 12, 1);
  game->Wait(600);
  EXPECT_EQ(Quantity(), released);
}

TEST_F(FundsScenario, AnOpenTradeFollowsThePriceAndTheCash) {
  StartWithCash(1e6);
  const Stock& stock = *Player().stock->GetAllStock().front();
  Center().changeValuePanel->ShowRaw("购买股票", stock.id(), false);
  game->Wait(350);
  Click("ChangeValuePanel/Add10");
  // Ten steps make 1000, so one step is 100 shares.
  EXPECT_EQ(Quantity(), "1000");
  EXPECT_EQ(game->Text("ChangeValuePanel/Total"), fmt::format("单价:{}\n总价:{}", Fixed(stock.sellPrice(), 2),
                                                              ToolExent::ToUnitString(1000.0 * stock.sellPrice())));

  // Cuts the cash to the price of 500 shares while 1000 are still asked for. The day then moves
  // the price as well, so the quantity is checked against the new limit and not against a fixed
  // number.
  SetCash(Player(), 500.0 * stock.sellPrice());
  Center().PlayGame();
  PassDays(1);
  Center().StopGame();
  DismissDialogs();
  const int64_t affordable = Player().stock->TradeLimit(stock.id(), false);
  const int shown = std::stoi(Quantity());
  EXPECT_TRUE(shown > 0 && shown <= affordable) << shown;
  EXPECT_TRUE(game->Text("ChangeValuePanel/Total").starts_with("单价:" + Fixed(stock.sellPrice(), 2)));

  // Worked out before the click, as the purchase changes the cash.
  const double cashAfter = Player().flowMoney() - shown * double{stock.sellPrice()};
  Click("ChangeValuePanel/OK");
  EXPECT_EQ(stock.haveNum(), shown);
  EXPECT_NEAR(Player().flowMoney(), cashAfter, 0.01);
}

TEST_F(FundsScenario, TheTimeMachineUndoesAFoundingAndClosesATransferToThatCompany) {
  StartWithCash(1e10);
  const std::string typeId = Player().myPLine->FoundableTypes().at(1)->id;
  ASSERT_TRUE(Player().myPLine->Found(typeId));
  Player().AccountOnDay();
  // The company was founded through the rules and not by a click, so the page has to be told to
  // draw its card.
  Center().RefeshView();
  EXPECT_TRUE(game->IsShown(kSecondCard + "name"));

  Center().ShowSetBackTime({});
  game->Wait(350);
  DismissDialogs();
  // Ten steps are asked for but only one is available, so the quantity stops at 1.
  Click("ChangeValuePanel/Add10");
  EXPECT_EQ(Quantity(), "1");
  Choose("确定");
  EXPECT_EQ(Player().GameTime(), Unit::StartTime);
  EXPECT_FALSE(game->IsShown(kSecondCard + "name"));

  ASSERT_TRUE(Player().myPLine->Found(typeId));
  // Leaves a transfer open to the very company that the next step back removes; the dialog must
  // close, having nothing left to refer to.
  Center().changeValuePanel->ShowIntoMoney(typeId);
  ASSERT_TRUE(Player().GotoTenDayLast(0));
  Center().RefeshView();
  game->Wait(350);
  EXPECT_FALSE(game->IsShown("ChangeValuePanel"));
}

}  // namespace
}  // namespace jiaye
