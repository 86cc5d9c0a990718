#include "rules/stock/stock.h"

#include <algorithm>
#include <cmath>

#include "core/faults.h"
#include "core/numbers.h"
#include "rules/stock/stock_market.h"

namespace jiaye {
namespace {

// How many points of chance each repeat of a trend hands over to the other trends.
constexpr float kStreakShift = 5;

void CheckRecord(const StateData::StockData& data) {
  const std::string_view id = data.Id;
  CheckOptionalDate(data.Time);
  if (data.History.empty() || !(data.SellNum > 0)) Fail("stock {} has no price", id);
  if (data.HaveNum < 0 || data.SametypeNum < 0) Fail("stock {} has a negative count", id);
  if (data.Type < static_cast<int>(Trend::Up) || data.Type > static_cast<int>(Trend::Flat)) {
    Fail("stock {} has no trend {}", id, data.Type);
  }
  if (!AreModest(data.conterPrice, data.GetPrice, data.SellNum, data.stockRandomSn, data.stockRandom, data.growPrice,
                 data.pastMaxPrice, data.pastMinPrice, data.pastAverage, data.HaveNum, data.dailynum, data.UpOrDownNum,
                 data.SametypeNum, data.interferedays) ||
      !std::ranges::all_of(data.History, AreModest<float>) || !std::isfinite(data.pastAllgain) ||
      !std::isfinite(data.pastAllprofit)) {
    Fail("stock {} has a number out of range", id);
  }
}

}  // namespace

Stock::Stock(const StockMarket& market, const StockRow& config) : market_(market), config_(config) {
  const float price = std::max(config.firstPrice.Draw(), kMinPrice);
  stock_.Id = config.id;
  stock_.conterPrice = stock_.pastMaxPrice = stock_.pastMinPrice = stock_.pastAverage = price;
  stock_.interferedays = market.tables().jumpWait.Draw();
  stock_.dailynum = config.dailymax;
  SetSellNum(price, true, true);
  GetRandUpOrDownNum();
}

Stock::Stock(const StockMarket& market, StateData::StockData data)
    : stock_(std::move(data)), market_(market), config_(market.tables().GetRow(stock_.Id)) {
  CheckRecord(stock_);
  // A close below zero would turn the next day's moves around.
  for (float& close : stock_.History) close = std::max(close, kMinPrice);
  history_ = PriceHistory(std::exchange(stock_.History, {}));
  if (stock_.UpOrDownNum < 1) GetRandUpOrDownNum();
}

PriceSeries Stock::Series() const { return {conterPrice(), history(), sellPrice(), market_.HistoryCap()}; }

float Stock::GetRateOfRise() const {
  const bool isResting = trend() == Trend::Flat && !isoneday_ && sellPrice() == history().back();
  return isResting ? 0 : history_.RateOf(sellPrice());
}

float Stock::GetRateOfProfit() const { return getPrice() == 0 ? 0 : (sellPrice() - getPrice()) / getPrice(); }

void Stock::SetAddPrice(int numindex) {
  const float price = NextPrice();
  isoneday_ = numindex >= StockMarket::num;
  if (isoneday_) {
    Close(price);
  } else {
    SetSellNum(price, true, false);
  }
}

void Stock::Account(int64_t quotaBonus) {
  stock_.dailynum = config_.dailymax + quotaBonus;
  if (--stock_.UpOrDownNum < 1 || IsAtFloor()) GetRandUpOrDownNum();
}

// The rows lie side by side on a scale of 100. A streak may shrink the scale, and a draw beyond it changes nothing.
void Stock::GetRandUpOrDownNum() {
  const auto draw = static_cast<float>(RandomTool::GetRandom(0, 100));
  float boundary = 0;
  for (const TrendRow& row : market_.tables().trends) {
    boundary = std::max(ShiftBoundary(boundary + row.chance, row), 0.0f);
    if (boundary <= draw) continue;

    stock_.SametypeNum = row.type == trend() ? stock_.SametypeNum + 1 : 0;
    stock_.Type = static_cast<int>(row.type);
    stock_.stockRandom = config_.trendStep.Draw();
    stock_.stockRandomSn = config_.trendTotal.Draw();
    stock_.UpOrDownNum = row.days;
    return;
  }
}

// The longer a streak has run, the likelier it ends. At the floor the down trend's chance goes to the other two.
float Stock::ShiftBoundary(float boundary, const TrendRow& row) const {
  if (stock_.SametypeNum < 1) return boundary;
  if (IsAtFloor()) {
    return row.type == Trend::Down ? boundary - row.chance : boundary + 0.5f * market_.tables().trends[1].chance;
  }
  const float shift = kStreakShift * static_cast<float>(stock_.SametypeNum);
  if (row.type == Trend::Flat) return trend() == Trend::Flat ? boundary - 2 * shift : boundary;
  return row.type == trend() ? boundary - shift : boundary + shift;
}

// Today's share of an up or down trend, as a fraction. The days form an arithmetic series that adds up to the total.
float Stock::GetstockPrice() const {
  const int64_t days = market_.tables().trends[static_cast<size_t>(trend())].days;
  const float step = stock_.stockRandom;
  const float lastDay =
      (stock_.stockRandomSn - static_cast<float>(days * (days - 1) / 2) * step) / static_cast<float>(days);
  return (lastDay + step * static_cast<float>(stock_.UpOrDownNum - 1)) / 100;
}

// Every step moves by a share of the last close, so nothing compounds within a day.
float Stock::NextPrice() const {
  if (trend() != Trend::Up && trend() != Trend::Down) return sellPrice();
  const float own = trend() == Trend::Up ? GetstockPrice() : -GetstockPrice();
  return sellPrice() + history().back() * (own + Rangealladd + Rangealldown + Rangerandetype) / StockMarket::num;
}

void Stock::Close(float price) {
  const bool jumps = --stock_.interferedays < 1;
  if (jumps) {
    SetSellPrice(price);
    stock_.growPrice = sellPrice();
    price = sellPrice() * (1 + Setinterferestock() / 100);
  }
  SetSellNum(price, !jumps, true);
  Rangealladd = Rangealldown = 0;
}

// Sets the wait for the next jump, and gives the size of this one in percent.
float Stock::Setinterferestock() {
  stock_.interferedays = market_.tables().jumpWait.Draw();
  return market_.tables().jumpPercent.Draw();
}

void Stock::SetSellPrice(float price) {
  stock_.SellNum = std::clamp(price, kMinPrice, kMaxPrice);
  stock_.pastMaxPrice = std::max(stock_.pastMaxPrice, sellPrice());
  stock_.pastMinPrice = std::min(stock_.pastMinPrice, sellPrice());
}

void Stock::SetSellNum(float price, bool addgrow, bool ispassday) {
  SetSellPrice(price);
  if (addgrow) stock_.growPrice = sellPrice();
  stock_.pastAverage = (static_cast<float>(history_.Sum()) + stock_.pastAverage + sellPrice()) /
                       static_cast<float>(history().size() + 2);
  if (ispassday) history_.Append(sellPrice(), market_.HistoryCap());
}

}  // namespace jiaye
