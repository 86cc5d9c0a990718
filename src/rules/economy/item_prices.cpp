/*
 * Draws each known item's buying and selling price at random from its catalog range and keeps the
 * previous one beside it. GetItem creates a record on the first request through InitItemPrice, and
 * Account redraws all the records; both go through RefreshPrice. GetItemSpread only reads, so
 * asking for a change never adds an item.
 */
#include "rules/economy/item_prices.h"

#include <algorithm>
#include <cmath>

#include "rules/economy/catalog.h"
#include "rules/player_info.h"

namespace jiaye {

ItmePriceManage::ItmePriceManage(PlayerInfo& play, const std::vector<StateData::ItemPrice>& data) : play_(play) {
  for (const StateData::ItemPrice& item : data) {
    const ItemSpec& goods = play_.catalog->Item(item.Id);
    // One test covers all four, since a NaN or an infinity in any of them carries into the sum.
    if (!std::isfinite(item.BuyPrice + item.SellPrice + item.LastbuyPrice + item.LastsellPrice)) {
      Fail("a price of item {} is not a number", goods.id);
    }
    itemPrices_.Set(goods.id, item);
  }
}

const StateData::ItemPrice& ItmePriceManage::GetItem(std::string_view id) {
  if (const StateData::ItemPrice* known = itemPrices_.Find(id)) return *known;
  return itemPrices_.Set(id, InitItemPrice(id));
}

StateData::ItemPrice ItmePriceManage::InitItemPrice(std::string_view id) const {
  StateData::ItemPrice item{.Id = id};
  RefreshPrice(item);
  return item;
}

void ItmePriceManage::RefreshPrice(StateData::ItemPrice& item) const {
  const auto redraw = [](const std::optional<Range<int>>& range, float& price, float& lastPrice) {
    if (range) lastPrice = price;
    price = range ? static_cast<float>(range->Draw()) : kNoPrice;
  };
  const ItemSpec& goods = play_.catalog->Item(item.Id);
  redraw(goods.buyPrice, item.BuyPrice, item.LastbuyPrice);
  redraw(goods.sellPrice, item.SellPrice, item.LastsellPrice);

  const auto season = std::ranges::find(goods.seasons, MonthOf(play_.GameTime()), &ItemSpec::Season::month);
  // Without the test on sellPrice the season would scale kNoPrice, the mark of goods that cannot
  // be sold. A price of 200 with a percent of 15 becomes 230.
  if (goods.sellPrice && season != goods.seasons.end()) {
    item.SellPrice += item.SellPrice * static_cast<float>(season->percent.Draw()) / 100;
  }
}

float ItmePriceManage::GetItemSpread(std::string_view id) const {
  const StateData::ItemPrice* item = itemPrices_.Find(id);
  if (!item) return 0;
  // A last price of 0 means that there is nothing to compare with. A price of 120 after 100 gives
  // 20.
  if (item->BuyPrice != kNoPrice) return item->LastbuyPrice == 0 ? 0 : item->BuyPrice - item->LastbuyPrice;
  return item->LastsellPrice == 0 ? 0 : item->SellPrice - item->LastsellPrice;
}

void ItmePriceManage::Account() {
  for (auto& [id, item] : itemPrices_) RefreshPrice(item);
}

std::vector<StateData::ItemPrice> ItmePriceManage::Save() const { return itemPrices_.Values(); }

}  // namespace jiaye
