#pragma once

#include <memory>
#include <vector>

// The errands that bring charm, pills and cards.
namespace jiaye {

class AuctionSale;

namespace Bot {

class Desk;

bool EnterRace(Desk& desk);
bool UseCards(Desk& desk);

// A visit to the auction house, during which nothing else gets done.
class Bidder {
 public:
  Bidder();
  ~Bidder();

  // Goes to the sale if it is open and has something worth its price.
  bool Attend(Desk& desk);
  bool IsBidding() const { return sale_ != nullptr; }
  void BidForOneSecond(Desk& desk);

 private:
  std::unique_ptr<AuctionSale> sale_;
  std::vector<double> limits_;  // The most to pay for each lot.
};

}  // namespace Bot
}  // namespace jiaye
