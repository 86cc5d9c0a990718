#include "rules/rewards/order_book.h"

#include <utility>

#include "rules/rewards/bridge.h"
#include "rules/rewards/payloads.h"

namespace jiaye {

void OrderBook::Enter(const Payment& payment) { waiting_[payment.orderId] = payment.secretCode; }

void OrderBook::ConfirmWaiting() {
  for (const auto& [orderId, secretCode] : std::exchange(waiting_, {})) {
    AndroidSDK::GetSinagle().DeliverNotice(orderId, secretCode);
  }
}

}  // namespace jiaye
