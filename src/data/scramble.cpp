#include "data/scramble.h"

#include <array>
#include <cstdint>

#include "core/code_units.h"

namespace jiaye {
namespace {

constexpr uint8_t kKey = JIAYE_SCRAMBLE_KEY;
constexpr char32_t kUnitMask = kKey * 0x101;

char* PutScrambled(char32_t character, char* out) {
  using namespace CodeUnits;
  if (character < kFirstPaired) return Encode(character ^ kUnitMask, out);
  auto [high, low] = SplitPair(character);
  high ^= kUnitMask;
  low ^= kUnitMask;
  return IsPair(high, low) ? Encode(JoinPair(high, low), out) : Encode(low, Encode(high, out));
}

}  // namespace

void OtherTool::Encrypt(std::string& bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ kKey);
}

std::string OtherTool::Encrypt(std::string_view text) {
  // Appending by the block is several times faster than appending by the character.
  std::array<char, 4096> block;
  const char* const blockLimit = block.data() + block.size() - 2 * size_t{CodeUnits::kLongestCharacter};
  const char* const end = text.data() + text.size();
  std::string result;
  for (const char* at = text.data(); at != end;) {
    char* out = block.data();
    while (at != end && out < blockLimit) out = PutScrambled(CodeUnits::Decode(at, end), out);
    result.append(block.data(), out);
  }
  return result;
}

}  // namespace jiaye
