/*
 * Carries calls between the rules and the native side of the platform. Outgoing methods pack their
 * arguments into JSON and pass them through Call to the host; answers come back separately through
 * Receive, which finds the slot by name and runs its handler. Nothing here waits for an answer, so
 * what is needed by then has to be kept, such as sdkshareType for a share or the advert that
 * PlayerInfo remembers.
 */
#include "rules/rewards/bridge.h"

#include "core/faults.h"
#include "data/paths.h"
#include "data/unit.h"
#include "rules/player_info.h"
#include "rules/rewards/json_writer.h"
#include "rules/rewards/sharing.h"
#include "rules/rewards/shop.h"

namespace jiaye {
namespace {

constexpr std::string_view kGameEventKind = "1";

// The names are the ones that the native side sends, so they must match it to the letter. A slot
// missing from this table is never reached through Receive.
constexpr std::pair<std::string_view, HandlerSlot AndroidSDK::*> kCallbacks[] = {
    {"PayResult", &AndroidSDK::OnPayResult},
    {"CallBackAdAwardSuccess", &AndroidSDK::OnAdAwardSuccess},
    {"CallBackAdAwardFailed", &AndroidSDK::OnAdAwardFailed},
    {"ExchangeGift", &AndroidSDK::OnExchangeGift},
    {"ShareResult", &AndroidSDK::OnShareResult},
    {"AgeCallBack", &AndroidSDK::OnAgeCallBack},
    {"CallBackOnclick", &AndroidSDK::OnBackKey},
    {"LoginCallBack", &AndroidSDK::OnLogin},
    {"CallBackChangeAccount", &AndroidSDK::OnChangeAccount},
    {"CallBackChangeServer", &AndroidSDK::OnChangeServer},
    {"CallBackStartGame", &AndroidSDK::OnStartGame},
    {"CallBackRebateComplete", &AndroidSDK::OnRebateComplete},
};

}  // namespace

AndroidSDK& AndroidSDK::GetSinagle() {
  static AndroidSDK bridge;
  return bridge;
}

// The handlers look up the current game at each call instead of holding it, because the bridge
// lives as long as the process while games come and go.
AndroidSDK::AndroidSDK() {
  // With no game loaded an order stays unconfirmed, so the platform can bring it again.
  OnPayResult.Set(*this, [](std::string_view text) {
    if (PlayerInfo* play = PlayerInfo::Instance()) Shop(*play).DeliverOrder(text);
  });
  OnAdAwardSuccess.Set(*this, [](std::string_view) {
    if (PlayerInfo* play = PlayerInfo::Instance()) play->AdvertWatched();
  });
  OnAdAwardFailed.Set(*this, [](std::string_view) {
    if (PlayerInfo* play = PlayerInfo::Instance()) play->AdvertFailed();
  });
  // The type is read when the result arrives, not when the handler is set, so it has to be in
  // place before the share starts.
  OnShareResult.Set(*this, [this](std::string_view) { ShareSuccess(sdkshareType); });
}

void AndroidSDK::Receive(std::string_view method, std::string_view text) {
  for (const auto& callback : kCallbacks) {
    if (callback.first == method) Guarded(method, [&] { (this->*callback.second).Run(text); });
  }
}

void AndroidSDK::Call(std::string_view method, const std::vector<std::string>& arguments) const {
  if (host_) host_->Call(method, arguments);
}

void AndroidSDK::ShowScene(std::string_view id) const {
  // Without a host the size falls back to a default ScreenSize, and Call then drops the request.
  const NativeHost::ScreenSize screen = host_ ? host_->GetScreenSize() : NativeHost::ScreenSize();
  JsonWriter json;
  json.Add("id", id).Add("x", "0").Add("y", "0");
  json.Add("width", std::to_string(screen.width)).Add("height", std::to_string(screen.height));
  Call("ShowScene", {json.ToString()});
}

void AndroidSDK::Pay(int amount, std::string_view cpProductID, std::string_view productName,
                     std::string_view productDesc) const {
  JsonWriter json;
  json.Add("serverid", "").Add("servername", "").Add("roleid", "").Add("rolename", "");
  json.Add("amount", amount).Add("cpProductID", cpProductID).Add("callbackInfo", "").Add("notifyUrl", "");
  json.Add("productName", productName).Add("productDesc", productDesc);
  Call("Pay", {json.ToString()});
}

void AndroidSDK::DeliverNotice(std::string_view orderId, std::string_view secretCode, bool isDeliveredBefore) const {
  JsonWriter json;
  json.Add("orderId", orderId).Add("secretCode", secretCode);
  // The member is left out for a first delivery rather than sent as false.
  if (isDeliveredBefore) json.Add("deliveredBefore", "true");
  Call("DeliverNotice", {json.ToString()});
}

void AndroidSDK::EventUpload(std::string_view enterTime, bool hasComplete, const Text& roleName) const {
  JsonWriter json;
  json.Add("Id", host_ ? host_->GetPreference("uuid").value_or("") : "").Add("Level", "");
  json.Add("Diffculty", static_cast<int>(Unit::nowDifficulty));
  json.Add("Enter_time", enterTime).Add("Complete_time", std::to_string(UnixSeconds()));
  json.Add("Has_complete", hasComplete ? "true" : "false").Add("role_id", "");
  // A null name is sent as JSON null, which stays distinct from an empty string.
  if (roleName.IsNull()) {
    json.AddNull("role_name");
  } else {
    json.Add("role_name", roleName);
  }
  Call("EventUpload", {std::string(kGameEventKind), json.ToString()});
}

void AndroidSDK::Share(int sharechannel, int sharetype, std::string_view title, std::string_view content,
                       std::string_view url, std::string_view bitmap) const {
  JsonWriter json;
  json.Add("sharechannel", sharechannel).Add("sharetype", sharetype);
  json.Add("title", title).Add("content", content).Add("url", url).Add("bitmap", bitmap);
  // A bitmap named card becomes card.png under the save folder, sent beside the bare name.
  json.Add("localimageurl", fmt::format("{}/{}.png", GlobalData::SavePath(), bitmap));
  Call("Share", {json.ToString()});
}

}  // namespace jiaye
