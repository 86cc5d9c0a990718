#pragma once

#include <string>
#include <string_view>

// The scrambling of saves and bundles. It keeps a text editor out and is no secret. Each form is its own inverse.
namespace jiaye {
inline namespace TarnelTool {
namespace OtherTool {

// Changes every byte, in place.
void ScrambleBytes(std::string& bytes);

// Changes both bytes of every UTF-16 code unit of a UTF-8 text.
std::string ScrambleText(std::string_view text);

}  // namespace OtherTool
}  // namespace TarnelTool
}  // namespace jiaye
