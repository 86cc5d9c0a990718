/*
 * Reads the stock, trend and value tables once, when a StockTables is built, and turns them into
 * typed rows and ranges. A bad trend table goes to Fail during construction, so a market begins
 * with a trend list that has passed its checks. After that the object answers lookups by stock id.
 */
#include "rules/stock/stock_tables.h"

#include <algorithm>

#include "core/faults.h"
#include "core/number_text.h"

namespace jiaye {
namespace {

// Whole numbers in the table, between which the draw is real.
Range<float> RealRange(Range<int> range) { return {static_cast<float>(range.from), static_cast<float>(range.to)}; }

// The first entry picks the rule and the second carries its argument: "0" with "30" lists the
// stock on day 30, and "1" takes the second entry as the id of a company. A "0" or "1" without a
// second entry, like any other code, leaves the default, Never.
void ReadListingRule(const std::vector<std::string>& unlock, StockRow& stock) {
  if (unlock[0] == "-1") {
    stock.listed = StockRow::Listed::AtStart;
  } else if (unlock[0] == "0" && unlock.size() > 1) {
    stock.listed = StockRow::Listed::OnDay;
    stock.listingDay = MyConvert::StringToInt(unlock[1], "the listing day of stock " + stock.id);
  } else if (unlock[0] == "1" && unlock.size() > 1) {
    stock.listed = StockRow::Listed::WithCompany;
    stock.listingCompany = unlock[1];
  }
}

StockRow ReadStock(const Row& row) {
  namespace Column = ConfigField::DefaultCom;
  StockRow stock{.id = row.Key(),
                 .name = row[Column::name],
                 .sector = row.Int(Column::type),
                 .firstPrice = RealRange(row.IntRange(Column::stockprice)),
                 .trendStep = RealRange(row.IntRange(Column::stock_range)),
                 .trendTotal = row.FloatRange(Column::rangeNum),
                 .dailymax = row.Int(Column::dailymax)};
  ReadListingRule(row.List(Column::unlock), stock);
  return stock;
}

std::vector<TrendRow> ReadTrends(std::string_view table) {
  namespace Column = ConfigField::Stockchance;
  std::vector<TrendRow> trends;
  for (const Row& row : XmlData(table)) {
    trends.push_back({static_cast<Trend>(row.Int(Column::type)), row.Int(Column::time), row.Float(Column::chance)});
    if (trends.back().days < 1) Fail("{} row {}: a trend has to last at least one day", table, row.Key());
  }
  // The size is tested first, so that both places exist when they are read. Only these two are
  // checked here; later rows may be of another type.
  if (trends.size() < 2 || trends[0].type != Trend::Up || trends[1].type != Trend::Down) {
    Fail("{} has to begin with the up trend and the down trend", table);
  }
  return trends;
}

}  // namespace

StockTables::StockTables(std::string_view stockTable, std::string_view trendTable, std::string_view valueTable)
    : trends(ReadTrends(trendTable)) {
  for (const Row& row : XmlData(stockTable)) stocks.push_back(ReadStock(row));

  namespace Value = ConfigField::DefaultValue;
  jumpWait = DefaultValue(Value::stock_interfereday, valueTable).IntRange();
  jumpPercent = DefaultValue(Value::stock_interferenum, valueTable).FloatRange();
  moodShare = DefaultValue(Value::stock_changenum, valueTable).Float();
  moodPercent = DefaultValue(Value::stock_changerange, valueTable).FloatRange();
  hotWait = DefaultValue(Value::stock_randomtypedays, valueTable).IntRange();
  hotDays = DefaultValue(Value::stock_randomchangestilltime, valueTable).Int();
  hotPercent = DefaultValue(Value::stock_randomchangevalue, valueTable).FloatRange();
}

// A linear search by exact id. The reference points into `stocks`, so it holds only while these
// tables live and the list is unchanged.
const StockRow& StockTables::GetRow(std::string_view id) const {
  const auto found = std::ranges::find(stocks, id, &StockRow::id);
  if (found == stocks.end()) Fail("there is no stock \"{}\"", id);
  return *found;
}

}  // namespace jiaye
