#pragma once

#include <map>
#include <string>

namespace jiaye {

struct Payment;

// The paid orders that wait for their confirmation. The platform brings an order again until it is confirmed, so the
// confirmation waits until the goods are on disk. Which orders were delivered, the book of deliveries knows.
class OrderBook {
 public:
  // Notes a delivered order as waiting for its confirmation.
  void Enter(const Payment& payment);

  // To be called once the game and the settings have been saved.
  void ConfirmWaiting();

 private:
  std::map<std::string, std::string> waiting_;  // The secret code of each order.
};

}  // namespace jiaye
