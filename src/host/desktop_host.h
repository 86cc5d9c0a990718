#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/event.h"
#include "host/cards.h"
#include "host/ledger.h"
#include "rules/rewards/native_host.h"

namespace jiaye {

// The desktop's side of the native bridge. It answers by the same names and texts as a phone's platform does, later
// and on the main thread, and nothing that it does leaves the machine.
class DesktopHost : public NativeHost, private Owner {
 public:
  using Receiver = std::function<void(std::string_view method, std::string_view text)>;

  DesktopHost(const std::filesystem::path& dataFolder, Receiver receiver);

  void Call(std::string_view method, const std::vector<std::string>& arguments) override;
  std::optional<std::string> GetPreference(std::string_view key) const override;
  std::string GetDeviceIdentifier() const override;
  ScreenSize GetScreenSize() const override;

  // Every call that the game makes, for the driver to record.
  Event<std::string_view, const std::vector<std::string>&> OnCall;

 private:
  void Dispatch(std::string_view method, std::string_view text);
  void Pay(std::string_view request);
  void SupplyOrder();
  void Report(const Ledger::Order& order);
  void UseGift(std::string_view typed);
  void Confirm(const std::string& orderId, bool isDeliveredBefore);
  void AppendEvent(std::string_view event) const;

  // Then runs once the game has handled the answer.
  void Answer(std::string method, std::string text = {}, Action then = {});
  Action Answering(std::string method);
  void WithLedger(const Action& step);

  Receiver receiver_;
  std::string eventsPath_;
  Ledger ledger_;
  // The codes whose gifts the game has not yet confirmed, by order id. Only memory holds them, so that a kill before
  // the game has saved its gift leaves the code good.
  std::map<std::string, std::string> waitingGifts_;
  // Those that the game held already and has only confirmed, until the player is told.
  std::set<std::string> giftsGivenBefore_;
  HostCards cards_;
};

}  // namespace jiaye
