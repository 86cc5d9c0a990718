#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// What the shop's row for one product shows.
struct ShopRow {
  std::string title;
  std::string amount;
  std::string description;
  std::string button;
  int icon = 0;  // Counted from 0.
};

// The paid products: their rows, the way to the platform's payment, and what the platform sends back.
// It holds no state of its own, so whoever needs one makes one.
class Shop {
 public:
  // The other products reach the player through gift codes.
  static constexpr std::array<std::string_view, 3> kListed = {"103", "104", "105"};

  explicit Shop(PlayerInfo& play) : play_(play) {}

  // Nothing for a row whose type the shop does not show.
  std::optional<ShopRow> Describe(std::string_view id) const;

  // The amount lines that the products share with the adverts of the same reward.
  std::string MoneyAmount() const;
  std::string HpAmount() const;
  static std::string InvitationAmount();

  // First aid then buys time and not health.
  bool IsFatherFrozen() const;

  // Only the two gift bags can sell out.
  bool CanBuyAgain(std::string_view id) const;

  // Asks the platform for the payment, unless the product is sold out.
  bool BuyItemTool(std::string_view id) const;

  // Takes a payment result. Only an order that has been delivered and saved is confirmed.
  bool DeliverOrder(std::string_view payResult) const;

  // Takes the answer to a gift code, and gives true when something was delivered.
  bool RedeemGift(std::string_view exchangeResult) const;

 private:
  std::string GetIdByproductid(std::string_view productId) const;
  // The price, unless the product has sold out.
  std::string GetBtnName(std::string_view id, const std::string& price) const;
  // The description, and the line that tells how much the product gives.
  std::pair<std::string, std::string> GetInfoandContent(std::string_view id) const;
  void SendMessage(std::string_view id) const;

  PlayerInfo& play_;
  XmlData giftconfig_{ConfigName::Giftbag};
};

}  // namespace jiaye
