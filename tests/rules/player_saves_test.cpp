/*
 * Checks that a game survives being saved, loaded, damaged and sent back in time. A save goes to
 * the main file, whose previous content becomes the backup, and a daily snapshot joins the list in
 * the bank file that GotoTenDayLast reads. Most tests play some days, disturb the files or the
 * record, and compare the game with what is on the disk. Loading builds a new PlayerInfo, so
 * pointers into the old game do not outlast it.
 */
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "core/atomic_file.h"
#include "core/text.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "rules/day_cycle.h"
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/economy/item_prices.h"
#include "rules/economy/purchasing.h"
#include "rules/rewards/adverts.h"
#include "rules/test_game.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"
#include "rules/ventures/robots.h"

namespace jiaye {
namespace {

using Save = StateData::PlayerData;

// The names of the members in which two records are equal.
template <class Record>
std::vector<std::string> EqualMembers(const Record& one, const Record& other) {
  std::vector<bool> isEqual;
  // The comma fold runs from left to right, so the results come in the order in which WithMembers
  // passes the members. The names in kMemberNames must follow the same order.
  one.WithMembers([&](const auto&... mine) {
    other.WithMembers([&](const auto&... theirs) { (isEqual.push_back(mine == theirs), ...); });
  });
  std::vector<std::string> names;
  std::string_view list = Record::kMemberNames;
  for (const bool equal : isEqual) {
    const std::string_view name = list.substr(0, list.find(','));
    if (equal) names.emplace_back(Trim(name));
    // The last name has no comma after it, so removing one more character would run past the end.
    // For " B" the size is 2 and min(2, 3) removes just that.
    list.remove_prefix(std::min(list.size(), name.size() + 1));
  }
  return names;
}

class SavesTest : public TestGame {
 protected:
  // Snapshots are therefore written with false, so that a later test can make the settings differ
  // by turning it on.
  SavesTest() { play->setting.AwardAttention = false; }

  static std::string MainFile() { return GlobalData::SaveFilePath(FileName::SaveFile); }
  static std::string Backup() { return GlobalData::BackupFilePath(FileName::SaveFile); }
  static std::string BankFile() { return GlobalData::SaveFilePath(FileName::BankFile); }
  static Save Read(const std::string& path) {
    // Reads the disk, not the running game; a file that is not there throws and fails the test.
    return BsonHelper::FromJson<Save>(RWLocalFile::ReadFileToString(path).value());
  }
};

TEST_F(SavesTest, ALoadedGameGoesOnFromWhereItWasSaved) {
  AddCompany("2");
  BuyRaw(Com(), {{"101", 300}});
  play->AddCollect("1", 2);
  RunDays(1);
  RunSeconds(20);
  Save before = play->MakeRecord();

  SaveAndReload();
  const Save after = play->MakeRecord();
  before.CoomperatorData = after.CoomperatorData;  // Loading draws new offers.
  EXPECT_EQ(BsonHelper::ToJson(after), BsonHelper::ToJson(before));
  EXPECT_EQ(PlayerInfo::Instance(), play.get());
  EXPECT_EQ(Com().industry[0]->GetStaffsMakeNum(), 45);
  // The 20 seconds played into the day are not kept: a loaded game starts its day over.
  EXPECT_EQ(play->day->stocknum(), 0);
  // The list keeps one text a day, and the second save of the day has taken the place of the first.
  EXPECT_EQ(play->GetBankDays(), 0);
}

TEST_F(SavesTest, AGameContinuesOnTheEasierOfTwoDifficulties) {
  using enum DifficultyMode;
  // Both orders must end on Normal, whichever side it came from. SavedDifficulty reads the text
  // alone and changes nothing.
  for (const auto& [saved, chosen] : {std::pair{Hard, Normal}, {Normal, Hard}}) {
    Unit::nowDifficulty = saved;
    const std::string text = SaveText();
    Unit::nowDifficulty = chosen;
    EXPECT_EQ(PlayerInfo::SavedDifficulty(text), saved);
    Load(text);
    EXPECT_EQ(Unit::nowDifficulty, Normal);
  }
}

TEST_F(SavesTest, ASaveThatMakesNoSenseFailsAtOnceAndLeavesNoTrace) {
  // Stock and a keepsake are needed so that Warehouses, CollectData and historyCollects have a
  // first element to damage.
  BuyRaw(Com(), {{"101", 10}});
  play->AddCollect("1", 1);
  const Save sound = play->MakeRecord();
  // Set after the record is made, as a mark that a failed load must leave untouched.
  Unit::nowDifficulty = DifficultyMode::Hard;

  const std::vector<void (*)(Save&)> damages = {
      [](Save& s) { s.NowTime->Month = 13; },
      [](Save& s) { s.NowTime->Year = 1969; },
      [](Save& s) { s.NowFarme = -1; },
      [](Save& s) { s.Nowdiff = static_cast<DifficultyMode>(3); },
      [](Save& s) { s.FlowMone = std::nan(""); },
      [](Save& s) { s.Setting.reset(); },
      [](Save& s) { s.AwardData.reset(); },
      [](Save& s) { s.Warehouses[0].Itemid = "999"; },
      [](Save& s) { s.Warehouses[0].comTypeId = "2"; },
      [](Save& s) { s.Warehouses[0].Num = HUGE_VALF; },
      [](Save& s) { s.CollectData[0].Itemid = "999"; },
      [](Save& s) { s.historyCollects[0].GetTime.reset(); },
      [](Save& s) { s.ItemPrice[0].Id = "999"; },
      [](Save& s) { s.Industry[0].Typeid = "999"; },
      [](Save& s) { s.Industry[0].Money = HUGE_VAL; },
      [](Save& s) { s.Industry[0].BuyLineCount = INT_MAX; },
      [](Save& s) { s.Industry[0].Industry[0].Staffs->Num = INT_MAX; },
      [](Save& s) { s.Industry[0].Industry[0].Maintenance = -1; },
      [](Save& s) { s.Industry[0].Manager->Id = "999"; },
      [](Save& s) { s.Industry.push_back(s.Industry[0]); },
      [](Save& s) { s.Industry[0].Industry[0].Proudctid = "999"; },
      [](Save& s) { s.Industry[0].Industry[1].Staffs.reset(); },
      [](Save& s) { s.Industry[0].Industry[1].RemainingDaysForClose = -2; },
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    // Starts from the sound record again, so that each load fails for one damage alone.
    Save save = sound;
    damages[i](save);
    const std::string text = BsonHelper::ToJson(save);
    // Built beside the running game, which must still be the Instance after the constructor has
    // thrown.
    ASSERT_THROW(PlayerInfo(shell, *achieves, text), std::runtime_error) << "damage " << i;
    EXPECT_EQ(PlayerInfo::Instance(), play.get());
    EXPECT_EQ(Unit::nowDifficulty, DifficultyMode::Hard);
  }
}

TEST_F(SavesTest, RecordsThatHaveADefaultMayBeMissing) {
  ReloadWith([](Save& save) {
    save.Managers.reset();
    save.AuctionData.reset();
    save.Industry[0].Manager.reset();
    save.Industry[0].Staffs.reset();
  });
  EXPECT_EQ(Com().GetAllWage(), 30);
  // The defaults must also carry the game through a whole day, not just through loading.
  RunDays(1);
}

TEST_F(SavesTest, TheFirstSaveAfterARestoreKeepsTheGoodBackup) {
  SkipDays(2);
  // The main file held day 3 and the backup day 2. The next save would normally move the main file
  // into the backup, and here that would replace the good text with the damaged one.
  std::ofstream(MainFile()) << "damaged";
  Load(RWLocalFile::ReadFirstLine(Backup()).value());
  play->KeepBackupAtNextSave();

  SkipDays(1);
  // The main file now holds day 3 and the backup was spared. The save after this one moves day 3
  // into the backup as usual.
  EXPECT_EQ(Read(Backup()).NowTime->Day, 2);
  SkipDays(1);
  EXPECT_EQ(Read(Backup()).NowTime->Day, 3);
}

TEST_F(SavesTest, AFailingSaveIsToldOnceAndTriedAgain) {
  const auto blockTheFolder = [] {
    // A plain file in place of the folder makes every write below it fail.
    std::filesystem::remove_all(GlobalData::SavePath());
    std::ofstream(GlobalData::SavePath()) << "a file";
  };
  blockTheFolder();
  SkipDays(3);
  EXPECT_EQ(shell.dialogs.size(), 1);
  EXPECT_TRUE(shell.TakeText().starts_with("存档失败"));
  // Three failed saves give one dialog, yet their snapshots are kept in memory: three entries, so
  // two days to go back.
  EXPECT_EQ(play->GetBankDays(), 2);

  std::filesystem::remove(GlobalData::SavePath());
  SkipDays(1);
  EXPECT_EQ(Read(MainFile()).NowTime->Day, 5);
  blockTheFolder();
  play->SaveData();
  // The save that succeeded in between ends the silence, so a new failure is told again.
  EXPECT_TRUE(shell.TakeText().starts_with("存档失败"));
}

// The settings count the paid cards, so they are written once the game that holds those cards is on the disk. The
// book of deliveries comes before the game, which it has to know.
TEST_F(SavesTest, ASaveWritesTheDeliveriesThenTheGameThenItsDaysThenTheSettings) {
  SkipDays(1);
  const auto writtenAt = [](const std::string& path) { return std::filesystem::last_write_time(path); };
  const auto settingsAt = writtenAt(GlobalData::SaveFilePath(FileName::SettingFile));
  // Equal times pass, since quick writes can fall within one step of the file system's clock.
  EXPECT_LE(writtenAt(GlobalData::SaveFilePath(FileName::DeliveryFile)), writtenAt(MainFile()));
  EXPECT_LE(writtenAt(MainFile()), writtenAt(BankFile()));
  EXPECT_LE(writtenAt(BankFile()), settingsAt);
}

TEST_F(SavesTest, AWonGameIsNeverSavedAndNeverLoaded) {
  ResearchWinningLevel();
  // Emptied after the win, so that whatever is found there later must have been written by the won
  // game.
  std::filesystem::remove_all(GlobalData::SavePath());
  SkipDays(1);
  EXPECT_FALSE(play->GotoTenDayLast(0));
  EXPECT_FALSE(std::filesystem::exists(GlobalData::SavePath()));
  EXPECT_THROW(Load(BsonHelper::ToJson(play->MakeRecord())), std::runtime_error);
}

TEST_F(SavesTest, TheDayOfTheFathersDeathIsTheLastToPassOrBeSaved) {
  SetDefault("hospital_hp", "1");
  NewGame();
  // The bound of 30 days keeps the loop from running on if the father does not die.
  for (int day = 0; day < 30 && !play->hospital->IsDead(); ++day) SkipDays(1);
  ASSERT_TRUE(play->hospital->IsDead());
  // Read before the notice is dismissed, as the main file is gone by the end.
  EXPECT_LE(Read(MainFile()).Hospital->HpValue, 0);
  EXPECT_FALSE(play->UseTimeMachine(1, [] { ADD_FAILURE() << "paid for a journey that cannot be made"; }));
  // Other dialogs may offer the same button, so just the notice of the death is left for Choose.
  std::erase_if(shell.dialogs, [](const ShowContect& dialog) { return dialog.title != "噩耗"; });
  shell.Choose("了解");

  const Save atDeath = play->MakeRecord();
  RunSeconds(100);
  SkipDays(1);
  play->SaveData();
  EXPECT_FALSE(play->GotoTenDayLast(1));
  // Neither time, nor a skipped day, nor a refused journey may change the record once the game is
  // over.
  EXPECT_TRUE(play->MakeRecord() == atDeath);
  EXPECT_FALSE(std::filesystem::exists(MainFile()));
}

TEST_F(SavesTest, AGameCanBePlayedWithoutTouchingAnyFile) {
  SkipDays(1);
  GlobalData::KeepNoSaves();
  NewGame();
  SkipDays(5);
  // The journey works from the snapshots held in memory, with no file behind them.
  EXPECT_TRUE(play->GotoTenDayLast(2));

  GlobalData::SetDataFolder(folder.Path());
  // Back in the real folder, everything is as the first game left it on day 2. A new game normally
  // deletes the bank file, so its presence shows that this one did not. That single save had no
  // earlier one to back up.
  EXPECT_EQ(Read(MainFile()).NowTime->Day, 2);
  EXPECT_TRUE(std::filesystem::exists(BankFile()));
  EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(SavesTest, TheTimeMachineReachesThirtyDaysAndOnlyIntoItsOwnGame) {
  SkipDays(40);
  // After 40 days it is day 41. The list holds today and 30 days before it, so the furthest
  // journey ends on day 11.
  EXPECT_EQ(play->GetBankDays(), 30);
  EXPECT_FALSE(play->GotoTenDayLast(31));
  ASSERT_TRUE(play->GotoTenDayLast(30));
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(11));

  NewGame();
  EXPECT_FALSE(std::filesystem::exists(BankFile()));
  // The result is one less than the number of snapshots, so an empty list gives -1.
  EXPECT_EQ(play->GetBankDays(), -1);
  EXPECT_FALSE(play->GotoTenDayLast(0));
}

TEST_F(SavesTest, ATimeBackRestartsTheDayAndBecomesTheOnlySave) {
  SkipDays(5);
  RunSeconds(55);
  achieves->AddTimeBackTimes();
  // Held weakly, so that the test can see the old company go without keeping it alive.
  const Weak<Company> abandoned = &Com();
  const auto snapshots = BsonHelper::FromJson<StateData::BankData>(RWLocalFile::ReadFileToString(BankFile()).value());
  // The newest snapshot is the last, day 6, so three places before it is day 3. It is copied now
  // because the journey shortens the list.
  Save third = BsonHelper::FromJson<Save>(snapshots.Data.at(snapshots.Data.size() - 1 - 3));
  // What the days since have not changed, the player does now.
  play->name = "考拉";
  play->GetMoney(5000);
  BuyRaw(Com(), {{"101", 10}});
  play->AddCollect("1", 1);
  play->SatManage->AddUpdata("1");
  play->itemPrices->Account();
  play->auction->BuyTreasurecard();
  // This and the calls around it each change a part of the record. A part left equal to day 3
  // could be forgotten by the restore without the comparison noticing.
  play->hospital->GetAdAwardHp();
  Robots::RaiseAttribute(play->robotManage->GetplayerData(), 0);
  play->awradManage->SetTime(AdAwardType::money);
  play->setting.AwardAttention = true;
  // Nothing may stay as it is now but what no day can change, and the offers of cooperation, which loading draws anew.
  EXPECT_THAT(EqualMembers(play->MakeRecord(), third),
              testing::ElementsAre("HourseRace", "CoomperatorData", "Nowdiff", "SystmeStartime"));

  ASSERT_TRUE(play->GotoTenDayLast(3));
  const Save restored = play->MakeRecord();
  third.CoomperatorData = restored.CoomperatorData;  // Loading draws new offers.
  EXPECT_EQ(BsonHelper::ToJson(restored), BsonHelper::ToJson(third));
  // The restored day must be on the disk already, not only in memory.
  EXPECT_EQ(BsonHelper::ToJson(Read(MainFile())), BsonHelper::ToJson(restored));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(3));
  // Just the costs of the two days up to day 3 are missing; the later days and the raw goods
  // bought have been undone.
  EXPECT_EQ(play->fixedMoney(), 20000 - 2 * 133);
  EXPECT_EQ(play->day->nowTick() + play->day->stocknum(), 0);
  // The count raised before the journey is back at 0.
  EXPECT_EQ(achieves->GetTimeBackTimes(), 0);
  EXPECT_EQ(play->GetBankDays(), 0);
  EXPECT_EQ(Read(MainFile()).NowTime->Day, 3);
  EXPECT_EQ(shell.Count("OnTimeBack"), 1);
}

TEST_F(SavesTest, AJourneyCutShortBeforeItsListIsWrittenGoesBackToNoEarlierDay) {
  SkipDays(6);
  // On the seventh day: two time cards, and a gift bag with a letter, which the settings do not count.
  ASSERT_TRUE(play->GetExchangeGifts("108", "2"));
  ASSERT_TRUE(play->GetExchangeGifts("111", "1"));
  // Kept so that the two files can be put back as they were before the journey, while the main
  // file keeps its result.
  const auto listBefore = ReadWholeFile(BankFile());
  const auto settingsBefore = ReadWholeFile(GlobalData::SaveFilePath(FileName::SettingFile));
  ASSERT_TRUE(play->GotoTenDayLast(2));

  // The program died once the game was written, and before the list and the settings were.
  ReplaceFile(BankFile(), *listBefore);
  ReplaceFile(GlobalData::SaveFilePath(FileName::SettingFile), *settingsBefore);
  Load(RWLocalFile::ReadFileToString(MainFile()).value());
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(5));
  // The gifts were redeemed on day 7 but must still be there on day 5, and the tally of paid cards
  // must agree although the old settings were put back.
  EXPECT_EQ(play->GetCollectNum(Unit::timeback), 2);
  EXPECT_EQ(achieves->GetCardNum(Unit::timeback), 2);
  EXPECT_EQ(play->GetCollectNum(Unit::invitation), 1);
  // The journey left the days before it, whatever the list's file still holds.
  EXPECT_EQ(play->GetBankDays(), 0);
  EXPECT_FALSE(play->GotoTenDayLast(3));
}

TEST_F(SavesTest, AchievementsStillListenAfterATimeBack) {
  // The table is changed before NewGame, so that the second company completes the achievement. It
  // is founded after the journey, so the achievement must be listening to the restored game and
  // not to the one left behind.
  SetCell("Achieve", "1", "type", "2");
  SetCell("Achieve", "1", "value", "2");
  NewGame();
  SkipDays(2);
  ASSERT_TRUE(play->GotoTenDayLast(1));
  AddCompany("2");
  EXPECT_TRUE(achieves->IsComplete("1"));
}

TEST_F(SavesTest, ASnapshotThatCannotBeReadLeavesTheGameAndItsFilesAlone) {
  Save broken = play->MakeRecord();
  // A failure this late comes after the other parts have been read, so a load that wrote into the
  // running game would already have spoilt it.
  broken.AwardData.reset();  // The last to be loaded.
  TimeBackFile snapshots;
  snapshots.SaveBank("no save at all");
  snapshots.SaveBank(BsonHelper::ToJson(broken));
  // Loading follows the two writes, so that the game takes up the list from the file. With the
  // next day added, 1 day back is the broken record and 2 days back is no record at all.
  Load(BsonHelper::ToJson(play->MakeRecord()));
  SkipDays(1);
  RunSeconds(20);
  const Save before = play->MakeRecord();
  const Weak<Company> company = &Com();
  const auto bankBefore = RWLocalFile::ReadFileToString(BankFile());

  for (const int days : {1, 2}) {
    EXPECT_FALSE(play->GotoTenDayLast(days));
    EXPECT_EQ(shell.TakeText(), "那一天的存档已损坏，无法回溯");
    EXPECT_FALSE(play->UseTimeMachine(days, [] { ADD_FAILURE() << "the card is spent for nothing"; }));
    EXPECT_EQ(shell.TakeText(), "那一天的存档已损坏，无法回溯");
  }
  EXPECT_TRUE(play->MakeRecord() == before);
  EXPECT_TRUE(company);
  // The two steps made in the 20 seconds are still there: the day went on and was not restarted.
  EXPECT_EQ(play->day->stocknum(), 2);
  EXPECT_EQ(RWLocalFile::ReadFileToString(BankFile()), bankBefore);
}

}  // namespace
}  // namespace jiaye
