/*
 * Prices and carries out a manual purchase of raw materials. RawPrice is the base of RawTotal,
 * RawLimit and QuoteRaw, so the limit, the quote and the charge follow the same price. BuyRaw
 * checks the whole list against the goods on offer, the funds and the free space before it changes
 * anything, then pays once and stores the orders one by one.
 */
#include "rules/economy/purchasing.h"

#include <algorithm>

#include "core/contains.h"
#include "core/numbers.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"

namespace jiaye {

bool CheckRoomToBuy(const Company& company) {
  return !company.IsWarehouseFull() || company.play.shell.Refuse("仓库已满");
}

std::vector<std::string> RawMaterials(const Company& company) {
  std::vector<std::string> ids = company.play.SatManage->products(company.typeid_());
  std::erase_if(ids, [&](const std::string& id) { return !Contains(company.type.materials, id); });
  return ids;
}

float RawPrice(const Company& company, std::string_view id) {
  // A negative buying price means that there is none. If the selling price is negative too, the
  // unit costs 0.
  PlayerInfo& play = company.play;
  // A material that has no buying price costs what it would sell for.
  if (play.GetItemBuyPrice(id) < 0) return std::max(play.GetItemSellPrice(id, company.typeid_()), 0.0f);
  return play.GetItemBuyPrice(id, company.typeid_());
}

float RawTotal(const Company& company, std::string_view id, int num) {
  return RawPrice(company, id) * static_cast<float>(num);
}

int RawLimit(const Company& company, std::string_view id) {
  if (company.GetAllMoney() <= 0) return 0;
  const float price = RawPrice(company, id);
  const float space = std::max(company.FreeCapacity(), 0.0f);
  // Funds of 1000, a price of 30 and room for 50 give 33; at a price of 0 only the room counts.
  int limit = Trunc(price > 0 ? std::min(static_cast<float>(company.GetAllMoney()) / price, space) : space);
  // Single precision can round the quotient up to a unit that the purchase would then refuse.
  while (limit > 0 && price * static_cast<float>(limit) > company.GetAllMoney()) --limit;
  return limit;
}

RawQuote QuoteRaw(const Company& company, const std::vector<RawOrder>& orders) {
  RawQuote quote;
  for (const RawOrder& order : orders) {
    quote.sum += RawTotal(company, order.id, order.num);
    quote.count += order.num;
  }
  return quote;
}

bool BuyRaw(Company& company, const std::vector<RawOrder>& orders) {
  Shell& shell = company.play.shell;
  const std::vector<std::string> onOffer = RawMaterials(company);
  for (const RawOrder& order : orders) {
    // A negative number would lower the sum and the count. The same material may be listed twice,
    // since QuoteRaw adds up both orders.
    if (order.num < 0 || !Contains(onOffer, order.id)) return false;
  }
  const auto [sum, count] = QuoteRaw(company, orders);
  if (company.GetAllMoney() < sum) return shell.Refuse("公司资金不足，无法全部采购");
  if (company.FreeCapacity() < count) return shell.Refuse("仓库空间不足");

  company.UseMoney(sum);
  for (const RawOrder& order : orders) {
    // AddItem would create an entry even for 0 units.
    if (order.num > 0) company.play.packet->AddItem(order.id, static_cast<float>(order.num), company.typeid_());
  }
  return true;
}

void SetAutoProcurementNum(Company& company, int batch) {
  // Manager is used only once HasManager has confirmed it; a batch of 0 or less leaves the old one
  // in place.
  if (company.HasManager() && batch > 0) company.companyData.Manager->AutoProcurementNum = batch;
}

}  // namespace jiaye
