/*
 * Covers the hospital page: the father's health, the monthly bill, the treatments, the upgrades,
 * the robot research and the warnings of a low life. The first test checks the plain functions
 * that turn numbers into colours, notes and icons. The others write an illness, a date or a
 * balance into the game before it continues, open the page, act by clicks and passing days, and
 * compare the labels with the hospital's own figures. Treatments depend on order: a worsened state
 * needs medicine before surgery, and last month's bill has to be settled first.
 */
#include <cmath>

#include "core/number_text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "scenarios/scenario.h"
#include "scenarios/venture_states.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/hospital_page.h"

namespace jiaye {
namespace {

using ToolExent::ToUnitString;

// The values sit on both sides of every threshold, so a comparison that is off by one, or strict
// where it should not be, shows up.
TEST(HospitalLooks, TheBarTheMedicineAndTheFacesFollowTheirThresholds) {
  using namespace ConfigColor;
  // Four fifths and two fifths of full health fill the bar to a little more than that in single precision.
  const std::pair<int, Color> bars[] = {{1000, greenColor}, {801, greenColor}, {800, greenColor},
                                        {799, yellow},      {790, yellow},     {400, yellow},
                                        {399, red},         {390, red},        {0, red}};
  // 800 of 1000 is stored as about 0.80000001 in single precision, which is above 0.8, so it is
  // still green while 799 is yellow. 400 and 399 part yellow from red in the same way.
  for (const auto& [hp, color] : bars) EXPECT_EQ(HealthColor(HealthShare(hp, 1000)), color) << hp;

  // The medicine counts as normal from 4 up, as weakened from 3 down to 1, and as spent at 0 and
  // below.
  const std::pair<int, std::string_view> potencies[] = {{9, "药效正常"}, {4, "药效正常"}, {3, "药效衰退"},
                                                        {1, "药效衰退"}, {0, "已失效"},   {-1, "已失效"}};
  for (const auto& [potency, note] : potencies) EXPECT_EQ(PotencyNote(potency), note) << potency;

  // The icon changes between 25 and 26 and again between 49 and 50, and it stays the last one
  // beyond 50.
  const std::pair<int, std::string_view> faces[] = {{0, "1"}, {25, "1"}, {26, "2"}, {49, "2"}, {50, "3"}, {51, "3"}};
  for (const auto& [level, icon] : faces) EXPECT_EQ(ExpressionIcon(level), icon) << level;
}

class HospitalScenario : public Scenario {
 protected:
  // The preparation runs before the page is opened, so the page is first drawn from the edited
  // record.
  void VisitFrom(const Preparation& prepare = {}) {
    ContinueFrom(prepare);
    Click("HomeFrame/Buttons/btnHospital");
  }

  // News of the days would lie over the page and take the next clicks, so it is dismissed here.
  // Tests that examine a dialog call PassDays themselves.
  void PassQuietDays(int days) {
    PassDays(days);
    DismissDialogs();
  }

  std::string Info(const std::string& name) const { return game->Text("HospitalPanel/infoPanel/" + name); }
  static HospitalManage& Hospital() { return *Player().hospital; }
};

// Every figure of the ward's two panels, each from its own field of the record: a worsened father in the middle of a
// month whose bill is already paid, so the running bill is this month's.
TEST_F(HospitalScenario, EachFigureOfTheWardComesFromItsOwnField) {
  VisitFrom([](PlayerInfo& play) {
    play.time = *MakeDate(1970, 3, 7);
    SetIllness(play, IllnessState::Worsened, 350);
    // The amounts and counts all differ, so a label that reads its neighbour's field gives a wrong
    // text.
    EditHospital(play, [](StateData::HospitalData& data) {
      data.Hosdown = 5;
      data.Hossurgery = 211;
      data.HosMedcine = 2;
      data.TotalDeMoney = 1200;
      data.Detime = 12;
      data.TotalOpMoney = 30000;
      data.Optime = 2;
      data.TotalMedMoney = 450;
      data.Medtime = 3;
      data.LastMoney = 0;
      data.IsPay = true;
    });
  });
  // A passing day would add to the bill and lower the health that the expected texts are built
  // from.
  Center().StopGame();
  const HospitalBills& bills = Hospital().bills();
  const std::string worsened = XmlData(ConfigName::Hosstatus)["4"][ConfigField::Hosstatus::desc];
  // The health is written on two labels, and both must agree. The bill's total is the sum of its
  // three parts, 1200 + 30000 + 450 = 31650.
  const std::pair<std::string, std::string> ward[] = {
      {"infoPanel/Progress/hpB", fmt::format("350(-5)/{}", Hospital().MaxHp())},
      {"infoPanel/Progress/Image/hpW", fmt::format("350(-5)/{}", Hospital().MaxHp())},
      {"infoPanel/state", worsened + "(每日生命状态降低5点)"},
      {"infoPanel/Money", ToUnitString(1200 + 30000 + 450) + "(考拉70年3月账单)"},
      {"infoPanel/deMoney", ToUnitString(1200) + "(共12天)"},
      {"infoPanel/opMoney", ToUnitString(30000) + "(共2次)"},
      {"infoPanel/medMoney", ToUnitString(450) + "(共3次)"},
      {"operationPanel/operation", "费用:" + ToUnitString(std::ceil(bills.opMoney())) + "/次\n(效果:恢复211点)"},
      {"operationPanel/medcine",
       "费用:" + ToUnitString(std::ceil(bills.medMoney())) + "/次\n(立即控制病情恶化，药效衰退)"}};
  for (const auto& [label, text] : ward) EXPECT_EQ(game->Text("HospitalPanel/" + label), text) << label;
}

TEST_F(HospitalScenario, MedicineAndThenSurgeryHelpTheFatherAndGoOnTheBill) {
  VisitFrom([](PlayerInfo& play) {
    SetIllness(play, IllnessState::Worsened, play.hospital->MaxHp() / 2);
    // 4 is the lowest potency that still reads as normal.
    EditHospital(play, [](auto& data) { data.HosMedcine = 4; });
  });
  // On the discount days of the adverts, the page asks what the treatments will cost: a fifth off, rounded up.
  Player().day->fubaoDays = Player().day->fuliDays = 100;
  // The discount days were set directly in the rules, so the page must be refreshed to ask for the
  // prices again.
  Center().RefeshView();
  // The discount is taken before the rounding: a price of 1001 becomes 800.8 and is charged as
  // 801.
  const float medicine = std::ceil(Hospital().bills().medMoney() * 0.8f);
  const float surgery = std::ceil(Hospital().bills().opMoney() * 0.8f);
  EXPECT_EQ(game->Text("HospitalPanel/operationPanel/medcine"),
            "费用:" + ToUnitString(medicine) + "/次\n(立即控制病情恶化，药效正常)");
  EXPECT_TRUE(
      game->Text("HospitalPanel/operationPanel/operation").starts_with("费用:" + ToUnitString(surgery) + "/次"));
  // Kept from before the treatments, to show later that the surgery raised it.
  const int hp = Hospital().hosHp();
  EXPECT_EQ(Info("Progress/hpB"), fmt::format("{}(-2)/{}", hp, Hospital().MaxHp()));
  EXPECT_TRUE(Info("state").ends_with("(每日生命状态降低2点)"));
  // A worsened father cannot be operated on; the same click succeeds below, once the medicine has
  // made him stable.
  Click("HospitalPanel/operationPanel/BtnOperation");
  EXPECT_EQ(Dialog(), "当前状态下无法进行手术治疗");
  Choose("确定");

  Click("HospitalPanel/operationPanel/BtnMedcine");
  DismissDialogs();
  EXPECT_EQ(Hospital().State(), IllnessState::Stable);
  // The bill must hold the discounted price that the button promised, not the full one.
  EXPECT_EQ(Info("medMoney"), ToUnitString(medicine) + "(共1次)");

  Click("HospitalPanel/operationPanel/BtnOperation");
  DismissDialogs();
  EXPECT_EQ(Hospital().State(), IllnessState::InSurgery);
  EXPECT_EQ(Info("state"), Hospital().StateDescription());
  EXPECT_EQ(Info("opMoney"), ToUnitString(surgery) + "(共1次)");
  EXPECT_EQ(Info("Money"), ToUnitString(medicine + surgery) + "(考拉70年1月账单)");

  // The surgery's length in days comes from the status table, so the test waits exactly until its
  // effect is due.
  const int days = XmlData(ConfigName::Hosstatus)["2"].Int("value");
  PassQuietDays(days);
  EXPECT_GT(Hospital().hosHp(), hp);
  EXPECT_TRUE(Info("Progress/Image/hpW").starts_with(std::to_string(Hospital().hosHp()) + "("));
  // The equipment is charged by the day and without the discount, so the sum is the daily rate
  // times the days passed.
  EXPECT_EQ(Info("deMoney"), fmt::format("{}(共{}天)", ToUnitString(Hospital().bills().deMoney() * days), days));
}

TEST_F(HospitalScenario, AnUnpaidBillStopsTheTreatmentsUntilMoneyIsBroughtFromACompany) {
  VisitFrom([](PlayerInfo& play) {
    // In January, last month's bill belongs to December of the year before, so the label has to
    // step back to 70年12月.
    play.time = *MakeDate(1971, 1, 4);
    // With no cash the 5000 cannot be paid when the day passes, and that is what stops the
    // equipment.
    play.UseMoney(play.flowMoney());
    SetIllness(play, IllnessState::Stable, play.hospital->MaxHp());
    EditHospital(play, [](auto& data) { data.LastMoney = 5000; });
  });
  EXPECT_EQ(Info("Money"), "5000(考拉70年12月账单)");

  PassQuietDays(1);
  EXPECT_EQ(Info("Money"), "5000(余额不足,设备停行)");
  Click("HospitalPanel/operationPanel/BtnOperation");
  EXPECT_TRUE(Dialog().starts_with("请先结算上月账单"));
  Choose("确定");

  Click("HospitalPanel/btns/btnmoneyOut");
  Click("CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1");
  Choose("确定");
  // One step is 1万, enough to cover the 5000 owed even after a transfer fee.
  Click("ChangeValuePanel/Add1");
  Choose("确定");
  // The bill is settled in the course of a day, not by the transfer itself. The label then turns
  // to January's bill, and the surgery refused above is allowed.
  PassQuietDays(1);
  EXPECT_TRUE(Info("Money").ends_with("(考拉71年1月账单)"));
  Click("HospitalPanel/operationPanel/BtnOperation");
  EXPECT_EQ(Hospital().State(), IllnessState::InSurgery);
}

TEST_F(HospitalScenario, AnUpgradeCountsDownInTheOpenPopupAndThenOffersTheNextLevel) {
  VisitFrom([](PlayerInfo& play) {
    play.GetMoney(1e7);
    // At level 4 the next level is 5, which asks for one step of charm; the second technology is
    // still low and asks for 0.
    EditHospital(play, [](auto& data) { data.SkillItem[0].Lv = 4; });
  });
  EXPECT_EQ(Info("Progress/hpB"), fmt::format("{0}/{0}", Hospital().MaxHp())) << "nothing is lost during the grace";
  Click("HospitalPanel/techMedicineBtn");
  EXPECT_FALSE(game->IsShown("HospitalPanel/techMedicinePanel/Content/item (3)"));
  // The charm that an upgrade asks for rises by a step every five levels.
  const HospitalTechnologies& technologies = Hospital().technologies();
  const std::tuple<int, std::string_view, int> charms[] = {
      {0, "101", DefaultValue(ConfigField::DefaultValue::hospital_meili).Int()}, {1, "102", 0}};
  // Rows count from 0 and ids from 101, so item (0) shows "101" and item (1) shows "102".
  for (const auto& [item, id, charm] : charms) {
    EXPECT_EQ(game->Text(fmt::format("HospitalPanel/techMedicinePanel/Content/item ({})/info", item)),
              fmt::format("{}\n花费:{}\n魅力值需求:{}", technologies.Describe(id).desc,
                          ToUnitString(technologies.GetDataById(id).Money), charm));
  }

  const std::string row = "HospitalPanel/techMedicinePanel/Content/item (1)/";
  // Days and effect are read before the upgrade starts, because afterwards the rules describe a
  // different level.
  const int days = Hospital().technologies().Describe(HospitalTechnologies::kSurgery).days;
  const int effect = Hospital().hosSurgery();
  Click(row + "Button");
  EXPECT_FALSE(game->IsShown(row + "Button"));
  // IsShown reports a button under upgrade as not shown, so its text and its disabled state are
  // read from the scene object itself.
  const SceneObject& button = Center().GetSceneObject().Find("HospitalPanel/techMedicinePanel/Content/item (1)/Button");
  EXPECT_EQ(Label(button.Find("Text")).Text(), "升级中");
  EXPECT_FALSE(button.GetNumber("interactable"));
  EXPECT_EQ(game->Text(row + "Maxlv"), fmt::format("剩余{}天", days));
  // The popup stays open while the days pass. Stopping one day short proves that the countdown
  // reaches 1 before the level changes.
  PassQuietDays(days - 1);
  EXPECT_EQ(game->Text(row + "Maxlv"), "剩余1天");
  PassQuietDays(1);
  EXPECT_EQ(game->Text(row + "lvText"), "等级:2");
  EXPECT_TRUE(game->IsShown(row + "Button"));
  EXPECT_EQ(game->Text(row + "Button/Text"), "升级");

  Click("TechMedicinePanel/backBtn");
  EXPECT_GT(Hospital().hosSurgery(), effect);
  EXPECT_TRUE(game->Text("HospitalPanel/operationPanel/operation")
                  .ends_with(fmt::format("(效果:恢复{}点)", Hospital().hosSurgery())));
}

TEST_F(HospitalScenario, RobotResearchOpensOnItsDayAndRunsOneLevelAtATime) {
  VisitFrom();
  Click("HospitalPanel/techRobatBtn");
  EXPECT_NE(Dialog(), "");
  EXPECT_FALSE(game->IsShown("RobotTechPanel"));
  // Reads the label afresh at every call, as the status goes from closed to idle to researching
  // within this test.
  const auto status = [this] { return game->Text("HospitalPanel/techRobatBtn/status"); };
  EXPECT_TRUE(status().ends_with("开放"));

  VisitFrom([](PlayerInfo& play) {
    UnlockEverything(play);
    play.GetMoney(1e7);
    play.setting.HouseAttention = true;
    // One skill starts at the last level, to show what a finished row looks like and to give the
    // total progress a known start.
    EditRobots(play, [](auto& data) { data.Skill[2].Lv = Unit::GameEndLv; });
  });
  const std::string score = game->Text("HospitalPanel/techRobatBtn/curScoreText");
  EXPECT_EQ(score, "当前分数:" + Fixed(Player().robotManage->GetplayerData().Grade, 0));
  EXPECT_TRUE(status().starts_with("实验室空闲"));
  const auto row = [](int index, std::string_view part) {
    return fmt::format("RobotTechPanel/Scroll View/Viewport/Content/StockItem[{}]/{}", index, part);
  };
  Click("HospitalPanel/techRobatBtn");
  const RobotResearch& research = Player().robotManage->research();
  EXPECT_EQ(game->Text(row(2, "lastTime")), "已满级");
  EXPECT_FALSE(game->IsShown(row(2, "Button")));
  EXPECT_EQ(game->Text(row(2, "info")), research.Describe("3").desc) << "nothing is left to pay or wait for";
  // The switch was stored as on, so a single click must turn it off. A toggle drawn as off would
  // have stored on instead.
  Click("RobotTechPanel/Toggle");
  EXPECT_FALSE(Player().setting.HouseAttention) << "the toggle has to start from the stored switch";

  // Row 1 stands for research "2" and Skills()[1]: rows and skills count from 0, ids from 1. The
  // days are read now, while they still describe the level about to be started.
  const int days = research.Describe("2").days;
  EXPECT_TRUE(
      game->Text(row(1, "info"))
          .ends_with(fmt::format("\n研究费用:{}\n研究耗时:{}天", ToUnitString(research.Skills()[1].Money), days)));
  Click(row(1, "Button"));
  EXPECT_EQ(game->Text(row(1, "lastTime")), fmt::format("剩余{}天", days));
  EXPECT_TRUE(status().ends_with(fmt::format("研究中，剩余{}天", days)));
  // Any idle row would do here; it is refused because row 1 is being researched, not for want of
  // money.
  Click(row(4, "Button"));
  EXPECT_EQ(Dialog(), "尚有机器人科技正在研发中，无法开始新的研发");
  Choose("确定");

  PassQuietDays(days);
  EXPECT_TRUE(game->Text(row(1, "name")).ends_with("    等级:1"));
  EXPECT_TRUE(game->IsShown(row(1, "Button")));
  EXPECT_NE(game->Text("HospitalPanel/techRobatBtn/curScoreText"), score);
  EXPECT_EQ(game->Text("HospitalPanel/expressionPanel/expression (0)/level"), "1/50");
  // The finished skill brings 50 levels and the new one 1, which makes 51.
  EXPECT_EQ(game->Text("HospitalPanel/techRobatBtn/goal"), "唤醒进度:51/250");
}

TEST_F(HospitalScenario, TheWarningOffersAHeartPillUntilItsAdvertIsWatchedToTheEnd) {
  // 20 points is low enough for the daily warning, and stable means that no other trouble mixes
  // in.
  VisitFrom([](PlayerInfo& play) { SetIllness(play, IllnessState::Stable, 20); });
  const auto pills = [] { return Player().collect->getNum(Unit::lifeUp); };
  PassDays(1);
  Choose("观看广告");
  // Leaving the advert early gives no pill, but it does not use up the offer either: the next
  // day's warning has it again.
  Choose("放弃奖励");
  DismissDialogs();
  EXPECT_EQ(pills(), 0);

  PassDays(1);
  Choose("观看广告");
  while (game->IsShown("Host/Advert")) game->Wait(100);
  // Time for the game to take the reward after the advert has closed; the pills are counted only
  // then.
  game->Wait(400);
  DismissDialogs();
  EXPECT_EQ(pills(), 1);

  PassDays(1);
  EXPECT_NE(Dialog(), "");
  // The warning still comes on the third day, but without the advert's button, so choosing it has
  // to throw.
  EXPECT_ANY_THROW(Choose("观看广告"));
}

// The warning comes on every day of danger, whatever the father's state, so it may ask only for what each day allows.
TEST_F(HospitalScenario, TheWarningAsksForNoSurgeryThatTheWardWouldRefuse) {
  const struct {
    IllnessState state;
    bool isPaid;
    std::string_view way;  // What opens the way to a surgery.
  } days[] = {{IllnessState::InSurgery, false, "欠费要先结清"},
              {IllnessState::Worsened, true, "病情恶化要先用药"},
              {IllnessState::Stable, true, "才能手术"}};
  for (const auto& day : days) {
    SCOPED_TRACE(static_cast<int>(day.state));
    VisitFrom([&day](PlayerInfo& play) {
      // A tenth of full health is well under the fifth at which the warning begins.
      SetIllness(play, day.state, play.hospital->MaxHp() / 10);
      EditHospital(play, [&](auto& data) {
        data.IsPay = day.isPaid;
        // Starts the state today, so that a surgery does not run out overnight and the warning is
        // given in the state meant by the row.
        data.StateTime = ToolExent::toSaveTime(play.GameTime());
      });
    });
    PassDays(1);
    const std::string warning = Dialog();
    EXPECT_TRUE(warning.starts_with("父亲的生命已不足两成")) << warning;
    EXPECT_NE(warning.find(day.way), std::string::npos) << warning;
    EXPECT_EQ(warning.find("立即手术"), std::string::npos) << warning;
    // The warning only advises; the father's state must be the same after the day as before it.
    EXPECT_EQ(Hospital().State(), day.state);
  }
}

TEST_F(HospitalScenario, ARescueLeavesTheWardInViewAndAPillByHandLeadsBackToIt) {
  VisitFrom([](PlayerInfo& play) {
    SetIllness(play, IllnessState::Stable, 1);
    // One pill is for the rescue and the other for the player to use by hand.
    play.AddCollect(Unit::littleHpMep, 2);
  });
  PassQuietDays(1);
  EXPECT_FALSE(game->IsShown("AuctionPanel"));
  // The rescue lifts the father from nothing, so this is what one pill restores. The second pill
  // must therefore double it: if one gives 100, the label goes from 100 to 200.
  const int hp = Hospital().hosHp();
  EXPECT_TRUE(Info("Progress/hpB").starts_with(std::to_string(hp) + "("));

  Click("HospitalPanel/btns/btnUseItem");
  // Choosing an item leaves the hospital page, so the Back button below has a real way to return.
  EXPECT_FALSE(game->IsShown("HospitalPanel/infoPanel"));
  Choose("使用");
  DismissDialogs();
  Click("HospitalPanel/Bottom/Back");
  EXPECT_TRUE(Info("Progress/hpB").starts_with(std::to_string(2 * hp) + "("));
  EXPECT_TRUE(game->IsShown("HomeFrame/Buttons"));
}

}  // namespace
}  // namespace jiaye
