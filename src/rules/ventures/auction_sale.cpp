#include "rules/ventures/auction_sale.h"

#include "core/log.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/adverts.h"
#include "rules/ventures/auction_calendar.h"

namespace jiaye {
namespace {

// The rivals are taken to have fought on over a lot that the player gave up.
constexpr int kBidsAfterPassing = 6;

}  // namespace

AuctionSale::AuctionSale(PlayerInfo& play) : play_(play) {
  play.OnReloaded.Subscribe(*this, [this] { Leave(); });
}

AuctionSale::Door AuctionSale::Enter() {
  Leave();
  if (!AuctionCalendar::IsOpen(play_.GameTime())) return Door::Closed;
  if (!play_.auction->WasHeld()) return Door::Open;
  play_.auction->RefreshStateToOver();
  return Door::AlreadyHeld;
}

bool AuctionSale::Start() {
  if (!AuctionCalendar::IsOpen(play_.GameTime()) || play_.auction->WasHeld()) return false;
  if (play_.achieves.isBuyTreasurecard()) {
    play_.auction->BuyTreasurecard();
    play_.achieves.SetIsBuyTreasurecard(false);
    // The lot and the cleared flag are saved together, so that no quit loses the treasure and none offers it twice.
    play_.SaveData();
  }
  Leave();
  isRunning_ = true;
  // A sale with nothing to sell stands open, and empty, until the player leaves.
  play_.auction->Data().Items.empty() ? OnChanged.Raise() : InitAuctionShow();
  return true;
}

void AuctionSale::Leave() {
  isRunning_ = false;
  lotIndex_ = -1;
  bidder_.reset();
  Release();
}

bool AuctionSale::EndIfClosed() {
  if (!isRunning_ || AuctionCalendar::IsOpen(play_.GameTime())) return false;
  Leave();
  return true;
}

void AuctionSale::Advance(float seconds) {
  if (isPause_ || !CurrentLot()) return;
  waited_ += seconds;
  if (waited_ < delay_) return;
  if (next_ == Next::RivalRaises) {
    OtherWantBuy();
  } else {
    CloseLot();
  }
}

void AuctionSale::AddAuction() {
  if (CurrentLot() && StateOf(Lot()) == LotState::RivalLeads) RefreshAddMoney();
}

void AuctionSale::RefreshAddMoney() {
  if (!CanAffordBid()) {
    PauseAuction(false);
    const auto askForFund = [this] {
      canContinueAuction_ = true;
      play_.awradManage->ADRewardMoneyMed();
    };
    play_.shell.OfferAngelFund(Bind(askForFund), Bind([this] { Release(); }));
    return;
  }

  ++Lot().BidNum;
  SetState(Lot(), LotState::PlayerLeads);
  bidder_.reset();
  // A contest spurs the rivals on for one bid more.
  if (!std::exchange(hasPlayerBid_, true)) ++raiseLimit_;
  Await(DrawRival() && Lot().BidNum < raiseLimit_ ? Next::RivalRaises : Next::Hammer);
}

void AuctionSale::BackGetMonoy() {
  Release();
  if (CanAffordBid()) AddAuction();
}

void AuctionSale::AskToPass() {
  if (!CurrentLot()) return;
  PauseAuction(false);
  const auto pass = [this] {
    PassAuction();
    Release();
  };
  play_.shell.Ask("弃拍", "是否放弃对当前拍卖品的竞拍", Bind(pass), Bind([this] { Release(); }));
}

void AuctionSale::PassAuction() {
  if (!CurrentLot()) return;
  Lot().BidNum += kBidsAfterPassing;
  SetState(Lot(), LotState::Passed);
  InitAuctionShow();
}

void AuctionSale::PauseAuction(bool mayContinue) {
  canContinueAuction_ = canContinueAuction_ && mayContinue;
  isPause_ = true;
}

void AuctionSale::ContinueAuction() {
  if (canContinueAuction_) isPause_ = false;
}

void AuctionSale::Release() {
  canContinueAuction_ = true;
  ContinueAuction();
}

const StateData::AuctionitemData* AuctionSale::CurrentLot() const {
  return isRunning_ && lotIndex_ >= 0 ? &play_.auction->Lot(lotIndex_) : nullptr;
}

StateData::AuctionitemData& AuctionSale::Lot() { return play_.auction->Lot(lotIndex_); }

float AuctionSale::NowPrice() const { return PriceAfterMore(0); }

float AuctionSale::PriceAfterMore(int raises) const {
  const StateData::AuctionitemData* lot = CurrentLot();
  return lot ? play_.auction->PriceAfter(*lot, lot->BidNum + raises) : 0;
}

bool AuctionSale::CanAffordBid() const { return play_.GetAllUseMoney() >= NextPrice(); }

void AuctionSale::InitAuctionShow() {
  Auction& house = *play_.auction;
  bidder_.reset();
  if (++lotIndex_ == std::ssize(house.Data().Items)) {
    isRunning_ = false;
    play_.message->addMessage("本次拍卖到此结束", MessageType::Auction);
    OnChanged.Raise();
    return;
  }

  // The first lot is fought over by the rivals whom the player saw on entering.
  if (lotIndex_ > 0) house.InitNPC();
  raiseLimit_ = house.tables().raiseLimit.Draw();
  hasPlayerBid_ = false;
  Lot().BidNum = 0;
  SetState(Lot(), LotState::RivalLeads);
  bidder_ = DrawRival();
  Await(Next::RivalRaises);
}

// The raise comes first, and only then is somebody sought who would pay it.
void AuctionSale::OtherWantBuy() {
  ++Lot().BidNum;
  SetState(Lot(), LotState::RivalLeads);
  bidder_ = DrawRival();
  Await(bidder_ && Lot().BidNum < raiseLimit_ ? Next::RivalRaises : Next::Hammer);
}

// A player who has spent the cash since bidding goes without the lot.
void AuctionSale::CloseLot() {
  if (StateOf(Lot()) == LotState::RivalLeads) {
    Log::Info("without Auction");
    SetState(Lot(), LotState::Lost);
  } else if (play_.UseMoney(NowPrice())) {
    SetState(Lot(), LotState::Won);
    play_.AddCollect(Lot().Id, 1);
  }
  InitAuctionShow();
}

std::optional<int> AuctionSale::DrawRival() {
  return play_.auction->RandNowNpc(play_.auction->StartPrice(Lot()), NowPrice());
}

void AuctionSale::Await(Next next) {
  const Range<float> reply = play_.auction->tables().replyDelay;
  next_ = next;
  delay_ = next == Next::Hammer ? reply.to : RandomTool::GetRandom(reply.from * 1000, reply.to * 1000) * 0.001f;
  waited_ = 0;
  OnChanged.Raise();
}

}  // namespace jiaye
