/*
 * Ties a market to one game: it lists stocks at the start, on a game day or with a company, and
 * lets the player trade them and use cards on them. Account is the day end, which lists what is
 * due, dates the stocks, runs EndDay and posts its news. A trade passes GetObstacle and
 * TradeLimit, then the cash moves, and the holding is booked last.
 */
#include "rules/stock/stock_list.h"

#include <algorithm>

#include "core/numbers.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// Shares a day, for each company after the first.
constexpr int64_t kQuotaPerCompany = 2000;

StockTables GameTables() { return {ConfigName::DefaultCom, ConfigName::Stockchance, ConfigName::DefaultValue}; }

// The game's market lists nothing else.
StockInfo& AsGameStock(const std::unique_ptr<Stock>& stock) { return static_cast<StockInfo&>(*stock); }

}  // namespace

StockListClass::StockListClass(PlayerInfo& play) : StockMarket(GameTables(), maxhistorynum), play_(play) {
  InitByConfig();
  Open();
}

StockListClass::StockListClass(PlayerInfo& play, std::vector<StateData::StockData> data,
                               StateData::StockListData listData)
    : StockMarket(GameTables(), maxhistorynum), play_(play) {
  // Open is left out here, because it would replace the saved mood, month count and base price
  // with fresh ones.
  Restore(std::move(listData));
  for (StateData::StockData& record : data) {
    // A second record of the same id could never be found by a lookup, yet it would count in the
    // portfolio and the index.
    if (GetStockById(record.Id)) Fail("stock {} is listed twice", std::string_view(record.Id));
    stocklist_.push_back(std::make_unique<StockInfo>(*this, std::move(record), play));
  }
}

std::vector<StateData::StockData> StockListClass::StockSave() const {
  std::vector<StateData::StockData> records;
  for (const auto& stock : stocklist_) records.push_back(AsGameStock(stock).Save());
  return records;
}

StateData::StockListData StockListClass::StocklistSave() const {
  StateData::StockListData data = stocklistData_;
  data.history.assign(ListHistory().begin(), ListHistory().end());
  return data;
}

void StockListClass::Account() {
  // Listing comes before EndDay, so that a stock new today gets the company bonus too. Its
  // constructor sets the plain dailymax.
  UnlockTimeTypeTock();
  for (const auto& stock : stocklist_) AsGameStock(stock).DailyNum(play_.GameTime());
  Announce(EndDay(QuotaBonus(play_)));
}

void StockListClass::Announce(const News& news) {
  const auto post = [this](const std::string& id) { play_.message->Announce(MessageType::Stock, id); };
  if (news.boom) post(DefaultValue(ConfigField::DefaultValue::stock_changeupid).String());
  if (news.slump) post(DefaultValue(ConfigField::DefaultValue::stock_changedownid).String());
  // Each sector has the message of its own number.
  if (news.hotSector) post(std::to_string(*news.hotSector));
}

StockInfo* StockListClass::Find(std::string_view id) {
  const auto found = std::ranges::find(stocklist_, id, &Stock::id);
  return found == stocklist_.end() ? nullptr : &AsGameStock(*found);
}

// The stocks that every game starts with.
void StockListClass::InitByConfig() {
  for (const StockRow& row : tables_.stocks) {
    if (row.listed == StockRow::Listed::AtStart) List(row);
  }
}

void StockListClass::List(const StockRow& row) {
  if (!GetStockById(row.id)) stocklist_.push_back(std::make_unique<StockInfo>(*this, row, play_));
}

void StockListClass::UnlockTimeTypeTock() {
  const int today = Unit::GameDay(play_.GameTime());
  for (const StockRow& row : tables_.stocks) {
    if (row.listed == StockRow::Listed::OnDay && row.listingDay <= today) List(row);
  }
}

void StockListClass::UnlockComTypeTock(std::string_view comid) {
  for (const StockRow& row : tables_.stocks) {
    if (row.listed == StockRow::Listed::WithCompany && row.listingCompany == comid) List(row);
  }
}

// The higher bonus would otherwise start only with the next day end. Each stock gains the 2000 of
// one company, not the whole bonus, since the earlier companies are already in its quota. The
// first company adds nothing.
void StockListClass::Updatadailynum() {
  if (QuotaBonus(play_) == 0) return;
  for (const auto& stock : stocklist_) AsGameStock(stock).RaiseQuota(kQuotaPerCompany);
}

int64_t StockListClass::QuotaBonus(const PlayerInfo& play) {
  // Three companies give 4000. With none, the -1 is raised to 0.
  return kQuotaPerCompany * std::max<int64_t>(std::ssize(play.myPLine->productLine) - 1, 0);
}

StockListClass::Portfolio StockListClass::GetPortfolio() const {
  Portfolio portfolio;
  float cost = 0;
  for (const auto& stock : stocklist_) {
    const auto shares = static_cast<float>(stock->haveNum());
    portfolio.value += stock->sellPrice() * shares;
    cost += stock->getPrice() * shares;
    portfolio.pastGain += stock->pastAllgain();
  }
  portfolio.gain = portfolio.value - cost;
  return portfolio;
}

StockListClass::Obstacle StockListClass::GetObstacle(std::string_view stockId, bool isSell) const {
  const Stock* stock = GetStockById(stockId);
  // An unknown stock counts as one without quota, so None also promises that a lookup of this id
  // succeeds.
  if (!stock || stock->Dailynum() <= 0) return Obstacle::NoQuota;
  return isSell && stock->haveNum() <= 0 ? Obstacle::NoShares : Obstacle::None;
}

int64_t StockListClass::TradeLimit(std::string_view stockId, bool isSell) const {
  if (GetObstacle(stockId, isSell) != Obstacle::None) return 0;
  const Stock& stock = *GetStockById(stockId);
  // With 1000 in cash and a price of 30, means is 33, and a quota of 20 cuts it to 20.
  const int64_t means = isSell ? stock.haveNum() : Trunc<int64_t>(play_.GetAllUseMoney() / stock.sellPrice());
  return std::clamp<int64_t>(means, 0, stock.Dailynum());
}

int64_t StockListClass::Trade(std::string_view stockId, int64_t shares, bool isSell) {
  if (shares <= 0 || GetObstacle(stockId, isSell) != Obstacle::None) return 0;
  StockInfo& stock = *Find(stockId);
  shares = std::min(shares, TradeLimit(stockId, isSell));
  // Fixed before the booking, since a large trade may move the price.
  const double total = double{stock.sellPrice()} * static_cast<double>(shares);

  if (isSell) {
    play_.GetMoney(total);
  } else if (shares == 0 || !play_.UseMoney(total)) {
    play_.RefuseShortOfCash();
    return 0;
  }
  stock.BuyOrSellStock(isSell ? -shares : shares);
  return shares;
}

void StockListClass::UseStockCard(std::string_view id, int count) {
  // The choice may come after the text behind `id` has gone, so the callback keeps a copy.
  const std::string cardId(id);
  // A time-back may have replaced this market by the time the player has chosen.
  play_.shell.ChooseStock(cardId, play_.Bind([&play = play_, cardId, count](const std::string& stockId) {
    StockInfo* stock = play.stock->Find(stockId);
    // The stock is looked up first, so that no card is spent without one to use it on.
    if (stock && play.collect->UseItem(cardId, static_cast<float>(count))) {
      stock->UseCard(cardId, count);
      // The settings count the bought cards, so the game is saved at once to keep the two in step.
      if (cardId == Unit::NiushiCard || cardId == Unit::XiongshiCard) play.SaveData();
    }
    play.shell.OnCollectionUsed();
  }));
}

}  // namespace jiaye
