/*
 * Prepares the lots and rival bidders of each sale and answers what a lot costs and who would
 * still bid on it. The daily Accounts call redraws everything on the first day of a sale, carrying
 * over only the price factor of each ordinary place. AuctionSale then changes the lots in the same
 * record, and their states tell whether the sale has been held. The last bidder is remembered
 * outside that record.
 */
#include "rules/ventures/auction.h"

#include <algorithm>

#include "core/contains.h"
#include "core/numbers.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/ventures/auction_calendar.h"

namespace jiaye {
namespace {

constexpr size_t kOrdinaryLots = 5;
constexpr int kSeats = 3;

// A lot's price factor, in percent.
constexpr int kFirstFactor = 100;
// In percent of the table price. The floor holds both for drifting factors and for those read from
// a saved record.
constexpr int kLowestFactor = 10;

template <class T>
const T& DrawOne(const std::vector<T>& choices, std::string_view what) {
  if (choices.empty()) Fail("the auction tables have no {} to draw", what);
  // The upper bound of GetRandom is exclusive, so the size itself is never drawn as an index.
  return choices[static_cast<size_t>(RandomTool::GetRandom(0, static_cast<int>(choices.size())))];
}

// Rejects a saved record that the rest of the class could not work with. One lot beyond the
// ordinary ones is allowed, for the treasure, and GetItem throws by itself when a lot names an
// unknown collectible.
void CheckRecord(const StateData::AuctionData& data, const AuctionTables& tables) {
  if (data.Items.size() > kOrdinaryLots + 1 || data.NpcItems.size() > kSeats) Fail("the auction is overfull");
  for (const StateData::AuctionitemData& lot : data.Items) {
    const Collectible& item = tables.GetItem(lot.Id);
    if (StateOf(lot) < LotState::Waiting || StateOf(lot) > LotState::Passed || lot.BidNum < 0) {
      Fail("the lot {} is in an impossible state", item.id);
    }
  }
  for (const StateData::AuctionNpcData& rival : data.NpcItems) {
    const std::string& id = rival.Id;
    if (!Contains(tables.rivals, id, &RivalRow::id)) Fail("there is no rival bidder \"{}\"", id);
    if (rival.typeid_ < 0 || rival.typeid_ >= kSeats || !AreModest(rival.addvalue)) {
      Fail("the rival bidder {} has a number out of range", id);
    }
  }
}

}  // namespace

Auction::Auction(PlayerInfo& play) : play_(play) { InitItem(); }

// The tables are declared before the record and so are ready when the body checks it. Nothing is
// redrawn here: a sale goes on with the lots and rivals it was saved with.
Auction::Auction(PlayerInfo& play, StateData::AuctionData data) : play_(play), data_(std::move(data)) {
  CheckRecord(data_, tables_);
  for (StateData::AuctionitemData& lot : data_.Items) lot.Range = std::max(lot.Range, kLowestFactor);
}

// Acts only on the first and last day of a sale. The redraw sets every lot back to Waiting, which
// is what lets the new sale be started.
void Auction::Accounts() {
  if (AuctionCalendar::IsFirstDay(play_.GameTime())) {
    play_.message->addMessage("新的一期拍卖会开始了", MessageType::Auction, ConfigId::Message::auction);
    InitItem();
  } else if (AuctionCalendar::IsLastDay(play_.GameTime())) {
    play_.message->addMessage("拍卖会即将停拍休整", MessageType::Auction);
  }
}

bool Auction::WasHeld() const {
  return std::ranges::any_of(data_.Items, [](const auto& lot) { return StateOf(lot) != LotState::Waiting; });
}

std::string Auction::ScheduleText() const {
  // Once the present sale has been held, the text names the next one even while the house is still
  // open.
  if (AuctionCalendar::IsOpen(play_.GameTime()) && !WasHeld()) return "正在拍卖中";
  return "将于" + AuctionCalendar::NextSale(play_.GameTime()) + "开拍";
}

float Auction::StartPrice(const StateData::AuctionitemData& lot) const {
  return static_cast<float>(lot.Range) * 0.01f * static_cast<float>(GetItem(lot.Id).price);
}

// Raises add up on the start price and do not compound: from 200, with 5 percent a raise, three
// raises give 200 + 200 * 5 * 3 * 0.01 = 230.
float Auction::PriceAfter(const StateData::AuctionitemData& lot, int raises) const {
  const float start = StartPrice(lot);
  return start + start * static_cast<float>(GetItem(lot.Id).raisePercent) * static_cast<float>(raises) * 0.01f;
}

// The treasure's place is dropped.
void Auction::InitItem() {
  InitNPC();
  std::vector<StateData::AuctionitemData> lots;
  for (size_t place = 0; place < kOrdinaryLots; ++place) {
    // The old list has to stay in place until the loop is done, since each new lot takes its
    // factor from the old lot at the same place.
    lots.push_back(RandItem(place < data_.Items.size() ? &data_.Items[place] : nullptr));
  }
  data_.Items = std::move(lots);
}

void Auction::BuyTreasurecard() {
  // More than the ordinary number of lots means that a treasure is already there, always at the
  // end. It is replaced, so there is never more than one.
  if (data_.Items.size() > kOrdinaryLots) {
    data_.Items.back() = RandTreasureItem(&data_.Items.back());
  } else {
    data_.Items.push_back(RandTreasureItem(nullptr));
  }
}

// Each place in the list keeps its price factor, which drifts from sale to sale.
StateData::AuctionitemData Auction::RandItem(const StateData::AuctionitemData* temp) const {
  int factor = kFirstFactor;
  if (temp) {
    // The 1 is added because the upper bound is exclusive, while the drift includes both ends.
    const int drift = RandomTool::GetRandom(tables_.priceDrift.from, tables_.priceDrift.to + 1);
    // The sum is taken in 64 bits, so that it cannot overflow before it is brought back to int. A
    // factor of 15 with a drift of -8 gives 7, which is lifted to 10.
    factor = std::max(Saturate(int64_t{temp->Range} + drift), kLowestFactor);
  }
  return {.Id = DrawId(Collectible::Sold::Ordinary, "ordinary lot"), .Range = factor};
}

// The treasure keeps the factor of the one that it replaces.
StateData::AuctionitemData Auction::RandTreasureItem(const StateData::AuctionitemData* temp) const {
  return {.Id = DrawId(Collectible::Sold::Treasure, "treasure"), .Range = temp ? temp->Range : kFirstFactor};
}

std::string Auction::DrawId(Collectible::Sold kind, std::string_view what) const {
  std::vector<std::string_view> ids;
  for (const auto& [id, item] : tables_.items) {
    if (item.sold == kind) ids.push_back(id);
  }
  return std::string(DrawOne(ids, what));
}

void Auction::InitNPC() {
  // Seat numbers are about to mean other rivals, so the last bidder must be forgotten. The list is
  // cleared before drawing because its size gives the next seat and its icons are the taken ones.
  nowNpc_.reset();
  data_.NpcItems.clear();
  bool hadMagnate = false;
  while (data_.NpcItems.size() < kSeats) data_.NpcItems.push_back(RandNpc(hadMagnate));
}

// Magnates are kept rare: the first one drawn stays at home.
StateData::AuctionNpcData Auction::RandNpc(bool& hadMagnate) const {
  const RivalRow* row = &DrawOne(tables_.rivals, "rival");
  // The flag is shared by all draws of one round. Only the first magnate is drawn again, and that
  // second draw stands even if it is a magnate too.
  if (row->type == RivalRow::kMagnate && !std::exchange(hadMagnate, true)) row = &DrawOne(tables_.rivals, "rival");
  const bool isMagnate = row->type == RivalRow::kMagnate;
  return {.typeid_ = static_cast<int>(data_.NpcItems.size()),
          .Id = row->id,
          .type = row->type,
          .addvalue = isMagnate ? row->addvalue.from : row->addvalue.Draw(),
          .icon = DrawFreeIcon(*row)};
}

std::string Auction::DrawFreeIcon(const RivalRow& row) const {
  std::vector<std::string> icons = row.icons;
  // Leaves only icons that no seated rival wears. If none remains, the draw below fails.
  std::erase_if(icons, [this](const std::string& icon) { return HadIconOnNpc(icon); });
  return DrawOne(icons, "free icon of rival " + row.id);
}

bool Auction::HadIconOnNpc(const std::string& icon) const {
  return Contains(data_.NpcItems, icon, &StateData::AuctionNpcData::icon);
}

std::optional<int> Auction::RandNowNpc(float startprice, float nowprice) {
  std::vector<int> seats;
  for (const StateData::AuctionNpcData& rival : data_.NpcItems) {
    // With nobody drawn before, the comparison holds for every seat. A limit equal to the price
    // still counts as willing.
    if (rival.typeid_ != nowNpc_ && nowprice <= LimitOf(rival, startprice)) seats.push_back(rival.typeid_);
  }
  // Drawing nobody also clears the memory, so the next call may pick any seat again.
  nowNpc_ = seats.empty() ? std::nullopt : std::optional(DrawOne(seats, "bidder"));
  return nowNpc_;
}

// Some rivals go by the worth of the lot, the others by the wealth of the player.
float Auction::LimitOf(const StateData::AuctionNpcData& rival, float startprice) const {
  // The value is a share on top of the start price: 0.5 with a start price of 200 gives a limit of
  // 300.
  if (rival.type == RivalRow::kFollowsPrice) return rival.addvalue * startprice + startprice;
  const float wealth = static_cast<float>(play_.GetAllUseMoney()) + static_cast<float>(play_.myPLine->GetAllMinMoney());
  return wealth * rival.addvalue;
}

// Lots that were won, lost or already under way keep their state.
void Auction::RefreshStateToOver() {
  for (StateData::AuctionitemData& lot : data_.Items) {
    if (StateOf(lot) == LotState::Waiting) SetState(lot, LotState::Lost);
  }
}

}  // namespace jiaye
