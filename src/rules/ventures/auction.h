#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/ventures.h"
#include "rules/ventures/auction_tables.h"

namespace jiaye {

class PlayerInfo;

// How a lot stands. Saved by number.
enum class LotState { Waiting, Won, Lost, PlayerLeads, RivalLeads, Stopped, Passed };

inline LotState StateOf(const StateData::AuctionitemData& lot) { return static_cast<LotState>(lot.State); }
inline void SetState(StateData::AuctionitemData& lot, LotState state) { lot.State = static_cast<int>(state); }

// The auction house: it prepares a sale twice a month and keeps its lots and rivals. AuctionSale does the bidding.
class Auction {
 public:
  explicit Auction(PlayerInfo& play);
  Auction(PlayerInfo& play, StateData::AuctionData data);

  const StateData::AuctionData& save() const { return data_; }
  const StateData::AuctionData& Data() const { return data_; }
  StateData::AuctionitemData& Lot(int index) { return data_.Items.at(static_cast<size_t>(index)); }

  const AuctionTables& tables() const { return tables_; }
  // Throws for an unknown id.
  const Collectible& GetItem(std::string_view id) const { return tables_.GetItem(id); }

  void Accounts();

  // Whether the present sale has been begun. Each can be held only once.
  bool WasHeld() const;
  // "正在拍卖中", or when the next sale opens.
  std::string ScheduleText() const;

  float StartPrice(const StateData::AuctionitemData& lot) const;
  float PriceAfter(const StateData::AuctionitemData& lot, int raises) const;

  void BuyTreasurecard();
  void InitNPC();

  // Draws the seat of a rival who would pay `nowprice`, never the one drawn last. Nothing when all have dropped out.
  std::optional<int> RandNowNpc(float startprice, float nowprice);

  // Gives up the lots that have not come up.
  void RefreshStateToOver();

 private:
  void InitItem();
  // A lot for the place of `temp`, or for a new place when there is none.
  StateData::AuctionitemData RandItem(const StateData::AuctionitemData* temp) const;
  StateData::AuctionitemData RandTreasureItem(const StateData::AuctionitemData* temp) const;
  std::string DrawId(Collectible::Sold kind, std::string_view what) const;
  StateData::AuctionNpcData RandNpc(bool& hadMagnate) const;
  std::string DrawFreeIcon(const RivalRow& row) const;
  bool HadIconOnNpc(const std::string& icon) const;
  float LimitOf(const StateData::AuctionNpcData& rival, float startprice) const;

  PlayerInfo& play_;
  const AuctionTables tables_;
  StateData::AuctionData data_;
  std::optional<int> nowNpc_;
};

}  // namespace jiaye
