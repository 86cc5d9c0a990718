/*
 * Checks the goods, keepsakes and cards a player holds, through a game that TestGame sets up
 * afresh for a test. Goods sit in the player's packet but take up room in a company, so the tests
 * read both sides after a change. Cards are added to the collection and then used; some act at
 * once, while others hand the shell a callback and are paid for later. The tests then compare the
 * counts, the save and the achievements' own tally.
 */
#include "data/paths.h"
#include "data/save_files.h"
#include "rules/economy/company.h"
#include "rules/economy/money.h"
#include "rules/economy/player_packet.h"
#include "rules/test_game.h"
#include "rules/ventures/hospital.h"

namespace jiaye {
namespace {

using Warehouse = TestGame;
using Collection = TestGame;

// The 5 pieces from company 1 open the entry, so the 3 added for company 2 join it and company 1
// carries all 8. Using all 8 frees that room but leaves the empty entry in the save.
TEST_F(Warehouse, AnEntryTakesUpRoomInTheCompanyThatFirstStoredIt) {
  AddCompany("2");
  PlayerPacket& packet = *play->packet;
  packet.AddItem("101", 5, "1");
  packet.AddItem("101", 3, "2");
  EXPECT_EQ(Com("1").companyData.CurCapacity, 8);
  EXPECT_EQ(Com("2").companyData.CurCapacity, 0);

  EXPECT_FALSE(packet.UseItem("101", 9));
  EXPECT_FALSE(packet.UseItem("101", -1));
  // Even a use of 0 fails when the item has no entry.
  EXPECT_FALSE(packet.UseItem("102", 0));
  EXPECT_TRUE(packet.UseItem("101", 8));
  EXPECT_EQ(Com("1").companyData.CurCapacity, 0);
  EXPECT_EQ(packet.SaveData().size(), 1);
}

TEST_F(Warehouse, ASlotFindsAnEntryThatArrivesLaterAndMovesTheSameRoom) {
  AddCompany("2");
  PlayerPacket& packet = *play->packet;
  // The slot is made before its item exists, so it must look again later. The entry for 102 must
  // not be taken for it, and goods added past the slot count too: 5 + 3 + 2 = 10.
  PlayerPacket::Slot slot(packet, "101");
  EXPECT_EQ(slot.Num(), 0);
  EXPECT_FALSE(slot.Use(0));
  packet.AddItem("102", 1, "2");
  EXPECT_EQ(slot.Num(), 0);

  slot.Add(5, "1");
  slot.Add(3, "2");
  packet.AddItem("101", 2, "2");
  EXPECT_EQ(slot.Num(), 10);
  EXPECT_EQ(Com("1").companyData.CurCapacity, 10);
  EXPECT_EQ(Com("2").companyData.CurCapacity, 1);

  EXPECT_FALSE(slot.Use(11));
  EXPECT_FALSE(slot.Use(-1));
  EXPECT_TRUE(slot.Use(10));
  EXPECT_EQ(packet.getNum("101"), 0);
  EXPECT_EQ(Com("1").companyData.CurCapacity, 0);
}

TEST_F(Collection, GivesCharmAndRemembersTheLastThreeArrivals) {
  for (const char* id : {"2", "1", "300", "1"}) {
    play->AddCollect(id, 2);
    SkipDays(1);
  }
  // The history is compared after this throw, so an unknown id must not push out an arrival.
  EXPECT_THROW(play->AddCollect("999", 1), std::runtime_error);

  EXPECT_EQ(play->GetCharm(), 2 * 100 + 4 * 10);
  const std::vector<StateData::HistoryCollect> expected = {
      {"1", SaveTime{1970, 1, 2}}, {"300", SaveTime{1970, 1, 3}}, {"1", SaveTime{1970, 1, 4}}};
  EXPECT_TRUE(play->historyCollects == expected);
}

TEST(AngelMoney, GrowsEveryFortnightAndNeverOverflows) {
  // The amount changes on days 15, 29 and so on, every 14 days; day 1471 is 1 + 105 * 14, the
  // first of a fortnight.
  const std::pair<int, double> amounts[] = {{1, 3500}, {14, 3500}, {15, 3800}, {29, 4200}, {1471, 77678496}};
  for (const auto& [day, money] : amounts) {
    EXPECT_EQ(AngelMoney(Unit::DateOfGameDay(day)), money) << day;
  }
  EXPECT_GT(AngelMoney(Unit::DateOfGameDay(3000)), 2e12);
  EXPECT_EQ(AngelMoney(Unit::DateOfGameDay(20000)), kMaxBalance);
}

TEST_F(Collection, EachCardHasItsEffectOnlyWhileItIsHeld) {
  struct Case {
    std::string_view id;
    bool saves;
    std::function<double()> measure;
    double change;
  };
  const std::vector<Case> cases = {
      {Unit::angelmoney, true, [&] { return play->flowMoney(); }, 3500},
      {Unit::hpbox, true, [&] { return play->hospital->Save().LateDays; }, 1},
      {Unit::indinvitation, true, [&] { return play->GetCollectNum(Unit::invitation); }, 1},
      {Unit::Treasurecard, true, [&] { return achieves->isBuyTreasurecard(); }, 1},
      {Unit::Revenue, false, [&] { return Com().GetCompanyOutFee(); }, -10},
      {Unit::foodBuildCard, false, [&] { return Com().GetBuildMaxNum(); }, 1},
  };
  const auto savedGame = [] { return RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Measured before the refused use, so that a card which acts without being held would spoil
    // the sum at the end.
    const double before = c.measure();
    EXPECT_FALSE(play->UseCollect(c.id, 1));
    play->AddCollect(c.id, 1);
    // The paid tally is kept apart from the collection, and one use must bring both to 0.
    achieves->SetBuydata(c.id, 1);
    play->SaveData();
    const auto saved = savedGame();

    EXPECT_TRUE(play->UseCollect(c.id, 1));
    EXPECT_EQ(c.measure(), before + c.change);
    EXPECT_EQ(play->GetCollectNum(c.id), 0);
    EXPECT_EQ(achieves->GetCardNum(c.id), 0);
    // Cards marked as saving must write the game during the use itself, since the file was read
    // just before it.
    EXPECT_EQ(savedGame() != saved, c.saves);
  }
}

TEST_F(Collection, ALicenceWithoutItsCompanyIsKept) {
  play->AddCollect(Unit::costumeBuilCard, 1);
  EXPECT_FALSE(play->UseCollect(Unit::costumeBuilCard, 1));
  EXPECT_EQ(shell.TakeText(), "目标公司暂未创办无法使用");
  EXPECT_EQ(play->GetCollectNum(Unit::costumeBuilCard), 1);
}

TEST_F(Collection, TheWarehouseCardIsSpentOnceOnTheChosenCompany) {
  play->AddCollect(Unit::WarehouseCard, 1);
  // False here only means that nothing is spent yet: the company is picked through onChosen.
  // Company 2 does not exist, so choosing it keeps the card, and the second choice of company 1
  // finds no card left.
  EXPECT_FALSE(play->UseCollect(Unit::WarehouseCard, 1));
  shell.onChosen("2");
  EXPECT_EQ(play->GetCollectNum(Unit::WarehouseCard), 1);
  shell.onChosen("1");
  shell.onChosen("1");
  EXPECT_EQ(Com().companyData.MaxCapacity, 1200);
}

TEST_F(Collection, TheTimeCardPaysForOneJourneyOfADayOrMoreAndIsTakenFromTheDayReturnedTo) {
  play->UseCollect(Unit::timeback, 1);
  EXPECT_FALSE(shell.beforeGoingBack);
  play->AddCollect(Unit::timeback, 2);
  achieves->SetBuydata(Unit::timeback, 2);
  // Saved within the first day, so that the snapshot the journey returns to already holds both
  // cards.
  play->SaveData();
  play->UseCollect(Unit::timeback, 1);
  EXPECT_FALSE(shell.beforeGoingBack) << "there is no earlier day";
  EXPECT_EQ(shell.TakeText(), "还没有更早的日子可以回去，时光卡先留着吧");

  SkipDays(2);
  play->UseCollect(Unit::timeback, 1);
  ASSERT_TRUE(shell.beforeGoingBack);
  // The callback takes the payment, and a journey of 0 days must not run it.
  EXPECT_FALSE(play->UseTimeMachine(0, shell.beforeGoingBack));
  EXPECT_EQ(play->GetCollectNum(Unit::timeback), 2);
  ASSERT_TRUE(play->UseTimeMachine(2, shell.beforeGoingBack));
  EXPECT_EQ(play->GameTime(), Unit::StartTime);
  // The first day had 2 cards and now has 1, even after a reload, so the price was taken from the
  // day returned to.
  Load(SaveText());
  EXPECT_EQ(play->GetCollectNum(Unit::timeback), 1);
  EXPECT_EQ(achieves->GetCardNum(Unit::timeback), 1);
}

}  // namespace
}  // namespace jiaye
