#pragma once

#include <string>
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

}  // namespace jiaye
