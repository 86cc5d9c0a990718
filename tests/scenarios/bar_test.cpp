#include <filesystem>

#include "core/atomic_file.h"
#include "data/xml_data.h"
#include "engine/platform.h"
#include "framework/music.h"
#include "rules/day_cycle.h"
#include "rules/economy/money.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/adverts.h"
#include "rules/rewards/bridge.h"
#include "rules/ventures/hospital.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Long enough for an advert to play to its end and pay.
constexpr int kAdvertMilliseconds = 3200;

// The values are the places of the rows in the page's list, so their order must follow the screen.
// Rows 0 to 5 are adverts, and the goods begin at 6.
enum BarRow { kAngelFund, kFirstAid, kTaxCard, kTimeMachine, kReception, kHourglass, kBullCard, kBearCard };

// For the tax card and "Desc" this gives "BarItem[2]/Desc".
std::string PartOf(BarRow row, std::string_view part) { return fmt::format("BarItem[{}]/{}", int{row}, part); }
std::string ButtonOf(BarRow row) { return PartOf(row, "Button"); }

class BarScenario : public Scenario {
 protected:
  void EnterBar(const Preparation& prepare = {}) {
    ContinueFrom(prepare);
    Click("HomeFrame/Buttons/btnBar");
  }

  // Sees the advert through to the end, so it needs a row that is not cooling down.
  void Watch(BarRow row) {
    game->Click(ButtonOf(row));
    game->Wait(kAdvertMilliseconds);
  }

  void Buy(BarRow row) {
    Click(ButtonOf(row));
    Choose("确认购买");
  }

  // Leaves the bar for the storeroom, whose button asks the platform for orders that have not been
  // delivered. A test that goes on with the rows must open the bar again.
  void SupplyOrders() {
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnPay");
  }

  std::string LedgerFile() const { return folder.Path() / "Host/Ledger.json"; }
};

TEST_F(BarScenario, EveryAdvertPaysItsRewardAndCoolsDown) {
  EnterBar();
  PlayerInfo& play = Player();
  // The expected sum is fixed before the first advert, from the reward that belongs to the present
  // date.
  const double cash = play.flowMoney() + AngelMoney(play.GameTime());
  const std::string grace = play.hospital->StateDescription();
  EXPECT_EQ(game->Text(PartOf(kFirstAid, "Desc")), "医院爸爸延长冰冻时间");

  const auto isClickable = [&](BarRow row) { return game->Tree(ButtonOf(row)).front().isClickable; };
  for (const BarRow row : {kAngelFund, kFirstAid, kTaxCard, kTimeMachine, kReception, kHourglass}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(game->Text(ButtonOf(row)), "观看");
    EXPECT_TRUE(isClickable(row));
    Watch(row);
    EXPECT_EQ(game->Text(ButtonOf(row)), "冷却中");
    EXPECT_FALSE(isClickable(row));
    // A second click on a cooling row must open no advert. The running clock shows that, and the
    // totals below would reveal a second reward.
    game->Click(ButtonOf(row));
    EXPECT_TRUE(IsClockRunning());
  }
  EXPECT_EQ(play.flowMoney(), cash);
  EXPECT_NE(play.hospital->StateDescription(), grace);
  EXPECT_EQ(play.GetCollectNum(Unit::Revenue), 1);
  EXPECT_EQ(play.GetCollectNum(Unit::invitation), 1);
  EXPECT_EQ(game->Text(PartOf(kTimeMachine, "Accuracy")), "积累次数：1/5");
  EXPECT_EQ(game->Text(PartOf(kHourglass, "Accuracy")), "积累次数：1/5(可点击日期开关) ");

  // Each row has a cooldown of its own: this many days free the tax card while the angel fund
  // still waits.
  PassDays(Unit::Cd_Revenue);
  EXPECT_EQ(game->Text(ButtonOf(kTaxCard)), "观看");
  EXPECT_EQ(game->Text(ButtonOf(kAngelFund)), "冷却中");

  // However often the list is rebuilt, the shop's title parts the adverts from the goods, and the strip ends it.
  const auto top = [&](std::string_view path) { return game->Tree(path).front().rect.y; };
  const std::string title = "BarPanel/Scroll View/Viewport/Content/ShopTitle";
  // A smaller y is higher on the screen, so these comparisons read from top to bottom.
  EXPECT_LT(top(PartOf(kHourglass, "Mtype")), top(title));
  EXPECT_LT(top(title), top(PartOf(kBullCard, "Mtype")));
  EXPECT_LT(top("BarItem[8]/Mtype"), top("btnMusic"));
}

TEST_F(BarScenario, AnAdvertThatIsCutShortPaysNothingAndTheGameGoesOnAtOnce) {
  EnterBar();
  const double cash = Player().flowMoney();
  // The three ways to leave: the button that gives up the reward, the close button and the back
  // key.
  const Action waysOut[] = {[&] { game->Choose("放弃奖励"); }, [&] { game->Click("Host/Advert/btnClose"); },
                            [&] { game->Back(); }};
  for (const Action& leave : waysOut) {
    Click(ButtonOf(kAngelFund));
    EXPECT_FALSE(IsClockRunning());
    leave();
    EXPECT_FALSE(game->IsShown("GameCenter/Loading"));
    EXPECT_TRUE(IsClockRunning());
    EXPECT_EQ(Dialog(), "");
  }
  // Waits out the full length once more, in case an advert that was left behind still pays late.
  game->Wait(kAdvertMilliseconds);
  EXPECT_EQ(Player().flowMoney(), cash);
  EXPECT_EQ(game->Text(ButtonOf(kAngelFund)), "观看");
}

TEST_F(BarScenario, AnAdvertWaitsForAPlayerWhoIsInAnotherWindow) {
  EnterBar();
  Click(ButtonOf(kAngelFund));
  game->Focus(false);
  // Twice the length would be enough to finish, so the clock still standing afterwards shows that
  // the advert did not play on unseen.
  game->Wait(2 * kAdvertMilliseconds);
  EXPECT_FALSE(IsClockRunning());
  game->Focus(true);
  EXPECT_FALSE(IsClockRunning());
  // A full length is allowed from here, since the time without focus did not count.
  game->Wait(kAdvertMilliseconds);
  EXPECT_EQ(game->Text(ButtonOf(kAngelFund)), "冷却中");
}

// A phone gives the window back as the advert closes, which may come before it says how the advert ended.
TEST_F(BarScenario, AnAdvertHoldsTheClockUntilThePlatformAnswers) {
  EnterBar();
  Click(ButtonOf(kAngelFund));
  // Uncovers the window while the advert is still open. The clock may start only with the
  // platform's answer, not with the window.
  Platform::SetCovered(false);
  EXPECT_FALSE(IsClockRunning());
  game->Wait(kAdvertMilliseconds);
  EXPECT_EQ(game->Text(ButtonOf(kAngelFund)), "冷却中");
  EXPECT_TRUE(IsClockRunning());
}

TEST_F(BarScenario, TheFifthHourglassUnlocksTheSpeedOnTheRowAndOnTheDateBoard) {
  // One short of the goal, so that a single advert completes the count. The length of a day is
  // noted before the speed is on.
  EnterBar([](PlayerInfo& play) { play.setting.SpeedTime = Unit::ad_SpeedTimes - 1; });
  const int plainDay = Player().day->AdayTime();
  Click("HomeFrame/Head/Broad");
  EXPECT_EQ(Dialog(), "时间沙漏积累次数不足");
  Choose("确定");

  Watch(kHourglass);
  // The last advert only unlocks the speed. It takes another click to switch it on, which makes a
  // day shorter.
  EXPECT_EQ(game->Text(ButtonOf(kHourglass)), "未激活");
  Click(ButtonOf(kHourglass));
  EXPECT_EQ(game->Text(ButtonOf(kHourglass)), "已激活");
  EXPECT_LT(Player().day->AdayTime(), plainDay);
  // The date board works the same switch as the row, so this click turns the speed off again.
  Click("HomeFrame/Head/Broad");
  EXPECT_EQ(game->Text(ButtonOf(kHourglass)), "未激活");
  EXPECT_GE(Player().day->AdayTime(), plainDay);
}

TEST_F(BarScenario, TheFifthChargeOpensTheTimeMachineWithoutAnAdvert) {
  EnterBar([](PlayerInfo& play) {
    // Starts at 1 and so adds one charge fewer than needed: four of the five that the label
    // counts.
    for (int charge = 1; charge < Unit::AwardBackTime; ++charge) play.achieves.AddTimeBackTimes();
  });
  const Date firstDay = Player().GameTime();
  Watch(kTimeMachine);
  // The machine needs a day to go back over, and the first day is the one to which it must return.
  PassDays(1);
  Choose("使用");
  EXPECT_FALSE(game->IsShown("Host/Advert"));
  Click("Add1");
  Choose("确定");
  DismissDialogs();
  EXPECT_EQ(Player().GameTime(), firstDay);
  // The journey used up the charges, although it also undid the day that passed.
  EXPECT_EQ(game->Text(PartOf(kTimeMachine, "Accuracy")), "积累次数：0/5");
}

TEST_F(BarScenario, TheSwitchesShowAndSetTheTrueState) {
  EnterBar();
  Click("BarPanel/Toggle");
  PassDays(1);
  // The reminder comes up on the next day because the switch is on, and refusing it must turn the
  // switch off as well.
  Choose("不再提示");
  EXPECT_FALSE(Center().GetSceneObject().Find("BarPanel/Toggle").As<Toggle>().IsOn());

  Click("btnMusic");
  EXPECT_EQ(game->Text("btnMusic"), "声音:关");
  // The stored 1 stands for silence, in step with the label.
  EXPECT_EQ(Preferences::GetInt("music"), 1);
  Click("HomeFrame/Buttons/btnCompany");
  // Changes the sound while the bar is closed, so the label has to be read anew on return.
  MusicManage::Single().ToggleAndStoreMute();
  Click("HomeFrame/Buttons/btnBar");
  EXPECT_EQ(game->Text("btnMusic"), "声音:开");
}

TEST_F(BarScenario, AConfirmedPurchaseArrivesOnceAndCarriesIntoANewGame) {
  EnterBar();
  Click(ButtonOf(kBearCard));
  EXPECT_EQ(game->Text("Host/Payment/Goods"), game->Text(PartOf(kBearCard, "Mtype")));
  EXPECT_EQ(game->Text("Host/Payment/Price"), game->Text(ButtonOf(kBearCard)));
  EXPECT_FALSE(IsClockRunning());
  Choose("取消");
  Buy(kBullCard);
  // Buying the same card twice must give two, and asking for missing orders afterwards must not
  // deliver either of them again.
  Buy(kBullCard);
  EXPECT_TRUE(IsClockRunning());
  SupplyOrders();
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 2);
  EXPECT_EQ(Player().GetCollectNum(Unit::XiongshiCard), 0);

  Launch();
  Click("StartScene/btnStart");
  Choose("确定");
  StartNewGame("btneasy");
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 2);
}

TEST_F(BarScenario, AnOrderThatNeverReachedTheGameIsSuppliedInTheNextRun) {
  ContinueFrom();
  Launch();
  // With no game loaded, the result of the payment has nowhere to go.
  const Row& card = XmlData(ConfigName::Giftbag)["103"];
  // The price is given in hundredths of a yuan, so 650 is shown as 6.5.
  AndroidSDK::GetSinagle().Pay(650, card[ConfigField::Giftbag::cpProductID], "牛市卡", "");
  game->Wait(400);
  EXPECT_EQ(game->Text("Host/Payment/Price"), "6.5元");
  Choose("确认购买");

  Continue();
  // Loading the game does not deliver the order by itself; the player has to ask for it.
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 0);
  SupplyOrders();
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 1);
  // A further run asks again, and the order that was already supplied must not arrive a second
  // time.
  Continue();
  SupplyOrders();
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 1);
}

TEST_F(BarScenario, AnOrderThatCannotBeStoredIsRefusedAndADamagedLedgerIsSetAside) {
  EnterBar();
  // A plain file now has the name of the ledger's folder, so no ledger can be written below it.
  ReplaceFile(folder.Path() / "Host", "in the way");
  Buy(kBullCard);
  EXPECT_EQ(game->Text("Host/Notice/Title"), "操作失败");
  EXPECT_FALSE(IsClockRunning());
  Choose("知道了");
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 0);

  std::filesystem::remove(folder.Path() / "Host");
  // A ledger cut off in the middle, which cannot be parsed. The next purchase must still succeed,
  // and the broken text must be kept beside it unchanged.
  ReplaceFile(LedgerFile(), R"({"ordersMade":[)");
  Buy(kBullCard);
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 1);
  EXPECT_EQ(ReadWholeFile(LedgerFile() + ".damaged"), R"({"ordersMade":[)");
}

}  // namespace
}  // namespace jiaye
