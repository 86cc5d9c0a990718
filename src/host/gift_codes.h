#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

// One line of the shipped list of gift codes.
struct GiftCode {
  std::string code;
  std::string giftId;  // A row of the game's table "Giftbag".
  std::string count;
  std::string name;
};

// Throws when the list is missing or a line of it is malformed.
std::vector<GiftCode> ReadGiftCodes();

// The code as the player meant it: an input method's full-width letters and digits are the plain ones, spaces of any
// kind are left out, and letters are in lower case. Empty when nothing but spaces was typed.
std::string CanonicalGiftCode(std::string_view typed);

// The code of the list that the player typed, however it was spelled. Null for a code that the list does not have.
const GiftCode* FindGiftCode(const std::vector<GiftCode>& codes, std::string_view typed);

}  // namespace jiaye
