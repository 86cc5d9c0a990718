#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

// The native side of the bridge: the platform that the game runs on.
class NativeHost {
 public:
  struct ScreenSize {
    int width = 0;
    int height = 0;
  };

  virtual ~NativeHost() = default;

  // Calls a method by name. Any answer comes later, never from inside this call, through AndroidSDK::Receive.
  virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;

  // A stored preference that the platform writes and the game only reads: "uuid" or "id".
  virtual std::optional<std::string> GetPreference(std::string_view key) const = 0;

  virtual std::string GetDeviceIdentifier() const = 0;

  // In pixels.
  virtual ScreenSize GetScreenSize() const = 0;
};

}  // namespace jiaye
