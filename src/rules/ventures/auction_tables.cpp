/*
 * Loads the collectibles, the rival kinds and the bidding ranges from the configuration tables
 * when an AuctionTables is built. Text codes become the values that Auction draws and calculates
 * with.
 */
#include "rules/ventures/auction_tables.h"

#include "core/faults.h"

namespace jiaye {
namespace {

// Any code other than "1" or "2" means that the item is never drawn as a lot.
Collectible::Sold ReadSold(std::string_view isAuc) {
  if (isAuc == "1") return Collectible::Sold::Ordinary;
  return isAuc == "2" ? Collectible::Sold::Treasure : Collectible::Sold::Never;
}

Collectible ReadItem(const Row& row) {
  namespace Column = ConfigField::Auction;
  Collectible item{.id = row.Key(),
                   .name = row[Column::name],
                   .desc = row[Column::desc],
                   .icon = row[Column::icon],
                   .addcharm = row.Int(Column::addcharm),
                   .sold = ReadSold(row[Column::isAuc]),
                   .usable = row[Column::canuse] == "1"};
  // Price and raise are read only for items that can be auctioned; for the others both stay 0.
  if (item.sold != Collectible::Sold::Never) {
    item.price = row.Int(Column::price);
    item.raisePercent = row.Int(Column::addnpcvalue);
  }
  return item;
}

RivalRow ReadRival(const Row& row) {
  namespace Column = ConfigField::AuctionNpc;
  RivalRow rival{.id = row.Key(), .type = row[Column::type], .icons = row.List(Column::icon)};
  // A magnate's single number is a percentage of the player's wealth, so 30 becomes 0.3. The other
  // kinds give a range that is taken as it stands, without scaling.
  if (rival.type == RivalRow::kMagnate) {
    rival.addvalue.from = row.Float(Column::addvalue) * 0.01f;
  } else {
    rival.addvalue = row.FloatRange(Column::addvalue);
  }
  return rival;
}

}  // namespace

AuctionTables::AuctionTables()
    : priceDrift(DefaultValue(ConfigField::DefaultValue::auction_range).IntRange()),
      raiseLimit(DefaultValue(ConfigField::DefaultValue::auction_bid).IntRange()),
      replyDelay(DefaultValue(ConfigField::DefaultValue::auctionNPCtimeRange).FloatRange()) {
  for (const Row& row : XmlData(ConfigName::Auction)) items.Set(row.Key(), ReadItem(row));
  for (const Row& row : XmlData(ConfigName::AuctionNpc)) rivals.push_back(ReadRival(row));
}

// The reference points into `items` and lives no longer than these tables.
const Collectible& AuctionTables::GetItem(std::string_view id) const {
  if (const Collectible* item = items.Find(id)) return *item;
  Fail("there is no collectible \"{}\"", id);
}

}  // namespace jiaye
