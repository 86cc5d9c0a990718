/*
 * Drives adverts from offer to reward with the platform replaced by a recorder. TakeOffer asks for
 * an advert and stops the clock, and the test then plays the platform's part by sending a success
 * or a failure to AndroidSDK. A success pays and starts the cooldown, a failure does neither, and
 * both let the clock go on. Cooldowns are checked by setting the date directly.
 */
#include "rules/rewards/adverts.h"

#include <algorithm>

#include "data/unit.h"
#include "rules/day_cycle.h"
#include "rules/journal/message_log.h"
#include "rules/rewards/bridge.h"
#include "rules/test_game.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

using enum AdAwardType;

class Adverts : public TestGame {
 protected:
  AwardManage& Awards() { return *play->awradManage; }
  // Moves the date alone. The days between are not played, so nothing that happens daily
  // interferes with what a test measures.
  void GoToDayCount(int days) { play->time = AddDays(Unit::StartTime, days); }
  void Succeed() { AndroidSDK::GetSinagle().Receive("CallBackAdAwardSuccess", ""); }
  void Fail() { AndroidSDK::GetSinagle().Receive("CallBackAdAwardFailed", ""); }

  void Watch(AdAwardType id) {
    Awards().TakeOffer(id);
    Succeed();
  }

  // Four days pass after each advert because that is the cooldown of timeback and speed, the two
  // offers charged here. The calls are cleared at the end, so a test can tell whether a sixth
  // offer asks for another advert.
  void Charge(AdAwardType id) {
    for (int advert = 0; advert < 5; ++advert) {
      Watch(id);
      play->time = AddDays(play->time, 4);
    }
    host.calls.clear();
  }
};

TEST_F(Adverts, EachPausesTheGamePaysItsRewardAndCoolsDown) {
  const struct {
    AdAwardType id;
    int slot;
    int cooldown;
    std::function<double()> measure;
    double gain;
  } cases[] = {
      {money, 1, 7, [&] { return play->flowMoney(); }, 3800},
      {hp, 2, 6, [&] { return play->hospital->Save().LateDays; }, 1},
      {timeback, 3, 4, [&] { return achieves->GetTimeBackTimes(); }, 1},
      {Indinvitation, 4, 11, [&] { return play->GetCollectNum("300"); }, 1},
      {speed, 5, 4, [&] { return play->setting.SpeedTime; }, 1},
      {fubao, 8, 7, [&] { return play->day->fubaoDays; }, 7},
      {yaochang, 8, 7, [&] { return play->day->fuliDays; }, 7},
      {revenue, 9, 4, [&] { return play->GetCollectNum("422"); }, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.id));
    GoToDayCount(20);
    host.calls.clear();
    // Read before the failure, so the gain checked after the success also shows that the failure
    // paid nothing.
    const double before = test.measure();
    const int covers = shell.Count("ShowLoad");
    Awards().TakeOffer(test.id);
    EXPECT_FALSE(shell.isClockRunning);
    EXPECT_EQ(shell.Count("ShowLoad"), covers + 1);
    Fail();
    EXPECT_TRUE(shell.isClockRunning) << "a failure lets the game go on";
    // JudgeIsCD is true when the offer can be taken, so a failed advert starts no cooldown.
    EXPECT_TRUE(Awards().JudgeIsCD(test.id));
    host.calls.clear();
    Awards().TakeOffer(test.id);
    Succeed();
    EXPECT_TRUE(shell.isClockRunning);
    EXPECT_EQ(test.measure() - before, test.gain);

    // One day before the cooldown ends the offer must not ask for another advert, so the call from
    // the success stays the only one. For money, taken on day 20, day 26 is too early and day 27
    // is ready.
    GoToDayCount(20 + test.cooldown - 1);
    Awards().TakeOffer(test.id);
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_EQ(host.calls[0].method, "ShowScene");
    EXPECT_EQ(host.calls[0].arguments.at(0),
              fmt::format(R"({{"id":"qelvo_{}","x":"0","y":"0","width":"1080","height":"1920"}})", test.slot));
    GoToDayCount(20 + test.cooldown);
    EXPECT_TRUE(Awards().JudgeIsCD(test.id));
  }
  // Day 20 is 21 January 1970, and the 11 days end on 1 February, when the month changes. Day 365
  // is 1 January 1971: the month has the same number again, so the invitation counts as taken.
  GoToDayCount(365);
  EXPECT_FALSE(Awards().JudgeIsCD(Indinvitation)) << "only the number of the month is remembered";
}

// The platform may answer twice, late, or with no advert shown. Only the advert that is showing pays, and only once.
TEST_F(Adverts, AnAnswerThatNoAdvertAwaitsChangesNothing) {
  const struct {
    const char* story;
    bool isShown;
    std::string answers;  // 's' for a success, 'f' for a failure, '+' for six days that pass.
    double paid;
  } cases[] = {
      {"a success with no advert shown", false, "s", 0},
      {"a failure, then a success, with no advert shown", false, "fs", 0},
      {"the same success twice", true, "ss", 3800},
      {"two more, days later", true, "s+ss", 3800},
      {"a success after the advert failed", true, "fs", 0},
      {"a failure after the advert paid", true, "sf+s", 3800},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.story);
    NewGame();
    GoToDayCount(20);
    if (test.isShown) Awards().TakeOffer(money);
    // The advert's own hold is dropped, which leaves the tip's as the only one. If an answer let
    // go of that too, the clock would run.
    shell.clockHolds.Clear();
    shell.StopGame(ClockHold::Tip);  // As a tip may hold the clock, which no answer may let go of.
    const double before = play->flowMoney();
    for (const char answer : test.answers) {
      if (answer == '+') GoToDayCount(26);
      if (answer == 's') Succeed();
      if (answer == 'f') Fail();
    }
    EXPECT_EQ(play->flowMoney() - before, test.paid);
    EXPECT_FALSE(shell.clockHolds.IsHeld(ClockHold::Advert));
    EXPECT_FALSE(shell.isClockRunning);
    // The advert was taken on day 20, so its seven days end on day 27. An answer on day 26 that
    // restarted them would keep the offer closed until day 33.
    GoToDayCount(27);
    EXPECT_TRUE(Awards().JudgeIsCD(money)) << "no answer may restart the cooldown";
  }
}

TEST_F(Adverts, AnOlderSaveKeepsItsCooldownsAndIsReadyForTheRest) {
  Watch(money);
  // Cutting the list to one entry imitates a save from before the other offers existed. The entry
  // that remains keeps its cooldown, and the missing ones count as ready.
  ReloadWith([](StateData::PlayerData& data) { data.AwardData->Data.resize(1); });
  EXPECT_FALSE(Awards().JudgeIsCD(money));
  EXPECT_TRUE(Awards().JudgeIsCD(revenue));
}

TEST_F(Adverts, TheHeartPillIsGivenOncePerGame) {
  play->ADRewardLifeMed();
  Succeed();
  EXPECT_EQ(play->GetCollectNum("200"), 1);
  EXPECT_EQ(shell.TakeText(), "已获得广告奖励\n可前往储物间查看或使用");
  // The second request is refused before any advert is asked for, so the clock keeps running and
  // the platform has had one call.
  play->ADRewardLifeMed();
  EXPECT_EQ(shell.TakeText(), "已获取过该奖励");
  EXPECT_TRUE(shell.isClockRunning);
  EXPECT_EQ(host.calls.size(), 1);
}

TEST_F(Adverts, TheLateEntryEntersTheChosenCompany) {
  // The company is chosen before the advert, but it enters the race only when the success arrives.
  Unit::nowRobotSelect = "1";
  play->ShowRobotAward();
  EXPECT_FALSE(play->robotManage->HasEntered());
  Succeed();
  EXPECT_EQ(play->robotManage->RaceData().Comid, "1");
}

TEST_F(Adverts, FiveOpenTheTimeMachineWithoutASixth) {
  Charge(timeback);
  EXPECT_FALSE(Awards().JudgeIsCD(timeback));
  // Even a function that does nothing makes beforeGoingBack non-empty, so the check below passes
  // only if opening the machine has cleared it.
  shell.beforeGoingBack = [] {};
  Awards().TakeOffer(timeback);
  EXPECT_FALSE(shell.beforeGoingBack) << "the machine has opened, with no card to spend";
  EXPECT_EQ(achieves->GetTimeBackTimes(), 5);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Adverts, FiveUnlockTheSpeedSwitch) {
  EXPECT_FALSE(Awards().ChangeSpeed());
  EXPECT_EQ(shell.TakeText(), "时间沙漏积累次数不足");
  Charge(speed);
  // With five collected, taking the offer works as the switch itself: the day's length becomes 31,
  // and ChangeSpeed then turns it to 61.
  Awards().TakeOffer(speed);
  EXPECT_EQ(play->day->AdayTime(), 31);
  EXPECT_TRUE(Awards().ChangeSpeed());
  EXPECT_EQ(play->day->AdayTime(), 61);
  EXPECT_TRUE(host.calls.empty());
}

// BackGetMonoy is what lets the auction continue. It comes after the advert has paid, or after the
// player has closed the cooldown message.
TEST_F(Adverts, AnAuctionGoesOnAfterTheAngelFundOrItsRefusal) {
  EXPECT_TRUE(Awards().ADRewardMoneyMed());
  EXPECT_EQ(shell.Count("BackGetMonoy"), 0);
  Succeed();
  EXPECT_EQ(shell.Count("BackGetMonoy"), 1);

  EXPECT_FALSE(Awards().ADRewardMoneyMed());
  EXPECT_EQ(shell.Top().contect, "天使资金冷却中...");
  shell.Choose("确定");
  EXPECT_EQ(shell.Count("BackGetMonoy"), 2);

  // The seven days from day 0 are over. An ordinary money advert must not call the auction again,
  // so the count stays at 2.
  GoToDayCount(7);
  Watch(money);
  EXPECT_EQ(shell.Count("BackGetMonoy"), 2);
}

TEST_F(Adverts, TheDailyReminderCanBeSilencedButStillLogs) {
  shell.dialogs.clear();
  Awards().Account();
  shell.Choose("前往");
  EXPECT_EQ(shell.Count("ShowBarPanel"), 1);
  Awards().Account();
  shell.Choose("不再提示");
  Awards().Account();
  EXPECT_TRUE(shell.dialogs.empty());
  Watch(money);
  Awards().Account();
  // Account is called four times. The silenced third call still writes its entry, while the
  // fourth, after an advert has been watched, adds none.
  EXPECT_EQ(std::ranges::count(play->message->message(), Text("有广告已准备完成"), &StateData::MessageData::Content),
            3);
}

}  // namespace
}  // namespace jiaye
