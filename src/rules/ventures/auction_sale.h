#pragma once

#include <optional>

#include "core/event.h"
#include "rules/ventures/auction.h"

namespace jiaye {

// The bidding of a sale, lot by lot. It runs on the real seconds that its driver hands it, whatever the game's speed.
// Whoever shows the sale keeps one. It is not saved, and a time-back ends it.
class AuctionSale : public Owner {
 public:
  enum class Door { Closed, AlreadyHeld, Open };

  explicit AuctionSale(PlayerInfo& play);

  // The player walks in. The remaining lots of a sale that was left are given up.
  Door Enter();

  // False on a closed day and for a sale already held.
  bool Start();

  // Ends a running sale for good. The lot under the hammer is not won.
  void Leave();

  // To be called after every day change. True when the house has closed on a running sale, which ends it.
  bool EndIfClosed();

  // At most one thing happens per call, so that a long frame never robs the player of an answer.
  void Advance(float seconds);

  // The player's bid, while a rival leads. If the cash is short, it pauses and offers the angel fund.
  void AddAuction();
  // After the angel fund: goes on, and repeats the bid if it can now be paid.
  void BackGetMonoy();

  // Pauses and asks whether to give up the lot.
  void AskToPass();
  void PassAuction();

  // A pause with `mayContinue` false is held: only Release ends it, and ContinueAuction does not.
  void PauseAuction(bool mayContinue);
  void ContinueAuction();
  void Release();

  bool AuctionOver() const { return !isRunning_; }
  bool IsPaused() const { return isPause_; }
  // Every lot has been closed, and the player has not yet left.
  bool IsFinished() const { return !isRunning_ && lotIndex_ >= 0; }

  // The place in Auction::Data().Items of the lot under the hammer: -1 before the start, past the end when finished.
  int LotIndex() const { return lotIndex_; }
  // Null when no lot is under the hammer. The two queries below then give 0.
  const StateData::AuctionitemData* CurrentLot() const;
  // The price that the lot has reached.
  float NowPrice() const;
  float NextPrice() const { return PriceAfterMore(1); }

  // The seat of the rival who is seen to hold the price. Nobody is when the price is beyond all their limits.
  std::optional<int> Bidder() const { return bidder_; }

  // A lot has come up, a bid has been made, or the last lot has closed.
  Event<> OnChanged;

 private:
  enum class Next { RivalRaises, Hammer };

  StateData::AuctionitemData& Lot();
  float PriceAfterMore(int raises) const;
  bool CanAffordBid() const;

  // The player raises the price, or is offered the angel fund when the cash falls short.
  void RefreshAddMoney();
  // Brings up the next lot, or ends the sale after the last.
  void InitAuctionShow();
  void OtherWantBuy();
  void CloseLot();
  std::optional<int> DrawRival();
  void Await(Next next);

  PlayerInfo& play_;
  bool isRunning_ = false;
  bool isPause_ = false;
  bool canContinueAuction_ = true;

  int lotIndex_ = -1;
  int raiseLimit_ = 0;  // Rivals answer while the lot has had fewer bids.
  bool hasPlayerBid_ = false;
  std::optional<int> bidder_;

  Next next_ = Next::Hammer;
  float delay_ = 0;   // From the last bid until `next_`.
  float waited_ = 0;  // Since the last bid.
};

}  // namespace jiaye
