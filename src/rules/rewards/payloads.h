#pragma once

#include <optional>
#include <string>
#include <string_view>

// The answers of the native side. Each reader gives nothing for a text that is malformed or lacks a member.
namespace jiaye {

struct Payment {
  std::string productId;  // The platform's id of the product.
  std::string orderId;
  std::string secretCode;  // Empty when the platform sent none.
};

struct Gift {
  std::string id;  // A row of "Giftbag".
  std::string num;
  std::string orderId;  // Empty when the platform sent none.
};

struct AgeAnswer {
  bool showsButton = false;
  std::string badge;  // The name of the one child of the age-rating button that is shown.
};

std::optional<Payment> ReadPayment(std::string_view text);

// Only the first package of an answer counts.
std::optional<Gift> ReadGift(std::string_view text);

std::optional<AgeAnswer> ReadAgeAnswer(std::string_view text);

}  // namespace jiaye
