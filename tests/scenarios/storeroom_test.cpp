#include "rules/ventures/storeroom.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "engine/widgets.h"
#include "rules/development/licences.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/rewards/bridge.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/hospital.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

class StoreroomVisit : public Scenario {
 protected:
  // The path of an item's row.
  static std::string RowOf(std::string_view id) {
    const std::vector<Storeroom::Entry> entries = Storeroom::List(Player());
    return fmt::format("AuctionPanel/Scroll View/Viewport/Content/AuctionItem[{}]",
                       std::ranges::find(entries, id, &Storeroom::Entry::id) - entries.begin());
  }

  // Uses an item, and makes whatever choice it asks for.
  void Use(std::string_view id) {
    Click(RowOf(id) + "/Button");
    if (game->IsShown("CreateComInOrOutPanel")) {
      Click("CreateComInOrOutPanel/Scroll View/Viewport/Content/company_1");
      Click("CreateComInOrOutPanel/btnCreate");
    } else if (game->IsShown("chooseStockplanel")) {
      Click("chooseStockplanel/Scroll View/Viewport/Content/stock_" + Player().stock->GetAllStock().front()->id());
      Click("chooseStockplanel/btnCreate");
      Choose("确定");
    }
    DismissDialogs();
  }
};

// A page with a storeroom of its own.
struct Holder {
  std::string page;
  std::string tab;
  std::string door;
};

void PrintTo(const Holder& holder, std::ostream* out) { *out << holder.page; }

class EachStoreroom : public StoreroomVisit, public testing::WithParamInterface<Holder> {
 protected:
  void Enter() {
    Click("HomeFrame/Buttons/" + GetParam().tab);
    Click(Door());
    EXPECT_FALSE(game->IsShown(Door()));
    EXPECT_FALSE(game->IsShown("HomeFrame/Buttons"));
  }

  void ComeBack() {
    Click(GetParam().page + "/Bottom/Back");
    EXPECT_TRUE(game->IsShown(Door()));
    EXPECT_TRUE(game->IsShown("HomeFrame/Buttons"));
    EXPECT_FALSE(game->IsShown("AuctionPanel"));
    EXPECT_FALSE(game->IsShown(GetParam().page + "/Bottom"));
  }

  std::string Door() const { return GetParam().page + '/' + GetParam().door; }
};

TEST_P(EachStoreroom, EveryUsableItemIsSpentAndItsRowShowsIt) {
  std::vector<std::string> usable;
  ContinueFrom([&](PlayerInfo& play) {
    // The pills are refused unless there is something to heal.
    StateData::HospitalData father = play.hospital->Save();
    father.HpValue = 1;
    play.hospital = std::make_unique<HospitalManage>(play, father);
    for (const BranchLicence& licence : kBranchLicences) {
      if (play.myPLine->isHaveTypeCom(licence.company)) continue;
      play.myPLine->AddIndustry(std::make_unique<Company>(play, licence.company));
    }
    for (const auto& [id, item] : play.auction->tables().items) {
      if (!item.usable || id == Unit::timeback) continue;
      usable.push_back(id);
      play.AddCollect(id, 2);
    }
  });
  Enter();
  for (const std::string& id : usable) {
    DismissDialogs();
    Use(id);
    EXPECT_EQ(game->Text(RowOf(id) + "/panel/price"), "拥有数量:1") << id;
    EXPECT_EQ(game->Text(RowOf(id) + "/Button"), id == Unit::Treasurecard || id == Unit::Revenue ? "已使用" : "使用");
  }
  ComeBack();
}

TEST_P(EachStoreroom, TheTimeCardLeadsBackToAnEarlierAndEmptyStoreroom) {
  ContinueFrom([](PlayerInfo& play) {
    for (int day = 0; day < 8; ++day) play.AccountOnDay();
    play.AddCollect("101", 3);
    play.AddCollect(Unit::timeback, 1);
  });
  const Date today = Player().GameTime();
  Enter();
  EXPECT_EQ(game->Text("AuctionPanel/number"), "4件");
  EXPECT_EQ(game->Text(GetParam().page + "/Bottom/Collection/number"),
            fmt::format("提供的魅力值:{}", Player().GetCharm()));
  EXPECT_FALSE(game->IsShown(RowOf("101") + "/Button"));

  Use(Unit::timeback);
  Click("ChangeValuePanel/Add10");
  Click("ChangeValuePanel/OK");
  DismissDialogs();
  EXPECT_LT(Player().GameTime(), today);
  EXPECT_EQ(game->Text("AuctionPanel/dec"), "储藏间为空");
  EXPECT_EQ(game->Text(GetParam().page + "/Bottom/Collection/number"), "提供的魅力值:0");
  ComeBack();
}

INSTANTIATE_TEST_SUITE_P(
    , EachStoreroom,
    testing::Values(Holder{"InvestPanel", "btnInvest", "Buttons/Scroll View/Viewport/Content/BtnStoreroom"},
                    Holder{"CollectionPanel", "btnStoreroom", "Buttons/Scroll View/Viewport/Content/BtnStoreroom"},
                    Holder{"HospitalPanel", "btnHospital", "btns/btnUseItem"}),
    testing::PrintToStringParamName());

TEST_F(StoreroomVisit, TheWayBackLeadsToTheScreenThatSentThePlayerEvenAfterACardWasPlayed) {
  ContinueFrom([](PlayerInfo& play) { play.AddCollect(Unit::NiushiCard, 3); });
  const std::pair<StoreroomCaller, std::string_view> callers[] = {{StoreroomCaller::StockList, "StockPanel"},
                                                                  {StoreroomCaller::CompanyPage, "IndustryInfo"},
                                                                  {StoreroomCaller::CompanyList, "CommpanyList"}};
  for (const auto& [caller, screen] : callers) {
    Center().ShowColloctPanel(caller, "1");
    game->Wait(100);
    Use(Unit::NiushiCard);
    Click("InvestPanel/Bottom/Back");
    EXPECT_TRUE(game->IsShown(screen)) << screen;
    EXPECT_EQ(game->IsShown("HomeFrame/Buttons"), caller == StoreroomCaller::CompanyList) << screen;
  }
  EXPECT_EQ(Player().GetCollectNum(Unit::NiushiCard), 0);
}

// Going back in time undoes what was played in those days, but not what was bought or redeemed in them.
class TimeBackVisit : public StoreroomVisit {
 protected:
  void Buy(std::string_view productId) {
    const Row& product = XmlData(ConfigName::Giftbag)[productId];
    AndroidSDK::GetSinagle().Pay(100 * product.Int(ConfigField::Giftbag::price),
                                 product[ConfigField::Giftbag::cpProductID], product[ConfigField::Giftbag::name], "");
    game->Wait(400);
    Choose("确认购买");
  }

  void Redeem(std::string_view code) {
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnCode");
    InputField(Center().GetSceneObject().Find("CodePanel/Code")).SetText("");
    game->Click("CodePanel/Code");
    game->Type(code);
    Click("CodePanel/back");
    DismissDialogs();
    Click("HomeFrame/Buttons/btnCompany");
  }

  // Spends the time card in the storeroom on a journey of so many days.
  void GoBack(int days) {
    DismissDialogs();
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("CollectionPanel/Buttons/Scroll View/Viewport/Content/BtnStoreroom");
    Use(Unit::timeback);
    for (int day = 0; day < days; ++day) Click("ChangeValuePanel/Add1");
    ASSERT_EQ(game->Text("ChangeValuePanel/Num"), std::to_string(days));
    Click("ChangeValuePanel/OK");
    DismissDialogs();
  }

  static StateData::Achieves Settings() {
    const auto text = RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SettingFile));
    return BsonHelper::FromJson<StateData::Achieves>(text.value());
  }
};

TEST_F(TimeBackVisit, ABoughtCardIsStillThereOnTheDayBeforeItWasBought) {
  ContinueFrom();
  PassDays(3);
  const Date boughtOn = Player().GameTime();
  Buy("106");
  PassDays(2);
  Buy("108");
  PassDays(3);
  // Counted from the save that spending the card makes: three days, a purchase, two days, a purchase, two days.
  GoBack(9);
  EXPECT_LT(Player().GameTime(), boughtOn);
  EXPECT_EQ(game->Text(RowOf(Unit::angelmoney) + "/panel/price"), "拥有数量:1");
  EXPECT_EQ(Player().GetCollectNum(Unit::timeback), 0) << "the card that made the journey is spent";
  EXPECT_EQ(Settings().angelmoneynum, 1);
  EXPECT_EQ(Settings().timebacknum, 0);

  // What is given back is saved, and is there when the game goes on.
  Continue();
  EXPECT_EQ(Player().GetCollectNum(Unit::angelmoney), 1);
}

TEST_F(TimeBackVisit, AGiftIsGivenBackOnceAndOnlyToADayThatLacksItEvenAfterARestart) {
  ContinueFrom();
  Redeem("开业大吉");
  PassDays(3);
  Redeem("时光倒流");
  Redeem("雪中送炭");  // Three angel-fund cards.
  Redeem("早日康复");  // A pill, which the settings do not count, and two first-aid boxes, which they do.
  Continue();
  PassDays(2);
  // Counted from the save that spending the card makes: two days, three gifts, two days. The first gift is older.
  GoBack(7);
  for (const auto& [id, held] : {std::pair("101", 1), {"405", 1}, {"301", 1}, {"201", 1}, {"416", 3}, {"417", 2}}) {
    EXPECT_EQ(Player().GetCollectNum(id), held) << id;
  }
  EXPECT_EQ(Player().GetCollectNum(Unit::timeback), 0);
}

}  // namespace
}  // namespace jiaye
