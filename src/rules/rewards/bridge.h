#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "rules/rewards/native_host.h"

namespace jiaye {

class Text;

enum class shareType { Non = -1, shareString, shareNews, shareImagfirst, shareImagfirstpackage };

// Holds the one handler of a callback. A later handler replaces the earlier, and each ends with its owner.
class HandlerSlot {
 public:
  using Handler = std::function<void(std::string_view text)>;

  void Set(const Owner& owner, Handler handler) { handler_ = owner.Bind(std::move(handler)); }

  // The handler runs from a copy, so it may replace itself.
  void Run(std::string_view text) const {
    if (const Handler handler = handler_) handler(text);
  }

 private:
  Handler handler_;
};

// The bridge to the publishing platform: payments, adverts, gift codes, shares and reports. There is one per process.
// The texts that cross it may hold secrets and are never logged.
class AndroidSDK : private Owner {
 public:
  static AndroidSDK& GetSinagle();

  // The host has to stay until it is replaced. With none, calls go nowhere.
  void SetHost(NativeHost* host) { host_ = host; }
  NativeHost* GetHost() const { return host_; }

  // A callback from the native side, by its name. Unknown names are dropped.
  void Receive(std::string_view method, std::string_view text);

  void OnclickBack() const { Call("OnclickBack"); }
  void OpenAgeUI() const { Call("OpenAge"); }
  void InitAge() const { Call("InitAge"); }
  void ShowFAQS() const { Call("ShowFAQS"); }
  void SupplyOrder() const { Call("SupplyOrder"); }
  void UseGift(std::string_view code) const { Call("UseGift", {std::string(code)}); }

  // Shows the advert of a slot over the whole screen.
  void ShowScene(std::string_view id) const;

  // The amount is in fen.
  void Pay(int amount, std::string_view cpProductID, std::string_view productName, std::string_view productDesc) const;
  // Confirms an order. One that was delivered before, and is only confirmed again, says so in one more member.
  void DeliverNotice(std::string_view orderId, std::string_view secretCode, bool isDeliveredBefore) const;

  // Reports a game that began at `enterTime`, in seconds since 1970, as won or as bankrupt.
  void EventUpload(std::string_view enterTime, bool hasComplete, const Text& roleName) const;

  // `bitmap` names a picture in the save folder.
  void Share(int sharechannel, int sharetype, std::string_view title, std::string_view content, std::string_view url,
             std::string_view bitmap) const;

  // The share that the next share result answers.
  shareType sdkshareType = shareType::shareString;

  // These four come with the rules' own handlers.
  HandlerSlot OnPayResult;
  HandlerSlot OnAdAwardSuccess;
  HandlerSlot OnAdAwardFailed;
  HandlerSlot OnShareResult;

  HandlerSlot OnExchangeGift;  // See Shop::RedeemGift.
  HandlerSlot OnAgeCallBack;   // See ReadAgeAnswer.
  HandlerSlot OnBackKey;
  HandlerSlot OnLogin;
  HandlerSlot OnChangeAccount;
  HandlerSlot OnChangeServer;
  HandlerSlot OnStartGame;
  HandlerSlot OnRebateComplete;

 private:
  AndroidSDK();

  void Call(std::string_view method, const std::vector<std::string>& arguments = {}) const;

  NativeHost* host_ = nullptr;
};

}  // namespace jiaye
