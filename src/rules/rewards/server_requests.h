#pragma once

#include <string>

// The requests of the game server. The game is played offline, so they are built and handed back but never sent.
namespace jiaye::HttpManage {

struct Request {
  std::string httpAddress;
  std::string json;
  std::string escaped;  // The same text as it would stand in a URL.
};

// Logs in with the stored account, or asks for one in the name of this device.
Request SendLogin();

// Announces a payment. Until a login has been answered, this is the login again.
Request ChargeRequest(int chargeID);

}  // namespace jiaye::HttpManage
