/*
 * Plays the frame around the game: the title and the opening, continuing and repairing saves, the
 * clock, the head with its date, money and news, the pages with their popups, and quitting. A
 * scenario launches on an empty folder or continues a prepared save, then acts through `game` and
 * reads the labels back. Some set a state directly through Player() and Center() and then wait for
 * the screen to catch up. Others damage files on disk between a save and the next launch, so they
 * depend on when the game writes and reads them.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/atomic_file.h"
#include "data/paths.h"
#include "data/xml_data.h"
#include "drive/scene_paths.h"
#include "engine/platform.h"
#include "rules/day_cycle.h"
#include "rules/economy/catalog.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/stock/stock.h"
#include "rules/stock/stock_list.h"
#include "scenarios/scenario.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/shell/game_center.h"
#include "screens/shell/home_screen.h"
#include "screens/stock/stock_detail.h"

namespace jiaye {
namespace {

std::string MainFile() { return GlobalData::SaveFilePath(FileName::SaveFile); }
std::string BackupFile() { return GlobalData::BackupFilePath(FileName::SaveFile); }

// A figure that differs between the tables of the difficulties.
std::string RobotPrice() { return XmlData(ConfigName::RobotTech).dataList().front()[ConfigField::RobotTech::price]; }

class ShellScenario : public Scenario {
 protected:
  // A sheet without a cross closes by a tap on the mask beside it.
  void TapBesideTheSheet() {
    // The point lies in the corner of the window, outside the sheet, and the wait covers its
    // closing.
    game->Tap({10, 10});
    game->Wait(350);
  }
};

// Thirty logic steps make a game second, so a day lasts as many seconds of the clock as the table gives it, and its
// lines get through a day's work in it.
TEST_F(ShellScenario, ADayLastsItsSecondsOnTheClock) {
  ContinueFrom();
  game->Wait(100);
  const Date today = Player().GameTime();
  const int seconds = Player().day->AdayTime();
  // With the 100 ms above, this stops half a second before midnight: a day of 30 seconds would
  // stand at 100 + 29400 = 29500 ms. The last wait then crosses midnight once and ends half a
  // second into the next day.
  game->Wait(seconds * 1000 - 600);
  EXPECT_EQ(Player().GameTime(), today);
  EXPECT_GT(Image(*FindShown("HomeFrame/RollLabel/progress")).FillAmount(), 0.8f) << "most of the day is over";
  game->Wait(1000);
  EXPECT_EQ(Player().GameTime(), today + std::chrono::days(1));
}

TEST_F(ShellScenario, TheMoneyCountersCountInHundredthsOfTheChangeOrInUnits) {
  // Cash starts at zero here, and the company's funds below, so that the first row of each counter
  // counts up from 0.
  ContinueFrom([](PlayerInfo& play) { play.UseMoney(play.flowMoney()); });
  // With the clock stopped, no day is settled that could change the amounts between two rows.
  Center().StopGame();
  Company& company = *Player().myPLine->productLine.front();
  company.GetMoney(-Player().fixedMoney());
  game->Wait(3000);

  // Each amount arrives after the frames of the one before, and is then shown frame by frame.
  const std::string_view cash = "HomeFrame/Head/Box/lab2/NowMoney";
  const std::string_view assets = "HomeFrame/Head/Box/lab1/AllMoney";
  // A change of 100 or more is split into 100 steps: 0 to 10000 goes by 100, and 10050 to 1010050
  // by 10000, so 20050 comes first. A smaller change goes by 1, so 10000 to 10050 takes 50 frames.
  // The fourth row stops after 10 of its 100 frames, at 1110050, and the fifth therefore starts
  // from 2010050, the amount it had not reached.
  const struct {
    std::string_view counter;
    double amount;
    int frames;
    std::string_view first, beforeLast, last;
  } cases[] = {
      {cash, 10000, 100, "100", "9900", "10000"},
      {cash, 10050, 50, "10001", "10049", "10050"},
      {cash, 1010050, 100, "20050", "100.01万", "101.01万"},
      {cash, 2010050, 10, "102.01万", "110.01万", "111.01万"},
      {cash, 3010050, 2, "202.01万", "202.01万",
       "203.01万"},  // The count jumps to the amount before and goes on from there.
      {cash, 3010050, 2, "301.01万", "301.01万", "301.01万"},  // The same amount again ends the count.
      {cash, 10050, 100, "298.01万", "40050", "10050"},
      {cash, 10000, 50, "10049", "10001", "10000"},
      {assets, 50000, 100, "500", "49500", "50000"},
      {assets, 49950, 50, "49999", "49951", "49950"},
      {assets, -50, 100, "49450", "450", "-50"},  // Debts count too.
  };
  for (const auto& [counter, amount, frames, first, beforeLast, last] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", counter, amount));
    if (counter == cash) {
      // GetMoney adds to what is there, so the difference is passed to land on the amount itself.
      // It is negative where the amount falls and zero where it repeats.
      Player().GetMoney(amount - Player().flowMoney());
    } else {
      company.GetMoney(amount - Player().fixedMoney());
    }
    std::vector<std::string> shown;
    for (int frame = 0; frame < frames; ++frame) {
      // A wait of one millisecond runs one frame, so `shown` holds the text of each frame in
      // order.
      game->Wait(1);
      shown.push_back(game->Text(counter));
    }
    EXPECT_EQ(shown.front(), first);
    // This is the last text but one, which exists because every row runs at least two frames. With
    // exactly two it is also the first.
    EXPECT_EQ(shown.rbegin()[1], beforeLast);
    EXPECT_EQ(shown.back(), last);
  }
}

TEST_F(ShellScenario, TheOpeningCannotBeRushedAndLeadsToTheGoal) {
  Launch();
  // The folder is new and holds no save, so continuing has to end in a message and leave the title
  // open.
  Click("StartScene/btnContinue");
  EXPECT_EQ(Dialog(), "没有读取到存档");
  Choose("确定");
  Click("StartScene/btnStart");
  EXPECT_FALSE(game->IsShown("StartScene/Difficulty/btnClose"));
  TapBesideTheSheet();
  EXPECT_FALSE(game->IsShown("StartScene/Difficulty"));
  Click("StartScene/btnStart");
  Click("StartScene/Difficulty/btnhard");
  // The choice is stored as soon as it is made, before the opening is over and before a game is
  // saved.
  EXPECT_EQ(Preferences::GetInt("difficulty"), 2);
  // This click comes before the first newspaper has landed. It must be ignored: the first paper
  // still shows and the second has not come.
  game->Click("StartAnimationPanel/btnNext");
  EXPECT_EQ(game->Text("StartAnimationPanel/KaoLaRiBao/time"), "考拉70年1月1日  第7312期");
  EXPECT_FALSE(game->IsShown("StartAnimationPanel/HuanQiuRiBao"));

  ReadNewspapers();
  game->Click("StartAnimationPanel/btnNext");
  // No time passes between the click above and this one, so it meets a signature that is still
  // being written.
  Click("StartAnimationPanel/btnNext");
  EXPECT_FALSE(game->IsShown("HomeFrame")) << "the signature is not finished";
  game->Wait(1000);
  Click("StartAnimationPanel/btnNext");
  EXPECT_EQ(game->Text("HintPanel/BG/Hand"), "目标");
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year/diff"), "年(噩梦)");
  EXPECT_FALSE(IsClockRunning());
}

// The platform says whether the title shows its age notice, and which rating the notice bears.
TEST_F(ShellScenario, TheTitleShowsTheAgeRatingThatThePlatformGives) {
  Launch();
  const struct {
    std::string_view answer;
    bool isShown;
    std::string_view badge;
  } cases[] = {{R"({"b":"true","i":"16"})", true, "16"}, {R"({"b":"false","i":"8"})", false, ""}};
  for (const auto& [answer, isShown, badge] : cases) {
    SCOPED_TRACE(answer);
    game->Host("AgeCallBack", answer);
    game->Wait(50);
    EXPECT_EQ(game->IsShown("StartScene/Age"), isShown);
    for (const std::string_view rating : {"8", "12", "16"}) {
      // An empty badge equals none of the ratings, so the second case demands that all three are
      // hidden.
      EXPECT_EQ(game->IsShown(fmt::format("StartScene/Age/{}", rating)), rating == badge) << rating;
    }
  }
}

TEST_F(ShellScenario, AContinuedGameRunsOnTheTablesOfTheDifficultyInForce) {
  Launch();
  Click("StartScene/btnStart");
  StartNewGame("btnnormal");
  const std::string normalPrice = RobotPrice();
  // This puts the normal game on the disk. The hard one started below is never saved, so it is the
  // normal game that is continued afterwards.
  Player().SaveData();

  // Another difficulty is chosen, and that game is given up before its first save.
  Launch();
  Click("StartScene/btnStart");
  Choose("确定");
  StartNewGame("btnhard");
  // If the two tables gave the same price, the comparison after continuing would prove nothing.
  ASSERT_NE(RobotPrice(), normalPrice);
  Continue();
  EXPECT_EQ(RobotPrice(), normalPrice);

  // A stored preference outweighs the difficulty that the game was started on: the save comes from
  // a normal game, yet it goes on as an easy one.
  Preferences::SetInt("difficulty", 0);
  Continue();
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year/diff"), "年(简单)");
  ASSERT_NE(RobotPrice(), normalPrice);

  // A choice that no difficulty has is none.
  Preferences::SetInt("difficulty", -1);
  Continue();
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year/diff"), "年(困难)");

  // The driver goes first, so that the preferences are removed while no game is running on them.
  game.reset();
  std::filesystem::remove(folder.Path() / "Preferences.ini");
  Continue();
  EXPECT_EQ(RobotPrice(), normalPrice);
}

TEST_F(ShellScenario, ADamagedSaveIsRestoredAndNeverReplacesTheGoodBackup) {
  ContinueFrom();
  PassDays(2);
  // The text is copied now, to be compared after the game has been restored and has saved again.
  const std::string backup = *ReadWholeFile(BackupFile());
  std::filesystem::resize_file(MainFile(), 2000);

  Continue();
  EXPECT_EQ(Dialog(), "上次保存数据异常尝试还原");
  // Declining leads back to the title without a new Launch, hence the wait as long as a start. The
  // question has to come again on the next try, where it is accepted.
  Choose("取消");
  game->Wait(3200);
  Click("StartScene/btnContinue");
  Choose("确定");
  // The clock had reached day 3 when the save was cut. The backup is one day older, so the game
  // resumes on day 2.
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Day"), "2");
  PassDays(1);
  // Saving after the restore must not move the damaged main file over the backup, or the one good
  // copy would be lost.
  EXPECT_EQ(ReadWholeFile(BackupFile()), backup);

  std::ofstream(MainFile()) << "garbage";
  std::filesystem::remove(BackupFile());
  Continue();
  Choose("确定");
  EXPECT_EQ(Dialog(), "还原失败");
  Choose("确定");
  game->Wait(3200);
  EXPECT_TRUE(game->IsShown("StartScene"));
  // With no backup to restore from, the unreadable save is left as it was and not overwritten.
  EXPECT_EQ(ReadWholeFile(MainFile()), "garbage");
}

TEST_F(ShellScenario, DamagedSideFilesDoNotKeepTheGameFromGoingOn) {
  ContinueFrom();
  for (const std::string& file :
       {GlobalData::SaveFilePath(FileName::BankFile), GlobalData::SaveFilePath(FileName::SettingFile), BackupFile()}) {
    // The three damages are a file cut in half, bytes in its middle that are not valid UTF-8, and
    // no file at all. The fstream opens for reading and writing, so it overwrites in place from
    // byte 40 and keeps the rest.
    const std::function<void()> damages[] = {
        [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
        [&] { std::fstream(file).seekp(40) << "\xFF\xFE\n garbled"; },
        [&] { std::filesystem::remove(file); },
    };
    for (const auto& damage : damages) {
      // Saving makes the files whole again, so each of the nine rounds suffers from one damage
      // alone.
      Player().SaveData();
      damage();
      Continue();
      EXPECT_TRUE(game->IsShown("HomeFrame") && Dialog().empty()) << file;
    }
  }
}

TEST_F(ShellScenario, AFolderThatCannotBeWrittenIsToldOnceAndTriedAgain) {
  ContinueFrom();
  std::filesystem::remove_all(GlobalData::SavePath());
  // A plain file now stands where the folder should be, so no save can be written below that path,
  // whatever the rights of the user.
  std::ofstream(GlobalData::SavePath()) << "in the way";
  PassDays(2);
  EXPECT_TRUE(Dialog().starts_with("存档失败"));
  Choose("确定");
  // Two days ended and two saves failed, yet one confirmation leaves no second dialog behind.
  EXPECT_EQ(Dialog(), "");

  std::filesystem::remove(GlobalData::SavePath());
  // The folder is gone altogether now, so the next save has to create it. From day 1, two unsaved
  // days and this one make day 4.
  PassDays(1);
  Continue();
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Day"), "4");
}

TEST_F(ShellScenario, TheHeadFollowsTheDateTheMoneyAndTheNews) {
  ContinueFrom([](PlayerInfo& play) {
    play.time = *MakeDate(1970, 12, 31);
    const XmlData items(ConfigName::Auction);
    // An item with charm is looked up in the table, so that the charm in the head is not zero and
    // a label left unset would be noticed.
    const auto charming =
        std::ranges::find_if(items, [&](const Row& item) { return play.catalog->Charm(item.Key()) > 0; });
    play.AddCollect(charming->Key(), 3);
  });
  PassDays(1);
  DismissDialogs();
  // Without the focus the clock stands, so the date and the headline hold, while the counters
  // still run.
  game->Focus(false);
  Player().GetMoney(3e11);
  // The message has twenty characters. The headline cuts it after eighteen and adds dots, while
  // the log below must show it to the end.
  Player().message->addMessage("一二三四五六七八九十一二三四五六七八九十", MessageType::System);
  game->Wait(4000);
  // Against 3000.00亿 another 50 is too small to be seen, so the counter has to read the same after
  // a second count.
  Player().GetMoney(50);
  game->Wait(2000);

  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year") + game->Text("HomeFrame/Head/Broad/Time/Month") +
                game->Text("HomeFrame/Head/Broad/Time/Day"),
            "考拉7111");
  EXPECT_EQ(game->Text("HomeFrame/Head/Box/lab2/NowMoney"), "3000.00亿");
  EXPECT_EQ(game->Text("HomeFrame/Head/Box/lab3/NowMoney"), std::to_string(Player().GetCharm()));
  EXPECT_EQ(game->Text("HomeFrame/RollLabel/label"), "1月1日:[系统]一二三四五六七八九十一二三四五六七八.......");
  Click("HomeFrame/RollLabel");
  EXPECT_TRUE(game->Text("MessagePanel/Scroll View/Viewport/Content/Text").ends_with("八九十"));
  // The open log takes in the news with the other pages, as at the end of each day.
  Player().message->addMessage("新的消息", MessageType::System);
  Center().RefeshView();
  EXPECT_TRUE(game->Text("MessagePanel/Scroll View/Viewport/Content/Text").ends_with("新的消息"));
  TapBesideTheSheet();
  EXPECT_FALSE(game->IsShown("MessagePanel"));
}

// The head adds up the funds of every company for the total assets, apart from the player's own cash.
TEST_F(ShellScenario, TheHeadShowsTheDateTheFundsOfEveryCompanyAndTheCash) {
  ContinueFrom([](PlayerInfo& play) {
    play.time = *MakeDate(1971, 2, 3);
    // The money pays for founding the second company. The cash is brought to its final amount
    // last, after that cost.
    play.GetMoney(1e8);
    ASSERT_TRUE(play.myPLine->Found(play.myPLine->FoundableTypes().at(1)->id));
    const std::vector<std::unique_ptr<Company>>& companies = play.myPLine->productLine;
    // The differences set the funds to 123456 and 7000000. Together they are 7123456, which the
    // head shows as 712.35万.
    companies.front()->GetMoney(123'456 - companies.front()->GetAllMoney());
    companies.back()->GetMoney(7'000'000 - companies.back()->GetAllMoney());
    play.UseMoney(play.flowMoney() - 98'765);
  });
  Center().StopGame();
  game->Wait(3000);
  double funds = 0;
  for (const auto& company : Player().myPLine->productLine) funds += company->GetAllMoney();
  // This makes sure that the save kept the amounts, so that a failure further down is the label's.
  ASSERT_EQ(funds, 7'123'456);
  const std::pair<std::string, std::string> head[] = {{"Broad/Time/Year", "考拉71"},
                                                      {"Broad/Time/Month", "2"},
                                                      {"Broad/Time/Day", "3"},
                                                      {"Box/lab1/AllMoney", "712.35万"},
                                                      {"Box/lab2/NowMoney", "98765"}};
  for (const auto& [label, text] : head) EXPECT_EQ(game->Text("HomeFrame/Head/" + label), text) << label;
}

TEST_F(ShellScenario, ANewYearFadesTheYearAloneAndTheHeadlineKeepsItsLines) {
  ContinueFrom([](PlayerInfo& play) { play.time = *MakeDate(1970, 12, 31); });
  const Date newYear = *MakeDate(1971, 1, 1);
  // Steps of 50 ms catch the turn of the year closely enough for the next 200 ms to fall before
  // the label changes.
  for (int step = 0; Player().GameTime() < newYear; ++step) {
    ASSERT_LT(step, 1000) << "the clock stands still";
    game->Wait(50);
  }
  game->Wait(200);
  const SceneObject& year = Center().homeFrame->Child("Head/Broad/Time/Year");
  // At most 250 ms after the turn the old year still stands at full opacity, and so does the
  // difficulty that hangs below it.
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year"), "考拉70");
  EXPECT_EQ(year.Opacity(), 1);
  EXPECT_EQ(year.Find("diff").Opacity(), 1);
  game->Wait(1000);
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year"), "考拉71");

  DismissDialogs();
  Player().message->addMessage("一行\n二行", MessageType::System);
  game->Wait(100);
  EXPECT_TRUE(game->Text("HomeFrame/RollLabel/label").ends_with("一行\n二行"));
}

// The board rolls what changed: the old day and month slide away while the new ones rise into their places.
TEST_F(ShellScenario, TheBoardRollsTheDayAndTheMonthThatChange) {
  ContinueFrom([](PlayerInfo& play) { play.time = *MakeDate(1970, 1, 31); });
  const auto board = [&](std::string_view label) {
    const std::string path = fmt::format("HomeFrame/Head/Broad/Time/{}", label);
    // A hidden label counts as empty, so one comparison covers both what a label says and whether
    // it shows.
    return game->IsShown(path) ? game->Text(path) : "";
  };
  EXPECT_EQ(board("Month") + "/" + board("Day"), "1/31");
  const auto passADay = [&] {
    const Date today = Player().GameTime();
    for (int step = 0; Player().GameTime() == today; ++step) {
      ASSERT_LT(step, 1000) << "the clock stands still";
      game->Wait(50);
    }
    // This stops in the middle of the roll, when the old and the new labels are both on the board.
    game->Wait(200);
  };
  passADay();
  EXPECT_EQ(board("Month") + "/" + board("Day"), "2/1");
  EXPECT_EQ(board("LastMonth") + "/" + board("LastDay"), "1/31");
  game->Wait(1000);
  EXPECT_EQ(board("LastMonth") + board("LastDay"), "");
  DismissDialogs();
  passADay();
  EXPECT_EQ(board("Month") + "/" + board("Day"), "2/2");
  // The month stayed at 2, so its old label is hidden and gives the empty part before the slash.
  // Only the 1 of the day slides away.
  EXPECT_EQ(board("LastMonth") + "/" + board("LastDay"), "/1");
}

// A dialog over the message log can lead to another page. The log stays open on it, and the page's popups close.
TEST_F(ShellScenario, SwitchingPagesClosesThePagesPopupsButNotTheMessageLog) {
  ContinueFrom();
  Click("HomeFrame/RollLabel");
  const std::pair<std::string_view, std::function<void()>> popups[] = {
      {"ChangeValuePanel", [] { Center().changeValuePanel->ShowSetBackTime({}); }},
      {"StockInfoPanel", [] { Center().stockInfoPanel->InitShow(Player().stock->GetAllStock().front()->id()); }},
  };
  for (const auto& [popup, open] : popups) {
    SCOPED_TRACE(popup);
    open();
    game->Wait(400);
    ASSERT_TRUE(game->IsShown(popup));
    // In the second round the bar is already the open page, and the popup has to close all the
    // same.
    Center().ShowBarPanel();
    game->Wait(400);
    EXPECT_TRUE(game->IsShown("BarPanel") && game->IsShown("HomeFrame/Buttons/btnBar/Image"));
    EXPECT_FALSE(game->IsShown("HomeFrame/Buttons/btnCompany/Image"));
    EXPECT_FALSE(game->IsShown(popup));
    EXPECT_TRUE(game->IsShown("MessagePanel"));
  }
}

TEST_F(ShellScenario, LosingTheFocusStopsTheClockAndTheBackKeyAsksOnce) {
  ContinueFrom();
  game->Focus(false);
  EXPECT_FALSE(IsClockRunning());
  game->Focus(true);
  EXPECT_TRUE(IsClockRunning());

  game->Back();
  // The key comes twice with no time between. One cancel must then leave no dialog, so the second
  // press has not added another.
  game->Back();
  game->Wait(400);
  Choose("取消");
  EXPECT_EQ(Dialog(), "");
  game->Back();
  game->Wait(400);
  EXPECT_FALSE(game->HasQuit());
  Choose("确定");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(ShellScenario, ADialogThatOpensDuringAnEndingLiesInFrontOfTheNewspapers) {
  ContinueFrom();
  Center().Notice("提示", "未读的消息");
  Center().ShowEnd();
  game->Back();
  game->Wait(400);
  // One confirmation has to reach the question about quitting, past both the newspapers and the
  // notice left unread.
  Choose("确定");
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace
}  // namespace jiaye
