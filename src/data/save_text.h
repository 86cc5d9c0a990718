#pragma once

#include <string>
#include <string_view>

// The text of the save files, a dialect of JSON. The top record is a PlayerData, a BankData or an Achieves.
namespace jiaye::BsonHelper {

template <class Record>
std::string ToJson(const Record& record);

// Missing members keep their defaults, and whatever follows the record is ignored. A damaged text throws.
template <class Record>
Record FromJson(std::string_view text);

// What tells one save text from another: a digest of the text, which may be followed by a stray character when it was
// read back from a file.
std::string Digest(std::string_view saveText);

}  // namespace jiaye::BsonHelper
