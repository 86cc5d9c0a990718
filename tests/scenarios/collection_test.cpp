#include <fmt/core.h>

#include "data/columns.h"
#include "data/xml_data.h"
#include "framework/music.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/auction.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

std::string Box(std::string_view path) {
  return "CollectionPanel/Buttons/Scroll View/Viewport/Content/" + std::string(path);
}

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
  Player().AddCollect("101", 2);
  game->Wait(50);
  EXPECT_FALSE(game->IsShown(Box("BtnStoreroom/without")));
  EXPECT_EQ(game->Text(Box("BtnStoreroom/uppanel/info")), fmt::format("提供的魅力值: {}", Player().GetCharm()));
  EXPECT_EQ(game->Text(Box("BtnStoreroom/infopanel/info (0)/name")), "藏品:" + Player().auction->GetItem("102").name);
  EXPECT_EQ(game->Text(Box("BtnStoreroom/infopanel/info (1)/time")), "考拉70/1/1");
  EXPECT_FALSE(game->IsShown(Box("BtnStoreroom/infopanel/info (2)")));
}

TEST_F(CollectionPage, AchievementsCompleteAndAreListedByChain) {
  const AchievesManage& achieves = Player().achieves;
  const Achievement& first = *achieves.FindRow("101");
  const Achievement& second = *achieves.FindRow(first.next);
  const Achievement& third = *achieves.FindRow(second.next);
  EXPECT_TRUE(game->IsShown(Box("BtnAchievement/infopanel/noAchieves")));
  Player().time = Unit::DateOfGameDay(static_cast<int>(second.target));
  PassDays(1);
  DismissDialogs();
  EXPECT_EQ(game->Text(Box("BtnAchievement/uppanel/data/point")),
            fmt::format("成就点数:{}", first.score + second.score));
  EXPECT_EQ(game->Text(Box("BtnAchievement/infopanel/info (1)/name")), "成就:" + second.name);

  const std::string row = "AchievePanel/Scroll View/Viewport/Content/Item[0]";
  Click(Box("BtnAchievement"));
  EXPECT_EQ(game->Text(row + "/info/nameText"), third.name);
  EXPECT_TRUE(game->IsShown(row + "/info/progressImage"));
  Click(row + "/info");
  EXPECT_EQ(game->Text(row + "/children/item (0)/nameText"), second.name);
  EXPECT_EQ(game->Text(row + "/children/item (1)/nameText"), first.name);
  EXPECT_FALSE(game->IsShown(row + "/children/item (2)"));

  Click("AchievePanel/btns/completedBtn");
  EXPECT_EQ(game->Text(row + "/info/nameText"), second.name);
  EXPECT_EQ(game->Text(row + "/info/completedTimeText"), ToolExent::ToCnString(Player().GameTime()) + " 完成");
  EXPECT_FALSE(game->IsShown(row + "/children"));
  EXPECT_FALSE(game->IsShown("AchievePanel/Scroll View/Viewport/Content/Item[1]"));
  Click("AchievePanel/backBtn");
  EXPECT_FALSE(game->IsShown("AchievePanel"));
}

TEST_F(CollectionPage, ItsSoundSwitchShowsWhatWasSetElsewhereAndIsRemembered) {
  const std::string sound = Box("BtnAuction/uppanel/btnround/btn");
  const auto isOn = [&] { return Center().Child(Box("BtnAuction/uppanel/btnround/Slider")).GetNumber("on") != 0; };
  Click("HomeFrame/Buttons/btnBar");
  MusicManage::Single().ToggleAndStoreMute();
  Click("HomeFrame/Buttons/btnStoreroom");
  EXPECT_FALSE(isOn());
  Click(sound);
  EXPECT_TRUE(isOn());
  EXPECT_FALSE(MusicManage::Single().AllMute());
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
  Click("ProductionPanel/back");

  game->TakeCalls();
  Click(Box("BtnAuction/btns/btnPay"));
  EXPECT_EQ(game->TakeCalls().at(0).method, "SupplyOrder");
}

}  // namespace
}  // namespace jiaye
