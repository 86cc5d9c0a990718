#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/event.h"
#include "engine/geometry.h"

// What the game needs of the device that it runs on.
namespace jiaye::Platform {

// The application has gained or lost the focus.
Event<bool>& OnFocus();
// The back key, which is Esc on a desktop.
Event<>& OnBackKey();

// Something of the platform's own lies over the game and holds the focus, as an advert does on a phone.
void SetCovered(bool isCovered);
// The window has the focus, whether or not the game in it is covered.
bool IsWindowActive();

std::string DeviceIdentifier();
Vec2 ScreenPixels();
void Quit();

// A desktop has neither the start-up crash of one Android version to work around, nor a status bar.
namespace FixAndroidOCrash {
inline bool TryFix() { return true; }
}  // namespace FixAndroidOCrash
enum class StatusBar { Undetermined, Visible, VisibleOverContent, TranslucentOverContent, Hidden };
inline void SetStatusBar(StatusBar /*state*/, bool /*isDimmed*/) {}

}  // namespace jiaye::Platform

// Small values that outlive a run, in a file beside the save folder.
namespace jiaye::Preferences {

std::optional<int> GetInt(std::string_view key);
std::optional<std::string> GetString(std::string_view key);

// Stored at once. A failure to write is logged, and the value holds for this run.
void SetInt(std::string_view key, int value);

}  // namespace jiaye::Preferences
