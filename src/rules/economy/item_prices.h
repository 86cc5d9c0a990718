#pragma once

#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/records/economy.h"

namespace jiaye {

class PlayerInfo;

// The day's market prices of goods, before any discount or bonus. An item joins the daily draw when its price is first
// asked for.
class ItmePriceManage {
 public:
  // The buying price of what cannot be bought, and the selling price of what cannot be sold.
  static constexpr float kNoPrice = -1;

  explicit ItmePriceManage(PlayerInfo& play, const std::vector<StateData::ItemPrice>& data = {});

  // An item's record, which stays in its place and takes the new prices every day.
  const StateData::ItemPrice& GetItem(std::string_view id);
  float GetItemBuyPrice(std::string_view id) { return GetItem(id).BuyPrice; }
  float GetItemSellPrice(std::string_view id) { return GetItem(id).SellPrice; }

  // The change since yesterday: of the buying price if there is one, else of the selling price.
  float GetItemSpread(std::string_view id) const;

  void Account();
  std::vector<StateData::ItemPrice> Save() const;

 private:
  StateData::ItemPrice InitItemPrice(std::string_view id) const;
  void RefreshPrice(StateData::ItemPrice& item) const;

  PlayerInfo& play_;
  OrderedMap<StateData::ItemPrice> itemPrices_;
};

}  // namespace jiaye
