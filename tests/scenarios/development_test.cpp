/*
 * Plays through research, managers, branches and deals as a player would, and checks texts,
 * dialogs and the company's balance after the steps. The fixture starts from a fixed sum with the
 * clock stopped, so an expected balance is that sum less the known prices. Offers are drawn at
 * random, so a test redraws them through the rules objects until they fit its case and then opens
 * the popup. Several tests also change the rules behind an open popup, to see whether it refuses,
 * keeps or redraws what it shows.
 */
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/numbers.h"
#include "data/unit.h"
#include "drive/scene_paths.h"
#include "engine/widgets.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/development/charm_text.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

using ToolExent::ToUnitString;

// The balance that a test starts from; later balances are checked as this less what was paid.
constexpr double kFunds = 1e9;
constexpr char kFood[] = "1";

// Looks the company up at each call, so it follows the current player after a step back in time.
Company& Food() { return *Player().myPLine->GetComById(kFood); }

// The path ends in a slash so that the name of a button or label can be appended directly. Rows
// count from 0.
std::string CompanyRow(int index) {
  return fmt::format("CommpanyList/Scroll View/Viewport/Content/ComItem[{}]/", index);
}
// An open technology has its own id as the name of its row. Locked ones are found by position
// instead, as "lockItem[0]".
std::string TechRow(std::string_view id) {
  return fmt::format("ScienceAndTechnologyPanel/Scroll View/Viewport/Content/{}/", id);
}
std::string Candidate(int index) {
  return fmt::format("ManagerPanel/root/Scroll View/Viewport/Content/ManagerPanel[{}]/", index);
}
std::string Building(int index) { return fmt::format("BuildPanel/Scroll View/Viewport/Content/BuildItem[{}]/", index); }
std::string Partner(int index) {
  return fmt::format("CooperPanel/root/Cooper/Viewport/Content/CooperItem[{}]/", index);
}

// A rich first company with every feature open, and the clock stopped so that only the player moves its funds.
class DevelopmentScenario : public Scenario {
 protected:
  void SetUp() override {
    ContinueFrom(UnlockEverything);
    Center().StopGame();
    // Set before the dialogs are dismissed, because such a sum brings up achievements that would
    // cover the first click.
    SetFunds(kFunds);
    DismissAchievements();
  }

  // Goes through the company's page, for buttons that are there. Tests that use CompanyRow with a
  // button name open the popup straight from the list.
  void OpenFromPage(std::string_view button) {
    Click(CompanyRow(0) + "Button");
    Click(std::string("IndustryInfo/").append(button));
  }

  // Days pass only while the clock runs, so it is started for the wait and stopped again, which
  // leaves the funds still for the checks that follow.
  void RunDays(int days) {
    Center().PlayGame();
    PassDays(days);
    DismissDialogs();
    Center().StopGame();
  }

  void DismissAchievements() {
    // The dialogs do not come up at once, so dismissing them without the wait could miss them.
    game->Wait(400);
    DismissDialogs();
  }

  static void SetFunds(double funds) { Food().GetMoney(funds - Food().GetAllMoney()); }

  void GiveCharm() {
    for (const Row& item : XmlData(ConfigName::Auction)) {
      // The test for a charm of 0 makes the first item that carries charm the one that is added. A
      // player who already has charm gets nothing.
      if (Player().GetCharm() == 0 && Player().catalog->Charm(item.Key()) > 0) Player().AddCollect(item.Key(), 100'000);
    }
    DismissAchievements();
  }

  // Checks before drawing, so offers that already fit are kept. After 1000 draws without success
  // the assertion fails, where an open loop would hang. A caller must take its references to the
  // offers after this call.
  static void RedrawUntil(const Action& redraw, const std::function<bool()>& isWanted) {
    for (int draw = 0; draw < 1000 && !isWanted(); ++draw) redraw();
    ASSERT_TRUE(isWanted());
  }
};

// A requirement that the player just meets is no longer shown in red.
TEST(CharmNeeded, IsRedOnlyWhileTheCharmFallsShort) {
  // The border case is 10 against 10, which is enough and therefore dark. A need of 0 is met by a
  // charm of 0.
  const struct {
    int needed, charm;
    std::string_view colour;
  } cases[] = {{10, 9, "BF3F3FFF"}, {10, 10, "260B00FF"}, {0, 0, "260B00FF"}};
  for (const auto& [needed, charm, colour] : cases) {
    EXPECT_EQ(CharmNeededText(needed, charm), fmt::format("<color=#{}>魅力值需求:{}</color>", colour, needed))
        << needed << " for " << charm;
  }
}

TEST_F(DevelopmentScenario, ResearchIsPaidCountsDownInTheOpenPopupAndUnlocksWhatWaitedForIt) {
  SATManage& research = *Player().SatManage;
  // Both lists are taken before any research, so that the locked ones can be compared again after
  // the first has finished.
  const SATManage::TechList open = research.GetOpenTechs(kFood);
  const SATManage::TechList locked = research.GetNextTech(open);
  // A technology with a single level is complete after one run, which the view of finished
  // research needs below.
  const Technology& tech = **std::ranges::find(open, 1, &Technology::max);
  ASSERT_FALSE(locked.empty());

  Click(CompanyRow(0) + "researchBtn");
  game->Tap({5, 5});  // The popup has a button for its other view, so a click beside it does not close it.
  // While it is locked, a technology has no row under its own id.
  EXPECT_FALSE(game->IsShown(TechRow(locked[0]->id) + "Name"));
  EXPECT_EQ(game->Text(TechRow("lockItem[0]") + "Name"), locked[0]->name);
  // One line for each requirement, including the last, which therefore also ends in a line break.
  std::string needs;
  for (const auto& [id, level] : locked[0]->pre)
    needs += fmt::format("{} 达到{}级\n", research.GetDataById(id).name, level);
  EXPECT_EQ(game->Text(TechRow("lockItem[0]") + "info"), needs);
  Click("ScienceAndTechnologyPanel/btnShowCompelet");
  EXPECT_EQ(Dialog(), "暂无满级科学研究");
  Choose("确定");
  Click("ScienceAndTechnologyPanel/btnShowResearch");

  EXPECT_EQ(game->Text(TechRow(tech.id) + "Button/Text"), "开启");
  EXPECT_EQ(game->Text(TechRow(tech.id) + "Name"), tech.name + "  0/1");
  EXPECT_TRUE(game->Text(TechRow(tech.id) + "info")
                  .ends_with(fmt::format("\n研发费用:  {}\n研发时间:  {}天", ToUnitString(tech.cost), tech.time)));
  // One below the price is refused. The funds are then put back so that the balance after paying
  // is known.
  SetFunds(tech.cost - 1);
  Click(TechRow(tech.id) + "Button");
  EXPECT_EQ(Dialog(), "公司资金不足，无法升级或开启");
  Choose("确定");
  SetFunds(kFunds);
  Click(TechRow(tech.id) + "Button");
  EXPECT_EQ(game->Text("ScienceAndTechnologyPanel/funds"), ToUnitString(kFunds - tech.cost));
  // Directly after the start this text has no colon; the one shown after a day has passed does.
  // The two checks differ on purpose in that character.
  EXPECT_EQ(game->Text(TechRow(tech.id) + "Maxlv"), fmt::format("剩余{}天", tech.time));
  EXPECT_FALSE(game->IsShown(TechRow(tech.id) + "Button"));

  RunDays(1);
  EXPECT_EQ(game->Text(TechRow(tech.id) + "Maxlv"), fmt::format("剩余:{}天", tech.time - 1));
  // After one day the bar is filled by one part in as many as the research takes: a quarter for
  // four days.
  EXPECT_FLOAT_EQ(Image(*FindShown(TechRow(tech.id) + "progress")).FillAmount(), 1.0f / static_cast<float>(tech.time));
  RunDays(tech.time - 1);
  // A finished technology leaves the list of open research and shows up in the completed view.
  EXPECT_FALSE(game->IsShown(TechRow(tech.id) + "Name"));
  // A locked technology may wait for several others, so its button is expected only when all its
  // requirements are met.
  for (const Technology* next : locked) {
    EXPECT_EQ(game->IsShown(TechRow(next->id) + "Button"), research.FrontIsSatisfy(*next)) << next->name;
  }
  Click("ScienceAndTechnologyPanel/btnShowCompelet");
  EXPECT_EQ(game->Text(TechRow(tech.id) + "Name"), tech.name + "  1/1");
  EXPECT_EQ(game->Text(TechRow(tech.id) + "Maxlv"), "已满级");

  // A technology with levels to go is upgraded, not opened, once it has one.
  const Technology& longer = **std::ranges::find_if(open, [](const Technology* each) { return each->max > 1; });
  // Started and finished through the rules, without the popup. The change of view that follows
  // makes the popup draw the new level.
  research.AddUpdata(longer.id);
  research.RefreshTime(AddDays(Player().GameTime(), longer.time));
  Click("ScienceAndTechnologyPanel/btnShowResearch");
  EXPECT_EQ(game->Text(TechRow(longer.id) + "Name"), fmt::format("{}  1/{}", longer.name, longer.max));
  EXPECT_EQ(game->Text(TechRow(longer.id) + "Button/Text"), "升级");
}

TEST_F(DevelopmentScenario, AManagerIsHiredAndDismissedOnlyAfterEveryQuestion) {
  ManagerManage& managers = *Player().managers;
  // The first candidate has to belong to another company and to ask for charm, so that both the
  // warning about the type and the red requirement appear.
  RedrawUntil([&] { managers.InitTalentMarket(); },
              [&] {
                const ManagerProfile& first = managers.GetProfile(managers.talent()[0].Id);
                return first.skillCompany != kFood && first.needCharm > 0;
              });
  const ManagerProfile& profile = managers.GetProfile(managers.talent()[0].Id);
  Click(CompanyRow(0) + "managerBtn");
  EXPECT_TRUE(game->Text(Candidate(0) + "like")
                  .ends_with(fmt::format("<color=#BF3F3FFF>魅力值需求:{}</color>", profile.needCharm)));
  EXPECT_EQ(game->Text(Candidate(0) + "fit"), "能力对本公司无效");
  EXPECT_EQ(game->Text(Candidate(0) + "price"), "招募费:" + ToUnitString(profile.price));
  // A copy, because hiring takes the candidate off the market while the wage and the skill are
  // still needed for the checks.
  const StateData::ManagerData offer = managers.talent()[0];
  EXPECT_EQ(game->Text(Candidate(0) + "power"), fmt::format("能力:{} {}%", profile.skillDesc, General(offer.Value)));
  EXPECT_TRUE(game->Text(Candidate(0) + "like").starts_with(fmt::format("工资:{} / 天\n", ToUnitString(offer.Likeid))));

  // Given only now, since the requirement had to be unmet for the red text above.
  GiveCharm();
  Click(Candidate(0) + "Button");
  EXPECT_EQ(Dialog(), "公司类型不匹配,特殊效果将失效");
  Choose("取消");
  // Cancelling the first question ends the matter, and the one about the price is not asked.
  EXPECT_EQ(Dialog(), "");
  Click(Candidate(0) + "Button");
  Choose("确定");
  EXPECT_EQ(Dialog(), "招募经理需要花费" + ToUnitString(profile.price));
  Choose("确定");
  EXPECT_EQ(Food().GetAllMoney(), kFunds - profile.price);
  EXPECT_EQ(game->Text("ManagerPanel/root/curManager/name"), profile.name + " " + profile.level);
  EXPECT_EQ(game->Text("ManagerPanel/root/curManager/fit"), "能力对本公司无效");
  EXPECT_EQ(game->Text("ManagerPanel/root/curManager/power"),
            fmt::format("能力:{}{}%", profile.skillDesc, General(offer.Value)));
  EXPECT_EQ(game->Text("ManagerPanel/root/curManager/like"), fmt::format("工资:{} / 天", ToUnitString(offer.Likeid)));
  // The market offers three, and the hired one has left it, so the third row is gone until a
  // refresh fills it again.
  EXPECT_FALSE(game->IsShown(Candidate(2) + "name"));

  Click("ManagerPanel/root/refreshPanel/refresh");
  EXPECT_EQ(Dialog(), fmt::format("刷新将消耗公司资金{}", managers.refreshMoney()));
  Choose("确定");
  EXPECT_EQ(Food().GetAllMoney(), kFunds - profile.price - managers.refreshMoney());
  EXPECT_TRUE(game->IsShown(Candidate(2) + "name"));

  Click("ManagerPanel/root/curManager/Button");
  Choose("确定");
  // The first yes leads to a second question, and the manager stays until that is answered too.
  EXPECT_TRUE(Food().HasManager());
  Choose("确定");
  EXPECT_FALSE(Food().HasManager());
  EXPECT_TRUE(game->IsShown("ManagerPanel/root/hint"));
}

TEST_F(DevelopmentScenario, ABranchIsBoughtOnceShowsItsGainAndIsSold) {
  BulidManage& estate = *Player().buildManage;
  // The index has to stand above yesterday's, so that the sell view has a gain to show.
  RedrawUntil([&] { estate.InitShowBuild(); },
              [&] { return estate.GetBuildData().TodayFee > estate.GetBuildData().LastTodayFee; });
  // Copied, as the offer is needed after the sale. It is the second one, matching Building(1)
  // below.
  const StateData::BuildData offer = estate.GetBuildData().ShowID[1];
  const float price = estate.GetValue(offer);
  const int upkeep = estate.GetMaintenanceById(offer.Id);
  Click(CompanyRow(0) + "houseBtn");
  EXPECT_EQ(game->Text(Building(1) + "roomNum"), fmt::format("容纳人数:{}", estate.GetHouse(offer).room));
  EXPECT_EQ(game->Text(Building(1) + "maintenance"), fmt::format("维护费:{}/天", ToUnitString(upkeep)));
  Click(Building(1) + "Button");
  Choose("确定");
  DismissAchievements();
  EXPECT_EQ(Food().GetAllMoney(), kFunds - price);
  EXPECT_EQ(game->Text("BuildPanel/infoPanel/numText"), fmt::format("分店数量：1/{}", Food().GetBuildMaxNum()));
  // A sold offer keeps its place in the buy view, and its button says so.
  EXPECT_EQ(game->Text(Building(1) + "Button"), "已售出");
  EXPECT_EQ(game->Text("BuildPanel/infoPanel/totalPriceText"), "分店总价：" + ToUnitString(price));
  EXPECT_EQ(game->Text("BuildPanel/infoPanel/maintenanceText"), fmt::format("分店开支：{}/天", ToUnitString(upkeep)));

  Click("BuildPanel/buttons/sellBtn");
  // The same branch is row 0 here, because the sell view lists what the company owns. The gain is
  // today's value less yesterday's.
  EXPECT_EQ(game->Text(Building(0) + "price"), fmt::format("总价:{}<color=#bf4342>(+{})</color>", ToUnitString(price),
                                                           ToUnitString(price - estate.GetLastValue(offer))));
  Click(Building(0) + "Button");
  EXPECT_EQ(Dialog(),
            fmt::format("无住处的员工将在次日辞职，\n出售后将抽取{}%的中介费\n是否确实出售", estate.houseFee()));
  Choose("确定");
  EXPECT_TRUE(game->IsShown("BuildPanel/dec"));
  EXPECT_EQ(game->Text("BuildPanel/infoPanel/totalPriceText"), "分店总价：0");

  Click("BuildPanel/backBtn");
  Click(CompanyRow(0) + "houseBtn");
  // The popup was closed in the sell view and opens in the buy view again.
  EXPECT_TRUE(game->IsShown("BuildPanel/buttons/buyBtn/selected"));
}

TEST_F(DevelopmentScenario, TheSellViewShowsTheChangeOfTheIndexInColour) {
  Player().buildManage->BuyBuildData(Player().buildManage->GetBuildData().ShowID[0], kFood);
  DismissAchievements();
  Click(CompanyRow(0) + "houseBtn");
  const struct {
    int today, yesterday;
    // The last case leaves both pieces of markup empty, so an unchanged index shows the bare
    // price.
    std::string_view open, close;
  } cases[] = {{110, 100, "<color=#bf4342>(+", ")</color>"}, {100, 110, "<color=#358c21>(-", ")</color>"}, {105, 105}};
  for (const auto& [today, yesterday, open, close] : cases) {
    StateData::BuildManageData data = Player().buildManage->Save();
    data.TodayFee = today;
    data.LastTodayFee = yesterday;
    // Replaces the whole estate object, so the references below are taken again in each round.
    Player().buildManage = std::make_unique<BulidManage>(Player(), data);
    const BulidManage& estate = *Player().buildManage;
    const StateData::BuildData& owned = estate.GetBuildData().BuyID.at(0);
    const float change = estate.GetValue(owned) - estate.GetLastValue(owned);

    // Choosing the view again makes the open popup draw the new values.
    Click("BuildPanel/buttons/sellBtn");
    // The sign is already part of the opening markup, so the size is given without one.
    const std::string size = change == 0 ? "" : ToUnitString(std::abs(change));
    EXPECT_EQ(game->Text(Building(0) + "price"),
              fmt::format("总价:{}{}{}{}", ToUnitString(estate.GetValue(owned)), open, size, close))
        << today << " after " << yesterday;
  }
}

TEST_F(DevelopmentScenario, OwnBranchesLeadToTheOffersAndCloseWithTheLastSale) {
  BulidManage& estate = *Player().buildManage;
  const std::string list = "StaffsAndBuildPanel/build/Viewport/Content/";
  // Without a branch the button answers with a dialog in place of an empty panel.
  OpenFromPage("Com/btnBranches");
  EXPECT_EQ(Dialog(), "暂未购置分店");
  Choose("确定");

  const StateData::BuildData first = estate.GetBuildData().ShowID[0];
  estate.BuyBuildData(first, kFood);
  DismissAchievements();
  Click("IndustryInfo/Com/btnBranches");
  EXPECT_EQ(game->Text(list + "BuildItem/roomNum"), fmt::format("容纳员工:{}个", estate.GetHouse(first).room));
  // This panel cuts the value to a whole number before it is written.
  EXPECT_EQ(game->Text(list + "BuildItem/price"), "总价:" + ToUnitString(Trunc(estate.GetValue(first))));
  Click(list + "buyBuild");
  // Offer 0 was bought above, so the second branch has to be offer 1.
  Click(Building(1) + "Button");
  Choose("确定");
  DismissAchievements();
  Click("IndustryInfo/BuildPanel/backBtn");
  // Sold from the end, so that the first row keeps its index after the first sale.
  for (const char* row : {"BuildItem[1]", "BuildItem[0]"}) {
    Click(list + row + "/Button");
    Choose("确定");
  }
  EXPECT_EQ(Dialog(), "暂未购置分店");
  Choose("确定");
  // The notice comes once after the last sale, and the panel closes with it.
  EXPECT_EQ(Dialog(), "");
  EXPECT_FALSE(game->IsShown("StaffsAndBuildPanel"));
}

TEST_F(DevelopmentScenario, NewOffersAndAHigherLimitTakeTheirCards) {
  OpenFromPage("Bottom/houseBtn");
  EXPECT_FALSE(game->IsShown("BuildPanel/dec")) << "the note belongs to the sell view";
  Click("BuildPanel/refreshPanel/Button");
  EXPECT_EQ(Dialog(), "商铺邀请函不足,可从拍卖行购得");
  Choose("确定");
  Click("BuildPanel/buttons/extendBtn");
  EXPECT_EQ(Dialog(), "尚未获得该公司分店许可证,可从拍卖行购得");
  Choose("确定");

  // One card for a new draw and one licence for a higher limit, the two that were missing in the
  // refusals above.
  Player().AddCollect(Unit::refeshBuild, 1);
  Player().AddCollect(Unit::foodBuildCard, 1);
  Click("BuildPanel/buttons/sellBtn");
  Click("BuildPanel/refreshPanel/Button");
  Choose("确定");
  EXPECT_EQ(Dialog(), "刷新成功");
  Choose("确定");
  const BulidManage& estate = *Player().buildManage;
  // The refresh was started from the sell view, yet the new offers are on show, so the popup has
  // changed to the buy view.
  EXPECT_EQ(game->Text(Building(0) + "address"), "地址:" + estate.GetAddressString(estate.GetBuildData().ShowID[0]));

  Click("BuildPanel/buttons/extendBtn");
  EXPECT_FALSE(game->IsShown("BuildPanel"));
  EXPECT_TRUE(game->IsShown("InvestPanel"));
}

TEST_F(DevelopmentScenario, DealsAreSignedUpToTheLimitAndEnded) {
  CoomperatorManager& deals = *Player().coompManage;
  // The first offer suits this company. The other two belong to companies that the player lacks,
  // and they differ so that the second deal can be told apart from the third offer.
  RedrawUntil([&] { deals.RandomUnCoomperation(); },
              [&] {
                const auto& offers = deals.offers();
                return offers[0].Com == kFood && offers[1].Com != kFood && offers[2].Com != kFood &&
                       offers[1].Id != offers[2].Id;
              });
  // Copied as text, since signing changes the list that it is read from.
  const std::string second = deals.GetTerms(deals.offers()[1].Id).name;
  GiveCharm();
  OpenFromPage("Bottom/businessBtn");
  EXPECT_EQ(game->Text(Partner(0) + "fit"), "本公司适用");
  const std::string firstId = deals.offers()[0].Id;
  const DealTerms& first = deals.GetTerms(firstId);
  EXPECT_TRUE(game->Text(Partner(0) + "info")
                  .ends_with(fmt::format("\n商务金:{}/天\n费用:{}", ToUnitString(first.maintenance),
                                         ToUnitString(deals.GetShownSignFee(firstId)))));
  EXPECT_TRUE(game->Text(Partner(1) + "fit").starts_with("尚无"));
  Click(Partner(0) + "Button");
  EXPECT_FALSE(game->IsShown("CooperPanel/root/myCooperPanel/hint"));
  EXPECT_TRUE(game->Text("CooperPanel/root/myCooperPanel/cooper (0)/info")
                  .starts_with(fmt::format("合作：{}  商务金：{}/天\n", first.name, ToUnitString(first.maintenance))));
  // The signed offer has left the list, so the former second one is now in row 0.
  Click(Partner(0) + "Button");
  EXPECT_EQ(Dialog(), "未拥有合同上涉及到的公司，确定要购买吗？");
  Choose("确定");
  Click(Partner(0) + "Button");
  // Two deals are the limit. It is told before the question about the missing company, which this
  // offer would also raise.
  EXPECT_EQ(Dialog(), "签署合同已达上限");
  Choose("确定");

  // Ending a deal leaves the offers as they were shown, even when they have been drawn anew meanwhile.
  const std::string offered = game->Text(Partner(0) + "name");
  // Draws new offers in the rules while the popup keeps the old ones on show. Waiting for a
  // different name makes sure that a redraw would be noticed.
  RedrawUntil([&] { deals.RandomUnCoomperation(); },
              [&] { return deals.GetTerms(deals.offers()[0].Id).name != offered; });
  Click("CooperPanel/root/myCooperPanel/cooper (0)/Button");
  EXPECT_EQ(game->Text(Partner(0) + "name"), offered);
  // The remaining deal moves up into the first place, and the second is empty.
  EXPECT_TRUE(game->Text("CooperPanel/root/myCooperPanel/cooper (0)/info").starts_with("合作：" + second));
  EXPECT_FALSE(game->IsShown("CooperPanel/root/myCooperPanel/cooper (1)"));

  const bool wasAttending = Player().setting.CooperationAttention;
  Click("CooperPanel/root/refreshPanel/Toggle");
  EXPECT_NE(Player().setting.CooperationAttention, wasAttending);

  Click("CooperPanel/root/refreshPanel/Button");
  Choose("免费获取");
  EXPECT_TRUE(game->IsShown("BarPanel"));
  EXPECT_FALSE(game->IsShown("CooperPanel"));
}

TEST_F(DevelopmentScenario, AnOfferThatLapsesUnderItsQuestionIsRefusedAndReplaced) {
  BulidManage& estate = *Player().buildManage;
  OpenFromPage("Bottom/houseBtn");
  Click(Building(0) + "Button");
  // Replaces the offers while the question about one of them is still open.
  estate.InitShowBuild();
  Choose("确定");
  EXPECT_EQ(Dialog(), "该房已售出，不可购买");
  // The list behind the dialog has already been drawn again with the new offers.
  EXPECT_EQ(game->Text(Building(0) + "address"), "地址:" + estate.GetAddressString(estate.GetBuildData().ShowID[0]));
  Choose("确定");
  Click("BuildPanel/backBtn");

  CoomperatorManager& deals = *Player().coompManage;
  const Action redraw = [&] { deals.RandomUnCoomperation(); };
  // An offer of a company that the player lacks brings up a question, and that pause is needed to
  // let the offer lapse.
  RedrawUntil(redraw, [&] { return deals.offers()[0].Com != kFood; });
  const std::string lapsed = deals.offers()[0].Id;
  GiveCharm();
  Click("IndustryInfo/Bottom/businessBtn");
  Click(Partner(0) + "Button");
  // The id must be absent from the whole list and not just from the first place, or the offer
  // would still stand.
  RedrawUntil(redraw,
              [&] { return std::ranges::none_of(deals.offers(), [&](auto& offer) { return offer.Id == lapsed; }); });
  Choose("确定");
  EXPECT_EQ(Dialog(), "该公司已不再寻求合作");
  // The refused deal has cost nothing.
  EXPECT_EQ(Food().GetAllMoney(), kFunds);
}

TEST_F(DevelopmentScenario, ATimeBackRedrawsAPopupOrClosesItWithItsCompany) {
  // Closes a day before the purchase, and the same call after it closes one with the branch. Going
  // back by one then lands on the state without it.
  Player().AccountOnDay();
  BulidManage& estate = *Player().buildManage;
  estate.BuyBuildData(estate.GetBuildData().ShowID[0], kFood);
  Player().AccountOnDay();
  DismissAchievements();
  Click(CompanyRow(0) + "houseBtn");
  ASSERT_TRUE(Player().GotoTenDayLast(1));
  game->Wait(400);
  DismissDialogs();
  EXPECT_TRUE(game->Text("BuildPanel/infoPanel/numText").starts_with("分店数量：0/"));
  Click("BuildPanel/backBtn");

  Player().myPLine->AddIndustry(std::make_unique<Company>(Player(), "2"));
  Player().AccountOnDay();
  // The company was added behind the list, so the list has to be drawn again before it has a row
  // 1.
  Center().RefeshView();
  DismissAchievements();
  Click(CompanyRow(1) + "managerBtn");
  // The question about the refresh is left open on purpose, so that the step back happens under
  // it.
  Click("ManagerPanel/root/refreshPanel/refresh");
  ASSERT_TRUE(Player().GotoTenDayLast(1));
  game->Wait(400);
  EXPECT_FALSE(game->IsShown("ManagerPanel"));
  // Answering the dialog must still work after the popup and its company are gone.
  Choose("确定");
}

}  // namespace
}  // namespace jiaye
