/*
 * Drives the company page through the running game and compares its labels, colours and popups
 * with figures worked out from the rules objects. Small helpers build scene paths and change the
 * first company's funds and stock, and a fixture loads a prepared player and opens that company. A
 * second fixture builds on it, stopping the clock and opening the purchase popup before its tests
 * begin. Tests often change the player's state behind the page, so they wait for a redraw before
 * they read a label. The expected texts are computed from the live state where they can be, so
 * that new game data need not break them.
 */
#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "core/number_text.h"
#include "core/numbers.h"
#include "drive/scene_paths.h"
#include "engine/rich_text.h"
#include "engine/widgets.h"
#include "framework/trend.h"
#include "rules/day_cycle.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/development/staffing.h"
#include "rules/economy/company_list.h"
#include "rules/economy/item_prices.h"
#include "rules/economy/lines.h"
#include "rules/economy/player_packet.h"
#include "rules/economy/purchasing.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/economy/goods_list.h"
#include "screens/economy/product_switch.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Paths nest: Line("sell/sellPanel/priceText") prefixes "Staffs/Content/" and passes the result
// through Section, so a change to the page's scroll view is made here alone.
std::string Section(std::string_view path) { return "IndustryInfo/MakeAndSell/Viewport/Content/" + std::string(path); }
std::string Line(std::string_view path) { return Section("Staffs/Content/").append(path); }
// Rows of the purchase popup count from 0, while the goods rows on the page count from 1: Order(0,
// ...) and RawItem[1] stand for the same first material.
std::string Order(int row, std::string_view path) {
  return fmt::format("BuyRawPanel/Scroll View/Viewport/Content/BuyRawItem[{}]/{}", row, path);
}

// The default argument is evaluated at each call, so First() follows the current player even after
// a step back in time. A preparation passes the player it was given instead. The list must hold a
// company, as front() is not checked.
Company& First(PlayerInfo& play = Player()) { return *play.myPLine->productLine.front(); }
// GetMoney takes a change and not a balance. To get from 50000 to 10000 it is passed -40000.
void SetFunds(double funds) { First().GetMoney(funds - First().GetAllMoney()); }
// Adds to what the warehouse holds and does not set it. A test that needs an exact stock has to
// subtract the present one first.
void Stock(std::string_view id, float num) { Player().packet->AddItem(id, num, First().typeid_()); }

// Materials are named with an R, products with a P.
TEST(GoodsList, MaterialsTakeTheTopAndProductsFollowFurtherDown) {
  // The order of the input matters, not just the kinds. R1 R2 P1 P2 puts P1 between the two
  // materials, yet the same goods given as P1 R1 R2 P2 come out with both materials first.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"R1", "R2", "P1", "P2"}, "R1 P1 R2 P2"},          {{"P1", "R1", "R2", "P2"}, "R1 R2 P1 P2"},
      {{"P1", "P2", "R1", "R2"}, "R1 R2 P1 P2"},          {{"R1", "P1", "P2", "P3"}, "R1 P1 P2 P3"},
      {{"R1", "P1", "R2", "P2", "R3"}, "R1 R2 R3 P1 P2"}, {{}, ""},
  };
  for (const auto& [goods, order] : cases) {
    // The caller decides what counts as a material, so this test needs no catalogue and no running
    // game.
    const std::vector<std::string> listed = InListOrder(goods, [](std::string_view id) { return id.starts_with('R'); });
    // Joined into one string, a wrong order reads at a glance in the failure message, with the
    // input beside it. An empty list joins to an empty string, which is the last case.
    EXPECT_EQ(fmt::format("{}", fmt::join(listed, " ")), order) << fmt::format("{}", fmt::join(goods, " "));
  }
}

// Fixture for tests that start on the page of the first company. Open loads the player and enters
// the page; the other helpers click, read or answer dialogs on a page that is already on show.
class CompanyPageScenario : public Scenario {
 protected:
  // The preparation goes to ContinueFrom before the page is entered, so the first drawing already
  // shows the prepared state. A test may call this more than once to begin again with another
  // preparation.
  void Open(const Preparation& prepare = {}) {
    ContinueFrom(prepare);
    OpenCompany(0);
  }

  // Takes the position in the company list, counted from 0, and not the company's id. The list has
  // to be on show, so tests leave an open page with Back or GoTo first.
  void OpenCompany(int row) { Click(fmt::format("CommpanyList/Scroll View/Viewport/Content/ComItem[{}]/Button", row)); }

  // Reads the dialog's text before answering it, because the answer takes the dialog away.
  // Answering it here also leaves the page free for the next click.
  std::string Refusal(std::string_view button) {
    Click(button);
    std::string text = Dialog();
    Choose("确定");
    return text;
  }

  // The kinds of line, from the top of the page down.
  std::string RowOrder() const {
    // Keyed by height, the map sorts the rows whatever order the tree lists them in. With 生产线 at y
    // 100 and 销售线 at y 180 the result is "生产线销售线". Two rows at one height would count as one.
    std::map<float, std::string> byHeight;
    for (const Driver::Node& node : game->Tree(Section("Staffs"))) {
      if (node.path.ends_with("Panel/name")) byHeight[node.rect.y] = *node.text;
    }
    std::string order;
    for (const auto& [y, kind] : byHeight) order += kind;
    return order;
  }
};

TEST_F(CompanyPageScenario, AStoppedLineSaysWhy) {
  Open();
  // Waits before reading, since the tests change the state directly and the page has to redraw
  // first.
  const auto bar = [this] {
    game->Wait(100);
    return game->Text(Line("product/productPanel/progress/Text"));
  };
  // Looks for the red markup in the label without waiting. Call bar() after a change of state and
  // before this, or the label may still show the old colour.
  const auto isRed = [this](std::string_view label) {
    return game->Text(Line("product/productPanel/").append(label)).find("#BF3F3F") != std::string::npos;
  };
  const std::string material = RawMaterials(First()).front();
  EXPECT_TRUE(bar().ends_with("<color=#BF3F3F>[材料不足]</color>"));
  EXPECT_TRUE(isRed("productNameText"));
  // At the start the idle count in the head has to match the company's own idle staff.
  EXPECT_NE(game->Text("IndustryInfo/Com/Staffs/staff").find(fmt::format("(空闲: {}人)", First().staffs().Num)),
            std::string::npos);
  EXPECT_EQ(game->Text(Line("product/productPanel/productionCapacityText")),
            fmt::format("产能：{}/天", First().industry.front()->GetStaffsMakeNum()));

  // Stock that equals the recipe's need ends the material shortage in the bar, and the missing
  // funds become the reason. The product's name is still red at exactly this amount and loses the
  // colour once 500 more arrive, so the bar and the label do not switch at the same point.
  SetFunds(0);
  Stock(material, static_cast<float>(First().industry.front()->product().recipe.front().Num));
  EXPECT_TRUE(bar().ends_with("[成本不足]</color>"));
  EXPECT_TRUE(isRed("productNameText")) << "exactly what one unit needs";
  Stock(material, 500);
  EXPECT_TRUE(bar().ends_with("[成本不足]</color>"));
  EXPECT_TRUE(isRed("costText") && !isRed("productNameText"));

  // With both materials and funds at hand the bar carries no reason in brackets at all.
  SetFunds(10000);
  EXPECT_EQ(bar().find('['), std::string::npos);
  EXPECT_FALSE(isRed("costText"));

  // Adding a whole capacity on top of what is already there fills the warehouse whatever it held
  // before.
  Stock(material, First().companyData.MaxCapacity);
  EXPECT_TRUE(bar().ends_with("[库存已满]</color>"));
  // Now two reasons hold at once, a full warehouse and no funds. The bar names the funds, while
  // the head of the goods list goes on showing that the warehouse is full.
  SetFunds(0);
  EXPECT_TRUE(bar().ends_with("[成本不足]</color>")) << "the funds are told first";
  EXPECT_TRUE(game->Text(Section("Buy/head/capacityText")).ends_with("<color=red>(满)</color>"));
  EXPECT_EQ(Refusal(Section("Buy/head/batchBuy")), "仓库已满");

  // Having no staff outranks the other reasons and replaces the whole text of the bar, hence the
  // comparison with the full string and not with its end.
  First().industry.front()->SetStaffs(0);
  EXPECT_EQ(bar(), "暂无员工");
}

TEST_F(CompanyPageScenario, ASalesLineAndItsGoodsRowShowTheDaysChangeOfThePrice) {
  Open([](PlayerInfo& play) { First(play).companyData.MaxStaffsForMarket = 7; });
  // Stopped, so that no passing day moves the prices that the test writes below.
  Center().StopGame();
  // The first star gives the pointer held in the list and the second the line itself. The company
  // must have a sales line, as the iterator is not checked.
  const Industry& sales = **std::ranges::find_if(First().industry, &Industry::IsMarket);
  const std::string product = sales.productId();
  EXPECT_EQ(game->Text(Line("sell/sellPanel/staffNumText")), fmt::format("销售人员：{}/7人", sales.GetStaffNum()));
  // Sets the last price to today's price less the wanted change: at a price of 20, a change of 3
  // makes yesterday's 17 and the page shows +3. The price manager is rebuilt from its saved form
  // and replaces the old one, so a reference to the former manager must not be kept across this
  // call.
  const auto change = [&](float change) {
    std::vector<StateData::ItemPrice> prices = Player().itemPrices->Save();
    for (StateData::ItemPrice& price : prices) {
      if (price.Id == product) price.LastsellPrice = price.SellPrice - change;
    }
    Player().itemPrices = std::make_unique<ItmePriceManage>(Player(), prices);
    game->Wait(50);
  };
  // The product's own row in the goods list, below its materials.
  const std::string goodsRow = Section("Buy/RawContent/RawItem[2]/");
  // Stops the test when row 2 is some other good, since the trend checks below would then compare
  // the wrong row.
  ASSERT_EQ(game->Text(goodsRow + "name"), sales.product().name);

  // The colour follows the sign of the exact change and the figure is rounded. A change of -0.4
  // therefore shows 0 in green, with the suffix "(0)", while a change of exactly 0 has no suffix
  // and stays black.
  const struct {
    float change;
    std::string_view suffix, trend;
    Color colour;
  } cases[] = {{3, "<color=#bf4342>(+3)</color>", "+3", ConfigColor::red},
               {-2, "<color=#358c21>(-2)</color>", "-2", ConfigColor::greenColor},
               {0, "", "0", ConfigColor::Black},
               {-0.4f, "<color=#358c21>(0)</color>", "0", ConfigColor::greenColor}};
  for (const auto& [by, suffix, trend, colour] : cases) {
    change(by);
    const std::string price = "销售价格:" + Fixed(Player().GetItemSellPrice(product, First().typeid_()), 0);
    EXPECT_EQ(game->Text(Line("sell/sellPanel/priceText")), price + std::string(suffix)) << by;
    EXPECT_EQ(game->Text(goodsRow + "trend"), trend) << by;
    // In the goods row the colour belongs to the label itself and is not markup in its text, so it
    // is read from the widget.
    EXPECT_EQ(Label(*FindShown(goodsRow + "trend")).TextColor(), colour) << by;
  }
}

// A buyer who takes 5 % off the food company's materials, and a deal that takes 15 % off wheat.
void HireBuyerAndSignDeal(PlayerInfo& play) {
  // Managers and deals are both changed in their saved form, and then their managing objects are
  // built anew from it.
  StateData::ManagerManageData managers = play.managers->Save();
  // The buyer is taken off the talent market first, so that the same manager is not on offer and
  // employed at once.
  std::erase_if(managers.TalentMarket, [](const StateData::ManagerData& offer) { return offer.Id == "101"; });
  First(play).SetManager(
      &managers.Managers.emplace_back(StateData::ManagerData{.Id = "101", .Value = 5, .Com = "1", .Likeid = 3000}));
  play.managers = std::make_unique<ManagerManage>(play, managers);
  StateData::CoomperatorData deals = play.coompManage->SaveData();
  // The deal names company 1 and item 101, the material whose row and price the discount test
  // reads.
  deals.Coomperators.push_back({.Com = "1", .Itemid = "101", .Id = "1", .comTypeId = "1"});
  play.coompManage = std::make_unique<CoomperatorManager>(play, deals);
}

TEST_F(CompanyPageScenario, AGoodsRowShowsTheCompanysPriceAndItsDiscount) {
  // Finds a row by the name of its item and returns its path, so the test does not depend on the
  // order of the list. The search has no last row, so the item must be among the company's goods.
  const auto row = [this](std::string_view id) {
    for (int place = 1;; ++place) {
      std::string path = Section(fmt::format("Buy/RawContent/RawItem[{}]/", place));
      if (game->Text(path + "name") == Player().catalog->Item(id).name) return path;
    }
  };
  for (const bool hasDiscounts : {false, true}) {
    SCOPED_TRACE(hasDiscounts);
    Open(hasDiscounts ? Preparation(HireBuyerAndSignDeal) : Preparation());
    // The two discounts are added and not compounded: 5 and 15 make 20.00 %, where one after the
    // other would give 19.25 %.
    EXPECT_EQ(game->Text(row("101") + "addtion"), hasDiscounts ? "-20.00%" : "0");
    EXPECT_EQ(game->Text(row("101") + "price"), Fixed(Player().GetItemBuyPrice("101", "1"), 0));
    // A product has no buying price, and shows what it sells for.
    const std::string product = First().industry.front()->productId();
    EXPECT_EQ(game->Text(row(product) + "price"), Fixed(Player().GetItemSellPrice(product, "1"), 0));
    // The purchase popup has to quote the same price as the goods row, with the discounts taken
    // off in both runs of the loop.
    Click(Section("Buy/head/batchBuy"));
    EXPECT_EQ(game->Text(Order(0, "root/Money")), "单价:" + Fixed(Player().GetItemBuyPrice("101", "1"), 0));
  }
}

// Each figure at the head of the page has its own source: the company's funds and not the player's, the rooms of its
// branches, and every kind of daily cost, the deals of all companies among them.
TEST_F(CompanyPageScenario, TheHeadAddsUpEveryFigureAndTellsAFullLimitAtOnce) {
  // Uses ContinueFrom and not Open, because dialogs come up after this preparation and have to be
  // dismissed before the page is entered.
  ContinueFrom([](PlayerInfo& play) {
    HireBuyerAndSignDeal(play);
    // The funds come before the purchase, as the branch is paid for by the company.
    First(play).GetMoney(1e7);
    play.buildManage->BuyBuildData(play.buildManage->GetBuildData().ShowID[0], "1");
    First(play).companyData.MaxLine += 2;
  });
  Center().StopGame();
  game->Wait(350);
  DismissDialogs();  // Such funds and a first branch are achievements.
  OpenCompany(0);
  Company& food = First();
  const BulidManage& estate = *Player().buildManage;
  const StateData::BuildData& branch = estate.GetBuildData().BuyID.at(0);
  // The label cuts the fraction off, so 120.7 reads 120 and not 121, while the bar beside it is
  // filled by the exact 120.7 / 400.
  food.companyData.CurCapacity = 120.7f;
  food.companyData.MaxCapacity = 400;
  game->Wait(50);

  // Adds up the daily cost independently of the page: the manager's wage, the branch, the lines,
  // the staff and the deals. Leaving one of them out would let a page that forgets the same item
  // pass.
  double expenses = food.manager().Likeid + estate.GetMaintenanceById(branch.Id);
  for (const auto& line : food.industry) expenses += line->GetData().Maintenance;
  expenses += food.GetAllWage();
  for (const StateData::CoomperatorItem& deal : Player().coompManage->SaveData().Coomperators) {
    expenses += Player().coompManage->GetMaintenanceById(deal.Id);
  }
  // If both balances were equal, the next check could not tell which of them the label shows.
  ASSERT_NE(food.GetAllMoney(), Player().flowMoney());
  EXPECT_EQ(
      game->Text("IndustryInfo/Com/info"),
      fmt::format("流动资产:{}\n分店数量:1/{}", ToolExent::ToUnitString(food.GetAllMoney()), food.GetBuildMaxNum()));
  // The staff limit is the company's free rooms plus those of its one branch.
  const int rooms = food.type.freeRoom + estate.GetHouse(branch).room;
  EXPECT_EQ(game->Text("IndustryInfo/Com/Staffs/staff"),
            fmt::format("员工数量:{}/{}(空闲: {}人)\n每日开支:{}/日", food.GetAllStaff(), rooms, food.staffs().Num,
                        ToolExent::ToUnitString(expenses)));
  EXPECT_EQ(game->Text(Section("addLine/count")), fmt::format("产线 2/{}", food.type.maxLine + 2));
  EXPECT_EQ(game->Text(Section("Buy/head/capacityText")), "容量：120/400");
  EXPECT_FLOAT_EQ(Image(*FindShown(Section("Buy/head/fill"))).FillAmount(), 120.7f / 400);

  // A stock equal to the capacity already counts as full.
  food.companyData.CurCapacity = food.companyData.MaxCapacity;
  // Sets the idle staff so that the total meets the limit exactly. With 30 rooms and 10 staff, 4
  // of them idle, it sets 24, which together with the 6 at work makes 30.
  food.SetStaffs(rooms - food.GetAllStaff() + food.staffs().Num);
  game->Wait(50);
  EXPECT_EQ(game->Text(Section("Buy/head/capacityText")), "容量：400/400<color=red>(满)</color>");
  EXPECT_EQ(Refusal("IndustryInfo/Com/Staffs/btnhire"), "当前员工数量已达上限，请前往购买分店。");
}

// With research that lowers the cost of making and raises the price of selling, and a stock with a fraction.
TEST_F(CompanyPageScenario, EachFigureOfALineRowComesFromItsOwnField) {
  Open([](PlayerInfo& play) {
    Company& food = First(play);
    SATManage& research = *play.SatManage;
    // Each round pays for and starts the open technologies, then hands over a date 1000 days ahead
    // so that they finish. What this opens is picked up by the next round. The funds are refilled
    // inside the loop because research uses them up.
    for (int round = 0; round < 10; ++round) {
      food.GetMoney(1e9);
      for (const Technology* tech : research.GetOpenTechs(food.typeid_())) research.AddUpdata(tech->id);
      research.RefreshTime(AddDays(play.GameTime(), 1000));
    }
    // The limits of the two kinds of line differ, so a label that reads the other kind's field is
    // caught.
    food.companyData.MaxStaffsForProductLine = 6;
    food.companyData.MaxStaffsForMarket = 9;
    // Has to be above the stock of 123456.5 that the test puts in later.
    food.companyData.MaxCapacity = 1e6;
  });
  Center().StopGame();
  Company& food = First();
  // The cast is valid because a line that is not a market line is a production line. Both searches
  // rely on the company having one of each kind.
  ProductLine& making = static_cast<ProductLine&>(**std::ranges::find_if_not(food.industry, &Industry::IsMarket));
  const Industry& selling = **std::ranges::find_if(food.industry, &Industry::IsMarket);
  const ItemSpec& product = making.product();
  // The checks on this factor and on the selling price make sure that research has changed both.
  // Otherwise a label that ignores research would pass as well.
  const float costFactor = Player().GetMakeCostAddition(product.id, "1");
  ASSERT_NE(costFactor, 1) << "research has lowered the cost";
  ASSERT_NE(Fixed(Player().GetItemSellPrice(selling.productId(), "1"), 0),
            Fixed(Player().itemPrices->GetItemSellPrice(selling.productId()), 0))
      << "research has raised the price";
  // Subtracts what is already held, so the total is exactly 123456.5, a value that a float holds
  // without rounding.
  Stock(product.id, 123456.5f - Player().packet->getNum(product.id));
  making.SetStaffs(3);
  game->Wait(50);

  EXPECT_EQ(game->Text(Line("product/productPanel/staffNumText")), "生产人员：3/6人");
  EXPECT_EQ(game->Text(Line("product/productPanel/numText")), "库存:123456.5");
  // The cost is cut to a whole number before the factor is applied. A cost of 12.7 at a factor of
  // 0.9 gives 10.80 and not 11.43.
  EXPECT_EQ(
      game->Text(Line("product/productPanel/costText")),
      Colored("生产成本:" + Fixed(static_cast<float>(Trunc(product.makeCost)) * costFactor, 2), ConfigColor::Black));
  const MakeNeedItem& need = product.recipe.front();
  // The space after the amount is part of the search, so a need of 2 is not found in a text that
  // says 20.
  EXPECT_NE(game->Text(Line("product/productPanel/productNameText"))
                .find(fmt::format("{}x{} ", Player().catalog->Item(need.Id).name, need.Num)),
            std::string::npos);
  // The sales line shows the same stock as the production line, as both deal in one product.
  EXPECT_EQ(game->Text(Line("sell/sellPanel/productNameText")), selling.product().name + "【库存：123456.5】");
  EXPECT_EQ(game->Text(Line("sell/sellPanel/numText")), fmt::format("销量：{}/天", selling.GetStaffsMakeNum()));
  // Makes sure that the daily sales and the number of staff differ, or the label above could show
  // either.
  EXPECT_NE(selling.GetStaffsMakeNum(), selling.GetStaffNum());
  EXPECT_TRUE(game->Text(Line("sell/sellPanel/priceText"))
                  .starts_with("销售价格:" + Fixed(Player().GetItemSellPrice(selling.productId(), "1"), 0)));
  // Goods rows start at 1. The loop ends at the product's name, which therefore has to be in the
  // list.
  int goodsRow = 1;
  while (game->Text(Section(fmt::format("Buy/RawContent/RawItem[{}]/name", goodsRow))) != product.name) ++goodsRow;
  // The goods list shortens large numbers where the line rows do not: 123456.5 / 10000 is
  // 12.34565, shown as 12.35万.
  EXPECT_EQ(game->Text(Section(fmt::format("Buy/RawContent/RawItem[{}]/num", goodsRow))), "12.35万");

  // A closing line shows what it cost to close, and the upkeep that its staff still bring.
  ASSERT_NE(making.GetData().Maintenance, food.type.lineMaintenance);
  Click(Line("product/productPanel/closeBtn"));
  Choose("确定");
  EXPECT_EQ(game->Text(Line("product/closePanel/costText")), fmt::format("关闭成本：{}", food.type.costForShutLine));
  // The upkeep is read from the line and not from the company's type. The check before the click
  // has shown that the two differ here.
  EXPECT_EQ(game->Text(Line("product/closePanel/maintenanceText")),
            "维护成本：" + ToolExent::ToUnitString(making.GetData().Maintenance));
  EXPECT_EQ(game->Text(Line("product/closePanel/numText")), "库存：123456.5");
}

TEST_F(CompanyPageScenario, LinesAreAddedClosedReopenedAndRemoved) {
  Open([](PlayerInfo& play) {
    // Enough for the two lines that are added below, whatever the company owned before.
    First(play).GetMoney(2 * First(play).type.newLine);
    // Two lines exist at the start, so two more reach the limit of 4 and the next one is refused.
    First(play).companyData.MaxLine = 4;
  });
  for (const std::string_view button : {"addLine/marketLine", "addLine/productLine"}) {
    Click(Section(button));
    Choose("确定");
  }
  // The sales line was added first, yet the rows stay grouped by kind, with production on top.
  EXPECT_EQ(RowOrder(), "生产线生产线销售线销售线");
  EXPECT_EQ(Refusal(Section("addLine/marketLine")), "已达到建造上限，请前往研发升级");

  // The index counts within a kind, so these are the first production line and the second sales
  // line, the one just added.
  for (const std::string_view button : {"product[0]/productPanel/closeBtn", "sell[1]/sellPanel/closeBtn"}) {
    Click(Line(button));
    Choose("确定");
  }
  PassDays(1);
  DismissDialogs();
  EXPECT_EQ(game->Text(Line("product[0]/closePanel/progress/Text")), "此生产线正在关闭，剩余2天");
  EXPECT_EQ(game->Text(Line("sell[1]/closePanel/progress/Text")), "此销售线正在关闭，剩余2天");
  // Half-way through a day with two days to go, half of the three days of the closing have passed.
  Center().StopGame();
  // Puts the clock at the middle of the day. Of three days one has passed and half of another,
  // which makes 1.5 / 3 = 0.5. The clock is stopped beforehand so that the fill does not move on
  // before it is read.
  Player().day->Resume(Player().day->AdayTime() / 2, 0);
  game->Wait(50);
  EXPECT_FLOAT_EQ(Image(*FindShown(Line("product[0]/closePanel/progress/progress"))).FillAmount(), 0.5f);
  // The clock has to run again, or the days below would not pass.
  Center().PlayGame();
  // The sales line is called back before its time is up, so the two remaining days take away just
  // the production line.
  Click(Line("sell[1]/closePanel/cancelBtn"));
  PassDays(2);
  DismissDialogs();
  EXPECT_EQ(RowOrder(), "生产线销售线销售线");

  // The row that is left now stands for the line that was added.
  EXPECT_TRUE(game->Text(Line("product/productPanel/staffNumText")).starts_with("生产人员：0/"));
  // Opening the staff panel from this row shows that its buttons still work after the row before
  // it was removed.
  Click(Line("product/productPanel/manageBtn"));
  EXPECT_TRUE(game->IsShown("IndustryInfo/ManageIndustryStaffsPanel"));
}

TEST_F(CompanyPageScenario, TheProductPopupOffersOnlyWhatTheLineCanTake) {
  Open();
  // The popup is loaded directly and shown for each line in turn, without going through the
  // buttons of the rows.
  auto& popup = LoadResourceByPath<ChangeProductPanel>(ResourcePath::UIPopupPath, Center().GetSceneObject());
  for (const auto& line : First().industry) {
    SCOPED_TRACE(line->GetData().Name);
    popup.ShowView(*line);
    game->Wait(350);
    std::vector<std::string> offered;
    for (const Driver::Node& node : game->Tree("ChangeProductPanel")) {
      // Keeps the part of the title before the bracket, which is the bare name. A title without a
      // bracket is kept whole.
      if (node.path.ends_with("/title")) offered.push_back(node.text->substr(0, node.text->find("【")));
    }
    std::vector<std::string> taken;
    for (const ItemSpec* product : ProductChoices(*line)) taken.push_back(product->name);
    // Compares the order as well as the names.
    EXPECT_EQ(offered, taken);
    const bool offersMaterials = std::ranges::any_of(offered, [](const std::string& name) {
      return std::ranges::any_of(RawMaterials(First()),
                                 [&](const std::string& id) { return Player().catalog->Item(id).name == name; });
    });
    // Materials are offered to a sales line and not to a production line.
    EXPECT_EQ(offersMaterials, line->IsMarket());
    // A click beside the popup closes it.
    game->Tap({5, 5});
    game->Wait(350);
    EXPECT_FALSE(game->IsShown("ChangeProductPanel"));
  }
}

TEST_F(CompanyPageScenario, EachButtonOpensItsPopupOnceItsDayHasCome) {
  Open();
  const UnLockManage& unlocks = *Player().unLockManage;
  constexpr std::string_view kManagers = ConfigId::UnLock::peopleManage;
  // The first part runs on a player whose managers are still locked; the button then answers with
  // the feature's name and the time at which it opens.
  EXPECT_TRUE(game->IsShown("IndustryInfo/Bottom/managerBtn/lock"));
  EXPECT_EQ(Refusal("IndustryInfo/Bottom/managerBtn"),
            unlocks.GetUnLockName(kManagers) + unlocks.GetOpenPlayTime(kManagers));

  Open(UnlockEverything);
  EXPECT_FALSE(game->IsShown("IndustryInfo/Bottom/managerBtn/lock"));
  const std::pair<std::string, std::string> ways[] = {
      {"Com/btnInto", "ChangeValuePanel"},        {"Com/btnOut", "ChangeValuePanel"},
      {"Com/Staffs/btnhire", "ManageStaffPanel"}, {"Com/Staffs/btnfire", "ManageStaffPanel"},
      {"Bottom/houseBtn", "BuildPanel"},          {"Bottom/managerBtn", "ManagerPanel"},
      {"Bottom/businessBtn", "CooperPanel"},      {"Bottom/researchBtn", "ScienceAndTechnologyPanel"},
  };
  for (const auto& [button, popup] : ways) {
    Click("IndustryInfo/" + button);
    EXPECT_TRUE(game->IsShown(popup)) << button;
    // Leaving for the company list must close the popup. Entering the company again would reveal
    // one that had merely been covered.
    Center().GoTo(Page::Companies);
    game->Wait(350);
    OpenCompany(0);
    EXPECT_FALSE(game->IsShown(popup)) << button;
  }
  Click("IndustryInfo/Bottom/Back");
  EXPECT_TRUE(game->IsShown("CommpanyList") && game->IsShown("HomeFrame/Buttons") && !game->IsShown("IndustryInfo"));
}

TEST_F(CompanyPageScenario, EachCompanyKeepsItsOwnFold) {
  // A second company is needed, since the fold has to be told apart between two pages.
  Open([](PlayerInfo& play) { play.myPLine->AddIndustry(std::make_unique<Company>(play, "2")); });
  Click(Section("Buy/foldBtn"));
  EXPECT_FALSE(game->IsShown(Section("Buy/RawContent")));

  Click("IndustryInfo/Bottom/Back");
  OpenCompany(1);
  const Company& second = *Player().myPLine->GetComById("2");
  // The second company's goods are open although the first one's were folded just before.
  EXPECT_EQ(game->Text(Section("Buy/RawContent/RawItem[1]/name")),
            Player().catalog->Item(RawMaterials(second).front()).name);

  Click("IndustryInfo/Bottom/Back");
  OpenCompany(0);
  // Coming back finds the first company still folded, so visiting another page has not reset it.
  EXPECT_FALSE(game->IsShown(Section("Buy/RawContent")));
  Click(Section("Buy/foldBtn"));
  EXPECT_EQ(game->Text(Section("Buy/RawContent/RawItem[2]/name")), First().industry.front()->product().name);
}

TEST_F(CompanyPageScenario, ATimeBackShowsThePastOrLeavesACompanyThatIsGone) {
  Open();
  // This line is added after the saved state that the test returns to, so it has to be gone
  // afterwards, and the popup opened over it as well.
  First().AddMarketIndustry();
  Click(Section("Buy/head/batchBuy"));
  ASSERT_TRUE(Player().GotoTenDayLast(0));
  game->Wait(350);
  EXPECT_FALSE(game->IsShown("BuyRawPanel"));
  EXPECT_EQ(RowOrder(), "生产线销售线");
  game->Wait(4000);
  DismissDialogs();

  // A company is founded a day later, and that day is gone back from.
  PassDays(1);
  DismissDialogs();
  Player().myPLine->AddIndustry(std::make_unique<Company>(Player(), "2"));
  // Saves a state that contains the new company. The step back by one then lands on an earlier
  // state without it.
  Player().SaveData();
  game->Wait(350);
  DismissDialogs();
  Click("IndustryInfo/Bottom/Back");
  OpenCompany(1);
  ASSERT_TRUE(Player().GotoTenDayLast(1));
  game->Wait(350);
  // The open page has lost its company, so the player is taken back to the list.
  EXPECT_TRUE(game->IsShown("CommpanyList") && !game->IsShown("IndustryInfo"));
}

// Fixture whose tests begin with the purchase popup open, 50000 in funds and the first material
// noted in a member. The funds are set before the popup opens, and later changes reach it through
// its own redrawing.
class PurchaseScenario : public CompanyPageScenario {
 protected:
  // With the clock stopped, so that only the test moves funds and goods.
  void SetUp() override {
    Open();
    Center().StopGame();
    SetFunds(50000);
    material = RawMaterials(First()).front();
    Click(Section("Buy/head/batchBuy"));
  }

  // Returns the shown text and not a number, so adding two results joins them.
  std::string Quantity(int row = 0) const { return game->Text(Order(row, "root/labNum")); }

  std::string material;
};

TEST_F(PurchaseScenario, StepsAndTheSliderStopAtWhatTheWarehouseTakes) {
  // Not a multiple of the step of 100, so the last step has to be cut short: 800 is followed by
  // 860.
  First().companyData.MaxCapacity = 860;
  // The button is held until Release. The first step comes from the press itself, and the later
  // ones follow while it stays down.
  game->Press(Order(0, "root/add1"));
  game->Wait(400);
  EXPECT_EQ(Quantity(), "100");
  game->Wait(2000);
  game->Release();
  EXPECT_EQ(Quantity(), "860");
  // A large step down ends at 0 and does not go below it.
  Click(Order(0, "root/minus10"));
  EXPECT_EQ(Quantity(), "0");

  const Rect track = game->Tree(Order(0, "root/Scrollbar")).front().rect;
  game->Drag({track.x + 10, track.Centre().y}, track.Centre());
  // Half of 860 is 430. The tolerance allows for a slider that moves in whole pixels.
  EXPECT_NEAR(std::stoi(Quantity()), 430, 3);

  Click("BuyRawPanel/btnCancel");
  Click(Section("Buy/head/batchBuy"));
  // Cancelling drops the quantities, so the popup opens empty again.
  EXPECT_EQ(Quantity(), "0");
}

TEST_F(PurchaseScenario, AQuantityThatTheFundsNoLongerCoverIsCutAndBoughtAsShown) {
  Click(Order(0, "root/add10"));
  const float total = RawTotal(First(), material, 250);
  // Pays for 250 pieces, and the half left over is too little for another.
  SetFunds(total + 0.5);
  // Nothing is clicked here: the open popup has to notice the lower funds and cut the quantity by
  // itself.
  game->Wait(50);
  EXPECT_EQ(Quantity(), "250");
  EXPECT_EQ(game->Text(Order(0, "root/Totla")), "总价:" + Fixed(total, 0));

  Click("BuyRawPanel/btnbuy");
  EXPECT_FALSE(game->IsShown("BuyRawPanel"));
  EXPECT_EQ(Player().packet->getNum(material), 250);
  // The sum charged is exactly the one computed for 250 pieces, so the extra 0.5 remains.
  EXPECT_DOUBLE_EQ(First().GetAllMoney(), 0.5);
  EXPECT_EQ(game->Text(Section("Buy/RawContent/RawItem[1]/num")), "250");
}

TEST_F(PurchaseScenario, ResearchAddsRowsAndKeepsTheQuantitiesWhichAreCheckedTogether) {
  Click(Order(0, "root/add1"));
  SATManage& research = *Player().SatManage;
  // Goes on until research has given the company a second material, with ten rounds as the bound.
  for (int level = 0; level < 10 && RawMaterials(First()).size() < 2; ++level) {
    SetFunds(1e9);
    for (const Technology* tech : research.GetOpenTechs(First().typeid_())) research.AddUpdata(tech->id);
    research.RefreshTime(AddDays(Player().GameTime(), 1000));
  }
  // Room for either row of 100 alone but not for both, so a check made row by row would let the
  // purchase through.
  First().companyData.MaxCapacity = 150;
  game->Wait(350);
  DismissDialogs();
  EXPECT_TRUE(game->IsShown(Section("Buy/RawContent/RawItem[4]")));

  Click(Order(1, "root/add1"));
  EXPECT_EQ(Refusal("BuyRawPanel/btnbuy"), "仓库空间不足");
  // Two texts joined: "100" and "100". The refusal has changed neither quantity, and nothing was
  // bought.
  EXPECT_EQ(Quantity(0) + Quantity(1), "100100");
  EXPECT_EQ(Player().packet->getNum(material), 0);
}

// The foot of the popup holds the company's funds and free space against the rows together.
TEST_F(PurchaseScenario, TheFootWeighsAllRowsAgainstTheFundsAndTheSpace) {
  // Some stock is there already, so the free space of 300 differs from the whole capacity and the
  // foot has to show the difference.
  Stock(material, 12);
  First().companyData.MaxCapacity = First().companyData.CurCapacity + 300;
  for (int step = 0; step < 3; ++step) Click(Order(0, "root/add1"));
  ASSERT_EQ(Quantity(), "300");
  const float sum = RawTotal(First(), material, 300);
  // The sum has to differ from the count, or the two labels at the foot could be swapped
  // unnoticed.
  ASSERT_GT(sum, 300);
  // Funds that match the sum exactly are the border case: the quantity must not be cut.
  SetFunds(sum);
  game->Wait(50);
  ASSERT_EQ(Quantity(), "300");
  ASSERT_NE(First().GetAllMoney(), Player().flowMoney());
  EXPECT_EQ(game->Text(Order(0, "root/Stock")), "库存:" + ToolExent::ToUnitString(Player().packet->getNum(material)));
  EXPECT_EQ(game->Text("BuyRawPanel/funds"), ToolExent::ToUnitString(First().GetAllMoney()));
  EXPECT_EQ(game->Text("BuyRawPanel/space"), "300");
  EXPECT_EQ(game->Text("BuyRawPanel/sum"), ToolExent::ToUnitString(sum));
  EXPECT_EQ(game->Text("BuyRawPanel/count"), "300");
  // Funds and space that are just enough are not shown as short.
  EXPECT_EQ(Label(*FindShown("BuyRawPanel/count")).TextColor(), ConfigColor::Black);
  EXPECT_EQ(Label(*FindShown("BuyRawPanel/sum")).TextColor(), ConfigColor::Black);
}

TEST_F(PurchaseScenario, OnlyAManagerOffersBatches) {
  EXPECT_FALSE(game->IsShown(Order(0, "auto")) || game->IsShown(Section("Buy/info/Text")));
  // A named object and not a temporary, since SetManager is given its address and the manager is
  // read again further down.
  const StateData::ManagerData manager = {.Id = "1"};
  First().SetManager(&manager);
  game->Wait(50);
  EXPECT_TRUE(game->IsShown(Section("Buy/info/Text")));
  for (const int batch : {100, 1000}) {
    Click(Order(0, fmt::format("auto/add{}", batch)));
    EXPECT_EQ(First().manager().AutoProcurementNum, batch);
    EXPECT_TRUE(game->IsShown(Order(0, fmt::format("auto/add{}/selected", batch))));
    // 1100 - batch is the other of the two sizes: 1000 for 100 and 100 for 1000.
    EXPECT_FALSE(game->IsShown(Order(0, fmt::format("auto/add{}/selected", 1100 - batch))));
    EXPECT_FALSE(game->IsShown(Order(0, "auto/add1/selected")));
  }
}

}  // namespace
}  // namespace jiaye
