/*
 * Tests the collection page and what opens from it: the storeroom, the achievements, the credits
 * and the sound switch. Most tests change the player's record directly, by setting the date or
 * adding a piece, and then check that the boxes follow, whether the page was open at that moment
 * or not. Expected texts are largely built from the game's tables. The storeroom itself is tested
 * once for every page that has a door to it.
 */
#include <fmt/core.h>

#include "data/columns.h"
#include "data/xml_data.h"
#include "drive/scene_paths.h"
#include "framework/music.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/auction.h"
#include "scenarios/scenario.h"
#include "scenarios/storeroom_hosts.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Box("BtnAuction") gives the path of that box within the page's scrolling list.
std::string Box(std::string_view path) {
  return "CollectionPanel/Buttons/Scroll View/Viewport/Content/" + std::string(path);
}

// Each test starts from a continued game with the page already open.
class CollectionPage : public Scenario {
 protected:
  void SetUp() override {
    ContinueFrom();
    Click("HomeFrame/Buttons/btnStoreroom");
  }
};

TEST_F(CollectionPage, ItsStoreroomBoxFollowsWhatArrives) {
  EXPECT_TRUE(game->IsShown(Box("BtnStoreroom/without")));
  Player().AddCollect("102", 1);
  game->Wait(50);
  EXPECT_FALSE(game->IsShown(Box("BtnStoreroom/without")));
  // What arrives while another page is shown is there when the player comes back.
  Click("HomeFrame/Buttons/btnBar");
  // A row shows the day on which its piece arrived, so the date is set before the piece is added.
  Player().time = *MakeDate(1970, 3, 5);
  Player().AddCollect("101", 2);
  Click("HomeFrame/Buttons/btnStoreroom");
  EXPECT_EQ(game->Text(Box("BtnStoreroom/uppanel/info")), fmt::format("提供的魅力值: {}", Player().GetCharm()));
  EXPECT_EQ(game->Text(Box("BtnStoreroom/infopanel/info (0)/name")), "藏品:" + Player().auction->GetItem("102").name);
  // The rows run from old to new, so the later arrival is in row 1, and 5 March 1970 reads 70/3/5.
  EXPECT_EQ(game->Text(Box("BtnStoreroom/infopanel/info (1)/time")), "考拉70/3/5");
  EXPECT_FALSE(game->IsShown(Box("BtnStoreroom/infopanel/info (2)")));
}

// The charm is what every piece held lends by the table, and the rows are the last three pieces that arrived, oldest
// first. The head of the home screen gives the same charm.
TEST_F(CollectionPage, ItsStoreroomBoxAddsUpTheCharmOfEveryPieceAndListsTheLastThree) {
  const XmlData items(ConfigName::Auction);
  std::vector<const Row*> charming;
  for (const Row& item : items) {
    // Takes the first four items of the table that lend any charm. Four are needed because the box
    // shows three, and one has to drop out.
    if (item.Int(ConfigField::Auction::addcharm) > 0 && charming.size() < 4) charming.push_back(&item);
  }
  ASSERT_EQ(charming.size(), 4u);
  // The dates and counts differ so that a row in the wrong place, or a piece counted once instead
  // of by its number, would show.
  const struct { int month, day, count; } arrivals[] = {{3, 5, 1}, {3, 9, 2}, {4, 1, 3}, {4, 20, 1}};
  int charm = 0;
  for (size_t i = 0; i < std::size(arrivals); ++i) {
    Player().time = *MakeDate(1970, arrivals[i].month, arrivals[i].day);
    Player().AddCollect(charming[i]->Key(), arrivals[i].count);
    // A piece that lends 10 and arrives twice adds 20.
    charm += arrivals[i].count * charming[i]->Int(ConfigField::Auction::addcharm);
  }
  Center().RefeshView();
  game->Wait(50);

  std::vector<std::pair<std::string, std::string>> box = {{"uppanel/info", fmt::format("提供的魅力值: {}", charm)}};
  for (size_t row = 0; row < 3; ++row) {
    const std::string path = fmt::format("infopanel/info ({})/", row);
    // Shifted by one because the oldest arrival has dropped out: row 0 shows the 9th of March, not
    // the 5th.
    box.emplace_back(path + "time", fmt::format("考拉70/{}/{}", arrivals[row + 1].month, arrivals[row + 1].day));
    box.emplace_back(path + "name", "藏品:" + (*charming[row + 1])[ConfigField::Auction::name]);
  }
  for (const auto& [label, text] : box) EXPECT_EQ(game->Text(Box("BtnStoreroom/" + label)), text) << label;
  EXPECT_FALSE(game->IsShown(Box("BtnStoreroom/without")));
  EXPECT_EQ(game->Text("HomeFrame/Head/Box/lab3/NowMoney"), std::to_string(charm));
}

TEST_F(CollectionPage, AchievementsCompleteAndAreListedByChain) {
  // Follows the chain from its first step by the next field, so the test needs no ids beyond the
  // first.
  const AchievesManage& achieves = Player().achieves;
  const Achievement& first = *achieves.FindRow("101");
  const Achievement& second = *achieves.FindRow(first.next);
  const Achievement& third = *achieves.FindRow(second.next);
  const Achievement& fourth = *achieves.FindRow(third.next);
  EXPECT_TRUE(game->IsShown(Box("BtnAchievement/infopanel/noAchieves")));
  // The target is a number of game days. Standing on the day of the second step and passing one
  // more completes the first two steps together, and leaves the third in progress.
  Player().time = Unit::DateOfGameDay(static_cast<int>(second.target));
  PassDays(1);
  DismissDialogs();
  EXPECT_EQ(game->Text(Box("BtnAchievement/uppanel/data/point")),
            fmt::format("成就点数:{}", first.score + second.score));
  EXPECT_EQ(game->Text(Box("BtnAchievement/uppanel/data/over")),
            fmt::format("完成数:2/{}", XmlData(ConfigName::Achieve).dataList().size()));
  EXPECT_EQ(game->Text(Box("BtnAchievement/infopanel/info (1)/name")), "成就:" + second.name);
  EXPECT_FALSE(game->IsShown(Box("BtnAchievement/infopanel/noAchieves")));

  const std::string row = "AchievePanel/Scroll View/Viewport/Content/Item[0]";
  // The names and points in the slots of the earlier steps that are shown.
  const auto unfolded = [&] {
    // Goes through the four slots from top to bottom and leaves out hidden ones, so the result
    // also tells how many steps are unfolded.
    std::vector<std::string> steps;
    for (int k = 0; k < 4; ++k) {
      const std::string slot = fmt::format("{}/children/item ({})", row, k);
      if (game->IsShown(slot)) steps.push_back(game->Text(slot + "/nameText") + game->Text(slot + "/scoreText"));
    }
    return steps;
  };
  const auto step = [](const Achievement& earlier) { return earlier.name + std::to_string(earlier.score); };
  Click(Box("BtnAchievement"));
  // The full list gives the chain one row, headed by the step that is still under way.
  EXPECT_EQ(game->Text(row + "/info/nameText"), third.name);
  EXPECT_EQ(game->Text(row + "/info/scoreText"), std::to_string(third.score));
  EXPECT_TRUE(game->IsShown(row + "/info/progressImage"));
  EXPECT_FALSE(game->IsShown(row + "/info/completedTimeText"));
  // The bar is filled by the same share that the rules keep for the step, and it must be above
  // zero for the comparison to mean anything.
  const float progress = achieves.FindState(third.id)->value;
  EXPECT_GT(progress, 0);
  EXPECT_NEAR(Image(*FindShown(row + "/info/progressImage/Image")).FillAmount(), progress, 0.001);
  Click(row + "/info");
  // The step just before the current one comes first, and the start of the chain last.
  EXPECT_EQ(unfolded(), (std::vector{step(second), step(first)}));

  Click("AchievePanel/btns/completedBtn");
  EXPECT_TRUE(game->IsShown("AchievePanel/btns/completedBtn/selected"));
  EXPECT_FALSE(game->IsShown("AchievePanel/btns/allBtn/selected"));
  // Among the completed ones the chain is headed by its last finished step, with the day of
  // completion in place of the progress bar.
  EXPECT_EQ(game->Text(row + "/info/nameText"), second.name);
  EXPECT_EQ(game->Text(row + "/info/completedTimeText"), ToolExent::ToCnString(Player().GameTime()) + " 完成");
  EXPECT_FALSE(game->IsShown(row + "/info/progressImage"));
  EXPECT_FALSE(game->IsShown(row + "/children"));
  // The first step is finished too, but it belongs to the same chain and gets no row of its own.
  EXPECT_FALSE(game->IsShown("AchievePanel/Scroll View/Viewport/Content/Item[1]"));
  Click("AchievePanel/backBtn");
  EXPECT_FALSE(game->IsShown("AchievePanel"));

  // The last step of the longest chain unfolds all four before it, and folds them again.
  Player().time = Unit::DateOfGameDay(static_cast<int>(fourth.target));
  PassDays(1);
  DismissDialogs();
  Click(Box("BtnAchievement"));
  // With four steps done, the row moves on to the fifth.
  EXPECT_EQ(game->Text(row + "/info/nameText"), achieves.FindRow(fourth.next)->name);
  Click(row + "/info");
  EXPECT_EQ(unfolded(), (std::vector{step(fourth), step(third), step(second), step(first)}));
  Click(row + "/info");
  EXPECT_FALSE(game->IsShown(row + "/children"));
}

// The box lists what this game has completed, and a continue goes on with the same game.
TEST_F(CollectionPage, AContinueListsAnAchievementOnce) {
  // A copy, since the continue reads the achievements anew.
  const Achievement first = *Player().achieves.FindRow("101");
  // Stops one day short, so that the next day completes the step: a target of 30 would start from
  // day 29.
  Player().time = Unit::DateOfGameDay(static_cast<int>(first.target) - 1);
  PassDays(1);
  DismissDialogs();
  Continue();
  // Two more days give the continued game the chance to complete the same step again, which would
  // add a second entry.
  PassDays(2);
  DismissDialogs();
  Click("HomeFrame/Buttons/btnStoreroom");
  EXPECT_EQ(game->Text(Box("BtnAchievement/infopanel/info (0)/name")), "成就:" + first.name);
  EXPECT_FALSE(game->IsShown(Box("BtnAchievement/infopanel/info (1)")));
}

TEST_F(CollectionPage, ItsSoundSwitchShowsWhatWasSetElsewhereAndIsRemembered) {
  const std::string sound = Box("BtnAuction/uppanel/btnround/btn");
  const auto isOn = [&] { return Center().Child(Box("BtnAuction/uppanel/btnround/Slider")).GetNumber("on") != 0; };
  Click("HomeFrame/Buttons/btnBar");
  // The sound is switched off while another page is open, so the slider must take its state from
  // the music and not from its own last click.
  MusicManage::Single().ToggleAndStoreMute();
  Click("HomeFrame/Buttons/btnStoreroom");
  EXPECT_FALSE(isOn());
  Click(sound);
  EXPECT_TRUE(isOn());
  EXPECT_FALSE(MusicManage::Single().AllMute());
  // The second click mutes again, and the new launch must start from that stored choice.
  Click(sound);
  Launch();
  EXPECT_TRUE(MusicManage::Single().AllMute());
}

TEST_F(CollectionPage, ItsShortcutsReachTheCreditsAndThePlatform) {
  Click(Box("BtnAuction/btns/btnproduction"));
  const XmlData credits(ConfigName::Production);
  const Row& last = credits.dataList().back();
  EXPECT_EQ(game->Text("ProductionPanel/panel/bg/item_" + last.Key() + "/talkbg/Text"),
            last[ConfigField::Production::name] + ": " + last[ConfigField::Production::Des]);
  // The rows take turns on either side.
  const auto left = [&](const Row& credit) {
    return game->Tree("ProductionPanel/panel/bg/item_" + credit.Key() + "/talkbg").front().rect.x;
  };
  // Different left edges show that neighbouring rows are not on the same side.
  EXPECT_NE(left(credits.dataList()[0]), left(credits.dataList()[1]));
  Click("ProductionPanel/back");
  Click(Box("BtnAuction/btns/btnproduction"));
  // A tap near the corner of the screen closes the credits just as the back button does.
  game->Tap({5, 5});
  game->Wait(400);
  EXPECT_FALSE(game->IsShown("ProductionPanel"));

  // Empties the list of calls made so far, so that the first entry below belongs to this click.
  game->TakeCalls();
  Click(Box("BtnAuction/btns/btnPay"));
  EXPECT_EQ(game->TakeCalls().at(0).method, "SupplyOrder");
}

// The parameter names the tab, the page and the door through which the storeroom is reached, so
// the same checks run for each host.
class EachOpenStoreroom : public Scenario, public testing::WithParamInterface<StoreroomHost> {
 protected:
  void Open() {
    Click("HomeFrame/Buttons/" + GetParam().tab);
    Click(GetParam().page + '/' + GetParam().door);
  }

  // A bear-market card, as the platform reports a paid order.
  void ReportOrder(std::string_view orderId) {
    // Doubled braces come out as single ones in the JSON. The tests give each report a new order
    // id, so each one stands for a separate purchase.
    game->Host("PayResult", fmt::format(R"({{"cp_product_id":"jiaye_104","order_id":"{}"}})", orderId));
    game->Wait(100);
  }

  static std::string Row(int k) { return fmt::format("AuctionPanel/Scroll View/Viewport/Content/AuctionItem[{}]", k); }
  std::string Charm() const { return game->Text(GetParam().page + "/Bottom/Collection/number"); }
};

TEST_P(EachOpenStoreroom, ShowsWhatArrivesAtOnceAndAClosedOneStaysClosed) {
  ContinueFrom([](PlayerInfo& play) { play.AddCollect("102", 1); });
  Open();
  ASSERT_EQ(game->Text("AuctionPanel/number"), "1件");
  ASSERT_EQ(Charm(), "提供的魅力值:12");

  ReportOrder("x1");
  EXPECT_EQ(game->Text("AuctionPanel/number"), "2件");
  EXPECT_EQ(game->Text(Row(1) + "/panel/name"), "熊市卡");
  EXPECT_EQ(game->Text(Row(1) + "/panel/price"), "拥有数量:1");

  // The answer of the platform to a gift code: an enamel mug, a warehouse card and a shop's invitation.
  game->Host("ExchangeGift", R"({"gift_cfg":[{"gift_id":"201","gift_num":"1"}]})");
  game->Wait(100);
  // The two pieces there and the three from the gift make five, without the storeroom being opened
  // again.
  EXPECT_EQ(game->Text("AuctionPanel/number"), "5件");
  EXPECT_EQ(game->Text(Row(2) + "/panel/name"), "搪瓷茶缸");
  // The gift raises the charm from 12 to 22, and the head of the home screen must show the same
  // sum.
  EXPECT_EQ(Charm(), "提供的魅力值:22");
  EXPECT_EQ(game->Text("HomeFrame/Head/Box/lab3/NowMoney"), "22");

  ReportOrder("x2");
  // A second card of the same kind raises the number in its row and adds no new row, while the
  // total counts pieces and goes from 5 to 6.
  EXPECT_EQ(game->Text(Row(1) + "/panel/price"), "拥有数量:2");
  EXPECT_EQ(game->Text("AuctionPanel/number"), "6件");

  // What arrives while the page shows its own buttons leaves the storeroom closed.
  Click(GetParam().page + "/Bottom/Back");
  ReportOrder("x3");
  // A redraw on arrival must not bring back a storeroom that the player has left. The third card
  // shows only after the door is opened again.
  EXPECT_FALSE(game->IsShown("AuctionPanel"));
  EXPECT_TRUE(game->IsShown(GetParam().page + '/' + GetParam().door));
  Open();
  EXPECT_EQ(game->Text(Row(1) + "/panel/price"), "拥有数量:3");
}

INSTANTIATE_TEST_SUITE_P(, EachOpenStoreroom, testing::ValuesIn(kStoreroomHosts), testing::PrintToStringParamName());

}  // namespace
}  // namespace jiaye
