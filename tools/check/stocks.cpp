// The stock market of the game, and the sandbox's.

#include <cmath>

#include "check/topics.h"
#include "core/faults.h"
#include "core/text.h"

namespace jiaye {
namespace {

using namespace Forms;
namespace StockField = ConfigField::DefaultCom;
namespace TrendField = ConfigField::Stockchance;
namespace Setting = ConfigField::DefaultValue;

// The names of the tables that make up one market. Both markets use the same columns, so every
// check below takes a Market and works for either.
struct Market {
  std::string_view stocks;
  std::string_view trends;
  std::string_view settings;
};

constexpr Market kGame{ConfigName::DefaultCom, ConfigName::Stockchance, ConfigName::DefaultValue};
constexpr Market kSandbox{ConfigName::DefaultComDemo, ConfigName::StockchanceDemo, ConfigName::DefaultValueDemo};

// A sector's number is the id of its announcement, and the ids below this one are other messages.
constexpr int kFirstSector = 26;
constexpr int kLeastSectors = 5;
// The kinds are no rule (-1), a day (0) and a company type (1).
constexpr int kListingRules = 3;

// The values match the type column of the trends and also the order of their rows. kTrends is the
// number of trends and has to stay last.
enum Trend { kUp, kDown, kFlat, kTrends };

constexpr double kTenYears = 3650;
constexpr double kPriceFloor = 0.1;
// A factor, not a price: a stock may grow to a hundred times its starting price.
constexpr double kMostGrowth = 100;

// Has the shape of a Form, so it can stand in a list of columns, and like the others it fails by
// throwing. "0;30" is valid, and "1;4" is valid if company has a row 4.
void CheckListingRule(const std::string& text) {
  if (text == kNone) return;
  const std::vector<std::string> pieces = Split(text, ';');
  if (pieces.size() != 2) Fail("should be -1, \"0;day\" or \"1;company type\"");
  // This comes first so that the choice below sees nothing but 0 or 1.
  OneOf({"0", "1"})(pieces[0]);
  (pieces[0] == "0" ? Whole(1) : RowOf(ConfigName::company))(pieces[1]);
}

void CheckMarketForms(Inspection& in, const Market& market) {
  using namespace StockField;
  using namespace Setting;
  // CheckMarketSense takes the first and last sector, and WalkOf divides by their number, so there
  // must be a stock.
  in.RowCount(market.stocks, 1);
  // Several bounds here and below keep the arithmetic of WalkOf defined. A time and a wait of at
  // least one day prevent divisions by zero, and a rangeNum of at most 50 percent keeps the
  // argument of log1p above -1.
  in.Columns(market.stocks, {{name, Text()},
                             {type, Whole(kFirstSector)},
                             {stockprice, RangeOf(Whole(1))},
                             {stock_range, RangeOf(Whole(-10, 10))},
                             {rangeNum, RangeOf(Real(0, 50))},
                             {unlock, CheckListingRule},
                             {dailymax, Whole(100)}});
  in.NumberedRows(market.trends, kTrends);
  in.Columns(market.trends,
             {{TrendField::type, Whole(kUp, kFlat)}, {TrendField::time, Whole(1)}, {TrendField::chance, Real(0, 100)}});
  in.Settings({{stock_interfereday, RangeOf(Whole(1))},
               {stock_interferenum, RangeOf(Real(-50, 50))},
               {stock_changenum, Real(0, 100)},
               {stock_changerange, RangeOf(Real(0, 50))},
               {stock_randomtypedays, RangeOf(Whole(1))},
               {stock_randomchangestilltime, Whole(0)},
               {stock_randomchangevalue, RangeOf(Real(0, 50))}},
              market.settings);
}

// A set, so stocks of the same sector count once, and the lowest and highest numbers stand at its
// ends.
std::set<int> SectorsOf(const Market& market) {
  std::set<int> sectors;
  for (const Row& stock : XmlData(market.stocks)) sectors.insert(stock.Int(StockField::type));
  return sectors;
}

double Mean(const Cell& range) { return (range.FloatRange().from + range.FloatRange().to) / 2.0; }

// The mean of the squares of numbers spread evenly over the range. For 2 to 4 it is (4 + 8 + 16) /
// 3, about 9.33, and not 9, the square of the mean.
double MeanSquare(const Cell& range) {
  const auto [from, to] = range.FloatRange();
  return (from * from + from * to + to * to) / 3.0;
}

// A price as a random walk of its logarithm, per day.
struct Walk {
  // The expected change of the logarithm in one day. Logarithms are used because gains and losses
  // multiply: 10 percent up and then 10 percent down leaves 99 percent of the price.
  double drift = 0;
  double variance = 0;
};

// Streaks and market moods are left out: they pull both ways alike, and only narrow the spread.
Walk WalkOf(const Market& market, const Row& stock) {
  const auto setting = [&](std::string_view id) -> const Cell& { return DefaultValue(id, market.settings); };
  const double hotDays = setting(Setting::stock_randomchangestilltime).Int();
  // The chance that the sector of this stock is the hot one on a given day. With 5 hot days, a
  // mean wait of 10 and 5 sectors it is 5 / 15 / 5, or 1/15.
  const double hotShare = hotDays / (hotDays + Mean(setting(Setting::stock_randomtypedays))) / SectorsOf(market).size();
  // The hot days spread over all days, in percent. A mean change of 3 with the share of 1/15 gives
  // 0.2 a day.
  const double boost = hotShare * Mean(setting(Setting::stock_randomchangevalue));
  const Cell& total = stock.At(StockField::rangeNum);

  Walk trends;
  double days = 0;
  for (const Row& trend : XmlData(market.trends)) {
    const double share = trend.Float(TrendField::chance) / 100;
    const double length = trend.Int(TrendField::time);
    // Adds up the mean length of a trend. This has to come before the flat trend is skipped, since
    // flat days move no price here but still take up time.
    days += share * length;
    if (trend.Int(TrendField::type) == kFlat) continue;
    // rangeNum is the move of the whole trend, so 10 percent over 5 days is 2 percent a day.
    const double daily = (trend.Int(TrendField::type) == kUp ? 1 : -1) * Mean(total) / length;
    trends.drift += share * length * std::log1p((daily + boost) / 100);
    // Each trend counts as one random step. The division by 10000 turns squared percentages into
    // squared fractions.
    trends.variance += share * MeanSquare(total) / 10000;
  }
  const Cell& jump = setting(Setting::stock_interferenum);
  const double jumpDays = Mean(setting(Setting::stock_interfereday));
  // The sums are per trend, and dividing by the mean trend length makes them daily. The jumps are
  // added at their own pace of one in jumpDays. CheckMarketSense tests the chances first, so days
  // is not zero here.
  return {trends.drift / days + Mean(jump) / 100 / jumpDays,
          trends.variance / days + MeanSquare(jump) / 10000 / jumpDays};
}

// Two standard deviations either way cover nineteen stocks in twenty.
void CheckTenYears(Inspection& in, const Market& market, const Row& stock) {
  const Walk walk = WalkOf(market, stock);
  const double middle = walk.drift * kTenYears;
  // The variance grows with the number of days, and the deviation with its square root.
  const double spread = 2 * std::sqrt(walk.variance * kTenYears);
  // Starts from the lowest price of the range. With a price of 20, a middle of -1 and a spread of
  // 4, 20 * exp(-5) is about 0.13 and passes; a spread of 5 gives about 0.05 and is reported.
  if (stock.IntRange(StockField::stockprice).from * std::exp(middle - spread) <= kPriceFloor) {
    in.Report(market.stocks, stock, StockField::rangeNum, "may sink to the floor within ten years");
  }
  if (std::exp(middle + spread) > kMostGrowth) {
    in.Report(market.stocks, stock, StockField::rangeNum, "may explode within ten years");
  }
}

void CheckMarketSense(Inspection& in, const Market& market) {
  int expected = kUp;
  double chances = 0;
  for (const Row& trend : XmlData(market.trends)) {
    chances += trend.Float(TrendField::chance);
    // The expected type moves on with every row. The forms allow three rows, so a loop that runs
    // to its end has seen each trend once.
    if (trend.Int(TrendField::type) == expected++) continue;
    return in.Report(market.trends, trend, TrendField::type, "the order is up, down, flat");
  }
  // The tolerance absorbs the rounding of fractions. Returning here also keeps chances that are
  // all 0 from reaching the division in WalkOf.
  if (std::abs(chances - 100) > 0.01) return in.Report(market.trends, "the chances do not add up to 100");
  for (const Row& stock : XmlData(market.stocks)) CheckTenYears(in, market, stock);

  // The hot sector is drawn from the lowest number to the highest.
  const std::set<int> sectors = SectorsOf(market);
  // Sectors 26 to 30 differ by 4 and are 5, which is fine. With 26, 27 and 30 the difference is 4
  // but there are 3, so a number is missing.
  if (*sectors.rbegin() - *sectors.begin() >= std::ssize(sectors)) in.Report(market.stocks, "the sectors have a gap");
}

}  // namespace

void CheckStockForms(Inspection& in) {
  using namespace Setting;
  for (const Market& market : {kGame, kSandbox}) CheckMarketForms(in, market);
  in.RowCount(kGame.stocks, 20);
  // Added to the lower bound that both markets share: in the game itself a sector must also name a
  // message.
  in.Columns(kGame.stocks, {{StockField::type, RowOf(ConfigName::Msg)}});
  in.Settings({{stock_transactionnum, Whole(1)}, {stock_dailyper, Whole(0, 100)}, {stock_valuechange, Whole(0, 50)}});
  for (const auto message : {stock_changeupid, stock_changedownid, stock_transactionupid, stock_transactiondownid}) {
    in.Settings({{message, RowOf(ConfigName::Msg)}});
  }
}

void CheckStockSense(Inspection& in) {
  for (const Market& market : {kGame, kSandbox}) CheckMarketSense(in, market);
  if (std::ssize(SectorsOf(kGame)) < kLeastSectors) in.Report(kGame.stocks, "has too few sectors");
  std::set<std::string> rules;
  // The first piece alone tells the kind of rule, so different days or companies do not count as
  // different rules.
  for (const Row& stock : XmlData(kGame.stocks)) rules.insert(stock.List(StockField::unlock).front());
  if (std::ssize(rules) < kListingRules) in.Report(kGame.stocks, "does not use every listing rule");
}

}  // namespace jiaye
