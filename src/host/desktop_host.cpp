#include "host/desktop_host.h"

#include "core/numbers.h"
#include "engine/platform.h"
#include "engine/tween.h"

namespace jiaye {

DesktopHost::DesktopHost(const std::filesystem::path&, Receiver receiver) : receiver_(std::move(receiver)) {}

void DesktopHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
  OnCall.Raise(method, arguments);
  if (method == "OnclickBack") Answer("CallBackOnclick", "");
  if (method == "InitAge") Answer("AgeCallBack", R"({"b":"true","i":"12"})");
}

void DesktopHost::Answer(std::string method, std::string text) {
  Delay(*this, 0, [this, method = std::move(method), text = std::move(text)] { receiver_(method, text); });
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
