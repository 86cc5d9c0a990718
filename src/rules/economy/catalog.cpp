/*
 * Parses the item, company and auction tables into typed records once, and then answers lookups by
 * id. The constructor does all the reading, and a malformed recipe stops it there instead of
 * surfacing later in the game. The records own their strings and the maps are not changed
 * afterwards, so other code can keep pointers and references to them while the catalog lives.
 */
#include "rules/economy/catalog.h"

#include "core/faults.h"
#include "core/number_text.h"
#include "core/text.h"

namespace jiaye {
namespace {

std::optional<Range<int>> ReadPrice(const Row& row, std::string_view column) {
  if (row[column] == kNoValue) return std::nullopt;
  return row.IntRange(column);
}

std::vector<ItemSpec::Season> ReadSeasons(const Row& row) {
  using MyConvert::StringToInt;
  std::vector<ItemSpec::Season> seasons;
  if (!row.Has(ConfigField::item::sellPriceForPeriod)) return seasons;
  for (const std::string& entry : row.List(ConfigField::item::sellPriceForPeriod)) {
    if (entry.empty()) continue;
    // An entry reads month|low|high: "3|80|120" gives month 3 the range 80 to 120.
    const std::vector<std::string> parts = Split(entry, '|');
    ItemSpec::Season& season = seasons.emplace_back();
    season.month = StringToInt(parts[0]);
    // An incomplete entry leaves its month's price as it is.
    if (parts.size() >= 3) season.percent = {StringToInt(parts[1]), StringToInt(parts[2])};
  }
  return seasons;
}

std::vector<MakeNeedItem> ReadRecipe(const Row& row, const XmlData& items) {
  std::vector<MakeNeedItem> recipe;
  for (const std::string& entry : row.List(ConfigField::item::makeneed)) {
    const std::vector<std::string> parts = Split(entry, '|');
    // A raw material has the no-value mark here and ends up with an empty recipe, which is how
    // ProductChoices tells it from made goods.
    if (parts[0] == kNoValue) continue;
    // An entry needs exactly an id and a number. "wood|2" passes if the table has a row "wood",
    // while "wood" and "wood|2|5" both leave num at 0 and fail.
    const int num = parts.size() == 2 ? MyConvert::StringToInt(parts[1]) : 0;
    // The ingredient is looked up in the raw table, because the parsed items are still being
    // filled in and it may stand in a later row.
    if (num < 1 || !items.Find(parts[0]))
      Fail("Item, row {}, column makeneed: bad ingredient \"{}\"", row.Key(), entry);
    recipe.push_back({parts[0], num});
  }
  return recipe;
}

ItemSpec ReadItem(const Row& row, const XmlData& items) {
  namespace Column = ConfigField::item;
  return {.id = row.Key(),
          .name = row[Column::name],
          .icon = row[Column::icon],
          .buyPrice = ReadPrice(row, Column::byprice),
          .sellPrice = ReadPrice(row, Column::sellprice),
          .seasons = ReadSeasons(row),
          .recipe = ReadRecipe(row, items),
          .makeSpeed = row.Float(Column::makespeed),
          .makeCost = row.Float(Column::makeCost),
          .sellSpeed = static_cast<float>(row.Int(Column::sellSpeed))};
}

// The no-value mark in pre becomes an empty string, which CompanyManage::IsFoundable reads as no
// forerunner. The first product listed is the one that new lines start with, so the column has to
// name at least one.
CompanyType ReadType(const Row& row) {
  namespace Column = ConfigField::Company;
  return {.id = row.Key(),
          .name = row[Column::name],
          .pre = row[Column::pre] == kNoValue ? std::string() : row[Column::pre],
          .materials = row.List(Column::material),
          .firstProduct = row.List(Column::product).front(),
          .minMoney = row.Int(Column::minmoney),
          .freeMoney = row.Int(Column::freemoney),
          .freeRoom = row.Int(Column::freeroom),
          .makeNum = row.Int(Column::makenum),
          .sellNum = row.Int(Column::sellNum),
          .maxHouse = row.Int(Column::maxhouse),
          .maxLine = row.Int(Column::maxLine),
          .maxCapacity = row.Int(Column::maxCapacity),
          .maxStaffsForProductLine = row.Int(Column::maxStaffsForProductLine),
          .maxStaffsForMarket = row.Int(Column::maxStaffsForMarket),
          .newLine = row.Int(Column::newline),
          .costForShutLine = row.Int(Column::costForShutLine),
          .lineMaintenance = row.Int(Column::lineMaintenance),
          .makeWages = row.Int(Column::makewages),
          .sellWages = row.Int(Column::sellwages),
          .wagesRatio = row.Float(Column::wagesratio),
          .effectForAddOneStaff = row.Float(Column::effectForAddOneStaff)};
}

template <class Value>
const Value& Lookup(const OrderedMap<Value>& rows, std::string_view table, std::string_view id) {
  // The reference points into the map itself, so a missing row has nothing to return and has to
  // end in Fail.
  if (const Value* row = rows.Find(id)) return *row;
  Fail("the table {} has no row \"{}\"", table, id);
}

}  // namespace

Catalog::Catalog()
    : intoFee(DefaultValue(ConfigField::DefaultValue::to_company).Int()),
      outFee(DefaultValue(ConfigField::DefaultValue::to_person).Int()) {
  // This table stays open for the whole loop because ReadRecipe checks the ingredients of each row
  // against all the others.
  const XmlData items(ConfigName::Item);
  for (const Row& row : items) items_.Set(row.Key(), ReadItem(row, items));
  for (const Row& row : XmlData(ConfigName::company)) types_.Set(row.Key(), ReadType(row));
  for (const Row& row : XmlData(ConfigName::Auction)) charms_.Set(row.Key(), row.Int(ConfigField::Auction::addcharm));
}

const ItemSpec& Catalog::Item(std::string_view id) const { return Lookup(items_, ConfigName::Item, id); }

const CompanyType& Catalog::Type(std::string_view id) const { return Lookup(types_, ConfigName::company, id); }

int Catalog::Charm(std::string_view id) const { return Lookup(charms_, ConfigName::Auction, id); }

}  // namespace jiaye
