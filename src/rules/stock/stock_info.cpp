/*
 * Adds the player's side to a stock: the holding with its average cost and gains, the day's quota,
 * and the price moves that large trades and cards cause. BuyOrSellStock books the cost or the gain
 * first, because both need the price and the count from before the trade. Only then may TradeStock
 * move the price, and the count changes after that.
 */
#include "rules/stock/stock_info.h"

#include <algorithm>
#include <cstdlib>

#include "data/unit.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"

namespace jiaye {
namespace {

namespace Value = ConfigField::DefaultValue;

struct StockCard {
  std::string_view id;
  float priceFactor;
  Trend direction;
};

constexpr StockCard kCards[] = {
    {Unit::stockcattleCard, 1.15f, Trend::Up},
    {Unit::stockbearCard, 0.85f, Trend::Down},
    {Unit::NiushiCard, 1.3f, Trend::Up},
    {Unit::XiongshiCard, 0.70000005f, Trend::Down},
};

// The chance that a card breaks off a trend that does not go its way.
constexpr int kCardRedrawPercent = 45;

}  // namespace

StockInfo::StockInfo(const StockMarket& market, const StockRow& config, PlayerInfo& play)
    : Stock(market, config), play_(play) {
  DailyNum(play.GameTime());
}

StockInfo::StockInfo(const StockMarket& market, StateData::StockData data, PlayerInfo& play)
    : Stock(market, std::move(data)), play_(play) {}

StateData::StockData StockInfo::Save() const {
  StateData::StockData data = stock_;
  data.History.assign(history().begin(), history().end());
  return data;
}

void StockInfo::DailyNum(Date date) { stock_.Time = ToolExent::SaveTimeParse(date); }

void StockInfo::BuyOrSellStock(int64_t shares) {
  if (shares == 0) return;
  const int64_t count = std::abs(shares);
  if (shares > 0) {
    BookPurchase(count);
  } else {
    BookSale(count);
  }

  // With a dailymax of 10000 and a setting of 50, trades of 5000 shares or more count as large.
  // The company bonus in the quota does not raise this bar.
  const int64_t largeTrade = int64_t{config().dailymax} * DefaultValue(Value::stock_transactionnum).Int();
  if (static_cast<float>(count) >= static_cast<float>(largeTrade) * 0.01f) TradeStock(shares > 0);

  stock_.HaveNum += shares;
  stock_.dailynum -= count;
  // GetRateOfProfit takes a cost of 0 as holding nothing.
  if (stock_.HaveNum == 0) stock_.GetPrice = 0;
}

void StockInfo::BookPurchase(int64_t shares) {
  // 100 shares at 10 and 50 more at 16 give 10 * 100/150 + 16 * 50/150 = 12.
  const auto total = static_cast<float>(haveNum() + shares);
  stock_.GetPrice =
      getPrice() * (static_cast<float>(haveNum()) / total) + sellPrice() * (static_cast<float>(shares) / total);
}

void StockInfo::BookSale(int64_t shares) {
  const auto count = static_cast<float>(shares);
  stock_.pastAllgain += (sellPrice() - getPrice()) * count;
  const auto cash = static_cast<float>(play_.GetAllUseMoney());
  if (cash > 0) stock_.pastAllprofit += (sellPrice() * count - getPrice() * count) / cash;
}

// A large trade may make the news and move the price at once.
void StockInfo::TradeStock(bool isPurchase) {
  if (RandomTool::GetRandom(0, 100) >= DefaultValue(Value::stock_dailyper).Int()) return;

  const std::string& newsId =
      DefaultValue(isPurchase ? Value::stock_transactionupid : Value::stock_transactiondownid).String();
  play_.message->Announce(MessageType::Stock, newsId, {}, {name()});

  const float change = static_cast<float>(DefaultValue(Value::stock_valuechange).Int()) * 0.01f;
  // This is no close, so the history gains no point.
  SetSellNum(sellPrice() * (isPurchase ? 1 + change : 1 - change), true, false);
}

void StockInfo::UseCard(std::string_view id, int num) {
  const StockCard* card = std::ranges::find(kCards, id, &StockCard::id);
  if (card == std::end(kCards)) return;

  const bool redraws = RandomTool::GetRandom(0, 100) < kCardRedrawPercent && trend() != card->direction;
  play_.achieves.SpendCard(id, num);
  SetSellPrice(card->priceFactor * sellPrice());
  stock_.growPrice = sellPrice();
  // The draw comes after the price change, because the chances differ at the lowest price, which a
  // card may just have reached.
  if (redraws) GetRandUpOrDownNum();
}

}  // namespace jiaye
