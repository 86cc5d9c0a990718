// Gift codes, shares, the winner's name and the host's pages.

#include <filesystem>
#include <set>

#include "core/atomic_file.h"
#include "core/text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "host/gift_codes.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/robot_race.h"
#include "scenarios/scenario.h"
#include "screens/rewards/share.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Adds up what the player holds of every item in the auction table. A rise between two calls shows
// that some gift arrived, whichever it was.
float CollectedItems() {
  float total = 0;
  for (const Row& item : XmlData(ConfigName::Auction)) total += Player().GetCollectNum(item.Key());
  return total;
}

// The last level of the last robot technology is under way, and is due with the next day.
void NearlyWin(PlayerInfo& play) {
  UnlockEverything(play);
  RobotResearch& research = play.robotManage->research();
  auto& record = const_cast<StateData::RobotRaceData&>(play.robotManage->SaveData());
  for (StateData::HospitalSkill& skill : record.Skill) skill.Lv = Unit::GameEndLv;
  StateData::HospitalSkill& last = record.Skill.back();
  --last.Lv;
  // The price of this one level, put in before the research is started. The clock then moves by
  // the days that the research still has left, which can be asked only once it runs.
  play.GetMoney(last.Money);
  research.AddUpdata(last.Id);
  play.time = AddDays(play.time, *research.DaysLeft(last.Id));
}

class PlatformScenario : public Scenario {
 protected:
  // Types into the field of a popup, in place of what it holds, and confirms.
  void Enter(const std::string& popup, std::string_view text) {
    // Emptied first because a refused text stays in the field, and typing adds to what is there.
    InputField(Center().GetSceneObject().Find(popup + "/Code")).SetText("");
    game->Click(popup + "/Code");
    game->Type(text);
    Click(popup + "/back");
  }

  void OpenGiftCodes() {
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnCode");
  }

  void OpenShare(shareType kind) {
    Center().sharePanel->InitShow(kind);
    game->Wait(400);
    // Drops the calls made so far, so that the first one a test reads afterwards comes from its
    // own click.
    game->TakeCalls();
  }
};

TEST_F(PlatformScenario, EveryShippedCodeDeliversAndTogetherTheyCoverWhatTheShopDoesNotList) {
  ContinueFrom();
  std::set<std::string> gifts;
  for (const GiftCode& gift : ReadGiftCodes()) {
    SCOPED_TRACE(gift.code);
    const float before = CollectedItems();
    OpenGiftCodes();
    Enter("CodePanel", gift.code);
    EXPECT_FALSE(game->IsShown("CodePanel"));
    EXPECT_GT(CollectedItems(), before);
    gifts.insert(gift.giftId);
    DismissDialogs();
  }
  // Several codes may lead to the same gift, so the ids are gathered in a set and each of these
  // has to turn up at least once.
  for (const char* id : {"106", "107", "108", "109", "111", "112", "201"}) EXPECT_TRUE(gifts.contains(id)) << id;
}

TEST_F(PlatformScenario, ACodeIsGoodOnceAndItsGiftSurvivesAnImmediateExit) {
  ContinueFrom();
  OpenGiftCodes();
  // Typed without a click on the field, which has the focus as soon as the popup opens. The spaces
  // around the code do not count.
  game->Type(" 开业大吉 ");
  Click("CodePanel/back");
  const float gifts = CollectedItems();
  EXPECT_GT(gifts, 0);

  // No day passes before the game is loaded again, so the gift is there only if redeeming saved
  // it.
  Continue();
  OpenGiftCodes();
  const std::pair<const char*, const char*> refusals[] = {
      {"开业大吉", "这个兑换码已经用过了。"}, {"#", "没有这个兑换码，请检查后再试。"}, {"", "请先输入兑换码。"}};
  for (const auto& [code, why] : refusals) {
    Enter("CodePanel", code);
    EXPECT_EQ(game->Text("Host/Notice/Text"), why);
    Choose("知道了");
    EXPECT_TRUE(game->IsShown("CodePanel"));
  }
  EXPECT_EQ(CollectedItems(), gifts);
  game->Tap({5, 5});
  game->Wait(400);
  EXPECT_FALSE(game->IsShown("CodePanel"));
}

// An input method gives full-width letters and digits, and spaces of its own.
TEST_F(PlatformScenario, ACodeIsKnownInAnyWidthCaseAndSpacing) {
  constexpr std::string_view kUsed = "这个兑换码已经用过了。";
  // The order counts. The first spelling uses the code up, and the next two are refused as used,
  // which proves that they were read as the same code. The last is one wide and one plain space,
  // and counts as empty.
  const std::pair<const char*, std::string_view> answers[] = {
      {"jiaye1970", "兑换成功：天使基金卡1张"},
      {"ＪＩＡＹＥ１９７０", kUsed},
      {"Jiaye 1970", kUsed},
      {" 开业　大吉 ", "兑换成功：开业贺礼"},
      {"开业大吉", kUsed},
      {"ＪＩＡＹＥ１９７１", "没有这个兑换码，请检查后再试。"},
      {"　 ", "请先输入兑换码。"},
  };
  ContinueFrom();
  OpenGiftCodes();
  for (const auto& [typed, answer] : answers) {
    SCOPED_TRACE(typed);
    const float before = CollectedItems();
    Enter("CodePanel", typed);
    // A success closes the popup and answers in a toast, so the popup must be opened again. A
    // refusal answers in a notice and leaves it open.
    if (answer.starts_with("兑换成功")) {
      ASSERT_FALSE(game->IsShown("Host/Notice"));
      EXPECT_EQ(game->Text("Host/Toast/Text"), answer);
      EXPECT_GT(CollectedItems(), before);
      OpenGiftCodes();
    } else {
      ASSERT_TRUE(game->IsShown("Host/Notice"));
      EXPECT_EQ(game->Text("Host/Notice/Text"), answer);
      Choose("知道了");
    }
  }
}

// The game saved the gift, and the run ended before the host had noted the code as used.
TEST_F(PlatformScenario, ACodeRedeemedAgainAfterAKillIsToldThatItWasGivenBefore) {
  ContinueFrom();
  const std::string ledger = folder.Path() / "Host/Ledger.json";
  const std::optional<std::string> before = ReadWholeFile(ledger);
  OpenGiftCodes();
  Enter("CodePanel", "开业大吉");
  EXPECT_EQ(game->Text("Host/Toast/Text"), "兑换成功：开业贺礼");
  const float gifts = CollectedItems();
  // Puts the host's ledger back as it was before the code, or removes it if there was none, while
  // the game's save keeps the gift.
  before ? ReplaceFile(ledger, *before) : (void)std::filesystem::remove(ledger);

  Continue();
  OpenGiftCodes();
  Enter("CodePanel", "开业大吉");
  // The game answers from its own save, in a toast and without a second gift. After that the host
  // knows the code too, and refuses it in a notice at the next try.
  EXPECT_EQ(game->Text("Host/Toast/Text"), "这个兑换码已经用过了。");
  EXPECT_FALSE(game->IsShown("Host/Notice"));
  EXPECT_EQ(CollectedItems(), gifts);
  OpenGiftCodes();
  Enter("CodePanel", "开业大吉");
  EXPECT_EQ(game->Text("Host/Notice/Text"), "这个兑换码已经用过了。");
}

TEST_F(PlatformScenario, EnterSendsTheCodeAndEscLeavesTheFieldBeforeItIsTheBackKey) {
  ContinueFrom();
  OpenGiftCodes();
  game->Type("开业大吉");
  Key("Return");
  EXPECT_FALSE(game->IsShown("CodePanel"));
  EXPECT_GT(CollectedItems(), 0);

  OpenGiftCodes();
  Key("Enter");  // The keypad's.
  EXPECT_EQ(game->Text("Host/Notice/Text"), "请先输入兑换码。");
  Choose("知道了");
  // The first Back only takes the focus from the field, so typing throws. The second one asks
  // whether to quit.
  game->Back();
  EXPECT_TRUE(game->IsShown("CodePanel"));
  EXPECT_EQ(Dialog(), "");
  EXPECT_ANY_THROW(game->Type("财源广进"));
  game->Back();
  game->Wait(400);
  EXPECT_EQ(Dialog(), "是否退出游戏");
  Choose("取消");
  Click("CodePanel/Code");
  game->Type("财源广进");
  EXPECT_EQ(game->Text("CodePanel/Code"), "财源广进");
}

TEST_F(PlatformScenario, EnterLeavesACompositionToTheInputMethodAndTheButtonSendsIt) {
  ContinueFrom();
  OpenGiftCodes();
  game->Compose("早日康复");
  // While a composition is open, Return belongs to the input method. Had the game taken it, the
  // popup would have closed or a notice come up.
  Key("Return");
  EXPECT_FALSE(game->IsShown("Host/Notice"));
  Click("CodePanel/back");
  EXPECT_FALSE(game->IsShown("CodePanel"));
  EXPECT_GT(CollectedItems(), 0);
}

TEST_F(PlatformScenario, KeysGoToTheDialogInFrontAndNotToTheFieldBelowIt) {
  ContinueFrom();
  OpenGiftCodes();
  game->Type("早日");
  Click("CodePanel/back");
  ASSERT_EQ(game->Text("Host/Notice/Text"), "没有这个兑换码，请检查后再试。");
  // Any of the three would show if it got through: the text would lose or gain a character, or be
  // sent again. The code can then be finished without another click.
  for (const char* key : {"Backspace", "A", "Return"}) game->Key(key);
  EXPECT_ANY_THROW(game->Type("康复"));
  Choose("知道了");
  EXPECT_EQ(game->Text("CodePanel/Code"), "早日");

  game->Type("康复");
  Key("Return");
  EXPECT_FALSE(game->IsShown("CodePanel"));
  EXPECT_GT(CollectedItems(), 0);
}

TEST_F(PlatformScenario, AGiftArrivesWithoutThePopupAndIsDroppedWithoutAGame) {
  constexpr const char* kGift = R"({"gift_cfg":[{"gift_id":103,"gift_num":2}]})";
  ContinueFrom();
  game->Host("ExchangeGift", kGift);
  Launch();
  game->Host("ExchangeGift", kGift);
  Click("StartScene/btnContinue");
  // Two and not four: the first gift was kept through the restart, and the second came at the
  // title, where no game was there to take it.
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 2);
}

TEST_F(PlatformScenario, EachChannelSharesUnderItsNumberAndOnlyTheFirstCompletedShareIsRewarded) {
  ContinueFrom();
  int channel = 0;
  for (const std::string button : {"btnWechat", "btnWechatMoments", "btnQQ", "btnWeBo", "btnQQMoments"}) {
    OpenShare(shareType::shareNews);
    Click("SharePanel/btnShare/" + button);
    // Counts from 1 in the order of the buttons. Channel 1 is cancelled and earns nothing, channel
    // 2 earns the one card, and 3 to 5 are completed without another.
    EXPECT_TRUE(game->TakeCalls().at(0).arguments.at(0).starts_with(fmt::format(R"({{"sharechannel":{},)", ++channel)));
    Choose(channel == 1 ? "取消" : "完成分享");
    EXPECT_EQ(Player().GetCollectNum(Unit::Treasurecard), channel == 1 ? 0 : 1);
    DismissDialogs();
  }
}

TEST_F(PlatformScenario, TheWinnersPictureLeadsOnWhetherOrNotItIsShared) {
  ContinueFrom();
  int endings = 0;
  // Counts in place of the real ending. The news share leads nowhere when closed; the winner's
  // picture leads on by its back button, and also at the click on a channel, before any dialog is
  // answered.
  Player().donationAction = [&] { ++endings; };
  OpenShare(shareType::shareNews);
  Click("SharePanel/back");
  EXPECT_EQ(endings, 0);
  OpenShare(shareType::shareImagfirstpackage);
  Click("SharePanel/back");
  EXPECT_EQ(endings, 1);
  OpenShare(shareType::shareImagfirstpackage);
  Click("SharePanel/btnShare/btnQQ");
  EXPECT_EQ(endings, 2);
}

TEST_F(PlatformScenario, TheTitleOffersHelpAndTheAgeNoticeButNoShare) {
  Launch();
  EXPECT_FALSE(game->IsShown("StartScene/btnshare"));
  Click("StartScene/btnhelp");
  EXPECT_TRUE(game->IsShown("Host/Help"));
  game->Back();
  Click("StartScene/Age");
  EXPECT_EQ(Dialog(), "");
  Click("Host/AgeNotice/btnConfirm");
  Click("StartScene/btnStart");
  EXPECT_TRUE(game->IsShown("StartScene/Difficulty"));
}

TEST_F(PlatformScenario, TheWinnerGivesANameIsThankedAndSeesTheEnding) {
  ContinueFrom(NearlyWin);
  PassDays(1);
  DismissDialogs();
  game->Tap({5, 5});  // The mask is no way around the name.

  // Nothing, seven characters where six are allowed, and a banned word. The limit counts
  // characters and not bytes, as the six of the accepted name take 18 in UTF-8.
  const std::pair<const char*, const char*> refusals[] = {
      {"", "角色名不能为空"}, {"一二三四五六七", "角色名长度不能超过6个"}, {"我是管理员", "角色名包含违禁词汇"}};
  for (const auto& [name, why] : refusals) {
    Enter("PlayNamePanel", name);
    EXPECT_EQ(Dialog(), why);
    game->Key("Backspace");
    Choose("确定");
    EXPECT_EQ(game->Text("PlayNamePanel/Code"), name);
  }
  game->Retype("考拉家的少爷");
  Key("Return");
  EXPECT_EQ(Player().achieves.PlayName(), "考拉家的少爷");
  EXPECT_FALSE(IsClockRunning());

  // The win is reported, and once more with the name.
  const std::vector<std::string> events = Split(Trim(*ReadWholeFile(folder.Path() / "Host/Events.log")), '\n');
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1].ends_with(R"("role_name":"\u8003\u62C9\u5BB6\u7684\u5C11\u7237"})"));

  Click("DonationPanel/Button");
  ReadNewspapers();
  game->Wait(6000);
  EXPECT_TRUE(game->IsShown("StartScene"));
}

}  // namespace
}  // namespace jiaye
