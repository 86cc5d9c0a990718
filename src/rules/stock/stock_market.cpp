/*
 * Moves a list of stocks together and keeps an index, the sum of their prices. UpdataStock hands
 * each price step to the stocks, and once the last step has closed the day, EndDay weighs the
 * mood, turns the hot sector and settles each stock. What it sets there shapes the prices of the
 * following day. A new market fills its list and then calls Open, while a saved one takes its
 * state from Restore.
 */
#include "rules/stock/stock_market.h"

#include <algorithm>

#include "core/faults.h"
#include "core/numbers.h"

namespace jiaye {
namespace {

// The last mood that swayed the market, as it is saved.
constexpr int kNoMood = -1;
constexpr int kBoom = 0;
constexpr int kSlump = 1;

}  // namespace

StockMarket::StockMarket(StockTables tables, int historyCap) : tables_(std::move(tables)), historyCap_(historyCap) {}

void StockMarket::Open() {
  PrepareHotSector();
  stocklistData_.allchangenumtype = kNoMood;
  stocklistData_.StockmonthTime = maxmonthnum;
  stocklistData_.conterPrice = GetContenr();
  AddHistory();
}

void StockMarket::Restore(StateData::StockListData data) {
  const Range<int> sectors = GetRangestocktype();
  if (data.stocktype < sectors.from || data.stocktype >= sectors.to) {
    Fail("the stock market has no sector {}", data.stocktype);
  }
  if (!AreModest(data.randomtypedays, data.stilldays, data.StockmonthTime, data.conterPrice) ||
      !std::ranges::all_of(data.history, AreModest<float>)) {
    Fail("the stock market has a number out of range");
  }
  history_ = PriceHistory(std::exchange(data.history, {}));
  stocklistData_ = std::move(data);
}

const Stock* StockMarket::GetStockById(std::string_view id) const {
  const auto found = std::ranges::find(stocklist_, id, &Stock::id);
  return found == stocklist_.end() ? nullptr : found->get();
}

float StockMarket::GetIndexNum() const {
  float sum = 0;
  for (const auto& stock : stocklist_) sum += stock->sellPrice();
  return sum;
}

Range<int> StockMarket::GetRangestocktype() const {
  if (tables_.stocks.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax_element(tables_.stocks, {}, &StockRow::sector);
  // The end is exclusive, as Restore tests it: sectors 1 to 4 give 1 and 5.
  return {lowest->sector, std::max(highest->sector, 0) + 1};
}

float StockMarket::GetContenr() const {
  float sum = 0;
  for (const auto& stock : stocklist_) sum += stock->conterPrice();
  return sum;
}

PriceSeries StockMarket::Series() const {
  return {stocklistData_.conterPrice, ListHistory(), GetIndexNum(), historyCap_};
}

void StockMarket::UpdataStock(int step) {
  for (const auto& stock : stocklist_) stock->SetAddPrice(step);
}

StockMarket::News StockMarket::EndDay(int64_t quotaBonus) {
  News news;
  Resetstockchange(news);
  RandstockType(news);
  for (const auto& stock : stocklist_) stock->Account(quotaBonus);
  if (stocklistData_.StockmonthTime <= 0) {
    stocklistData_.StockmonthTime = maxmonthnum;
    // The stocks come first, because GetContenr adds up their new base prices.
    for (const auto& stock : stocklist_) stock->Rebase();
    stocklistData_.conterPrice = GetContenr();
  }
  AddHistory();
  return news;
}

// When enough stocks have moved one way, all are pushed that way tomorrow, but never the same way twice running.
void StockMarket::Resetstockchange(News& news) {
  int rising = 0;
  int falling = 0;
  for (const auto& stock : stocklist_) {
    const float rate = stock->GetRateOfRise();
    rising += rate > 0;
    falling += rate < 0;
  }

  // With a moodShare of 60 and 20 stocks the threshold is 12, so 13 have to move one way.
  const float threshold = tables_.moodShare * static_cast<float>(stocklist_.size()) * 0.01f;
  const auto sway = [&](int count, int mood, float Stock::*term, float scale) {
    if (static_cast<float>(count) <= threshold || stocklistData_.allchangenumtype == mood) return false;
    stocklistData_.allchangenumtype = mood;
    // Each stock clears this at its next close, so the push lasts one day. A stock in a flat trend
    // ignores it.
    for (const auto& stock : stocklist_) (*stock).*term = tables_.moodPercent.Draw() * scale;
    return true;
  };
  news.boom = sway(rising, kBoom, &Stock::Rangealladd, 0.01f);
  news.slump = sway(falling, kSlump, &Stock::Rangealldown, -0.01f);
}

// A sector waits its turn, is announced, runs hot for some days, and makes way for the next.
void StockMarket::RandstockType(News& news) {
  StateData::StockListData& data = stocklistData_;
  // With a wait of 3 and hotDays of 2, the third day end announces the sector and heats it, the
  // fourth draws its push afresh, and the fifth cools it and picks the next.
  if (--data.randomtypedays > 0) return;
  if (data.randomtypedays == 0) news.hotSector = data.stocktype;

  if (--data.stilldays < 0) {
    PrepareHotSector();
    return;
  }
  for (const auto& stock : stocklist_) {
    if (stock->config().sector == data.stocktype) stock->Rangerandetype = tables_.hotPercent.Draw() * 0.01f;
  }
}

void StockMarket::PrepareHotSector() {
  stocklistData_.randomtypedays = tables_.hotWait.Draw();
  stocklistData_.stilldays = tables_.hotDays;
  stocklistData_.stocktype = GetRangestocktype().Draw();
  // A close does not clear this term, so it has to be reset here before another sector turns hot.
  for (const auto& stock : stocklist_) stock->Rangerandetype = 0;
}

}  // namespace jiaye
