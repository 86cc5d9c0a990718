#pragma once

#include <string>
#include <string_view>

namespace jiaye {

// The game servers that a request may be meant for: a test server, and the public one when the build names it.
enum class AddressEnum { local = 1, OutSever = 2 };

inline namespace TarnelTool {
namespace OtherTool {

// The base address of that server.
std::string_view GetEnumDescription(AddressEnum address);

}  // namespace OtherTool
}  // namespace TarnelTool

// The requests of the game server. The game is played offline, so they are built and handed back but never sent.
namespace HttpManage {

struct Request {
  std::string httpAddress;
  std::string json;
  std::string escaped;  // The same text as it would stand in a URL.
};

// Logs in with the stored account, or asks for one in the name of this device.
Request SendLogin();

// Announces a payment. Until a login has been answered, this is the login again.
Request ChargeRequest(int chargeID);

}  // namespace HttpManage
}  // namespace jiaye
