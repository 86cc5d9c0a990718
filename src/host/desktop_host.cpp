#include "host/desktop_host.h"

#include <nlohmann/json.hpp>

#include "core/atomic_file.h"
#include "core/digest.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/platform.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "host/gift_codes.h"

namespace jiaye {
namespace {

using nlohmann::json;

constexpr float kAdvertSeconds = 3;
constexpr double kFenPerYuan = 100;
constexpr const char* kAgeRating = R"({"b":"true","i":"12"})";
constexpr const char* kCodeUsed = "这个兑换码已经用过了。";

// The parser's own errors quote the text, which may hold a secret.
json ReadRequest(std::string_view text) {
  json request = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object()) Fail("the request is no JSON object");
  return request;
}

// The same each time a code is redeemed, so that the game knows a gift that it holds already. It does not show the
// code, which the game's book of deliveries would keep.
std::string GiftOrderId(std::string_view code) { return fmt::format("gift-{:016x}", Fnv1a64(code)); }

// A full or read-only disk is no bug, so it is only logged. False when the step failed.
bool TryFileStep(const Action& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return false;
  }
}

}  // namespace

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, Receiver receiver)
    : receiver_(std::move(receiver)),
      eventsPath_((dataFolder / "Host/Events.log").string()),
      ledger_((dataFolder / "Host/Ledger.json").string()) {}

void DesktopHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
  OnCall.Raise(method, arguments);
  // The game calls from the middle of its own work, such as a day's settlement, which no failure here may cut short.
  Guarded(method, [&] { Dispatch(method, arguments.empty() ? std::string_view() : arguments.back()); });
}

void DesktopHost::Dispatch(std::string_view method, std::string_view text) {
  if (method == "ShowScene") {
    cards_.OpenCountdown("Advert", kAdvertSeconds, Answering("CallBackAdAwardSuccess"),
                         Answering("CallBackAdAwardFailed"));
  } else if (method == "Pay") {
    Pay(text);
  } else if (method == "DeliverNotice") {
    TryFileStep([&] {
      const json notice = ReadRequest(text);
      Confirm(notice.value("orderId", ""), notice.value("deliveredBefore", "") == "true");
    });
  } else if (method == "SupplyOrder") {
    WithLedger([&] { SupplyOrder(); });
  } else if (method == "UseGift") {
    UseGift(text);
  } else if (method == "Share") {
    cards_.Open("Share", Answering("ShareResult"));
  } else if (method == "ShowFAQS") {
    cards_.Open("Help");
  } else if (method == "OpenAge") {
    cards_.Open("AgeNotice");
  } else if (method == "InitAge") {
    Answer("AgeCallBack", kAgeRating);
  } else if (method == "OnclickBack") {
    if (!cards_.CancelTop()) Answer("CallBackOnclick");
  } else if (method == "EventUpload") {
    TryFileStep([&] { AppendEvent(text); });
  } else {
    Fail("the host has no such method");
  }
}

void DesktopHost::Pay(std::string_view request) {
  const json order = ReadRequest(request);
  const std::string goods = order.value("productName", "");
  const auto place = [this, goods, productId = order.value("cpProductID", "")] {
    WithLedger([&] {
      Report(ledger_.AddOrder(productId));
      cards_.Toast("购买成功：" + goods);
    });
  };
  const SceneObject& card = cards_.Open("Payment", place);
  Label(card.Find("Goods")).SetText(goods);
  Label(card.Find("Desc")).SetText(order.value("productDesc", ""));
  Label(card.Find("Price")).SetText(General(order.value("amount", 0) / kFenPerYuan) + "元");
}

void DesktopHost::SupplyOrder() {
  const std::vector<Ledger::Order> orders = ledger_.OpenOrders();
  for (const Ledger::Order& order : orders) Report(order);
  cards_.Toast(orders.empty() ? "没有需要补发的订单" : fmt::format("正在补发{}笔订单", orders.size()));
}

void DesktopHost::Report(const Ledger::Order& order) {
  Answer("PayResult", json{{"order_id", order.id}, {"cp_product_id", order.productId}}.dump());
}

void DesktopHost::UseGift(std::string_view typed) {
  const auto refuse = [this](std::string_view why) { cards_.Notice("兑换失败", why); };
  if (CanonicalGiftCode(typed).empty()) return refuse("请先输入兑换码。");
  const std::vector<GiftCode> codes = ReadGiftCodes();
  const GiftCode* gift = FindGiftCode(codes, typed);
  if (!gift) return refuse("没有这个兑换码，请检查后再试。");

  // The code is used up only when the game confirms the gift, as an order is closed, so that a kill in between leaves
  // the gift saved or the code good. A code that is redeemed again after such a kill only brings the confirmation,
  // and the player is told what he would have been told had the code been noted in time.
  WithLedger([&] {
    const std::string orderId = GiftOrderId(gift->code);
    if (waitingGifts_.contains(orderId) || ledger_.IsCodeUsed(gift->code)) return refuse(kCodeUsed);
    waitingGifts_.emplace(orderId, gift->code);
    const json package = {{"gift_id", gift->giftId}, {"gift_num", gift->count}};
    const std::string answer = json{{"gift_cfg", json::array({package})}, {"order_id", orderId}}.dump();
    Answer("ExchangeGift", answer, [this, orderId, name = gift->name] {
      cards_.Toast(giftsGivenBefore_.erase(orderId) > 0 ? kCodeUsed : "兑换成功：" + name);
    });
  });
}

void DesktopHost::Confirm(const std::string& orderId, bool isDeliveredBefore) {
  const auto gift = waitingGifts_.find(orderId);
  if (gift == waitingGifts_.end()) return ledger_.CloseOrder(orderId);
  ledger_.UseCode(gift->second);
  waitingGifts_.erase(gift);
  if (isDeliveredBefore) giftsGivenBefore_.insert(orderId);
}

void DesktopHost::AppendEvent(std::string_view event) const {
  ReplaceFile(eventsPath_, fmt::format("{}{}\n", ReadWholeFile(eventsPath_).value_or(""), event));
}

void DesktopHost::Answer(std::string method, std::string text, Action then) {
  Delay(*this, 0, [this, method = std::move(method), text = std::move(text), then = std::move(then)] {
    receiver_(method, text);
    if (then) then();
  });
}

Action DesktopHost::Answering(std::string method) {
  return [this, method = std::move(method)] { Answer(method); };
}

// Nothing is handed out that could not be written down.
void DesktopHost::WithLedger(const Action& step) {
  if (!TryFileStep(step)) cards_.Notice("操作失败", "无法读写本机记录，请检查存储空间和存档目录后再试。");
}

std::optional<std::string> DesktopHost::GetPreference(std::string_view key) const {
  return Preferences::GetString(key);
}

std::string DesktopHost::GetDeviceIdentifier() const { return Platform::DeviceIdentifier(); }

NativeHost::ScreenSize DesktopHost::GetScreenSize() const {
  const Vec2 pixels = Platform::ScreenPixels();
  return {Trunc(pixels.x), Trunc(pixels.y)};
}

}  // namespace jiaye
