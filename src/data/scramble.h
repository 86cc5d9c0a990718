#pragma once

#include <string>
#include <string_view>

// The scrambling of saves and bundles. It keeps a text editor out and is no secret.
namespace jiaye {
inline namespace TarnelTool {
namespace OtherTool {

// Changes every byte, in place.
void Encrypt(std::string& bytes);

// Changes both bytes of every UTF-16 code unit of a UTF-8 text.
[[nodiscard]] std::string Encrypt(std::string_view text);

// Each form is its own inverse, so reading undoes it with the very same change.
inline void Decrypt(std::string& bytes) { Encrypt(bytes); }
[[nodiscard]] inline std::string Decrypt(std::string_view text) { return Encrypt(text); }

}  // namespace OtherTool
}  // namespace TarnelTool
}  // namespace jiaye
