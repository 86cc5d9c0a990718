/*
 * Checks what passes between the game and the platform in both directions. Messages come in by
 * name through AndroidSDK::Receive, and what goes out is recorded in host.calls and compared as
 * exact text, so the order of the JSON members counts. The reward for a share depends on state
 * kept between request and answer, and the server requests are only built as text.
 */
#include "rules/rewards/bridge.h"

#include <fstream>

#include "data/paths.h"
#include "data/unit.h"
#include "rules/day_cycle.h"
#include "rules/rewards/json_writer.h"
#include "rules/rewards/payloads.h"
#include "rules/rewards/player_name.h"
#include "rules/rewards/server_requests.h"
#include "rules/rewards/sharing.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

class Bridge : public TestGame {
 protected:
  // loginData is global and outlives the fixture. Left filled, it would change the request that a
  // later test gets from ChargeRequest.
  ~Bridge() override { Unit::loginData.clear(); }

  AndroidSDK& sdk = AndroidSDK::GetSinagle();
};

TEST(JsonWriter, WritesNothingButAscii) {
  EXPECT_EQ(JsonWriter().Add("a\"", "\\/\b\t\n\f\r\x01\x7F元😀\xFF").Add("b", -5).AddNull("c").ToString(),
            R"({"a\"":"\\/\b\t\n\f\r\u0001\u007F\u5143\uD83D\uDE00\uFFFD","b":-5,"c":null})");
}

// The button needs exactly "true", so "True" hides it. A missing member, or a bare true in place
// of a text, means no answer at all.
TEST(AgeAnswer, NeedsBothMembersAsTexts) {
  EXPECT_TRUE(ReadAgeAnswer(R"({"b":"true","i":"12"})")->showsButton);
  EXPECT_FALSE(ReadAgeAnswer(R"({"b":"True","i":"12"})")->showsButton);
  EXPECT_EQ(ReadAgeAnswer(R"({"b":"true","i":"12"})")->badge, "12");
  for (const char* text : {"", R"({"b":"true"})", R"({"b":true,"i":"12"})"}) EXPECT_FALSE(ReadAgeAnswer(text)) << text;
}

TEST_F(Bridge, AHandlerIsReplacedByTheNextAndEndsWithItsOwner) {
  Owner first, second;
  std::string heard;
  // The first handler replaces itself while it runs and must still finish, which gives "1a". "b"
  // arrives under another message name and is not heard, "c" reaches the second handler, and Renew
  // ends that one before "d".
  sdk.OnBackKey.Set(first, [&](std::string_view text) {
    sdk.OnBackKey.Set(second, [&](std::string_view later) { heard += fmt::format("2{}", later); });
    heard += fmt::format("1{}", text);
  });
  sdk.Receive("CallBackOnclick", "a");
  sdk.Receive("CallBackInitFinish", "b");
  sdk.Receive("CallBackOnclick", "c");
  second.Renew();
  sdk.Receive("CallBackOnclick", "d");
  EXPECT_EQ(heard, "1a2c");
}

TEST_F(Bridge, AnAcceptedNameIsStoredAndCarriedByTheReport) {
  const std::string texts = folder.Path().string() + "/";
  std::ofstream(texts + "ErroStr.txt") << "坏  bad\n";
  std::ofstream(texts + "Version.xml") << R"(<Version GameVersion="1.1"><Blacklist Version="0.9"/></Version>)";
  const BlacklistMgr blacklist(texts);
  EXPECT_EQ(blacklist.GetVersion(), "1.1");
  EXPECT_TRUE(blacklist.GetBlackVersion("0.9"));
  EXPECT_FALSE(blacklist.GetBlackVersion("1.1"));

  // The emoji takes more than one place, so five characters and an emoji exceed the limit that the
  // six of "元Bad元元" just meet. "abade" is refused because it contains "bad". The comparison minds
  // upper and lower case, so "Bad" passes.
  const std::pair<const char*, const char*> refusals[] = {{"", "角色名不能为空"},
                                                          {"一二三四五😀", "角色名长度不能超过6个"},
                                                          {"大坏蛋", "角色名包含违禁词汇"},
                                                          {"abade", "角色名包含违禁词汇"}};
  for (const auto& [name, reason] : refusals) {
    EXPECT_FALSE(ConfirmPlayName(*play, name, blacklist));
    EXPECT_EQ(shell.TakeText(), reason);
  }

  // The first report goes out before a name exists and carries null. The second is sent by
  // ConfirmPlayName itself, with the name and the difficulty set in between.
  play->day->starGameTime = "1600000000";
  play->ReportOutcome(false);
  Unit::nowDifficulty = DifficultyMode::Hard;
  host.preferences["uuid"] = "u7";
  EXPECT_TRUE(ConfirmPlayName(*play, "元Bad元元", blacklist));

  ASSERT_EQ(host.calls.size(), 2);
  EXPECT_EQ(host.calls[0].method, "EventUpload");
  EXPECT_EQ(host.calls[0].arguments.at(0), "1");
  EXPECT_EQ(host.calls[0].arguments.at(1),
            R"({"Id":"","Level":"","Diffculty":0,"Enter_time":"1600000000","Complete_time":"1700000000",)"
            R"("Has_complete":"false","role_id":"","role_name":null})");
  EXPECT_EQ(host.calls[1].arguments.at(1),
            R"({"Id":"u7","Level":"","Diffculty":2,"Enter_time":"1600000000","Complete_time":"1700000000",)"
            R"("Has_complete":"true","role_id":"","role_name":"\u5143Bad\u5143\u5143"})");
  NewGame();
  EXPECT_EQ(achieves->PlayName(), "元Bad元元");
}

TEST_F(Bridge, SharingThePictureEarnsOnlyThanks) {
  RequestShare(shareType::shareImagfirstpackage, ShareChannel::Weibo);
  EXPECT_EQ(host.calls.at(0).arguments.at(0),
            R"({"sharechannel":4,"sharetype":2,"title":"","content":"","url":"","bitmap":"shareImagfirstpackage",)"
            R"("localimageurl":")" +
                GlobalData::SavePath() + R"(/shareImagfirstpackage.png"})");
  // The answer does not say what was shared, so the reward follows from the request made before
  // it.
  sdk.Receive("ShareResult", "");
  EXPECT_EQ(shell.TakeText(), "分享成功! ");
  EXPECT_EQ(achieves->GetCardNum("421"), 0);
}

TEST_F(Bridge, SharingTheInvitationEarnsOneCardInEachVersionEvenOnTheTitleScreen) {
  RequestShare(shareType::shareNews, ShareChannel::Wechat);
  for (const char* thanks : {"分享成功! 获得秘宝卷一个", "分享成功! "}) {
    sdk.Receive("ShareResult", "");
    EXPECT_EQ(shell.TakeText(), thanks);
    EXPECT_EQ(play->GetCollectNum("421"), 1);
  }

  const std::string save = SaveText();
  // Without a game the card can be credited only to achieves, and loading the save, which holds
  // one card, brings the second. Setting the rewarded version to "0.1" makes the current one count
  // as not yet rewarded.
  play.reset();
  achieves->SetShareNewsvision("0.1");
  sdk.Receive("ShareResult", "");
  Load(save);
  EXPECT_EQ(play->GetCollectNum("421"), 2);
}

TEST_F(Bridge, ServerRequestsAreBuiltButNeverSent) {
  EXPECT_EQ(HttpManage::SendLogin().json,
            R"({"params":"0$test-device","gm_server":"1.0","method":"CreateAccount","id":1})");
  host.preferences["id"] = "12";
  // While loginData is empty, asking for a charge yields a login request instead. Once it is
  // filled, the same call yields the charge with the product number appended after "$".
  const HttpManage::Request login = HttpManage::ChargeRequest(103);
  EXPECT_EQ(login.json, R"({"params":"0$12","gm_server":"1.0","method":"Login","id":1})");
  EXPECT_TRUE(login.escaped.starts_with("%7B%22params%22%3A%220%2412%22%2C%22gm_server")) << login.escaped;
  Unit::loginData = "{}";
  EXPECT_EQ(HttpManage::ChargeRequest(103).json,
            R"({"params":"0$12$103","gm_server":"1.0","method":"ChargeRequest","id":1})");
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace jiaye
