#include "host/gift_codes.h"

#include "core/atomic_file.h"
#include "core/faults.h"
#include "core/text.h"
#include "engine/resources.h"

namespace jiaye {

std::vector<GiftCode> ReadGiftCodes() {
  const std::string path = (Resources::Folder() / "text/GiftCodes.txt").string();
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) Fail("{} is missing", path);

  std::vector<GiftCode> codes;
  for (const std::string& line : Split(*text, '\n')) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words.size() != 4) Fail("{}: code {} needs a gift, a count and a name", path, codes.size() + 1);
    codes.push_back({words[0], words[1], words[2], words[3]});
  }
  return codes;
}

}  // namespace jiaye
