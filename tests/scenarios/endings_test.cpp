#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/date.h"
#include "data/paths.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "rules/rewards/achievements.h"
#include "scenarios/scenario.h"
#include "scenarios/venture_states.h"
#include "screens/shell/game_center.h"
#include "screens/shell/stories.h"

namespace jiaye {
namespace {

// Each story is told in its own four titles. The average level of the hospital technologies chooses the obituary,
// which its set's second and third pages tell.
TEST(Stories, EachSetTellsItsOwnTitles) {
  const std::pair<const Story&, std::array<std::string_view, 4>> cases[] = {
      {StartStory(),
       {"各国股价、房价震荡！财务部：\n绝无次贷危机可能", "制造业大规模裁员!\n次贷危机是如何形成的.",
        "考拉市首富Z氏董事长：\n相信国家能够渡过难关!!!", "Z氏集团破产,董事长重症昏迷,仅留独子一间食品工厂"}},
      {GameEndStory(),
       {"前任Z氏集团董事长日前康复出院\n医疗奇迹！", "诺和平奖得主公布：\n推进医疗科技的商业巨子",
        "巨浪中的舵手：\nZ氏集团沉浮纪", "Z氏集团董事长急流勇退，\n商界传奇归隐田园"}},
      {GameOverStory(Obituary::Breakthrough),
       {"讣告：前任Z氏集团董事长辞世", "诺和平奖得主公布：\n推进医疗科技的商业巨子", "巨浪中的舵手：\nZ氏集团沉浮纪",
        "Z氏集团董事长宣布隐退，\n继任者由董事会选定"}},
      {GameOverStory(Obituary::Progress),
       {"讣告：前任Z氏集团董事长辞世", "医疗机构回应收费高昂：\n成本提升，迫不得已",
        "行业解密：职业经理人\n如何帮助企业提高效益", "Z氏集团董事长宣布隐退，\n继任者由董事会选定"}},
      {GameOverStory(Obituary::Standstill),
       {"讣告：前任Z氏集团董事长辞世", "如无资本注入，\n医疗科技未来数年将无寸进",
        "经济危机下的民生：\n覆巢之下焉有完卵", "Z氏集团董事长宣布隐退，\n继任者由董事会选定"}},
  };
  for (const auto& [story, titles] : cases) {
    SCOPED_TRACE(titles.front());
    for (size_t page = 0; page < titles.size(); ++page) {
      EXPECT_EQ(story[page].title, titles[page]) << "page " << page + 1;
    }
  }
}

class EndingScenario : public Scenario {
 protected:
  static bool HasSave() {
    return std::filesystem::exists(GlobalData::SaveFilePath(FileName::SaveFile)) ||
           std::filesystem::exists(GlobalData::BackupFilePath(FileName::SaveFile));
  }

  // Neither the window's focus nor a late reward from the platform may set the clock going, though with the father
  // dead the days would stand still on a running clock too.
  bool CanClockBeRestarted() {
    game->Focus(false);
    game->Focus(true);
    Center().PlayGame();
    return IsClockRunning() || Center().IsPlaying();
  }

  // Buys the very last robot level and waits for it.
  void ResearchTheLastLevel() {
    ContinueFrom([](PlayerInfo& play) {
      UnlockEverything(play);
      play.GetMoney(1e7);
      EditRobots(play, [](auto& data) {
        for (auto& skill : data.Skill) skill.Lv = Unit::GameEndLv;
        --data.Skill.front().Lv;
      });
      SetIllness(play, IllnessState::Stable, play.hospital->MaxHp());
    });
    Click("HomeFrame/Buttons/btnHospital");
    Click("HospitalPanel/techRobatBtn");
    Choose("研究");
    PassDays(Player().robotManage->research().Describe("1").days - 1);
    DismissDialogs();
    PassDays(1);
  }

  // The day's other news may lie on top of the message that matters.
  void AcknowledgeUpTo(std::string_view messageId) {
    const std::string title = XmlData(ConfigName::Msg)[messageId][ConfigField::Msg::title];
    while (game->Text("HintPanel/BG/Hand") != title) Click("HintPanel/BG/Buttons/Button");
    EXPECT_FALSE(CanClockBeRestarted());
    Click("HintPanel/BG/Buttons/Button");
  }

  void ReadOnToANewGame() {
    ASSERT_TRUE(game->IsShown("StartAnimationPanel"));
    // The papers come out on the last day of the game, numbered on from the first issue.
    const Date today = Player().GameTime();
    EXPECT_EQ(game->Text("StartAnimationPanel/KaoLaRiBao/time"),
              fmt::format("{}  第{}期", ToolExent::ToCnString(today), 7312 + DaysBetween(Unit::StartTime, today)));
    EXPECT_FALSE(CanClockBeRestarted());
    Player().SaveData();
    EXPECT_FALSE(HasSave());
    ReadNewspapers();
    game->Wait(3200);
    EXPECT_FALSE(HasSave());

    Click("StartScene/btnStart");
    StartNewGame("btneasy");
    EXPECT_EQ(Player().GameTime(), Unit::StartTime);
    EXPECT_EQ(Player().hospital->State(), IllnessState::Grace);
    EXPECT_EQ(Player().robotManage->research().GetSATLvSum(), 0);
    DismissDialogs();
    Player().SaveData();
    EXPECT_TRUE(HasSave());
  }
};

TEST_F(EndingScenario, TheFathersDeathEndsTheGameForGood) {
  ContinueFrom([](PlayerInfo& play) { SetIllness(play, IllnessState::Stable, 1); });
  Click("HomeFrame/Buttons/btnHospital");
  PassDays(1);
  EXPECT_TRUE(game->Text("HospitalPanel/infoPanel/Progress/hpB").starts_with("0("));
  AcknowledgeUpTo(ConfigId::Message::hospital_die);
  EXPECT_EQ(Dialog(), "很遗憾，父亲因病去世");
  Choose("确定");

  // Thinking better of quitting uncovers that dialog once more.
  game->Back();
  game->Wait(400);
  Choose("取消");
  Choose("确定");
  ReadOnToANewGame();
}

TEST_F(EndingScenario, TheFirstWinAsksForANameAndALaterOneGoesStraightToTheNewspapers) {
  ResearchTheLastLevel();
  AcknowledgeUpTo(ConfigId::Message::hospital_GameEnd);
  EXPECT_FALSE(game->IsShown("RobotTechPanel"));
  DismissDialogs();
  Click("PlayNamePanel/Code");
  game->Type("考小拉");
  Click("PlayNamePanel/back");
  DismissDialogs();
  EXPECT_FALSE(CanClockBeRestarted());
  Click("DonationPanel/Button");
  ReadOnToANewGame();
  EXPECT_EQ(Player().achieves.PlayName(), "考小拉");

  ResearchTheLastLevel();
  AcknowledgeUpTo(ConfigId::Message::hospital_GameEnd);
  ReadOnToANewGame();
}

}  // namespace
}  // namespace jiaye
