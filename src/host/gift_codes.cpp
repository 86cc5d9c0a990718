/*
 * Loads the shipped list of gift codes and finds the entry that a player's typing stands for.
 * FindGiftCode folds both the typed text and each listed code with CanonicalGiftCode, so the list
 * itself may use capitals or full-width letters.
 */
#include "host/gift_codes.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

#include "core/atomic_file.h"
#include "core/code_units.h"
#include "core/faults.h"
#include "core/text.h"
#include "engine/resources.h"

namespace jiaye {
namespace {

// The full-width forms of the printable ASCII characters, which an input method gives in its Chinese mode.
constexpr char32_t kFirstFullWidth = 0xFF01;
constexpr char32_t kLastFullWidth = 0xFF5E;
// Both ranges run in the same order, so one distance fits them all: full-width A, 0xFF21, less
// 0xFEE0 is 0x41.
constexpr char32_t kFullWidthOffset = 0xFF01 - '!';

bool IsSpace(char32_t character) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return character == '\t' || character == '\n' || character == '\v' || character == '\f' || character == '\r';
  }
}

}  // namespace

std::vector<GiftCode> ReadGiftCodes() {
  const std::string path = (Resources::Folder() / "text/GiftCodes.txt").string();
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) Fail("{} is missing", path);

  std::vector<GiftCode> codes;
  for (const std::string& line : Split(*text, '\n')) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    // Drops empty words, so that columns may be parted by several spaces.
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) continue;
    // The number counts accepted codes, not lines of the file: blank lines and # lines are passed
    // over.
    if (words.size() != 4) Fail("{}: code {} needs a gift, a count and a name", path, codes.size() + 1);
    codes.push_back({words[0], words[1], words[2], words[3]});
  }
  return codes;
}

std::string CanonicalGiftCode(std::string_view typed) {
  std::string code;
  for (const char* at = typed.data(); at != typed.data() + typed.size();) {
    char32_t character = CodeUnits::Decode(at, typed.data() + typed.size());
    // The ideographic space, U+3000, lies outside the full-width range and is caught here by its
    // category.
    if (IsSpace(character)) continue;
    if (character >= kFirstFullWidth && character <= kLastFullWidth) character -= kFullWidthOffset;
    character = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
    std::array<char, CodeUnits::kLongestCharacter> bytes;
    code.append(bytes.data(), CodeUnits::Encode(character, bytes.data()));
  }
  return code;
}

const GiftCode* FindGiftCode(const std::vector<GiftCode>& codes, std::string_view typed) {
  const std::string code = CanonicalGiftCode(typed);
  const auto gift =
      std::ranges::find(codes, code, [](const GiftCode& listed) { return CanonicalGiftCode(listed.code); });
  // Points into the caller's vector, so it holds only while that vector lives unchanged.
  return gift == codes.end() ? nullptr : &*gift;
}

}  // namespace jiaye
