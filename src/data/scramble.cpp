#include "data/scramble.h"

#include <algorithm>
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
  // A save is mostly plain characters, which scramble to characters of two bytes, and those unscramble to plain ones.
  // Both are taken before the general way, which a save passes through millions of times.
  struct Scrambled {
    std::array<char, size_t{2} * CodeUnits::kLongestCharacter> bytes{};
    size_t size = 0;
  };
  static const std::array<Scrambled, 0x80> kPlain = [] {
    std::array<Scrambled, 0x80> table;
    for (char32_t character = 0; character < table.size(); ++character) {
      table[character].size = PutScrambled(character, table[character].bytes.data()) - table[character].bytes.data();
    }
    return table;
  }();

  // Appending by the block is several times faster than appending by the character.
  std::array<char, 4096> block;
  const char* const blockLimit = block.data() + block.size() - 2 * size_t{CodeUnits::kLongestCharacter};
  const char* const end = text.data() + text.size();
  std::string result;
  result.reserve(text.size());
  for (const char* at = text.data(); at != end;) {
    char* out = block.data();
    while (at != end && out < blockLimit) {
      const auto lead = static_cast<unsigned char>(*at);
      if (lead < 0x80) {
        const Scrambled& plain = kPlain[lead];
        out = std::copy_n(plain.bytes.data(), plain.size, out);
        ++at;
      } else if (lead >= 0xC2 && lead < 0xE0 && end - at > 1 && (at[1] & 0xC0) == 0x80) {
        out = PutScrambled(char32_t{lead & 0x1Fu} << 6 | (at[1] & 0x3F), out);
        at += 2;
      } else {
        out = PutScrambled(CodeUnits::Decode(at, end), out);
      }
    }
    result.append(block.data(), out);
  }
  return result;
}

}  // namespace jiaye
