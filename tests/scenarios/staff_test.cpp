/*
 * Plays hiring, firing, the staffing of a line and the choice of its product, through the popups
 * of the company screen. SetUp leaves that screen open on the first company, with ample funds and
 * a stopped clock, so that numbers change only by what a test does. The tests often alter the
 * company behind an open popup, and then check that the labels and the confirmed result follow the
 * new state and not the one at opening.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/number_text.h"
#include "rules/development/research.h"
#include "rules/development/staffing.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/economy/product_switch.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

const std::string kLines = "IndustryInfo/MakeAndSell/Viewport/Content/Staffs/Content/";
// This and the one above end in a slash and take the rest of a path, while kProducts takes an
// index in brackets.
const std::string kLineStaff = "ManageIndustryStaffPanel/manageStaffPanel/";
const std::string kProducts = "ManageIndustryStaffPanel/changeProduct/Viewport/Content/ChangItem";

class StaffScenario : public Scenario {
 protected:
  void SetUp() override {
    ContinueFrom([](PlayerInfo& play) { play.myPLine->productLine.front()->GetMoney(1e6); });
    Center().StopGame();
    Player().RefreshFixedMoney();
    game->Wait(350);
    DismissDialogs();  // Such funds are an achievement.
    Click("CommpanyList/Scroll View/Viewport/Content/ComItem/Button");
  }

  // The company and its lines are looked up on every call, because going back in time replaces
  // them and would leave a stored reference dangling.
  static Company& Com() { return *Player().myPLine->productLine.front(); }
  // The result of the search is used unchecked, so the company must have both a producing and a
  // selling line.
  static Industry& Line(bool isMarket) { return **std::ranges::find(Com().industry, isMarket, &Industry::IsMarket); }

  void Manage(bool isMarket) { Click(kLines + (isMarket ? "sell/sellPanel" : "product/productPanel") + "/manageBtn"); }
};

// After research, which raises the wages with every new product.
TEST_F(StaffScenario, ACountThatIsCutToItsLimitShowsInEveryLabelAndIsWhatHappens) {
  SATManage& research = *Player().SatManage;
  for (int round = 0; round < 10; ++round) {
    for (const Technology* tech : research.GetOpenTechs(Com().typeid_())) research.AddUpdata(tech->id);
    // The date lies 1000 days ahead, so the research just begun is finished at once. The next
    // round can then take up what it opened, and the funds are filled up again for it.
    research.RefreshTime(AddDays(Player().GameTime(), 1000));
    Com().GetMoney(1e6);
  }
  game->Wait(350);
  DismissDialogs();  // Research is an achievement too.
  // With a ratio of 1, wages shown without it would pass unnoticed.
  ASSERT_NE(Com().GetWagesRatio(), 1);
  const int rooms = Com().GetCanStaffs();
  // This leaves exactly three places free, so Add10 has to be cut to 3. The fee is quoted before
  // the hire, for the same three.
  Com().SetStaffs(rooms - 3 - Com().GetAllStaff());
  const float fee = QuoteHire(Com(), 3).fee;
  const double fundsAfter = Com().GetAllMoney() - fee;
  Click("IndustryInfo/Com/Staffs/btnhire");
  Click("ManageStaffPanel/Add10");
  EXPECT_EQ(game->Text("ManageStaffPanel/Num"), "3");
  EXPECT_EQ(game->Text("ManageStaffPanel/Total"), "中介费用:" + General(fee));
  EXPECT_EQ(game->Text("ManageStaffPanel/info/staffs"), fmt::format("当前:{}\n目标:{}", rooms - 3, rooms));
  const float wagesAfter = Com().GetWagesRatio() * static_cast<float>(Com().staffs().Wages * rooms);
  EXPECT_EQ(game->Text("ManageStaffPanel/info/money"),
            fmt::format("工资:{}/天\n工资:{}/天", ToolExent::ToUnitString(Com().GetAllWage()),
                        ToolExent::ToUnitString(wagesAfter)));
  Click("ManageStaffPanel/OK");
  EXPECT_EQ(Com().GetAllStaff(), rooms);
  EXPECT_EQ(Com().GetAllMoney(), fundsAfter);

  Click("IndustryInfo/Com/Staffs/btnfire");
  game->Press("ManageStaffPanel/Add10");
  game->Wait(1000);
  game->Release();
  // The staff drops to 2 while the popup holds a far larger number to fire. The choice has to
  // shrink with it, so that the target is 0 and not negative.
  Com().SetStaffLeave(rooms, 2);
  game->Wait(50);
  EXPECT_EQ(game->Text("ManageStaffPanel/info/staffs"), "当前:2\n目标:0");
  Click("ManageStaffPanel/OK");
  EXPECT_EQ(Com().GetAllStaff(), 0);
}

TEST_F(StaffScenario, ALineTakesIdlePeopleUpToItsLimitWhileTheyAreStillThere) {
  Line(false).SetStaffs(1);
  Com().SetStaffs(6);
  // With 1 on the line and a limit of 5, Max takes 4 of the 6 idle people and leaves 2.
  Com().companyData.MaxStaffsForProductLine = 5;
  Manage(false);
  Click(kLineStaff + "btns/Max");
  EXPECT_EQ(game->Text(kLineStaff + "info/staffs"), "当前生产人员：5/5");
  EXPECT_EQ(game->Text(kLineStaff + "info/vacancyStaffs"), "空闲人员：2");
  // Now 3 are idle while the popup still asks for 4, so the confirmation is refused.
  Com().SetStaffs(3);
  Choose("确定");
  EXPECT_EQ(Dialog(), "没有足够人员进行分配");
  Choose("确定");

  Manage(false);
  Click(kLineStaff + "btns/Add10");
  Choose("确定");
  // Add10 was cut to the 3 idle people: 1 + 3 = 4 on the line, which is below its limit, and none
  // left over.
  EXPECT_EQ(std::pair(Line(false).GetStaffNum(), Com().staffs().Num), std::pair(4, 0));
}

TEST_F(StaffScenario, AProductSwitchOutlastsCancelButAStaffChangeDoesNot) {
  const ItemSpec& material = *ProductChoices(Line(true)).at(1);
  const int staff = Line(true).GetStaffNum();
  Player().packet->AddItem(material.id, 12.7f, Com().typeid_());
  Manage(true);
  EXPECT_EQ(game->Text(kProducts + "[1]/title"), material.name);
  // The stock of 12.7 is cut to whole pieces, not rounded to 13.
  EXPECT_EQ(game->Text(kProducts + "[1]/numText"), "库存：12");
  Click(kProducts + "[1]");
  EXPECT_FALSE(game->IsShown(kProducts + "[0]/Image"));
  EXPECT_TRUE(game->IsShown(kProducts + "[1]/Image"));
  Click(kLineStaff + "btns/Minus1");
  Choose("取消");
  // The product was switched at the click itself, so cancelling takes back only the staff change.
  EXPECT_EQ(Line(true).productId(), material.id);
  EXPECT_EQ(Line(true).GetStaffNum(), staff);

  Manage(false);
  const ItemSpec& product = Line(false).product();
  // The producing line names its product with the recipe in brackets. The first ingredient is the
  // material chosen above, and a bar follows it if the recipe has more.
  EXPECT_TRUE(game->Text(kProducts + "[0]/title")
                  .starts_with(fmt::format("{}【{}x{}{}", product.name, material.name, product.recipe.front().Num,
                                           product.recipe.size() > 1 ? " | " : "】")));
  EXPECT_FALSE(game->IsShown(kProducts + "[1]")) << "a material cannot be made";
}

TEST_F(StaffScenario, TheProductPopupSwitchesALineAndCloses) {
  auto& popup = LoadResourceByPath<ChangeProductPanel>(ResourcePath::UIPopupPath, Center().GetSceneObject());
  // The id is kept as a copy, since the line's own changes with the click.
  const std::string before = Line(true).productId();
  popup.ShowView(Line(true));
  game->Wait(350);
  Click("ChangeProductPanel/Scroll View/Viewport/Content/ChangItem[1]");
  EXPECT_NE(Line(true).productId(), before);
  EXPECT_FALSE(game->IsShown("ChangeProductPanel"));
}

// The idle people are those that the chosen count leaves, also beside a line founded above its limit.
TEST_F(StaffScenario, TheIdleLabelAndItsNoteFollowTheLineAndThePool) {
  Com().companyData.MaxStaffsForProductLine = 5;
  // The note needs an empty pool and a free place on the line. At 7 of 5 and at 5 of 5 there is no
  // place to fill, so it shows only for 2 of 5 with nobody idle.
  const struct {
    int line, idle;
    std::string_view idleText;
    bool isNoteShown;
  } cases[] = {{7, 2, "空闲人员：2", false}, {5, 0, "空闲人员：0", false}, {2, 0, "空闲人员：0", true}};
  for (const auto& [line, idle, idleText, isNoteShown] : cases) {
    SCOPED_TRACE(line);
    Com().SetStaffs(20);
    Line(false).SetStaffs(line);
    // The pool is set last, to the number of the case, whatever filling the line has done to it.
    Com().SetStaffs(idle);
    Manage(false);
    EXPECT_EQ(game->Text(kLineStaff + "info/staffs"), fmt::format("当前生产人员：{}/5", line));
    EXPECT_EQ(game->Text(kLineStaff + "info/vacancyStaffs"), idleText);
    EXPECT_EQ(game->IsShown("ManageIndustryStaffPanel/noneIdle"), isNoteShown);
    Click("ManageIndustryStaffPanel/Cancel");
  }
}

// The count moves by the steps alone: no slider offers a way around them. The product rows are another matter.
TEST_F(StaffScenario, TheStaffPopupsOfferTheStepsCancelAndOkOnly) {
  const auto controls = [this](std::string_view popup) {
    std::vector<std::string> names;
    const std::string folder = fmt::format("/{}/", popup);
    for (const Driver::Node& node : game->Controls()) {
      const size_t at = node.path.find(folder);
      if (at != std::string::npos && node.path.find("/changeProduct/") == std::string::npos) {
        // What remains is the path below the popup, so controls elsewhere on the screen drop out
        // and the lists stay short.
        names.push_back(node.path.substr(at + folder.size()));
      }
    }
    return names;
  };
  Click("IndustryInfo/Com/Staffs/btnfire");
  EXPECT_EQ(controls("ManageStaffPanel"),
            (std::vector<std::string>{"Minus10", "Minus1", "Add1", "Add10", "Cancel", "OK"}));
  Click("ManageStaffPanel/Cancel");
  Manage(false);
  EXPECT_EQ(controls("ManageIndustryStaffsPanel"),
            (std::vector<std::string>{"manageStaffPanel/btns/Minus10", "manageStaffPanel/btns/Minus1",
                                      "manageStaffPanel/btns/Add1", "manageStaffPanel/btns/Add10",
                                      "manageStaffPanel/btns/Max", "Cancel", "OK"}));
}

TEST_F(StaffScenario, ThePopupsCloseWhenTheirCompanyIsGoneEvenUnderAHeldButton) {
  const auto goBackHolding = [this](const std::string& button) {
    game->Press(button);
    game->Wait(600);
    // Going back replaces the company while the button is still held. The wait that follows gives
    // the held button time to repeat, which must not touch the old company.
    ASSERT_TRUE(Player().GotoTenDayLast(0));
    Center().RefeshView();
    game->Wait(600);
    game->Release();
    EXPECT_FALSE(game->IsShown(button));
  };
  Manage(false);
  goBackHolding(kLineStaff + "btns/Add1");
  Click("IndustryInfo/Com/Staffs/btnhire");
  goBackHolding("ManageStaffPanel/Add1");
}

}  // namespace
}  // namespace jiaye
