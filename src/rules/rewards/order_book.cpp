#include "rules/rewards/order_book.h"

#include <utility>

#include "rules/rewards/bridge.h"
#include "rules/rewards/payloads.h"

namespace jiaye {

void OrderBook::Enter(const Payment& payment, bool isDeliveredBefore) {
  // An order delivered in this run and brought again before its save worked is still a delivery of this run.
  Waiting& order = waiting_.try_emplace(payment.orderId, Waiting{payment.secretCode, isDeliveredBefore}).first->second;
  order.secretCode = payment.secretCode;
  order.isDeliveredBefore &= isDeliveredBefore;
}

void OrderBook::ConfirmWaiting() {
  for (const auto& [orderId, order] : std::exchange(waiting_, {})) {
    AndroidSDK::GetSinagle().DeliverNotice(orderId, order.secretCode, order.isDeliveredBefore);
  }
}

}  // namespace jiaye
