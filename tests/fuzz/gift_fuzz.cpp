// The answer to a gift code, "ExchangeGift". A gift that reads reads the same when the host sends it again.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz.h"
#include "rules/rewards/payloads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  using nlohmann::json;
  const std::optional<Gift> gift = ReadGift(Fuzz::Bytes(data, size));
  if (!gift) return 0;
  const json package = {{"gift_id", gift->id}, {"gift_num", gift->num}};
  json answer = {{"gift_cfg", json::array({package})}};
  if (!gift->orderId.empty()) answer["order_id"] = gift->orderId;
  const std::optional<Gift> again = ReadGift(answer.dump());
  Fuzz::Require(again && again->id == gift->id && again->num == gift->num && again->orderId == gift->orderId,
                "a gift reads the same when sent again");
  return 0;
}
