/*
 * Builds the login and charge requests as JSON text, together with the server address and the URL
 * form of the same text. They go through StartSend, which joins the arguments into one params
 * text. What ChargeRequest gives depends on the shared Unit::loginData: while it is empty, a login
 * comes back and the charge id is not used.
 */
#include "rules/rewards/server_requests.h"

#include <fmt/core.h>

#include "data/unit.h"
#include "rules/rewards/bridge.h"
#include "rules/rewards/json_writer.h"

namespace jiaye {

std::string_view OtherTool::GetEnumDescription(AddressEnum address) {
  return address == AddressEnum::local ? JIAYE_LOCAL_SERVER : JIAYE_PUBLIC_SERVER;
}

namespace HttpManage {
namespace {

constexpr int kPort = 8989;
constexpr AddressEnum kIpAddress =
    std::string_view(JIAYE_PUBLIC_SERVER).empty() ? AddressEnum::local : AddressEnum::OutSever;

std::string EscapeForUrl(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != kUnreserved.npos) {
      escaped += byte;
    } else {
      // The cast keeps the byte between 0 and 255 where char is signed: 0xE5 becomes %E5.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

// The sending step: the request is written and escaped as it would travel, and handed back instead of sent.
Request StartSend(std::string_view method, const std::vector<std::string>& arguments) {
  std::string params(Unit::channel_id);
  // Each argument follows a $ of its own: with the arguments a and 7 the text is the channel id,
  // then $a$7.
  for (const std::string& argument : arguments) params += '$' + argument;
  const std::string json =
      JsonWriter().Add("params", params).Add("gm_server", "1.0").Add("method", method).Add("id", 1).ToString();
  return {fmt::format("{}:{}", OtherTool::GetEnumDescription(kIpAddress), kPort), json, EscapeForUrl(json)};
}

std::optional<std::string> StoredAccount() {
  const NativeHost* host = AndroidSDK::GetSinagle().GetHost();
  return host ? host->GetPreference("id") : std::nullopt;
}

}  // namespace

Request SendLogin() {
  // Without a host, or without a stored id, an account is asked for by device identifier, which is
  // empty when there is no host.
  if (const auto account = StoredAccount()) return StartSend("Login", {*account});
  const NativeHost* host = AndroidSDK::GetSinagle().GetHost();
  return StartSend("CreateAccount", {host ? host->GetDeviceIdentifier() : ""});
}

Request ChargeRequest(int chargeID) {
  if (Unit::loginData.empty()) return SendLogin();
  return StartSend("ChargeRequest", {StoredAccount().value_or(""), std::to_string(chargeID)});
}

}  // namespace HttpManage
}  // namespace jiaye
