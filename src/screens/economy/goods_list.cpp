/*
 * Shows a company's warehouse: the capacity bar, and a row with stock, price and discount for each
 * good. Open() sets the section up for a company, Refresh() keeps it current, and ToggleFold()
 * flips a flag on the company that Refresh() reads to show or hide the rows. rawList_ and the
 * active rows are matched by index, so the two have to be rebuilt together, as RefreshRawList()
 * does.
 */
#include "screens/economy/goods_list.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/numbers.h"
#include "framework/icons.h"
#include "framework/trend.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

constexpr float kFoldSeconds = 0.2f;

const std::vector<std::string>& GoodsOf(const Company& company) {
  return company.play.SatManage->products(company.typeid_());
}

// The fold button's arrow points up while the list is open, and is mirrored while it is folded.
float ArrowScale(const Company& company) { return company.isRefeshRaw ? 1 : -1; }

}  // namespace

std::vector<std::string> InListOrder(std::span<const std::string> goods,
                                     const std::function<bool(std::string_view)>& isMaterial) {
  std::vector<std::string> ordered;
  ptrdiff_t materialPlace = 0;
  ptrdiff_t productPlace = 1;
  for (const std::string& id : goods) {
    const bool isOfMaterial = isMaterial(id);
    ptrdiff_t& place = isOfMaterial ? materialPlace : productPlace;
    // The place for a product may lie beyond the end and is capped there. For M1, M2, P1, P2 the
    // first product goes to place 1, which gives M1, P1, M2; the next place is 1 + 2 + 2 = 5,
    // capped to 3, which gives M1, P1, M2, P2.
    ordered.insert(ordered.begin() + std::min(place, std::ssize(ordered)), id);
    place += isOfMaterial ? 1 : materialPlace + 2;
  }
  return ordered;
}

void RawItem::InitMakeNeed(const std::string& id, const Company& company) {
  PlayerInfo& play = company.play;
  const std::string& type = company.typeid_();
  // Name and icon depend on the id alone, so a reused row loads them again only for another good.
  if (itemID_ != id) {
    itemID_ = id;
    const ItemSpec& item = play.catalog->Item(id);
    SetText("name", item.name);
    SetSprite("icon", LoadItemIcon(item.icon));
  }
  SetText("num", ToolExent::ToUnitString(play.packet->getNum(id)));

  // The price without the company's terms decides the case: a good with none to buy at shows its
  // selling price instead.
  const bool canBeBought = play.GetItemBuyPrice(id) > 0;
  SetText("price", Fixed(canBeBought ? play.GetItemBuyPrice(id, type) : play.GetItemSellPrice(id, type), 0));
  const float spread = play.GetItemSpread(id);
  SetText("trend", (spread > 0 ? "+" : "") + Fixed(spread, 0), TrendColor(spread));
  const float factor = play.GetMakeByRawMoneyAddition(id, type);
  SetText("addtion", factor == 1 ? "0" : Fixed((factor - 1) * 100, 2) + "%");
}

void GoodsList::Open(const Company& company) {
  // A fold still running from before would overwrite the scale set below.
  folding_.Kill();
  Child("foldBtn").Set("scaleY", ArrowScale(company));
  RefreshRawList(company);
}

void GoodsList::Refresh(const Company& company) {
  RefreshCapacity(company);
  ShowChild("info/Text", company.HasManager());
  ShowChild("RawContent", company.isRefeshRaw);
  if (rawList_.size() != GoodsOf(company).size()) RefreshRawList(company);
  if (!company.isRefeshRaw) return;
  const std::vector<RawItem*> rows = rawItems_.ActiveRows();
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->InitMakeNeed(rawList_[i], company);
}

void GoodsList::ToggleFold(Company& company) {
  if (folding_.IsRunning()) return;
  company.isRefeshRaw = !company.isRefeshRaw;
  // The flag is flipped first, so the goal is the new scale. As t goes from 0 to 1, the scale goes
  // from -goal, where the arrow stood, through 0 to goal.
  const auto turn = [this, goal = ArrowScale(company)](float t) { Child("foldBtn").Set("scaleY", goal * (2 * t - 1)); };
  folding_ = Animate(*this, kFoldSeconds, turn);
}

void GoodsList::RefreshRawList(const Company& company) {
  rawList_ =
      InListOrder(GoodsOf(company), [&](std::string_view id) { return company.play.catalog->Item(id).recipe.empty(); });
  rawItems_.HideAll();
  for (const std::string& id : rawList_) rawItems_.Instantiate().InitMakeNeed(id, company);
}

void GoodsList::RefreshCapacity(const Company& company) {
  const float used = company.companyData.CurCapacity;
  const float capacity = company.companyData.MaxCapacity;
  const char* full = company.IsWarehouseFull() ? "<color=red>(满)</color>" : "";
  SetText("head/capacityText", fmt::format("容量：{}/{}{}", Trunc(used), Trunc(capacity), full));
  Image(Child("head/fill")).SetFillAmount(used / capacity);
}

}  // namespace jiaye
