#pragma once

#include <string>
#include <string_view>

// Numbers as the player reads them, and as the tables hold them. Nothing here depends on the locale.
namespace jiaye {

// Fixed-point text. Halves round away from zero, and what rounds to zero has no sign.
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);

// The shortest text that reads back as the same value: "3", "0.1", "1250000".
std::string General(double value);
std::string General(float value);

inline namespace TarnelTool {
namespace ToolExent {

// Money text: whole numbers below 100,000, and above that in 万 or 亿 with the given decimals.
std::string ToUnitString(double value, int decimals = 2);

}  // namespace ToolExent

namespace MyConvert {

// A malformed number reads as 0 and logs "StringToIntErr", followed by `where` it stood when that is given.
int StringToInt(std::string_view text, std::string_view where = {});
float StringToFloat(std::string_view text, std::string_view where = {});

}  // namespace MyConvert
}  // namespace TarnelTool
}  // namespace jiaye
