/*
 * Lets a company order several raw materials at once, with a row for each material and one summary
 * for them all. The chosen amounts live only in the rows' steppers, and Orders gathers them both
 * for the quote and for the purchase. Each refresh of the panel first updates the rows, which may
 * lower their amounts, and then the summary, so that the totals match what the rows show. When the
 * company's number of goods changes, the rows are built again and the amounts carried over by id.
 */
#include "screens/economy/raw_purchase.h"

#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "core/numbers.h"
#include "framework/icons.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"
#include "screens/shell/tutorial.h"

namespace jiaye {
namespace {

constexpr int kSmallStep = 100;

// One table both wires the batch buttons and draws their marks, so a new batch needs only an entry
// here and its button in the scene.
constexpr std::pair<std::string_view, int> kBatches[] = {
    {"auto/add1", 1}, {"auto/add100", 100}, {"auto/add1000", 1000}};

size_t CountGoods(const Company& company) { return company.play.SatManage->products(company.typeid_()).size(); }

// Red for a need that is greater than what there is.
Color NeedColor(double need, double available) { return need > available ? ConfigColor::red : ConfigColor::Black; }

}  // namespace

void BuyRawItem::Init() {
  SmallStepButton().OnPointDown.Subscribe(*this, [this] { ContinueTutorial(); });
  for (const auto& [path, batch] : kBatches) {
    OnClick(path, [this, batch = batch] {
      // The company is looked up at the click, because Init binds the buttons before InitShowView
      // gives the row its company, and a pooled row may later serve another one.
      if (Company* company = compay_.Get()) SetAutoProcurementNum(*company, batch);
    });
  }
}

void BuyRawItem::InitShowView(Company& company, const RawOrder& order) {
  compay_ = &company;
  id_ = order.id;
  const ItemSpec& item = company.play.catalog->Item(id_);
  SetText("root/Name", item.name);
  SetSprite("root/Image", LoadItemIcon(item.icon));
  num_.Reset(order.num, kSmallStep);
}

void BuyRawItem::RefreshView() {
  const Company* company = compay_.Get();
  if (!company) return;
  // The price can rise, and the funds fall, while the player is choosing.
  if (company->GetAllMoney() > 0 && company->GetAllMoney() < RawTotal(*company, id_, order().num)) num_.HoldToLimit();

  SetText("root/Money", "单价:" + Fixed(RawPrice(*company, id_), 0));
  SetText("root/Stock", "库存:" + ToolExent::ToUnitString(company->play.packet->getNum(id_)));
  SetTolta();
  RefreshBatchMarks(*company);
}

RawOrder BuyRawItem::order() const { return {id_, Saturate(num_.Value())}; }

int BuyRawItem::Limit() const { return compay_ ? RawLimit(*compay_.Get(), id_) : 0; }

void BuyRawItem::SetTolta() {
  if (!compay_) return;
  SetText("root/labNum", std::to_string(num_.Value()));
  SetText("root/Totla", "总价:" + Fixed(RawTotal(*compay_.Get(), id_, order().num), 0));
}

void BuyRawItem::RefreshBatchMarks(const Company& company) {
  ShowChild("auto", company.HasManager());
  for (const auto& [path, batch] : kBatches) {
    // A manager's number of 100 marks only the middle button, and a number that isn't in the table
    // marks none.
    Child(path).Find("selected").SetActive(batch == company.manager().AutoProcurementNum);
  }
}

// In the tutorial a press is one step and no more.
void BuyRawItem::ContinueTutorial() {
  if (!Guide::IsTutorialRunning()) return;
  num_.StopRepeating();
  Center().PlayGame(ClockHold::Tutorial);
  if (OnGuide) OnGuide();
}

void BuyRawPanel::Init() {
  OnClick("btnCancel", [this] { HideView(); });
  OnClick("btnbuy", [this] { Buy(); });
  OnShowViewCallback([this] { StartTutorial(); });
}

void BuyRawPanel::InitView(Company& company) {
  company_ = &company;
  SetText("title", company.name + "采购原料");
  // The empty list makes each row start from a fresh order. The rows must exist before the popup
  // is shown, since the tutorial that starts then points at the first of them.
  BuildRows(company, {});
  ScrollView(Child("Scroll View")).ScrollToTop();
  ShowView();
  RefreshView();
}

void BuyRawPanel::RefreshView() {
  Company* company = company_.Get();
  if (!company) return HideView();
  // Orders is evaluated before BuildRows hides the rows, so the amounts are read while the rows
  // are still active.
  if (nowcount_ != CountGoods(*company)) BuildRows(*company, Orders());
  for (BuyRawItem* row : itemList_.ActiveRows()) row->RefreshView();
  RefreshSummary(*company);
}

std::vector<RawOrder> BuyRawPanel::Orders() const {
  std::vector<RawOrder> orders;
  for (const BuyRawItem* row : itemList_.ActiveRows()) orders.push_back(row->order());
  return orders;
}

void BuyRawPanel::BuildRows(Company& company, const std::vector<RawOrder>& chosen) {
  nowcount_ = CountGoods(company);
  itemList_.HideAll();
  for (const std::string& id : RawMaterials(company)) {
    const auto kept = std::ranges::find(chosen, id, &RawOrder::id);
    // If A stood at 300 and C is new to the list, A keeps its 300 while C gets a default order.
    itemList_.Instantiate().InitShowView(company, kept == chosen.end() ? RawOrder{id} : *kept);
  }
}

void BuyRawPanel::RefreshSummary(const Company& company) {
  const RawQuote quote = QuoteRaw(company, Orders());
  // A negative free capacity counts as none: -12.5 is shown as 0, and then a count above 0 turns
  // red.
  const int space = std::max(Trunc(company.FreeCapacity()), 0);
  SetText("funds", ToolExent::ToUnitString(company.GetAllMoney()));
  SetText("space", std::to_string(space));
  SetText("sum", ToolExent::ToUnitString(quote.sum), NeedColor(quote.sum, company.GetAllMoney()));
  SetText("count", Fixed(quote.count, 0), NeedColor(quote.count, space));
}

void BuyRawPanel::Buy() {
  // A purchase that BuyRaw refuses leaves the popup open with the chosen amounts in place.
  if (!company_ || !BuyRaw(*company_.Get(), Orders())) return;
  if (RefreshIndustryInfo) RefreshIndustryInfo();
  HideView();
}

void BuyRawPanel::StartTutorial() {
  const std::vector<BuyRawItem*> rows = itemList_.ActiveRows();
  if (!Guide::IsTutorialRunning() || rows.empty()) return;
  // The first press of the small step button runs this by way of ContinueTutorial, and moves the
  // guide on to the buy button.
  rows.front()->OnGuide = [this] { Center().guide->ShowGuide(ButtonAt("btnbuy")); };
  Center().guide->ShowGuide(rows.front()->SmallStepButton());
}

}  // namespace jiaye
