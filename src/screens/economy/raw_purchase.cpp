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
constexpr int kLargeStep = 1000;

constexpr std::pair<std::string_view, int> kSteps[] = {
    {"root/add1", kSmallStep},
    {"root/add10", kLargeStep},
    {"root/minus1", -kSmallStep},
    {"root/minus10", -kLargeStep},
};

constexpr std::pair<std::string_view, int> kBatches[] = {
    {"auto/add1", 1}, {"auto/add100", 100}, {"auto/add1000", 1000}};

size_t CountGoods(const Company& company) { return company.play.SatManage->products(company.typeid_()).size(); }

// Red for a need that is greater than what there is.
Color NeedColor(double need, double available) { return need > available ? ConfigColor::red : ConfigColor::Black; }

}  // namespace

void BuyRawItem::Init() {
  for (const auto& [path, step] : kSteps) {
    ButtonAt(path).SetCaption(fmt::format("{:+}", step));
    steps_.Add(ButtonAt(path), [this, step = step] { SetNum(step); });
  }
  SmallStepButton().OnPointDown.Subscribe(*this, [this] { ContinueTutorial(); });
  slider_.OnDragged.Subscribe(*this, [this](float share) { SetShareOfLimit(share); });
  for (const auto& [path, batch] : kBatches) {
    OnClick(path, [this, batch = batch] {
      if (Company* company = compay_.Get()) SetAutoProcurementNum(*company, batch);
    });
  }
}

void BuyRawItem::InitShowView(Company& company, RawOrder order) {
  compay_ = &company;
  order_ = std::move(order);
  const ItemSpec& item = company.play.catalog->Item(order_.id);
  SetText("root/Name", item.name);
  SetSprite("root/Image", LoadItemIcon(item.icon));
  SetNum(0);
}

void BuyRawItem::RefreshView() {
  const Company* company = compay_.Get();
  if (!company) return;
  // The price can rise, and the funds fall, while the player is choosing.
  if (company->money() > 0 && company->money() < RawTotal(*company, order_.id, order_.num)) SetNum(0);

  SetText("root/Money", "单价:" + Fixed(RawPrice(*company, order_.id), 0));
  SetText("root/Stock", "库存:" + ToolExent::ToUnitString(company->play.packet->getNum(order_.id)));
  SetText("root/labNum", std::to_string(order_.num));
  SetText("root/Totla", "总价:" + Fixed(RawTotal(*company, order_.id, order_.num), 0));
  RefreshBatchMarks(*company);
}

void BuyRawItem::RefreshBatchMarks(const Company& company) {
  ShowChild("auto", company.HasManager());
  for (const auto& [path, batch] : kBatches) {
    Child(path).Find("selected").SetActive(batch == company.manager().AutoProcurementNum);
  }
}

void BuyRawItem::SetNum(int dalte) {
  if (!compay_) return;
  const int limit = RawLimit(*compay_.Get(), order_.id);
  order_.num = std::clamp(Saturate(int64_t{order_.num} + dalte), 0, limit);
  slider_.SetValue(limit > 0 ? static_cast<float>(order_.num) / static_cast<float>(limit) : 0);
}

void BuyRawItem::SetShareOfLimit(float share) {
  if (!compay_) return;
  const int limit = RawLimit(*compay_.Get(), order_.id);
  order_.num = std::min(Trunc(static_cast<float>(limit) * share), limit);
}

// In the tutorial a press is one step and no more.
void BuyRawItem::ContinueTutorial() {
  if (!Guide::IsTutorialRunning()) return;
  steps_.Stop();
  Center().PlayGame();
  if (OnGuide) OnGuide();
}

void BuyRawPanel::Init() {
  OnClick("btnCancel", [this] { HideView(); });
  OnClick("btnbuy", [this] { Buy(); });
  OnShowViewCallback([this] { StartTutorial(); });
}

void BuyRawPanel::InitView(Company& company) {
  company_ = &company;
  BuildRows(company, {});
  ScrollView(Child("Scroll View")).ScrollToTop();
  ShowView();
  RefreshView();
}

void BuyRawPanel::RefreshView() {
  Company* company = company_.Get();
  if (!company) return HideView();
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
    itemList_.Instantiate().InitShowView(company, kept == chosen.end() ? RawOrder{id} : *kept);
  }
}

void BuyRawPanel::RefreshSummary(const Company& company) {
  const RawQuote quote = QuoteRaw(company, Orders());
  const int space = std::max(Trunc(company.FreeCapacity()), 0);
  SetText("funds", ToolExent::ToUnitString(company.money()));
  SetText("space", std::to_string(space));
  SetText("sum", ToolExent::ToUnitString(quote.sum), NeedColor(quote.sum, company.money()));
  SetText("count", Fixed(quote.count, 0), NeedColor(quote.count, space));
}

void BuyRawPanel::Buy() {
  if (company_ && BuyRaw(*company_.Get(), Orders())) HideView();
}

void BuyRawPanel::StartTutorial() {
  const std::vector<BuyRawItem*> rows = itemList_.ActiveRows();
  if (!Guide::IsTutorialRunning() || rows.empty()) return;
  rows.front()->OnGuide = [this] { Center().guide->ShowGuide(ButtonAt("btnbuy")); };
  Center().guide->ShowGuide(rows.front()->SmallStepButton());
}

}  // namespace jiaye
