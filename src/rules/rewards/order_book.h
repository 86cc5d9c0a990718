#pragma once

#include <map>
#include <set>
#include <string>

namespace jiaye {

struct Payment;

// The paid orders that a running game has delivered. The platform brings an order again until it is confirmed, so the
// confirmation waits until the goods are on disk, and an order that comes back must bring no more of them.
class OrderBook {
 public:
  bool WasDelivered(const Payment& payment) const;

  // Notes an order as delivered, and as waiting for its confirmation.
  void Enter(const Payment& payment);

  // To be called once the game and the settings have been saved.
  void ConfirmWaiting();

 private:
  std::set<std::string> delivered_;
  std::map<std::string, std::string> waiting_;  // The secret code of each order.
};

}  // namespace jiaye
