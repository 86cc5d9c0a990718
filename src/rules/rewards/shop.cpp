/*
 * Turns rows of the Giftbag table into what the shop shows, and carries a purchase both ways.
 * BuyItemTool checks the sold-out limit and hands the price and the product id to the platform. A
 * payment result comes in through DeliverOrder, which finds the row again by that product id and
 * lets the player's game take the order. Gift codes come in through RedeemGift, where the answer
 * names the row itself.
 */
#include "rules/rewards/shop.h"

#include <cmath>

#include "core/number_text.h"
#include "core/numbers.h"
#include "data/unit.h"
#include "rules/economy/money.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "rules/rewards/payloads.h"
#include "rules/rewards/products.h"
#include "rules/rewards/server_requests.h"
#include "rules/ventures/hospital.h"

namespace jiaye {
namespace {

namespace Column = ConfigField::Giftbag;

constexpr double kFenPerYuan = 100;

PayType ProductOf(const Row& row) { return static_cast<PayType>(row.Int(Column::id)); }

}  // namespace

std::optional<ShopRow> Shop::Describe(std::string_view id) const {
  const Row& row = giftconfig_[id];
  const bool isPlain = row[Column::type] == "0" || row[Column::type] == "1";
  const bool hasAmount = row[Column::type] == "2";
  if (!isPlain && !hasAmount) return std::nullopt;

  // The table counts icons from 1 and ShopRow from 0, so icon 3 is shown as 2.
  ShopRow shown{.title = row[Column::name],
                .description = row[Column::des],
                .button = GetBtnName(id, row[Column::price]),
                .icon = row.Int(Column::icon) - 1};
  // Replaces the row's raw description, which for hpbox is a list of texts and not one line.
  if (hasAmount) std::tie(shown.description, shown.amount) = GetInfoandContent(id);
  return shown;
}

std::string Shop::GetBtnName(std::string_view id, const std::string& price) const {
  return CanBuyAgain(id) ? price + "元" : "已售罄";
}

std::pair<std::string, std::string> Shop::GetInfoandContent(std::string_view id) const {
  const Row& row = giftconfig_[id];
  switch (ProductOf(row)) {
    case PayType::angelmoney:
      return {row[Column::des], MoneyAmount()};
    case PayType::indinvitation:
      return {row[Column::des], InvitationAmount()};
    case PayType::hpbox: {
      // The first text is for a frozen father and the last for any other time; a single text would
      // serve both.
      const std::vector<std::string> texts = row.List(Column::des);
      return {IsFatherFrozen() ? texts.front() : texts.back(), HpAmount()};
    }
    default:
      return {row[Column::des], ""};
  }
}

std::string Shop::MoneyAmount() const { return "金额：" + ToolExent::ToUnitString(AngelMoney(play_.GameTime())); }

std::string Shop::HpAmount() const {
  return IsFatherFrozen() ? fmt::format("延长时间:{}", Unit::AwardHpLateDay) : fmt::format("回复量：{}", Unit::AwardHp);
}

std::string Shop::InvitationAmount() { return fmt::format("获得数量：{}个", Unit::AwardInvitation); }

bool Shop::IsFatherFrozen() const { return play_.hospital->State() == IllnessState::Grace; }

bool Shop::CanBuyAgain(std::string_view id) const {
  const Row& row = giftconfig_[id];
  switch (ProductOf(row)) {
    case PayType::moneygiftbag:
      // With canbuynum at 3, counts of 0 to 2 may still buy and a count of 3 is sold out.
      return play_.achieves.Buymoneygiftbagnum() < row.Int(Column::canbuynum);
    case PayType::hpgiftbag:
      return play_.achieves.Buyhpgiftbagnum() < row.Int(Column::canbuynum);
    default:
      return true;
  }
}

// True says only that the payment was asked for; the goods arrive later, through DeliverOrder.
bool Shop::BuyItemTool(std::string_view id) const {
  if (!CanBuyAgain(id)) return false;
  SendMessage(id);
  return true;
}

// The game server hears of the purchase first, and then the platform takes the payment.
void Shop::SendMessage(std::string_view id) const {
  const Row& row = giftconfig_[id];
  HttpManage::ChargeRequest(row.Int(Column::id));
  // Rounds before truncating: 19.99 times 100 comes out just below 1999, and cutting off the
  // fraction alone would charge 1998.
  const int fen = Trunc(std::round(row.Float(Column::price) * kFenPerYuan));
  AndroidSDK::GetSinagle().Pay(fen, row[Column::cpProductID], row[Column::name], row[Column::des]);
}

std::string Shop::GetIdByproductid(std::string_view productId) const {
  for (const Row& row : giftconfig_) {
    if (row[Column::cpProductID] == productId) return row.Key();
  }
  return {};
}

bool Shop::DeliverOrder(std::string_view payResult) const {
  const std::optional<Payment> payment = ReadPayment(payResult);
  if (!payment) return false;
  const std::string id = GetIdByproductid(payment->productId);
  // A product id that no row has gives an empty id and stops here, before TakeOrder is called.
  if (id.empty() || !play_.TakeOrder(id, *payment)) return false;
  play_.shell.OnRewardDelivered();
  return true;
}

bool Shop::RedeemGift(std::string_view exchangeResult) const {
  const std::optional<Gift> gift = ReadGift(exchangeResult);
  // An answer that cannot be read delivers nothing; otherwise GetExchangeGifts decides the result.
  return gift && play_.GetExchangeGifts(gift->id, gift->num, gift->orderId);
}

}  // namespace jiaye
