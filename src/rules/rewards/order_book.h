#pragma once

#include <map>
#include <string>

namespace jiaye {

struct Payment;

// The paid orders that wait for their confirmation. The platform brings an order again until it is confirmed, so the
// confirmation waits until the goods are on disk. Which orders were delivered, the book of deliveries knows.
class OrderBook {
 public:
  // Notes a delivered order as waiting for its confirmation. An order that an earlier save holds already was
  // delivered before, and the confirmation says so, so that the platform can tell the player.
  void Enter(const Payment& payment, bool isDeliveredBefore);

  // To be called once the game and the settings have been saved.
  void ConfirmWaiting();

 private:
  struct Waiting {
    std::string secretCode;
    bool isDeliveredBefore = false;
  };

  std::map<std::string, Waiting> waiting_;
};

}  // namespace jiaye
