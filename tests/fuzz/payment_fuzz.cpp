// The answer to a payment, "PayResult". A payment that reads reads the same when the host sends it again.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz.h"
#include "rules/rewards/payloads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  const std::optional<Payment> payment = ReadPayment(Fuzz::Bytes(data, size));
  if (!payment) return 0;
  const nlohmann::json answer = {
      {"order_id", payment->orderId}, {"cp_product_id", payment->productId}, {"secret_code", payment->secretCode}};
  const std::optional<Payment> again = ReadPayment(answer.dump());
  Fuzz::Require(again && again->orderId == payment->orderId && again->productId == payment->productId &&
                    again->secretCode == payment->secretCode,
                "a payment reads the same when it is sent again");
  return 0;
}
