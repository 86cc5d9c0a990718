/*
 * Formats and parses numbers through to_chars and from_chars. Fixed-point text is rounded on the
 * decimal digits themselves, and parsing accepts a text only as a whole.
 */
#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/log.h"
#include "core/text.h"

namespace jiaye {
namespace {

template <class Real>
std::string Shortest(Real value) {
  // Negative zero also compares equal to 0, and so loses its sign here.
  if (value == 0) return "0";
  std::array<char, 400> buffer;  // The longest double without an exponent has 326 characters.
  const auto result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
  return {buffer.begin(), result.ptr};
}

// Carries leftward through nines. When every digit was 9 the text grows by one: 99 becomes 100.
void AddOneToLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Rounds the shortest decimal text and not the binary value, so that 1.005 gives 1.01 as a reader expects.
template <class Real>
std::string Rounded(Real value, size_t decimals) {
  // The digit handling below would pad or cut "inf" and "nan" as if they were digits.
  if (!std::isfinite(value)) return Shortest(value);
  std::string digits = Shortest(std::abs(value));
  const size_t whole = std::min(digits.find('.'), digits.size());
  digits.erase(whole, 1);
  // With the point removed, this counts the digits to keep. 1.005 to two decimals is "1005" with
  // three kept; the next digit is 5, so "100" becomes "101", and the point goes back in as 1.01.
  const size_t kept = whole + decimals;
  const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundsUp) AddOneToLastDigit(digits);

  const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  // Counted from the right, because a carry may have added a digit in front: 9.99 to one decimal
  // is "100" here and becomes 10.0.
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return isNegative ? "-" + digits : digits;
}

template <class Number>
Number ParseOrZero(std::string_view text, std::string_view where) {
  std::string_view digits = Trim(text);
  // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and is therefore
  // refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Trailing characters make the whole text malformed, as in "12a". The finite test is for floats,
  // where from_chars also accepts "inf" and "nan".
  if (error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value)) return value;
  Log::Error(where.empty() ? "StringToIntErr" : fmt::format("StringToIntErr: {}", where));
  return 0;
}

}  // namespace

std::string Fixed(double value, int decimals) { return Rounded(value, decimals); }
std::string Fixed(float value, int decimals) { return Rounded(value, decimals); }

std::string General(double value) { return Shortest(value); }
std::string General(float value) { return Shortest(value); }

std::string ToolExent::ToUnitString(double value, int decimals) {
  if (value >= 1e8) return Fixed(value / 1e8, decimals) + "亿";
  if (value >= 1e5) return Fixed(value / 1e4, decimals) + "万";
  return Fixed(value, 0);
}

int MyConvert::StringToInt(std::string_view text, std::string_view where) { return ParseOrZero<int>(text, where); }

float MyConvert::StringToFloat(std::string_view text, std::string_view where) {
  return ParseOrZero<float>(text, where);
}

}  // namespace jiaye
