/*
 * Checks the journal of messages and the dialogs that some of them open. addMessage fills the
 * placeholders and logs the text at once, while the headline waits for the next TickManage::Pump.
 * Whether a dialog opens depends on the type, the player's switches and the row of the Msg table,
 * and the dialog shows the row's text, not the logged one.
 */
#include "rules/journal/message_log.h"

#include "core/tick.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using MessageLog = TestGame;

TEST_F(MessageLog, KeepsTheLastThirtyAndShowsTheNewestAtTheNextPump) {
  play->time = *MakeDate(1970, 3, 5);
  // With 31 messages the first is dropped, so the log begins at number 2. The single pump shows
  // just the newest.
  for (int n = 1; n <= 31; ++n) play->message->addMessage("第{0}条", MessageType::System, "", {}, {std::to_string(n)});
  EXPECT_TRUE(shell.dialogs.empty());
  EXPECT_EQ(shell.headline, "");
  TickManage::Pump();
  EXPECT_EQ(shell.headline, "3月5日:[系统]第31条");

  shell.headline.clear();
  SaveAndReload();
  // The headline is not carried over by the reload; it is made again from the log at the next
  // pump.
  TickManage::Pump();
  EXPECT_EQ(shell.headline, "3月5日:[系统]第31条");
  ASSERT_EQ(play->message->message().size(), 30u);
  EXPECT_EQ(play->message->message().front().Content, "第2条");
  EXPECT_THROW(ReloadWith([](StateData::PlayerData& save) { save.Message[0].Type = MessageType(11); }),
               std::runtime_error);
}

TEST_F(MessageLog, EachTypeIsTaggedInTheLog) {
  const std::pair<MessageType, std::string_view> tags[] = {
      {MessageType::House, "[商铺]"},     {MessageType::Horse, "[大赛]"},   {MessageType::Stock, "[股市]"},
      {MessageType::Manager, "[公司]"},   {MessageType::Auction, "[拍卖]"}, {MessageType::Hospital, "[医院]"},
      {MessageType::Commpany, "[公司]"},  {MessageType::System, "[系统]"},  {MessageType::Cooperation, "[公司]"},
      {MessageType::RobotTech, "[研究]"}, {MessageType::AD, "[系统]"}};
  // Several types share a tag, so the type cannot be read back from the text. The year is not
  // printed.
  for (const auto& [type, tag] : tags) {
    EXPECT_EQ(MessageManage::MessageToString({type, SaveTime{1972, 3, 5}, "开张"}), fmt::format("3月5日:{}开张", tag));
  }
}

TEST_F(MessageLog, EachSwitchLetsOnlyItsOwnTypePopUp) {
  using Setting = StateData::PlaySetting;
  // The switch is not always named after its type: Horse messages obey HouseAttention, and House
  // messages obey BuildAttention.
  const std::pair<MessageType, bool Setting::*> switches[] = {
      {MessageType::House, &Setting::BuildAttention},
      {MessageType::Horse, &Setting::HouseAttention},
      {MessageType::Manager, &Setting::ManagerAttention},
      {MessageType::Auction, &Setting::AuctionAttion},
      {MessageType::Cooperation, &Setting::CooperationAttention}};
  for (const auto& [switchedType, isOn] : switches) {
    // The whole record is replaced, so that the switch of the previous round does not stay on.
    // RobotTech is on throughout and still opens nothing.
    play->setting = {.RobotTechAttention = true};
    play->setting.*isOn = true;
    for (const auto& [type, unused] : switches) {
      play->message->addMessage("", type, "3");
      EXPECT_EQ(shell.TakeText(), type == switchedType ? "新楼盘开售" : "");
    }
    play->message->addMessage("", MessageType::RobotTech, "3");
    EXPECT_TRUE(shell.dialogs.empty());
  }
}

TEST_F(MessageLog, AStockMessagePopsUpOnlyWithAPicture) {
  // The cell is changed before NewGame, so that the game starts with a row that has no picture.
  // Its message is logged all the same.
  SetCell("Msg", "900", "icon", "-1");
  NewGame();
  play->message->addMessage("平盘", MessageType::Stock, "900");
  EXPECT_TRUE(shell.dialogs.empty());
  EXPECT_EQ(LastMessage(), "平盘");
  play->message->addMessage("大涨", MessageType::Stock, "3");
  EXPECT_EQ(shell.Top().index, "3");
}

TEST_F(MessageLog, TheDialogShowsTheRowAndRunsTheActionOnceDismissed) {
  int clicks = 0;
  play->message->addMessage("{0}倒了", MessageType::Commpany, "5", [&] { ++clicks; }, {"食品"});
  EXPECT_EQ(LastMessage(), "食品倒了");
  EXPECT_EQ(shell.Top().title, "破产");
  EXPECT_EQ(shell.Top().contect, "食品公司\n已经破产");
  EXPECT_EQ(shell.Top().buttons.size(), 1u);
  TickManage::Pump();
  EXPECT_EQ(shell.headline, "1月1日:[公司]食品倒了");
  // Neither opening the dialog nor the pump may run the action; only the button does.
  EXPECT_EQ(clicks, 0);
  shell.Choose("了解");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(MessageLog, TheDeathIsNotLoggedAndTheRescueAdvertIsOfferedUntilItHasPaid) {
  play->message->addMessage("病危", MessageType::Hospital, ConfigId::Message::hospital_danger);
  // Cleared so that just the calls made by the button are counted.
  host.calls.clear();
  shell.Choose("观看广告");
  EXPECT_FALSE(host.calls.empty());

  play->setting.IsGetLifeMed = true;
  play->message->addMessage("病危", MessageType::Hospital, ConfigId::Message::hospital_danger);
  EXPECT_EQ(shell.Top().buttons.size(), 1u);

  shell.dialogs.clear();
  play->message->addMessage("去世", MessageType::Hospital, ConfigId::Message::hospital_die);
  EXPECT_EQ(shell.dialogs.size(), 1u);
  // The dialog for the death did open, but the last entry is still the one before it.
  EXPECT_EQ(LastMessage(), "病危");
}

}  // namespace
}  // namespace jiaye
