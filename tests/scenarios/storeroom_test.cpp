/*
 * Plays the storeroom through the game's own screens, then tests that purchases and gifts outlast
 * time travel, restarts, sudden deaths and damaged files. StoreroomVisit finds and uses items by
 * their rows, TimeBackVisit adds buying, redeeming and journeys, and DeliveryStory adds ways to
 * cut off or spoil a save. A step starts from the screen and the files that the last one left, and
 * Continue goes on from those files. The delivery stories are data: a function that drives the
 * fixture, then the holdings expected after a restart.
 */
#include "rules/ventures/storeroom.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/core.h>

#include "core/atomic_file.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "engine/widgets.h"
#include "rules/development/licences.h"
#include "rules/economy/company_list.h"
#include "rules/economy/money.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/auction_calendar.h"
#include "rules/ventures/hospital.h"
#include "scenarios/scenario.h"
#include "scenarios/storeroom_hosts.h"
#include "scenarios/sudden_death.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Items are named by id in the tests but by position on the screen, so the helpers here translate
// one into the other.
class StoreroomVisit : public Scenario {
 protected:
  // The path of an item's row.
  static std::string RowOf(std::string_view id) {
    // The list is read anew on each call, because using an item can change it. The third entry
    // gives AuctionItem[2]; an id that is not held gives an index one past the last row, which is
    // how a test can name a row that should not exist.
    const std::vector<Storeroom::Entry> entries = Storeroom::List(Player());
    return fmt::format("AuctionPanel/Scroll View/Viewport/Content/AuctionItem[{}]",
                       std::ranges::find(entries, id, &Storeroom::Entry::id) - entries.begin());
  }

  // Uses an item, and makes whatever choice it asks for.
  void Use(std::string_view id) {
    // The click may use the item at once or open one of two choosers, so the panel that is shown
    // decides what follows. The time card opens neither of them: its ChangeValuePanel is left to
    // the caller.
    Click(RowOf(id) + "/Button");
    if (game->IsShown("CreateComInOrOutPanel")) {
      Click("CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1");
      Click("CreateComInOrOutPanel/btnCreate");
    } else if (game->IsShown("chooseStockplanel")) {
      // The rows of this chooser are named by stock id, so the first stock the player's game lists
      // is taken. Unlike the choice of a company, this one has a confirmation to answer.
      Click("chooseStockplanel/Scroll View/Viewport/Content/stock_" + Player().stock->GetAllStock().front()->id());
      Click("chooseStockplanel/btnCreate");
      Choose("确定");
    }
    DismissDialogs();
  }
};

// Runs its tests once for each host. Enter and ComeBack are a pair: the first needs the home tabs
// on screen, the second needs the storeroom open and brings the tabs back.
class EachStoreroom : public StoreroomVisit, public testing::WithParamInterface<StoreroomHost> {
 protected:
  void Enter() {
    Click("HomeFrame/Buttons/" + GetParam().tab);
    Click(Door());
    // The open storeroom hides both its own door and the home tabs, so nothing under
    // HomeFrame/Buttons can be clicked until ComeBack.
    EXPECT_FALSE(game->IsShown(Door()));
    EXPECT_FALSE(game->IsShown("HomeFrame/Buttons"));
  }

  void ComeBack() {
    Click(GetParam().page + "/Bottom/Back");
    EXPECT_TRUE(game->IsShown(Door()));
    EXPECT_TRUE(game->IsShown("HomeFrame/Buttons"));
    EXPECT_FALSE(game->IsShown("AuctionPanel"));
    // The Bottom bar belongs to the open storeroom and holds the Back button just clicked, so it
    // has to go away together with AuctionPanel.
    EXPECT_FALSE(game->IsShown(GetParam().page + "/Bottom"));
  }

  std::string Door() const { return GetParam().page + '/' + GetParam().door; }
};

TEST_P(EachStoreroom, EveryUsableItemIsSpentAndItsRowShowsIt) {
  std::vector<std::string> usable;
  ContinueFrom([&](PlayerInfo& play) {
    // The pills are refused unless there is something to heal.
    StateData::HospitalData father = play.hospital->Save();
    // One point of health leaves room for healing. The hospital is rebuilt from the altered data,
    // since Save hands out a value to edit and not the live state.
    father.HpValue = 1;
    play.hospital = std::make_unique<HospitalManage>(play, father);
    for (const BranchLicence& licence : kBranchLicences) {
      // Industries the saved game already has are skipped, so that AddIndustry does not add a
      // second company of the same kind.
      if (play.myPLine->isHaveTypeCom(licence.company)) continue;
      play.myPLine->AddIndustry(std::make_unique<Company>(play, licence.company));
    }
    for (const auto& [id, item] : play.auction->tables().items) {
      // The time card is left out because a journey would undo the uses made before it; the next
      // test covers it.
      if (!item.usable || id == Unit::timeback) continue;
      usable.push_back(id);
      // Two of each, so that one is left after the use and the row is still there to be read.
      play.AddCollect(id, 2);
    }
  });
  Enter();
  for (const std::string& id : usable) {
    // Use clears its own dialogs at the end, so this matters for the first item, where entering
    // the storeroom may have left one open.
    DismissDialogs();
    Use(id);
    EXPECT_EQ(game->Text(RowOf(id) + "/panel/price"), "拥有数量:1") << id;
    // These two cards stay in force after they are played, so their button reads as used although
    // one more is held; the button of the other items offers the next use.
    EXPECT_EQ(game->Text(RowOf(id) + "/Button"), id == Unit::Treasurecard || id == Unit::Revenue ? "已使用" : "使用");
  }
  ComeBack();
}

TEST_P(EachStoreroom, TheTimeCardLeadsBackToAnEarlierAndEmptyStoreroom) {
  ContinueFrom([](PlayerInfo& play) {
    // The days are closed before the items are added, so the days that the time card can reach
    // hold none of them.
    for (int day = 0; day < 8; ++day) play.AccountOnDay();
    play.AddCollect("101", 3);
    play.AddCollect(Unit::timeback, 1);
  });
  const Date today = Player().GameTime();
  Enter();
  // The number counts pieces and not kinds: three of item 101 and one time card make 4.
  EXPECT_EQ(game->Text("AuctionPanel/number"), "4件");
  EXPECT_EQ(game->Text(GetParam().page + "/Bottom/Collection/number"),
            fmt::format("提供的魅力值:{}", Player().GetCharm()));
  // Item 101 is there to be counted and to give charm, but it cannot be used, so its row has no
  // button.
  EXPECT_FALSE(game->IsShown(RowOf("101") + "/Button"));

  Use(Unit::timeback);
  Click("ChangeValuePanel/Add10");
  Click("ChangeValuePanel/OK");
  DismissDialogs();
  // The open storeroom has to follow the journey by itself: the checks below read the same panel
  // without leaving it, and expect it empty and its charm at 0.
  EXPECT_LT(Player().GameTime(), today);
  EXPECT_EQ(game->Text("AuctionPanel/dec"), "储藏间为空");
  EXPECT_EQ(game->Text(GetParam().page + "/Bottom/Collection/number"), "提供的魅力值:0");
  ComeBack();
}

// PrintToStringParamName takes the test names from PrintTo, which writes the page, so the pages in
// kStoreroomHosts have to differ from one another.
INSTANTIATE_TEST_SUITE_P(, EachStoreroom, testing::ValuesIn(kStoreroomHosts), testing::PrintToStringParamName());

TEST_F(StoreroomVisit, TheWayBackLeadsToTheScreenThatSentThePlayerEvenAfterACardWasPlayed) {
  ContinueFrom([](PlayerInfo& play) { play.AddCollect(Unit::NiushiCard, 3); });
  const std::pair<StoreroomCaller, std::string_view> callers[] = {{StoreroomCaller::StockList, "StockPanel"},
                                                                  {StoreroomCaller::CompanyPage, "IndustryInfo"},
                                                                  {StoreroomCaller::CompanyList, "CommpanyList"}};
  // Three callers and three cards: each round plays one, so the card still has a row in the last
  // round and the count ends at 0.
  for (const auto& [caller, screen] : callers) {
    Center().ShowColloctPanel(caller, "1");
    game->Wait(100);
    Use(Unit::NiushiCard);
    // The storeroom is opened on InvestPanel for all three callers, so the Back button is the same
    // and only the remembered caller can decide where it leads.
    Click("InvestPanel/Bottom/Back");
    EXPECT_TRUE(game->IsShown(screen)) << screen;
    // Of the three screens, the company list alone is shown with the home tabs; the other two
    // cover them.
    EXPECT_EQ(game->IsShown("HomeFrame/Buttons"), caller == StoreroomCaller::CompanyList) << screen;
  }
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 0);
}

// Going back in time undoes what was played in those days, but not what was bought or redeemed in them.
class TimeBackVisit : public StoreroomVisit {
 protected:
  // Goes through the platform's payment from the price to the confirmation. It returns with the
  // dialogs of the delivery still open, which the story of a book that cannot be written uses to
  // read the message.
  void Buy(std::string_view productId) {
    const Row& product = XmlData(ConfigName::Giftbag)[productId];
    AndroidSDK::GetSinagle().Pay(100 * product.Int(ConfigField::Giftbag::price),
                                 product[ConfigField::Giftbag::cpProductID], product[ConfigField::Giftbag::name], "");
    game->Wait(400);
    Choose("确认购买");
  }

  // Starts from the home tabs and ends on the company tab, so it cannot be called while the
  // storeroom is open and hides them.
  void Redeem(std::string_view code) {
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnCode");
    // The field is emptied first, because typing adds to what is there and an earlier code could
    // still stand in it.
    InputField(Center().GetSceneObject().Find("CodePanel/Code")).SetText("");
    game->Click("CodePanel/Code");
    game->Type(code);
    Click("CodePanel/back");
    DismissDialogs();
    Click("HomeFrame/Buttons/btnCompany");
  }

  // Spends the time card in the storeroom on a journey of so many days.
  void GoBack(int days) {
    OpenStoreroom();
    Use(Unit::timeback);
    // Clicks up from whatever number the panel first shows. From 1, GoBack(3) takes two clicks.
    // The bound on the loop ends it even if the number stops rising, for instance when fewer days
    // are held than asked for.
    for (int day = 0; day < days && game->Text("ChangeValuePanel/Num") != std::to_string(days); ++day) {
      Click("ChangeValuePanel/Add1");
    }
    // A failure returns from this method before OK is clicked, so a journey of the wrong length is
    // not made. The calling test goes on, as an ASSERT ends just the function it stands in.
    ASSERT_EQ(game->Text("ChangeValuePanel/Num"), std::to_string(days));
    Click("ChangeValuePanel/OK");
    DismissDialogs();
  }

  // The fewest days that the time machine lets the card pay for.
  std::string FewestDays() {
    OpenStoreroom();
    Use(Unit::timeback);
    // Ten days less than the first number would fall below the range, so the panel stops at its
    // lowest number, and that is what is read.
    Click("ChangeValuePanel/Minus10");
    std::string fewest = game->Text("ChangeValuePanel/Num");
    // Cancel keeps the card. The story of a journey of no days relies on it: two cards bought, one
    // asked about and cancelled, one spent, one left.
    Click("ChangeValuePanel/Cancel");
    return fewest;
  }

  // Spends the time card on staying where the player is, if the time machine lets it.
  void TryToStayPut() {
    OpenStoreroom();
    Use(Unit::timeback);
    // With no earlier day to go to, the panel may not open at all. Both outcomes are accepted
    // here, and the caller checks that the card is still held.
    if (game->IsShown("ChangeValuePanel")) {
      Click("ChangeValuePanel/Minus10");
      Click("ChangeValuePanel/OK");
    }
    DismissDialogs();
  }

  // The same to the oldest day that the time machine holds, a month ago.
  void GoBackAsFarAsPossible() {
    OpenStoreroom();
    Use(Unit::timeback);
    DragToEnd("ChangeValuePanel/Scrollbar");
    Click("ChangeValuePanel/OK");
    DismissDialogs();
  }

  void OpenStoreroom() {
    DismissDialogs();
    // Makes the call repeatable: after a journey or a use the storeroom may still be open, and
    // then the home tabs below could not be clicked.
    if (game->IsShown("AuctionPanel")) return;
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("CollectionPanel/Buttons/Scroll View/Viewport/Content/BtnStoreroom");
  }

  // Reads the settings from the disk and not from the player in memory, so a check on them also
  // proves that they were written.
  static StateData::Achieves Settings() {
    const auto text = RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SettingFile));
    return BsonHelper::FromJson<StateData::Achieves>(text.value());
  }
};

TEST_F(TimeBackVisit, ABoughtCardIsStillThereOnTheDayBeforeItWasBought) {
  ContinueFrom();
  PassDays(3);
  // The clock stands at day D here. Two and three days later it is D+5, so six days back ends at
  // D-1, before both purchases. The fund card has to be given back to that day, and the time card,
  // bought at D+2, must not be, since it paid for the journey.
  const Date boughtOn = Player().GameTime();
  Buy("106");
  PassDays(2);
  Buy("108");
  PassDays(3);
  // The angel fund was bought five days ago.
  GoBack(6);
  EXPECT_EQ(Player().GameTime(), AddDays(boughtOn, -1));
  EXPECT_EQ(game->Text(RowOf(Unit::angelmoney) + "/panel/price"), "拥有数量:1");
  EXPECT_EQ(Player().GetCollectNum(Unit::timeback), 0) << "the card that made the journey is spent";
  EXPECT_EQ(Settings().angelmoneynum, 1);
  EXPECT_EQ(Settings().timebacknum, 0);

  // What is given back is saved, and is there when the game goes on.
  Continue();
  EXPECT_EQ(Player().GetCollectNum(Unit::angelmoney), 1);
}

// The first gift comes on day D and the other three on D+3. The clock then reaches D+5, and three
// days back is D+2, a day that already holds the first gift but none of the others.
TEST_F(TimeBackVisit, AGiftIsGivenBackOnceAndOnlyToADayThatLacksItEvenAfterARestart) {
  ContinueFrom();
  Redeem("开业大吉");
  PassDays(3);
  Redeem("时光倒流");
  Redeem("雪中送炭");  // Three angel-fund cards.
  Redeem("早日康复");  // A pill, which the settings do not count, and two first-aid boxes, which they do.
  // The restart comes between the gifts and the journey, so what is owed to the earlier day has to
  // come from the files and not from memory.
  Continue();
  PassDays(2);
  // To the day before the three gifts, which comes after the first.
  GoBack(3);
  // A gift given a second time would show here as a doubled count, and one that was not given back
  // as 0.
  for (const auto& [id, held] : {std::pair("101", 1), {"405", 1}, {"301", 1}, {"201", 1}, {"416", 3}, {"417", 2}}) {
    EXPECT_EQ(Player().GetCollectNum(id), held) << id;
  }
  EXPECT_EQ(Player().GetCollectNum(Unit::timeback), 0);
}

// The ways in which the game goes back, and a run that ends at a bad moment. Whatever happens, each purchase and each
// gift is held once: what was played since a day is undone with it, what was bought or redeemed is not.
class DeliveryStory : public TimeBackVisit {
 public:
  using Scenario::Choose;
  using Scenario::Click;
  using Scenario::Continue;
  using Scenario::Dialog;
  using Scenario::DismissDialogs;
  using Scenario::game;
  using Scenario::Launch;
  using Scenario::PassDays;
  using Scenario::StartNewGame;
  using StoreroomVisit::Use;
  using TimeBackVisit::Buy;
  using TimeBackVisit::FewestDays;
  using TimeBackVisit::GoBack;
  using TimeBackVisit::GoBackAsFarAsPossible;
  using TimeBackVisit::OpenStoreroom;
  using TimeBackVisit::Redeem;
  using TimeBackVisit::TryToStayPut;

  // A paid order as the platform reports it.
  void Report(std::string_view orderId, std::string_view productId) {
    // Unlike Buy, this skips the payment and lets the caller name the order, so the same order can
    // be brought twice.
    const Row& product = XmlData(ConfigName::Giftbag)[productId];
    // The doubled braces are fmt's way of writing a plain brace, so the message is a JSON object
    // with two fields.
    game->Host("PayResult", fmt::format(R"({{"cp_product_id":"{}","order_id":"{}"}})",
                                        product[ConfigField::Giftbag::cpProductID], orderId));
    game->Wait(100);
  }

  // A bear-market card is paid for, and the game dies while it saves the delivery, before it has written these files.
  // The next run hears of the order again, since it was never confirmed.
  void KillWhileDelivering(std::initializer_list<std::string_view> unwritten) {
    // Holds the old bytes of the files, or nothing for a file that does not exist yet. The
    // delivery then runs to its end and these files are put back, which leaves the mix of old and
    // new that a kill between two writes would leave.
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string_view file : unwritten) {
      const std::string path = GlobalData::SaveFilePath(file);
      before[path] = ReadWholeFile(path);
    }
    Report("k1", "104");
    for (const auto& [path, bytes] : before) {
      if (!bytes) {
        std::filesystem::remove(path);
      } else {
        std::ofstream(path, std::ios::binary) << *bytes;
      }
    }
    // Has to come before the second report: the running game still knows the order, and only a
    // restart makes it depend on the mixed files.
    Continue();
    Report("k1", "104");
  }

  // Plays a step again and again on the same files, dying after each of the renames that its saves make in turn and
  // starting anew, until it lives through all of them. After each death `check` looks at the game that goes on.
  void DieAtEveryFile(const std::function<void()>& step, const std::function<void(int renames)>& check) {
    // The copy lies beside the save folder and not in it, so clearing the folder between the
    // rounds does not take the copy along.
    const std::filesystem::path before = folder.Path().string() + ".before";
    std::filesystem::remove_all(before);
    std::filesystem::copy(folder.Path(), before, std::filesystem::copy_options::recursive);
    // For a step that makes three renames, the rounds with 0, 1 and 2 die, and the round with 3
    // tries no more than it is allowed and lives. The check therefore runs four times, the last
    // time on a step that was completed.
    for (int renames = 0;; ++renames) {
      SuddenDeath::After(renames, step);
      const bool hasLived = SuddenDeath::Tried() <= renames;
      Continue();
      SCOPED_TRACE(fmt::format("a death after {} of {} renames", renames, SuddenDeath::Tried()));
      check(renames);
      // Leaves before the files are put back, so the result of the completed step stays on the
      // disk for the rest of the story and its final holdings.
      if (hasLived) break;
      // The game is ended before its folder is replaced, and the next one then reads the restored
      // files. The whole folder is restored because the check may itself redeem, report and save.
      game.reset();
      std::filesystem::remove_all(folder.Path());
      std::filesystem::copy(before, folder.Path(), std::filesystem::copy_options::recursive);
      Continue();
    }
    std::filesystem::remove_all(before);
  }

  // A journey of a day, with a time card used from the home screen, for a new game whose storeroom is still locked.
  void GoBackFromHome() {
    DismissDialogs();
    // Spends the card directly on the player, as there is no storeroom to click in. The panel that
    // follows opens at one day, so OK is clicked without changing the number.
    Player().UseCollect(Unit::timeback, 1);
    game->Wait(400);
    Click("ChangeValuePanel/OK");
    DismissDialogs();
  }

  // Buys a treasure card, and uses it so many days later.
  void UseTheTreasureCard(int daysLater) {
    Buy("105");
    PassDays(daysLater);
    OpenStoreroom();
    Use(Unit::Treasurecard);
  }

  void PassDaysUntilTheAuctionOpens() {
    while (!AuctionCalendar::IsOpen(Player().GameTime())) PassDays(1);
  }

  void StartTheAuction() {
    DismissDialogs();
    // The treasure card is used in the storeroom, which hides the home tabs. After a restart the
    // storeroom is closed and this step falls away.
    if (game->IsShown("CollectionPanel/Bottom/Back")) Click("CollectionPanel/Bottom/Back");
    Click("HomeFrame/Buttons/btnInvest");
    Click("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnAuction");
    Click("AuctionPanel/btnStart");
  }

  // The debt is kept in the achievements and the lot in the auction. The auction's story demands
  // that one of the two is true after each death, and not both.
  static bool OwesTheTreasure() { return Player().achieves.isBuyTreasurecard(); }
  static bool OffersTheTreasure() {
    // The size is tested first, so that back() is not called on an empty list. The treasure counts
    // as offered when there is a sixth lot and its State is still 0.
    const auto& lots = Player().auction->Data().Items;
    return lots.size() == 6 && lots.back().State == 0;
  }

  // A folder where a file's draft goes, so that the file cannot be written until it is taken away.
  static void Block(std::string_view file) { std::filesystem::create_directory(DraftOf(file)); }
  // Removes an empty folder alone; with something inside, the call would throw and the test would
  // fail here.
  static void Unblock(std::string_view file) { std::filesystem::remove(DraftOf(file)); }
  // Has to match the name under which the game drafts a save before renaming it, or Block would
  // stand in the way of nothing.
  static std::string DraftOf(std::string_view file) { return GlobalData::SaveFilePath(file) + ".tmp"; }

  // Damage that leaves the first half of the book readable.
  static void CutTheBook() {
    const std::string path = GlobalData::SaveFilePath(FileName::DeliveryFile);
    // The book is read whole before the stream below opens the same path and empties it.
    const std::string book = ReadWholeFile(path).value();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << book.substr(0, book.size() / 2);
  }

  // A file that the game cannot read: larger than any it writes, by 300 MiB that take no room on the disk.
  static void GrowPastReading(std::string_view file) {
    const std::string path = GlobalData::SaveFilePath(file);
    // The old bytes stay at the front and the file grows by 314,572,800 more, which a file system
    // with sparse files does not store.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) + (size_t{300} << 20));
  }

  // A new game in place of the saved one, saved once.
  void StartOver() {
    Launch();
    Click("StartScene/btnStart");
    Choose("确定");
    StartNewGame("btneasy");
    DismissDialogs();
    // Writes the new game out at once, so that a Continue right after this call finds it and not
    // the game it replaced.
    Player().SaveData();
  }

  // Visiting the pay page makes the game take up orders that were paid but not delivered. It needs
  // the home tabs and ends on the company tab, as Redeem does.
  void SupplyOrders() {
    DismissDialogs();
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnPay");
    DismissDialogs();
    Click("HomeFrame/Buttons/btnCompany");
  }

  // The backup is the save before the last.
  void RestoreTheBackup() {
    // Whatever was delivered by the last save alone is missing from the backup, so the stories
    // that call this expect it to be given back from the other files.
    std::ofstream(GlobalData::SaveFilePath(FileName::SaveFile)) << "garbage";
    Continue();
    ASSERT_EQ(Dialog(), "上次保存数据异常尝试还原");
    Choose("确定");
  }
};

// An item, how many of it the player holds, and how many of them the settings count; -1 where they count none.
struct Holding {
  std::string_view item;
  int held;
  int counted;
};

// One row of the table below: play drives the game, a restart follows, then the holdings are
// compared and check looks at the rest.
struct Story {
  std::string name;
  std::function<void(DeliveryStory&)> play;
  std::vector<Holding> holdings;
  // What else must hold after the restart.
  std::function<void(DeliveryStory&)> check = [](DeliveryStory&) {};
};

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

class EachDeliveryStory : public DeliveryStory, public testing::WithParamInterface<Story> {};

TEST_P(EachDeliveryStory, HoldsEachPurchaseAndGiftOnceAfterARestart) {
  // The stories move between the tabs, the storeroom and the auction, so all of them start from a
  // game where these are open.
  ContinueFrom(UnlockEverything);
  GetParam().play(*this);
  // Nothing is judged from memory: the holdings and the check read a game that was loaded from
  // what the story left on the disk.
  Continue();
  for (const Holding& holding : GetParam().holdings) {
    SCOPED_TRACE(holding.item);
    EXPECT_EQ(Player().GetCollectNum(holding.item), holding.held);
    // Items marked -1 are compared by what the player holds alone.
    if (holding.counted >= 0) {
      EXPECT_EQ(Player().achieves.GetCardNum(holding.item), holding.counted);
    }
  }
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Deliveries, EachDeliveryStory,
    testing::Values(
        Story{"a bought card used, then undone by a time-back",
              [](DeliveryStory& s) {
                // Both cards are bought on the same day, and the journey goes to a day before it.
                // The fund is played first, so a count of 1 shows that the purchase came back and
                // the use did not.
                s.Buy("106");
                s.Buy("108");
                s.OpenStoreroom();
                s.Use(Unit::angelmoney);
                s.GoBackAsFarAsPossible();
              },
              {{Unit::angelmoney, 1, 1}, {Unit::timeback, 0, 0}}},
        Story{"every counted card and a package, used and undone",
              [](DeliveryStory& s) {
                // Product 111 is the package: five fund cards, three Revenue and two
                // WarehouseCard. One fund card is used below, so 4 are left before the journey and
                // 5 are expected after it.
                for (const char* product : {"103", "104", "105", "107", "109", "111", "108"}) s.Buy(product);
                s.OpenStoreroom();
                for (const std::string_view card : {Unit::NiushiCard, Unit::XiongshiCard, Unit::Treasurecard,
                                                    Unit::hpbox, Unit::indinvitation, Unit::angelmoney}) {
                  s.Use(card);
                }
                s.GoBackAsFarAsPossible();
              },
              {{Unit::NiushiCard, 1, 1},
               {Unit::XiongshiCard, 1, 1},
               {Unit::Treasurecard, 1, 1},
               {Unit::hpbox, 1, 1},
               {Unit::indinvitation, 1, 1},
               {Unit::angelmoney, 5, 5},
               {Unit::Revenue, 3, -1},
               {Unit::WarehouseCard, 2, -1},
               {Unit::timeback, 0, 0}}},
        Story{"a restore of the backup after a damaged main save",
              [](DeliveryStory& s) {
                s.Buy("106");
                // The second purchase makes the save that is then damaged, so the backup holds the
                // first card alone and the other has to be given back.
                s.Buy("103");
                s.RestoreTheBackup();
                s.PassDays(1);
              },
              {{Unit::angelmoney, 1, 1}, {Unit::NiushiCard, 1, 1}}},
        Story{"a restore that lacks a package",
              [](DeliveryStory& s) {
                s.Buy("106");
                // A package is one order with several items, and they have to return together: one
                // fund card from the first purchase and five from the package make 6.
                s.Buy("111");
                s.RestoreTheBackup();
                s.PassDays(1);
              },
              {{Unit::angelmoney, 6, 6}, {Unit::Revenue, 3, -1}, {Unit::WarehouseCard, 2, -1}}},
        Story{"a confirmed order that the platform brings again in a later run",
              [](DeliveryStory& s) {
                // The restart between the two reports means that the order has to be known from
                // the files; otherwise the player would hold 2.
                s.Report("x1", "104");
                s.Continue();
                s.Report("x1", "104");
              },
              {{Unit::XiongshiCard, 1, 1}}},
        Story{"a journey paid with a card that the day returned to held",
              [](DeliveryStory& s) {
                s.Buy("108");
                s.PassDays(3);
                // The day returned to is later than the purchase and so holds the card itself. It
                // still has to end at 0, or one card would pay for journeys without end.
                s.GoBack(1);
              },
              {{Unit::timeback, 0, 0}}},
        Story{"a second journey, further back than the first",
              [](DeliveryStory& s) {
                // With the purchase on day D, the fund comes on D+2 and the first journey leads to
                // D+1. The second leaves from D+4 and leads to D+1 again. The fund and the box
                // must both be given to that day once, and both time cards stay spent.
                s.Buy("108");
                s.Buy("108");
                s.PassDays(2);
                s.Buy("106");
                s.GoBack(1);  // To the day before the angel fund was bought.
                s.PassDays(2);
                s.Buy("107");
                s.PassDays(1);
                s.GoBack(3);  // To the end of the day that the first journey returned to.
              },
              {{Unit::angelmoney, 1, 1}, {Unit::hpbox, 1, 1}, {Unit::timeback, 0, 0}}},
        Story{"a gift code redeemed and used, then undone",
              [](DeliveryStory& s) {
                // Three fund cards come from the code and one is used, so 2 are left before the
                // journey and 3 are expected after it.
                s.Buy("108");
                s.Redeem("雪中送炭");
                s.OpenStoreroom();
                s.Use(Unit::angelmoney);
                s.GoBackAsFarAsPossible();
              },
              {{Unit::angelmoney, 3, 3}, {Unit::timeback, 0, 0}}},
        Story{"a kill after the settings are written and before the game is saved",
              [](DeliveryStory& s) {
                // The settings already count the card while the game, its list of days and the
                // book know nothing of it, so the order brought again must not raise the count to
                // 2. The next story is the reverse.
                s.KillWhileDelivering({FileName::SaveFile, FileName::BankFile, FileName::DeliveryFile});
              },
              {{Unit::XiongshiCard, 1, 1}}},
        Story{"a kill after the game is saved and before the settings are written",
              [](DeliveryStory& s) { s.KillWhileDelivering({FileName::SettingFile}); },
              {{Unit::XiongshiCard, 1, 1}}},
        Story{"cards carried over into a new game",
              [](DeliveryStory& s) {
                for (const char* product : {"103", "104", "105"}) s.Buy(product);
                s.StartOver();
              },
              {{Unit::NiushiCard, 1, 1}, {Unit::XiongshiCard, 1, 1}, {Unit::Treasurecard, 1, 1}}},
        Story{"a journey of no days",
              [](DeliveryStory& s) {
                s.Buy("108");
                // The second card is the one that must survive: the first pays for the journey of
                // one day, and the attempt to go nowhere must not take the other.
                s.Buy("108");
                s.PassDays(2);
                EXPECT_EQ(s.FewestDays(), "1");
                s.GoBack(1);
                s.TryToStayPut();  // The journey has left no earlier day.
              },
              {{Unit::timeback, 1, 1}}},
        Story{"a death during a journey",
              [](DeliveryStory& s) {
                s.Buy("108");
                s.PassDays(2);
                const Date before = Player().GameTime();
                s.DieAtEveryFile([&] { s.GoBack(1); },
                                 [&](int) {
                                   // A death may leave the journey made or not made, but nothing
                                   // between. The clock tells which of the two it is, and the list
                                   // of days, the cards held and the cards counted all have to
                                   // agree with it.
                                   const bool isBefore = Player().GameTime() == before;
                                   if (!isBefore) {
                                     EXPECT_EQ(Player().GameTime(), AddDays(before, -1));
                                     EXPECT_EQ(Player().GetBankDays(), 0) << "the list is the returned day alone";
                                   }
                                   EXPECT_EQ(Player().GetCollectNum(Unit::timeback), isBefore ? 1 : 0);
                                   EXPECT_EQ(Player().achieves.GetCardNum(Unit::timeback), isBefore ? 1 : 0);
                                   if (isBefore) {
                                     // The two days passed before the journey must still be in the
                                     // list if it was not made, or the card would have nowhere to
                                     // lead.
                                     EXPECT_GE(Player().GetBankDays(), 2);
                                   }
                                 });
              },
              {{Unit::timeback, 0, 0}}},
        Story{"a death while a gift code is redeemed",
              [](DeliveryStory& s) {
                s.DieAtEveryFile([&] { s.Redeem("雪中送炭"); },
                                 [&](int) {
                                   // If the death came before the gift was kept, this second
                                   // attempt brings it; if after, it is refused. Both ways end at
                                   // 3, and 6 would mean that it was given twice.
                                   s.Redeem("雪中送炭");  // It is refused once the gift is held.
                                   EXPECT_EQ(Player().GetCollectNum(Unit::angelmoney), 3);
                                 });
              },
              {{Unit::angelmoney, 3, 3}}},
        Story{"a death as a card is used",
              [](DeliveryStory& s) {
                // Two cards, so that a death before the use, after it, or a use counted twice
                // gives three different numbers.
                s.Buy("106");
                s.Buy("106");
                const double cash = Player().flowMoney();
                const double fund = AngelMoney(Player().GameTime());
                s.DieAtEveryFile(
                    [&] {
                      s.OpenStoreroom();
                      s.Use(Unit::angelmoney);
                    },
                    [&](int) {
                      // The card and its money go together, and the settings count what the game holds.
                      const float held = Player().GetCollectNum(Unit::angelmoney);
                      // With 2 held the cash is unchanged, and with 1 held it has grown by one
                      // fund. A card lost without its money, or money paid with the card still
                      // held, breaks the equation.
                      EXPECT_EQ(Player().flowMoney(), cash + (2 - held) * fund);
                      EXPECT_EQ(Player().achieves.GetCardNum(Unit::angelmoney), held);
                      EXPECT_GE(held, 1);
                    });
              },
              {{Unit::angelmoney, 1, 1}}},
        Story{"cards of every kind carried over into a new game, and a journey in it",
              [](DeliveryStory& s) {
                // Two time cards, so that one is left after the journey in the new game. The
                // others must be carried over once and not be given again by that journey.
                for (const char* product : {"103", "106", "107", "108", "108", "109"}) s.Buy(product);
                s.StartOver();
                EXPECT_EQ(Player().GetCollectNum(Unit::angelmoney), 1);
                // Past the tutorial, which holds the clock.
                for (int step = 0; step < 4; ++step) Player().unLockManage->StepGuide();
                // The steps of the guide are taken in memory, so they are saved before the restart
                // that reads them back.
                Player().SaveData();
                s.Continue();
                s.PassDays(2);
                // The storeroom of a new game is still locked.
                s.GoBackFromHome();  // A day back, which gives nothing of the game before a second time.
                // The new game begins at StartTime, two days pass and one is taken back, which
                // leaves one.
                EXPECT_EQ(Player().GameTime(), AddDays(Unit::StartTime, 1));
              },
              {{Unit::NiushiCard, 1, 1},
               {Unit::angelmoney, 1, 1},
               {Unit::hpbox, 1, 1},
               {Unit::indinvitation, 1, 1},
               {Unit::timeback, 1, 1}}},
        Story{"a treasure card's lot, and a quit or a death as the sale starts",
              [](DeliveryStory& s) {
                s.UseTheTreasureCard(0);
                s.PassDaysUntilTheAuctionOpens();
                // Starting the sale turns the debt into a lot. The check compares the two flags
                // for being different, so a death that loses the treasure fails, and so does one
                // that leaves it both owed and offered.
                s.DieAtEveryFile(
                    [&] { s.StartTheAuction(); },
                    [](int) { EXPECT_TRUE(DeliveryStory::OwesTheTreasure() != DeliveryStory::OffersTheTreasure()); });
                s.StartTheAuction();  // And the game is closed as the sale runs.
              },
              {{Unit::Treasurecard, 0, 0}},
              [](DeliveryStory&) { EXPECT_TRUE(DeliveryStory::OffersTheTreasure()); }},
        Story{"a treasure card used and undone by a journey",
              [](DeliveryStory& s) {
                // The treasure card is bought on day D and used on D+2, and the journey leads to
                // D+1. That day holds the card already and knows nothing of its use, so the count
                // is 1 and no treasure is owed.
                s.Buy("108");
                s.UseTheTreasureCard(2);
                s.GoBack(1);
              },
              {{Unit::Treasurecard, 1, 1}, {Unit::timeback, 0, 0}},
              [](DeliveryStory&) { EXPECT_FALSE(DeliveryStory::OwesTheTreasure()); }},
        Story{"a damaged book of deliveries, and an order brought again",
              [](DeliveryStory& s) {
                s.Report("x1", "104");
                const std::string path = GlobalData::SaveFilePath(FileName::DeliveryFile);
                const std::string book = ReadWholeFile(path).value();
                std::ofstream(path, std::ios::binary) << book.substr(0, book.size() / 2);
                s.Continue();
                // The damaged book is set aside when the game next saves, so a day has to pass
                // before the copy is looked for.
                s.PassDays(1);
                // The copy has to hold the damaged bytes exactly as they were, and not a repaired
                // or shortened form.
                EXPECT_EQ(ReadWholeFile(path + ".damaged"), book.substr(0, book.size() / 2));
                s.Report("x1", "104");
              },
              {{Unit::XiongshiCard, 1, 1}}},
        Story{"a journey of days on which much was bought and used",
              [](DeliveryStory& s) {
                // The funds are bought on D+1, the time cards on D+2, and today is D+3. Both
                // journeys end at the close of D+1, when one of the three funds had been used, so
                // 2 remain. The time cards are given back less the one spent, which leaves one for
                // the second journey.
                s.PassDays(1);
                for (int purchase = 0; purchase < 3; ++purchase) s.Buy("106");
                s.OpenStoreroom();
                s.Use(Unit::angelmoney);
                s.PassDays(1);
                s.Buy("108");
                s.Buy("108");
                s.PassDays(1);
                const Date today = Player().GameTime();
                s.GoBack(2);  // To the end of the day of the angel funds.
                EXPECT_EQ(Player().GameTime(), AddDays(today, -2));
                s.PassDays(1);
                s.GoBack(1);
                EXPECT_EQ(Player().GameTime(), AddDays(today, -2));
              },
              {{Unit::angelmoney, 2, 2}, {Unit::timeback, 0, 0}}},
        Story{"a journey whose list is not written",
              [](DeliveryStory& s) {
                s.Buy("108");
                s.Buy("108");
                // The loaded game has to bring this many earlier days, as none are passed here and
                // the journey needs eleven.
                ASSERT_GE(Player().GetBankDays(), 11);
                // The journey is saved without its list, so the old list with the undone days
                // stays on the disk. The restart must notice this and keep the returned day alone.
                s.Block(FileName::BankFile);
                s.GoBack(11);
                s.Unblock(FileName::BankFile);
              },
              {{Unit::timeback, 1, 1}},
              [](DeliveryStory&) { EXPECT_EQ(Player().GetBankDays(), 0) << "the list is the returned day alone"; }},
        Story{"a book from before its notes named the list's days",
              [](DeliveryStory& s) {
                s.Buy("108");
                s.PassDays(2);
                const std::string path = GlobalData::SaveFilePath(FileName::DeliveryFile);
                auto book = BsonHelper::FromJson<StateData::DeliveryData>(RWLocalFile::ReadFileToString(path).value());
                // Taken by reference, so that the days are cleared in the book itself and not in
                // copies of its notes.
                for (StateData::DeliveredSave& note : book.Saves) note.Days.clear();
                RWLocalFile::WriteFile(GlobalData::SavePath(), "DeliveryFile.sav", BsonHelper::ToJson(book));
                s.Continue();
                s.GoBack(2);  // The list is read as it stands.
              },
              {{Unit::timeback, 0, 0}}},
        Story{"a book that cannot be written",
              [](DeliveryStory& s) {
                s.Block(FileName::DeliveryFile);
                s.Buy("105");
                // The failed write has to be told to the player. The order is then left
                // unconfirmed, so it can still be delivered by SupplyOrders once the book can be
                // written.
                EXPECT_NE(s.Dialog().find("存档失败"), std::string::npos);
                s.DismissDialogs();
                s.Unblock(FileName::DeliveryFile);
                s.Continue();
                s.SupplyOrders();
              },
              {{Unit::Treasurecard, 1, 1}}},
        Story{"a damaged book, then a journey",
              [](DeliveryStory& s) {
                s.Buy("111");
                s.Buy("108");
                // Both purchases are made today, so a day three back holds neither. With half of
                // the book gone, the package must still come back in full, and the time card stays
                // spent.
                s.CutTheBook();
                s.Continue();
                s.GoBack(3);
              },
              {{Unit::angelmoney, 5, 5}, {Unit::Revenue, 3, -1}, {Unit::WarehouseCard, 2, -1}, {Unit::timeback, 0, 0}}},
        Story{"a book that reads as nothing, then a journey",
              [](DeliveryStory& s) {
                s.Buy("111");
                s.Buy("108");
                std::ofstream(GlobalData::SaveFilePath(FileName::DeliveryFile), std::ios::trunc) << "garbage";
                s.Continue();
                s.GoBack(3);  // The book before it knows that day, and the package delivered after it.
              },
              {{Unit::angelmoney, 5, 5}, {Unit::Revenue, 3, -1}, {Unit::WarehouseCard, 2, -1}, {Unit::timeback, 0, 0}}},
        Story{"a damaged book and a treasure card undone by a journey",
              [](DeliveryStory& s) {
                s.Buy("108");
                s.UseTheTreasureCard(3);
                // The card is bought on D and used on D+3, and the journey leads to D+1, where it
                // is held and unused. The damaged book must neither add a second card nor keep the
                // debt of the undone use.
                s.CutTheBook();
                s.Continue();
                s.GoBack(2);
              },
              {{Unit::Treasurecard, 1, 1}, {Unit::timeback, 0, 0}},
              [](DeliveryStory&) { EXPECT_FALSE(DeliveryStory::OwesTheTreasure()); }},
        Story{"a damaged book and a treasure card undone by a restore",
              [](DeliveryStory& s) {
                // The use makes the last save, so the backup is from before it: the card returns
                // to the player and the debt must go.
                s.UseTheTreasureCard(3);
                s.CutTheBook();
                s.RestoreTheBackup();
                s.PassDays(1);
              },
              {{Unit::Treasurecard, 1, 1}},
              [](DeliveryStory&) { EXPECT_FALSE(DeliveryStory::OwesTheTreasure()); }},
        Story{"a death while a damaged book is set aside",
              [](DeliveryStory& s) {
                s.Report("x1", "104");
                s.CutTheBook();
                s.Continue();
                // The report of the second order makes the saves in which the damaged book is set
                // aside, so the deaths fall between those renames. Reporting both orders again
                // afterwards must end at 2 wherever the death fell.
                s.DieAtEveryFile([&] { s.Report("x2", "104"); },
                                 [&](int) {
                                   s.Report("x1", "104");
                                   s.Report("x2", "104");
                                   EXPECT_EQ(Player().GetCollectNum(Unit::XiongshiCard), 2);
                                 });
              },
              {{Unit::XiongshiCard, 2, 2}}},
        Story{"a death at the first save after a restore, which keeps the damaged file aside",
              [](DeliveryStory& s) {
                s.Buy("106");
                s.RestoreTheBackup();
                // A death before the restored game is saved leaves the damaged file in place, and
                // the next run asks again; after that save it does not. The step and the check
                // therefore both have to allow for the question.
                const auto restoreIfAsked = [&] {
                  if (s.Dialog() == "上次保存数据异常尝试还原") s.Choose("确定");
                };
                s.DieAtEveryFile(
                    [&] {
                      restoreIfAsked();
                      s.Report("x1", "104");
                    },
                    [&](int) {
                      restoreIfAsked();
                      s.Report("x1", "104");
                      EXPECT_EQ(Player().GetCollectNum(Unit::XiongshiCard), 1);
                      EXPECT_EQ(Player().GetCollectNum(Unit::angelmoney), 1);
                    });
                // Many saves and restarts have followed by now, and the copy must still hold the
                // damaged bytes and not a later save.
                EXPECT_EQ(ReadWholeFile(GlobalData::SaveFilePath(FileName::SaveFile) + ".damaged"), "garbage");
              },
              {{Unit::XiongshiCard, 1, 1}, {Unit::angelmoney, 1, 1}}},
        Story{"a game's file that cannot be read, and a new game",
              [](DeliveryStory& s) {
                s.Report("x1", "104");
                // The old game cannot be loaded any more, so the card can reach the new one only
                // through the other files.
                s.GrowPastReading(FileName::SaveFile);
                s.StartOver();
              },
              {{Unit::XiongshiCard, 1, 1}}},
        Story{"a book that cannot be read",
              [](DeliveryStory& s) {
                s.Report("x1", "104");
                s.GrowPastReading(FileName::DeliveryFile);
                const std::string path = GlobalData::SaveFilePath(FileName::DeliveryFile);
                s.Continue();
                ASSERT_TRUE(s.game->IsShown("HomeFrame/Buttons"));
                s.PassDays(1);
                // The shift rounds down to whole MiB, so the few bytes of the real book in front
                // of the added 300 MiB do not matter. The size shows that the file was moved aside
                // as it was, and the next line that a readable book took its place.
                EXPECT_EQ(std::filesystem::file_size(path + ".damaged") >> 20, 300);
                EXPECT_TRUE(ReadWholeFile(path).has_value());
              },
              {{Unit::XiongshiCard, 1, 1}}}));

// Each file of the save folder in turn, that cannot be written or that is damaged. Whichever it is, the game starts,
// and each order is held once.
class EachSaveFile : public DeliveryStory, public testing::WithParamInterface<std::string_view> {
 protected:
  // Restarts first, so both counts come from the files. The cards held and the cards counted are
  // kept in different files, and a fault in one of them would set the two numbers apart.
  void ExpectBearCards(int cards) {
    Continue();
    EXPECT_EQ(Player().GetCollectNum(Unit::XiongshiCard), cards);
    EXPECT_EQ(Player().achieves.GetCardNum(Unit::XiongshiCard), cards);
  }
};

TEST_P(EachSaveFile, ThatCannotBeWrittenLosesNoOrderAndDoublesNone) {
  ContinueFrom();
  Block(GetParam());
  Report("x1", "104");
  DismissDialogs();
  // The way is cleared before the restart, so one delivery alone meets the blocked file and the
  // later saves go through.
  Unblock(GetParam());
  Continue();
  Report("x1", "104");  // The platform brings the order again, whether or not it heard the confirmation.
  PassDays(1);
  ExpectBearCards(1);
}

TEST_P(EachSaveFile, ThatIsDamagedIsKeptAsideAndLosesNoOrder) {
  ContinueFrom();
  Report("x1", "104");
  PassDays(1);
  const std::string path = GlobalData::SaveFilePath(GetParam());
  std::ofstream(path, std::ios::trunc) << "garbage";
  Continue();
  // The question is not asked for each of the four files, so it is answered only if it is there.
  if (Dialog() == "上次保存数据异常尝试还原") Choose("确定");
  ASSERT_TRUE(game->IsShown("HomeFrame/Buttons"));
  // The first order was delivered before the damage and must be recognised, while the second is
  // new and must be delivered: 2 cards, where 3 would mean a repeat and 1 a loss.
  Report("x1", "104");
  Report("x2", "104");
  PassDays(1);
  EXPECT_EQ(ReadWholeFile(path + ".damaged"), "garbage");
  ExpectBearCards(2);
}

// The file's name is used as the test's name unchanged, so a file added here needs a name that
// GoogleTest accepts and that differs from the others.
INSTANTIATE_TEST_SUITE_P(, EachSaveFile,
                         testing::Values(FileName::DeliveryFile, FileName::SaveFile, FileName::BankFile,
                                         FileName::SettingFile),
                         [](const testing::TestParamInfo<std::string_view>& file) { return std::string(file.param); });

}  // namespace
}  // namespace jiaye
