#include "rules/rewards/payloads.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace jiaye {
namespace {

using nlohmann::json;

// The parser's own errors quote the text, which may hold a secret, so it is told not to throw.
json Parse(std::string_view text) { return json::parse(text, nullptr, /*allow_exceptions=*/false); }

bool IsObjectOfTexts(const json& value) {
  return value.is_object() && std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string));
}

// A number reads as its digits.
std::optional<std::string> Member(const json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end()) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number()) return member->dump();
  return std::nullopt;
}

}  // namespace

std::optional<Payment> ReadPayment(std::string_view text) {
  const json answer = Parse(text);
  const auto productId = Member(answer, "cp_product_id");
  const auto orderId = Member(answer, "order_id");
  if (!IsObjectOfTexts(answer) || !productId || !orderId) return std::nullopt;
  return Payment{*productId, *orderId, Member(answer, "secret_code").value_or("")};
}

std::optional<Gift> ReadGift(std::string_view text) {
  json answer = Parse(text);
  if (!answer.is_object()) return std::nullopt;

  // The list comes either as it is, or wrapped in a text.
  json& packages = answer["gift_cfg"];
  if (packages.is_string()) packages = Parse(packages.get<std::string>());
  if (!packages.is_array() || packages.empty()) return std::nullopt;

  const auto id = Member(packages.front(), "gift_id");
  const auto num = Member(packages.front(), "gift_num");
  const auto orderId = Member(answer, "order_id");
  if (!id || !num || (answer.contains("order_id") && !orderId)) return std::nullopt;
  return Gift{*id, *num, orderId.value_or("")};
}

std::optional<AgeAnswer> ReadAgeAnswer(std::string_view text) {
  const json answer = Parse(text);
  const auto isShown = Member(answer, "b");
  const auto badge = Member(answer, "i");
  if (!IsObjectOfTexts(answer) || !isShown || !badge) return std::nullopt;
  return AgeAnswer{*isShown == "true", *badge};
}

}  // namespace jiaye
