#pragma once

#include <string>
#include <string_view>

namespace jiaye {

// Writes one flat JSON object in the exact form that the platform and the game server expect: no white space, the
// members in the order given, and nothing but ASCII.
class JsonWriter {
 public:
  JsonWriter& Add(std::string_view name, std::string_view text);
  JsonWriter& Add(std::string_view name, int number);
  JsonWriter& AddNull(std::string_view name);

  std::string ToString() const { return '{' + members_ + '}'; }

 private:
  JsonWriter& AddMember(std::string_view name, std::string_view value);

  std::string members_;
};

}  // namespace jiaye
